/*
 * Shows a trace file as timing diagrams. LogicAnalyzerWindow reads the file a piece at a time into
 * a TraceReader and keeps each chosen pin's level changes up to date. It passes those changes to
 * AnalyzerView, which maps time to pixels through x_scale and x_div and paints the grid and the
 * waveforms. Menus choose the file, the pins, the time base and the options, and the wheel zooms.
 * Mouse moves look up the trace record at the time under the pointer. Callbacks set by the owner
 * supply today's trace file, switch tracing on at every opening and mark a listing line.
 */
#include "ui/logic_analyzer_window.h"

#include "instruments/vcd_writer.h"
#include "ui/tool_keys.h"

#include <QAction>
#include <QActionGroup>
#include <QFile>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <fstream>

namespace pinwright::ui {

namespace {

constexpr int kMinimumWidth = 1250;
constexpr std::int64_t kFitWidth = 4000;  // widest picture the fit makes
constexpr int kFixedRowHeight = 25;
constexpr int kFixedRowGap = 3;
constexpr int kWheelStep = 120;
const QColor kLime(0, 255, 0);
const QColor kMoneyGreen(192, 220, 192);

struct PinGroup {
    const char* caption;
    int first;
    int last;
};
// Each group becomes a submenu of checkable pin entries; together the groups cover pins 0 to 53.
constexpr PinGroup kPinGroups[] = {{"digitalPins 0-13", 0, 13},   {"digitalPins 14-19", 14, 19},
                                   {"digitalPins 20-29", 20, 29}, {"digitalPins 30-39", 30, 39},
                                   {"digitalPins 40-49", 40, 49}, {"digitalPins 50-53", 50, 53}};
// These captions pair with kTimeBases index for index.
constexpr const char* kTimeBaseCaptions[] = {"1us", "10us", "100us", "1ms", "10ms", "100ms", "1s"};

std::set<int> pin_range(int first, int last)
{
    std::set<int> pins;
    for (int pin = first; pin <= last; ++pin) pins.insert(pin);
    return pins;
}

}  // namespace

AnalyzerView::AnalyzerView(QWidget* parent) : QWidget(parent)
{
    setObjectName("analyzerView");
    setMouseTracking(true);
    resize(kMinimumWidth, view_height);
}

void AnalyzerView::show_trace(const TraceContents* trace, std::vector<std::pair<int, std::vector<LevelChange>>> rows)
{
    trace_ = trace;
    rows_ = std::move(rows);
    // The width is refitted for every new trace, so the scroll area can reach the last change.
    fit_width();
    update();
}

void AnalyzerView::fit_width()
{
    const std::int64_t largest = trace_ ? trace_->largest_time : 0;
    // The pixel position of the trace's end, plus the left margin and 20 pixels of slack, clamped
    // between kMinimumWidth and 2^20 pixels. E.g. largest 100000 us at x_scale 1 and x_div 25
    // gives 4000 + 15 + 20 = 4035.
    const std::int64_t wide = largest * x_scale / x_div + kLeft + 20;
    resize(static_cast<int>(std::clamp<std::int64_t>(wide, kMinimumWidth, 1 << 20)), view_height);
}

int AnalyzerView::x_of(std::int64_t time) const
{
    // Time is multiplied before it is divided, e.g. time 300 at x_scale 2 and x_div 1 lands at 15
    // + 600 = 615.
    return kLeft + static_cast<int>(time * x_scale / x_div);
}

std::int64_t AnalyzerView::time_at(int x) const
{
    // This inverts x_of, and any x left of kLeft maps to time 0.
    return std::max<std::int64_t>(0, static_cast<std::int64_t>(x - kLeft) * x_div / x_scale);
}

int AnalyzerView::row_height() const
{
    if (!auto_scale_y) return kFixedRowHeight;
    const int rows = std::max<int>(1, static_cast<int>(rows_.size()));
    // With auto scale, the visible height less 40 pixels is shared among the rows; each share is
    // three quarters signal and a quarter gap. E.g. height 400 with 9 rows gives a share of 40 and
    // a row height of 30.
    const int e = (view_height - 40) / rows;
    return e - e / 4;
}

int AnalyzerView::baseline(int row) const
{
    const int e = row_height();
    const int d = auto_scale_y ? ((view_height - 40) / std::max<int>(1, static_cast<int>(rows_.size()))) / 4 : kFixedRowGap;
    // Rows stack downwards one share apart. Continuing the example, the gap is 10 and row 2's
    // baseline is 30 + 2 * 40 + 3 = 113.
    return e + row * (d + e) + 3;
}

void AnalyzerView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), Qt::black);
    // Grid: one dotted line per time-base step, when the steps are far enough apart.
    const double step = static_cast<double>(time_base) * x_scale / static_cast<double>(x_div);
    if (step >= 8) {
        painter.setPen(QPen(kMoneyGreen, 1, Qt::DotLine));
        // Drawing starts at the first step inside the repainted area, and never at i = 0, so there
        // is no grid line at time 0.
        const int from = std::max(1, static_cast<int>((event->rect().left() - kLeft) / step));
        for (int i = from; kLeft + i * step <= event->rect().right() + 1; ++i) {
            const int x = kLeft + static_cast<int>(i * step);
            painter.drawLine(x, 0, x, height());
            const double micros = static_cast<double>(i) * static_cast<double>(time_base);
            // Labels are in seconds for the 1 s base and in milliseconds otherwise.
            const QString label = time_base >= 1000000 ? QString::asprintf("%gs", micros / 1e6)
                                                        : QString::asprintf("%gms", micros / 1e3);
            painter.drawText(x + 2, height() - 50, label);
        }
    }
    const int e = row_height();
    for (std::size_t row = 0; row < rows_.size(); ++row) {
        const int y = baseline(static_cast<int>(row));
        painter.setPen(kLime);
        painter.drawText(2, y - 10, QString::number(rows_[row].first));
        painter.setPen(QPen(kLime, 1));
        const std::vector<LevelChange>& changes = rows_[row].second;
        if (changes.empty()) continue;
        // The last level extends to the trace's last time.
        const int end_x = x_of(trace_ ? trace_->largest_time : 0);
        for (std::size_t k = 0; k < changes.size(); ++k) {
            const int x = x_of(changes[k].time);
            const int next_x = k + 1 < changes.size() ? x_of(changes[k + 1].time) : end_x;
            // A high level is drawn one row height above the baseline, a low level on it.
            const int level_y = changes[k].high ? y - e : y;
            // Segments wholly outside the repainted area are skipped.
            if (next_x < event->rect().left() - 1 || x > event->rect().right() + 1) continue;
            painter.drawLine(x, level_y, next_x, level_y);
            // A vertical edge joins each level to the next; none is drawn after the last level.
            if (k + 1 < changes.size()) painter.drawLine(next_x, y, next_x, y - e);
        }
    }
}

