/*
 * Lists and plots text lines that arrive as loose bytes from two sources: the shared serial port
 * and the sketch's Serial output. Each source has its own LineAssembler, so bytes from one never
 * end up inside a line from the other. Every completed, non-empty line is added to the list and
 * parsed into the SerialChart, and then the labels are refreshed and the ChartView repaints.
 * ChartView only reads the chart the window owns. Port bytes, like sketch bytes, are used only
 * while the window is shown.
 */
#include "ui/serial_logger_window.h"

#include "ui/serial_port_link.h"
#include "ui/tool_keys.h"

#include <QFile>
#include <QFileDialog>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPrintDialog>
#include <QPrinter>
#include <QSplitter>
#include <QStatusBar>
#include <QVBoxLayout>

#include <cmath>

namespace pinwright::ui {

namespace {

// The plot starts 80 pixels from the left edge, leaving room for the max and min labels.
constexpr int kScaleWidth = 80;   // the labels left of the plot
constexpr int kPlotMargin = 10;
// Only the list is trimmed to this many newest lines; the chart keeps its own samples.
constexpr int kListedLines = 5000;  // lines kept in the list

// Series colours repeat after eight: series 8 is drawn in the same green as series 0.
const QColor kSeriesColours[] = {QColor(0, 255, 0),   QColor(255, 255, 0), QColor(0, 200, 255), QColor(255, 80, 80),
                                 QColor(255, 0, 255), QColor(255, 160, 0), QColor(160, 160, 255), QColor(255, 255, 255)};

// Whole values below a billion get at least five digits with zero padding, so 42 prints as
// "00042". Any other value gets up to six significant digits, so 2.5 prints as "2.5".
QString scale_text(double value)
{
    if (value == std::floor(value) && std::abs(value) < 1e9) return QString::asprintf("%05d", static_cast<int>(value));
    return QString::number(value, 'g', 6);
}

}  // namespace

ChartView::ChartView(const SerialChart& chart, QWidget* parent) : QWidget(parent), chart_(chart)
{
    setObjectName("chartView");
    setMinimumSize(300, 200);
}

// For a 300 by 200 view this gives a plot 210 wide and 180 high, starting at (80, 10); each size
// is at least 1.
QRect ChartView::plot_area() const
{
    // Margins keep the extremes and the pen's width inside the picture.
    return QRect(kScaleWidth, kPlotMargin, std::max(1, width() - kScaleWidth - kPlotMargin),
                 std::max(1, height() - 2 * kPlotMargin));
}

// The chart is given the plot's last row index and returns a row offset, which is rounded and then
// shifted down by the plot's top margin.
int ChartView::y_of(double value) const
{
    const QRect plot = plot_area();
    return plot.top() + static_cast<int>(std::lround(chart_.y_of(value, plot.height() - 1)));
}

void ChartView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    painter.setPen(QColor(0, 255, 0));
    painter.drawText(4, 20, scale_text(chart_.max_value()) + "(Max)");
    painter.drawText(4, height() - 8, scale_text(chart_.min_value()) + "(Min)");
    const QRect plot = plot_area();
    // The chart decides which points are drawn across this many pixel columns, and span.x_of
    // places each of them.
    const ChartSpan span = chart_.span(plot.width() - 1);
    for (std::size_t series = 0; series < chart_.series_names().size(); ++series) {
        const QColor colour = kSeriesColours[series % std::size(kSeriesColours)];
        painter.setPen(QPen(colour, 2, Qt::SolidLine, Qt::RoundCap));
        QPainterPath path;
        int run = 0;  // points in the current stretch without gaps
        QPointF last;
        const auto end_run = [&] {
            // A lone value between gaps still shows, as a dot.
            if (run == 1) painter.drawPoint(last);
            run = 0;
        };
        // A NaN value is a gap: it ends the current stretch, and the next value starts a new
        // subpath instead of being joined across the gap.
        for (int point = span.first; point < span.first + span.count; ++point) {
            const double value = chart_.value(series, point);
            if (std::isnan(value)) {
                end_run();
                continue;
            }
            last = QPointF(plot.left() + span.x_of(point), y_of(value));
            // The first point of each stretch is a moveTo, so separate stretches share one path
            // without being connected.
            if (run++ > 0) path.lineTo(last);
            else path.moveTo(last);
        }
        end_run();
        painter.drawPath(path);
        // Series names are stacked 14 pixels apart from the top of the plot, each in its series'
        // colour.
        painter.drawText(kScaleWidth + 8, 16 + 14 * static_cast<int>(series),
                         QString::fromStdString(chart_.series_names()[series]));
    }
}

// The chart takes three parts of the splitter's width and the line list one part.
SerialLoggerWindow::SerialLoggerWindow(SerialPortLink& link, QWidget* parent)
    : QWidget(parent, Qt::Tool), link_(link)
{
    setObjectName("SerialLoggerWindow");
    auto* layout = new QVBoxLayout(this);
    auto* splitter = new QSplitter(this);
    view_ = new ChartView(chart_, splitter);
    list_ = new QListWidget(splitter);
    list_->setObjectName("loggerLines");
    list_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    splitter->addWidget(view_);
    splitter->addWidget(list_);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 1);
    layout->addWidget(splitter, 1);
    auto* status = new QStatusBar(this);
    value_label_ = new QLabel("Val = ", status);
    line_count_ = new QLabel("Line 0", status);
    status->addWidget(value_label_, 1);
    status->addWidget(line_count_, 1);
    layout->addWidget(status);
    resize(760, 420);
    update_caption();

    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QMenu menu;
        menu.addAction("Clear", this, &SerialLoggerWindow::clear);
        menu.addAction("Print", this, [this] {
            QPrinter printer;
            printer.setPageOrientation(QPageLayout::Landscape);
            QPrintDialog dialog(&printer, this);
            // The page is printed only when the print dialog is accepted.
            if (dialog.exec() == QDialog::Accepted) print_to(printer);
        });
        menu.addAction("Export CSV...", this, [this] {
            const QString path = QFileDialog::getSaveFileName(this, "Export CSV", "log.csv", "CSV Files (*.csv)");
            // A failed export is shown in the line-count label until the next lines replace that
            // text.
            if (!path.isEmpty() && !export_csv(path)) line_count_->setText("Cannot write " + path);
        });
        menu.exec(mapToGlobal(at));
    });
    // Port bytes that arrive while the window is hidden are dropped, not buffered.
    connect(&link_, &SerialPortLink::received, this, [this](const QByteArray& bytes) {
        if (isVisible()) add_port_bytes(bytes);
    });
    connect(&link_, &SerialPortLink::opened_or_closed, this, &SerialLoggerWindow::update_caption);
}

void SerialLoggerWindow::update_caption()
{
    const QString port = link_.is_open() ? link_.port_name() : QString("OffLine");
    setWindowTitle("Serial Logger - " + port);
}

void SerialLoggerWindow::sketch_byte(unsigned char byte)
{
    // Sketch bytes arrive one at a time, and each one is fed on its own through the sketch's
    // assembler.
    if (!isVisible()) return;
    const char c = static_cast<char>(byte);
    add_lines(sketch_lines_.add(std::string_view(&c, 1)));
}

void SerialLoggerWindow::add_port_bytes(const QByteArray& bytes)
{
    add_lines(port_lines_.add(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))));
}

void SerialLoggerWindow::add_lines(const std::vector<std::string>& lines)
{
    // Most calls complete no line, and then the widgets are left as they are.
    if (lines.empty()) return;
    for (const std::string& line : lines) {
        if (line.empty()) continue;
        list_->addItem(QString::fromLatin1(line.data(), static_cast<int>(line.size())));
        chart_.add(parse_plot_line(line));
    }
    while (list_->count() > kListedLines) delete list_->takeItem(0);
    list_->scrollToBottom();
    line_count_->setText(QString("Line %1").arg(list_->count()));
    QString value = "Val = " + QString::number(chart_.last_value());
    // The chart reports when some series go undrawn, and the value label then says so.
    if (chart_.series_left_out()) value += QString("   (only %1 series are drawn)").arg(kChartSeries);
    value_label_->setText(value);
    view_->update();
}

// The assemblers are reset too, so a half-received line is discarded instead of being joined to
// the next bytes.
void SerialLoggerWindow::clear()
{
    chart_.clear();
    port_lines_.clear();
    sketch_lines_.clear();
    list_->clear();
    line_count_->setText("Line 0");
    value_label_->setText("Val = ");
    view_->update();
}

bool SerialLoggerWindow::export_csv(const QString& path) const
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    const std::string text = chart_.csv();
    // True only when the file opened and every byte of the CSV text was written.
    return file.write(text.data(), static_cast<qint64>(text.size())) == static_cast<qint64>(text.size());
}

void SerialLoggerWindow::print_to(QPrinter& printer)
{
    QPainter painter(&printer);
    // The whole window is grabbed, list and status bar included, and scaled to fit the page from
    // its top-left corner with its proportions kept.
    const QPixmap picture = grab();
    const QRect page = painter.viewport();
    QSize size = picture.size();
    size.scale(page.size(), Qt::KeepAspectRatio);
    painter.drawPixmap(QRect(page.topLeft(), size), picture);
}

void SerialLoggerWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The caption is refreshed after the open attempt, whether or not a port callback is set.
    if (open_port) open_port();
    update_caption();
}

void SerialLoggerWindow::keyPressEvent(QKeyEvent* event)
{
    // Keys that tool_window_key does not take go on to the default QWidget handling.
    if (!tool_window_key(this, event, key_forwarder_)) QWidget::keyPressEvent(event);
}

}  // namespace pinwright::ui