void AnalyzerView::mouseMoveEvent(QMouseEvent* event)
{
    if (on_mouse_at) on_mouse_at(static_cast<int>(event->position().x()));
}

LogicAnalyzerWindow::LogicAnalyzerWindow(QWidget* parent)
    : QWidget(parent, Qt::Tool), trace_(reader_.contents())
{
    setObjectName("LogicAnalyzerWindow");
    setWindowTitle("Logic Analyzer");
    auto* layout = new QVBoxLayout(this);
    view_ = new AnalyzerView;
    scroll_ = new QScrollArea(this);
    scroll_->setWidget(view_);
    // The area does not resize the view, so the view keeps the width fit_width gives it and the
    // area scrolls horizontally.
    scroll_->setWidgetResizable(false);
    scroll_->setBackgroundRole(QPalette::Dark);
    layout->addWidget(scroll_, 1);
    pointer_ = new QLabel(">>", this);
    pointer_->setObjectName("pointerLabel");
    count_ = new QLabel("Max Trace = 0", this);
    notice_ = new QLabel(this);
    notice_->setObjectName("noticeLabel");
    notice_->setStyleSheet("color: #b00000");
    debug_ = new QLabel(this);
    debug_->hide();
    layout->addWidget(pointer_);
    layout->addWidget(count_);
    layout->addWidget(notice_);
    layout->addWidget(debug_);
    build_menus();
    view_->on_mouse_at = [this](int x) { point_at(x); };
    // Pins 0 to 19 are chosen at start, and the menu checks are set to match.
    pins_ = pin_range(0, 19);
    for (QAction* entry : pin_entries_) entry->setChecked(pins_.count(entry->data().toInt()) > 0);
    resize(900, 520);
}

void LogicAnalyzerWindow::build_menus()
{
    auto* bar = new QMenuBar(this);
    layout()->setMenuBar(bar);
    QMenu* file = bar->addMenu("File");
    file->addAction("Load", this, [this] {
        const QString chosen = QFileDialog::getOpenFileName(this, "Load", QString(), "Trace File (Trace*.txt);;All Files (*)");
        if (!chosen.isEmpty()) set_trace_file(chosen);
    });
    file->addAction("Update", this, &LogicAnalyzerWindow::update_view);
    file->addAction("Export VCD...", this, [this] {
        const QString chosen = QFileDialog::getSaveFileName(this, "Export VCD", "trace.vcd", "Value Change Dump (*.vcd)");
        // A failed export is reported in the notice label.
        if (!chosen.isEmpty() && !export_vcd(chosen)) notice_->setText("Cannot write " + chosen);
    });
    file->addAction("Print", this, [this] {
        QPrinter printer;
        printer.setPageOrientation(QPageLayout::Landscape);
        QPrintDialog dialog(&printer, this);
        if (dialog.exec() == QDialog::Accepted) print_to(printer);
    });
    file->addAction("Clear", this, &LogicAnalyzerWindow::clear_trace);
    file->addAction("Close", this, &QWidget::close);

    QMenu* pins = bar->addMenu("Pins");
    pins->addAction("All Pins On", this, [this] { select_pins(pin_range(0, kTracePins - 1)); });
    pins->addAction("All Pins Off", this, [this] { select_pins({}); });
    pins->addAction("Pins 0-13 On", this, [this] { select_pins(pin_range(0, 13)); });
    pins->addAction("Pins 0-19 On", this, [this] { select_pins(pin_range(0, 19)); });
    for (const PinGroup& group : kPinGroups) {
        QMenu* menu = pins->addMenu(group.caption);
        for (int pin = group.first; pin <= group.last; ++pin) {
            QAction* entry = menu->addAction(QString("digPin%1").arg(pin));
            entry->setCheckable(true);
            entry->setData(pin);
            pin_entries_.push_back(entry);
            // Each entry toggles its pin in a copy of the selection; select_pins then re-checks
            // every entry and refreshes the view.
            connect(entry, &QAction::triggered, this, [this, pin](bool on) {
                std::set<int> chosen = pins_;
                if (on) chosen.insert(pin);
                else chosen.erase(pin);
                select_pins(chosen);
            });
        }
    }

    QMenu* time_base = bar->addMenu("timeBase");
    auto* group = new QActionGroup(time_base);
    for (std::size_t k = 0; k < std::size(kTimeBases); ++k) {
        QAction* entry = time_base->addAction(kTimeBaseCaptions[k]);
        entry->setCheckable(true);
        // An entry starts checked when its value equals the view's time base; the action group
        // keeps only one entry checked.
        entry->setChecked(kTimeBases[k] == view_->time_base);
        group->addAction(entry);
        time_base_entries_.push_back(entry);
        const std::int64_t micros = kTimeBases[k];
        connect(entry, &QAction::triggered, this, [this, micros] { set_time_base(micros); });
    }

    QMenu* options = bar->addMenu("Options");
    auto_scale_y_ = options->addAction("Auto Scale Y");
    auto_scale_y_->setCheckable(true);
    auto_scale_y_->setChecked(true);
    // Toggling the option only redraws, because the changes need no rereading.
    connect(auto_scale_y_, &QAction::toggled, this, [this](bool on) {
        view_->auto_scale_y = on;
        redraw();
    });
    green_line_ = options->addAction("Enable Green Line");
    green_line_->setCheckable(true);
    debug_entry_ = options->addAction("Debug");
    debug_entry_->setCheckable(true);
    connect(debug_entry_, &QAction::toggled, debug_, &QWidget::setVisible);
}

void LogicAnalyzerWindow::set_trace_file(const QString& path)
{
    path_ = path;
    // A new file drops everything read from the old one and turns width fitting back on.
    reader_ = TraceReader();
    read_position_ = 0;
    changes_.clear();
    changes_records_ = 0;
    auto_fit_ = true;
    update_view();
}

void LogicAnalyzerWindow::read_new_lines()
{
    QFile file(path_);
    if (path_.isEmpty() || !file.open(QIODevice::ReadOnly)) return;  // the view stays as it was
    if (file.size() < read_position_) {
        // The file was emptied or replaced: read it afresh.
        reader_ = TraceReader();
        read_position_ = 0;
        changes_.clear();
        changes_records_ = 0;
    }
    file.seek(read_position_);
    const QByteArray added = file.readAll();
    // Only whole lines: the last record grows until the next one begins.
    const qsizetype end = added.lastIndexOf('\n');
    // Without a newline no line is complete, and the position stays put so the partial line is
    // read again next time.
    if (end < 0) return;
    qsizetype start = 0;
    while (start <= end) {
        const qsizetype stop = added.indexOf('\n', start);
        // Each line goes to the reader without its newline. A newline is always found here,
        // because start never passes the last newline.
        reader_.add_line(std::string_view(added.constData() + start, static_cast<std::size_t>(stop - start)));
        start = stop + 1;
    }
    // The position advances only past the last newline; e.g. 30 bytes read with the last newline
    // at 25 move it by 26.
    read_position_ += end + 1;
}

void LogicAnalyzerWindow::update_view()
{
    read_new_lines();
    const auto& records = trace_.records;
    // A newly chosen pin has its changes computed from all records. A pin already kept scans only
    // the records added since changes_records_, appending a change whenever the level differs from
    // its last.
    for (const int pin : pins_) {
        auto found = changes_.find(pin);
        if (found == changes_.end()) {
            changes_[pin] = pin_changes(trace_, pin);
            continue;
        }
        std::vector<LevelChange>& changes = found->second;
        for (std::size_t k = changes_records_; k < records.size(); ++k) {
            const bool high = records[k].levels.test(static_cast<std::size_t>(pin));
            if (changes.empty() || changes.back().high != high) changes.push_back({records[k].time, high});
        }
    }
    // Changes of pins not shown are dropped: they are rebuilt when chosen again.
    for (auto it = changes_.begin(); it != changes_.end();) it = pins_.count(it->first) ? std::next(it) : changes_.erase(it);
    changes_records_ = records.size();
    count_->setText(QString("Max Trace = %1").arg(records.size()));
    notice_->setText(trace_.cut_short ? QString::fromStdString(trace_limit_notice()) : QString());
    redraw();
}

void LogicAnalyzerWindow::redraw()
{
    std::vector<std::pair<int, std::vector<LevelChange>>> rows;
    for (const int pin : pins_) rows.emplace_back(pin, changes_.count(pin) ? changes_.at(pin) : std::vector<LevelChange>());
    // The rows share the viewport's height, with at least 200 pixels.
    view_->view_height = std::max(200, scroll_->viewport()->height());
    if (auto_fit_) {
        // The whole trace at most kFitWidth pixels wide, until the user zooms.
        view_->x_scale = 1;
        // Rounding up keeps the trace within kFitWidth pixels; e.g. largest 10001 us gives x_div
        // 3, about 3333 pixels. An empty trace gives x_div 1.
        view_->x_div = std::max<std::int64_t>(1, (trace_.largest_time + kFitWidth - 1) / kFitWidth);
    }
    view_->show_trace(&trace_, std::move(rows));
    // Fine time bases only while a pixel is less than a millisecond.
    for (std::size_t k = 0; k < 3 && k < time_base_entries_.size(); ++k) time_base_entries_[k]->setEnabled(view_->x_div < 1000);
    debug_->setText(QString("Max = %1  XScale = %2  XDiv=%3  Width = %4")
                        .arg(trace_.largest_time).arg(view_->x_scale).arg(view_->x_div).arg(view_->width()));
}

void LogicAnalyzerWindow::select_pins(const std::set<int>& pins)
{
    pins_ = pins;
    for (QAction* entry : pin_entries_) entry->setChecked(pins_.count(entry->data().toInt()) > 0);
    update_view();
}

void LogicAnalyzerWindow::set_time_base(std::int64_t micros)
{
    view_->time_base = micros;
    // kTimeBases and the entries share an index.
    for (std::size_t k = 0; k < time_base_entries_.size(); ++k) time_base_entries_[k]->setChecked(kTimeBases[k] == micros);
    view_->update();
}

void LogicAnalyzerWindow::clear_trace()
{
    // The file on disk is emptied first, so rereading it afterwards yields an empty trace.
    if (!path_.isEmpty() && QFile::exists(path_)) {
        QFile file(path_);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    }
    set_trace_file(path_);
}

void LogicAnalyzerWindow::zoom(int steps)
{
    // In: fewer microseconds per pixel, then more pixels per microsecond; out the other way.
    if (steps > 0) {
        // Zooming in halves x_div down to 1, then raises x_scale; zooming out lowers x_scale back
        // to 1, then doubles x_div. E.g. in from x_div 4: 2, 1, then x_scale 2, 3.
        if (view_->x_div >= 2) view_->x_div /= 2;
        else ++view_->x_scale;
    } else if (steps < 0) {
        if (view_->x_scale >= 2) --view_->x_scale;
        else view_->x_div *= 2;
    }
    // Once the user zooms, redraw stops refitting the scale.
    auto_fit_ = false;
    redraw();
}

bool LogicAnalyzerWindow::export_vcd(const QString& path) const
{
    std::ofstream out(path.toLocal8Bit().toStdString(), std::ios::binary | std::ios::trunc);
    if (!out) return false;
    write_trace_vcd(out, trace_, trace_.pin_count);
    // Reports whether the stream is still good after the writing.
    return static_cast<bool>(out);
}

void LogicAnalyzerWindow::print_to(QPrinter& printer)
{
    QPainter painter(&printer);
    // The view is grabbed as a picture and scaled to the page, keeping its aspect ratio.
    const QPixmap picture = view_->grab();
    QSize size = picture.size();
    size.scale(painter.viewport().size(), Qt::KeepAspectRatio);
    painter.drawPixmap(QRect(QPoint(0, 0), size), picture);
}

void LogicAnalyzerWindow::point_at(int x)
{
    const std::int64_t time = view_->time_at(x);
    if (trace_.records.empty()) return;
    // Shows the record's line number as four digits, the time in milliseconds and the record's
    // code text.
    const TraceRecord& record = trace_.records[record_at(trace_, time)];
    pointer_->setText(QString::asprintf(">>   Line=%.4d, %gms, Code=", record.line, static_cast<double>(time) / 1000) +
                      QString::fromLocal8Bit(record.text.data(), static_cast<int>(record.text.size())));
    // With the green line enabled, the listing is asked to mark that record's line.
    if (green_line_->isChecked() && mark_line) mark_line(record.line);
}

QString LogicAnalyzerWindow::pointer_text() const { return pointer_->text(); }
QString LogicAnalyzerWindow::notice_text() const { return notice_->text(); }

void LogicAnalyzerWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Every opening switches tracing on, follows today's trace file if it changed, then reads
    // whatever was added.
    if (switch_trace_on) switch_trace_on();
    if (trace_file_of_today) {
        const QString today = trace_file_of_today();
        if (today != path_) set_trace_file(today);
    }
    update_view();
}

void LogicAnalyzerWindow::wheelEvent(QWheelEvent* event)
{
    wheel_ += event->angleDelta().y();
    // Wheel deltas add up, so a fine-grained wheel zooms once per 120 units; the sum resets after
    // each zoom step.
    if (wheel_ >= kWheelStep) zoom(1);
    else if (wheel_ <= -kWheelStep) zoom(-1);
    if (std::abs(wheel_) >= kWheelStep) wheel_ = 0;
    event->accept();
}

void LogicAnalyzerWindow::keyPressEvent(QKeyEvent* event)
{
    // Keys that tool_window_key does not take get the default handling.
    if (!tool_window_key(this, event, key_forwarder_)) QWidget::keyPressEvent(event);
}

}  // namespace pinwright::ui
