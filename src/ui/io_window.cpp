/*
 * Builds the Input / Output tool window: the analog strip, a toolbar for the pulseIn length and
 * shiftIn value, a vertical splitter of kIoPanes port panes, and the SD card file list. The owner
 * calls refresh, which pulls values from the simulator and shows or hides panes by the model's
 * flags. It resizes the window when the count of visible panes changes and opens or closes the
 * window to match panes.io_window_shown. Edits write straight into sim_.interrupts, and key
 * presses go to the owner's forwarder. Show and close events keep that flag and the saved settings
 * in step with the window.
 */
#include "ui/io_window.h"

#include "board/port_panes.h"
#include "engine/simulator.h"
#include "ui/card_files_view.h"
#include "ui/io_window_analog.h"
#include "ui/io_window_pane.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QSlider>
#include <QSplitter>
#include <QVBoxLayout>

namespace pinwright::ui {

namespace {

constexpr int kSplitterHandle = 5;
constexpr int kPaneMinimumHeight = 96;
// The height each shown pane is given when the window grows, and in Show All Ports.
constexpr int kPaneShownHeight = 150;
constexpr int kBelowInputs = 20;  // room under the inputs when no pane is shown
constexpr int kDefaultWidth = 640;

// Any of the keys F1 through F12.
bool is_function_key(int key) { return key >= Qt::Key_F1 && key <= Qt::Key_F12; }

}  // namespace

IoWindow::IoWindow(Simulator& sim, QWidget* parent) : QWidget(parent, Qt::Tool), sim_(sim)
{
    setObjectName("IoWindow");
    setWindowTitle("Input / Output");

    analog_ = new AnalogStrip(sim, this);
    analog_->on_changed = [this] {
        if (on_model_changed) on_model_changed();
    };
    // A change in the number of analog inputs may need a wider window.
    analog_->on_count_changed = [this] { fit_width(); };

    splitter_ = new QSplitter(Qt::Vertical, this);
    splitter_->setObjectName("paneSplitter");
    splitter_->setHandleWidth(kSplitterHandle);
    splitter_->setChildrenCollapsible(false);
    // Every pane is created here once; after that, only its visibility changes.
    for (int k = 0; k < kIoPanes; ++k) {
        auto* view = new PaneView(sim, k, splitter_);
        view->setMinimumHeight(kPaneMinimumHeight);
        // A change made inside one pane checks all panes again, so the window height follows the
        // new count.
        view->on_changed = [this] { refresh_panes(); };
        splitter_->addWidget(view);
        panes_[static_cast<std::size_t>(k)] = view;
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(8);
    layout->addWidget(analog_);
    layout->addWidget(build_toolbar());
    layout->addWidget(splitter_, 1);
    card_files_ = new CardFilesView(sim, this);
    layout->addWidget(card_files_);

    build_window_menu();
    // This must run after every child exists, because the filter is installed only on the children
    // present at the call.
    watch_keys(this);
    resize(kDefaultWidth, 600);
    relayout();
    refresh_values();
}

QWidget* IoWindow::build_toolbar()
{
    auto* bar = new QWidget(this);
    bar->setObjectName("ioToolbar");

    auto* pulse_label = new QLabel("PulseIn", bar);
    pulse_slider_ = new QSlider(Qt::Horizontal, bar);
    pulse_slider_->setObjectName("pulseSlider");
    pulse_slider_->setMinimumWidth(120);
    pulse_slider_->setToolTip("The pulse length pulseIn returns (microseconds)");
    pulse_box_ = new QLineEdit(bar);
    pulse_box_->setObjectName("pulseBox");
    pulse_box_->setFixedWidth(64);
    pulse_box_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The slider is the single path into the model: it stores the value and shows it again in the
    // box.
    connect(pulse_slider_, &QSlider::valueChanged, this, [this](int value) {
        sim_.interrupts.pulse_position = value;
        pulse_box_->setText(QString::number(value));
    });
    // A number typed in the box moves the slider, which clamps it to its range and then writes the
    // model through the handler above. Text that is not a number changes nothing.
    connect(pulse_box_, &QLineEdit::textEdited, this, [this](const QString& text) {
        bool converts = false;
        const int value = text.trimmed().toInt(&converts, 10);
        if (converts) pulse_slider_->setValue(value);
    });

    auto* shift_label = new QLabel("shiftIn <<", bar);
    shift_in_box_ = new QLineEdit(bar);
    shift_in_box_->setObjectName("shiftInBox");
    shift_in_box_->setFixedWidth(72);
    shift_in_box_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    shift_in_box_->setToolTip("ShiftIn Value (in decimal)");
    shift_in_box_->setPlaceholderText("0");
    shift_in_box_->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), shift_in_box_));
    // textEdited fires only on user edits, so the setText in refresh_values does not write back
    // into the model.
    connect(shift_in_box_, &QLineEdit::textEdited, this,
            [this](const QString& text) { sim_.interrupts.shift_in_text = io_bytes(text); });

    close_button_ = new QPushButton("Close", bar);
    close_button_->setObjectName("closeButton");
    close_button_->setAutoDefault(false);
    connect(close_button_, &QPushButton::clicked, this, &QWidget::close);

    auto* left = new QHBoxLayout;
    left->setSpacing(6);
    left->addWidget(pulse_label);
    left->addWidget(pulse_slider_, 1);
    left->addWidget(pulse_box_);
    auto* right = new QHBoxLayout;
    right->setSpacing(6);
    right->addStretch(1);
    right->addWidget(shift_label);
    right->addWidget(shift_in_box_);

    // Three equal columns keep the Close button in the middle.
    auto* grid = new QGridLayout(bar);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(16);
    grid->addLayout(left, 0, 0);
    grid->addWidget(close_button_, 0, 1, Qt::AlignCenter);
    grid->addLayout(right, 0, 2);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);
    return bar;
}

void IoWindow::build_window_menu()
{
    window_menu_ = new QMenu(this);
    connect(window_menu_->addAction("Show All Ports"), &QAction::triggered, this, [this] { show_all_ports(); });
    connect(window_menu_->addAction("Hide Unused ports"), &QAction::triggered, this, [this] { hide_unused_ports(); });
}

void IoWindow::watch_keys(QWidget* root)
{
    // findChildren searches recursively, so controls nested inside the toolbar are filtered too.
    for (QWidget* child : root->findChildren<QWidget*>()) child->installEventFilter(this);
}

void IoWindow::refresh()
{
    refresh_values();
    refresh_panes();
    card_files_->refresh();
    const bool wanted = sim_.panes.io_window_shown;
    // The window opens or closes to follow the model's flag, which can change without this window
    // being touched.
    if (wanted && !isVisible()) show();
    else if (!wanted && isVisible()) close();
}

void IoWindow::relayout()
{
    // Remembers the board kind and analog pin count, so refresh_values can tell when the layout
    // must be rebuilt.
    seen_board_ = static_cast<int>(sim_.board.kind);
    seen_analog_pins_ = sim_.board.maxAnalogPin;
    analog_->relayout();
    analog_->refresh();
    // -1 matches no real count, so refresh_panes cannot return early and the height is fitted
    // again.
    visible_panes_ = -1;  // lay the panes out again
    refresh_panes();
}

void IoWindow::refresh_values()
{
    if (seen_board_ != static_cast<int>(sim_.board.kind) || seen_analog_pins_ != sim_.board.maxAnalogPin) relayout();
    analog_->refresh();

    const InterruptState& values = sim_.interrupts;
    if (pulse_slider_->maximum() != values.pulse_maximum || pulse_slider_->value() != values.pulse_position) {
        {
            // Blocking signals stops setRange or setValue from running the slider handler, which
            // would write the value back into the model. The box is then set by hand.
            const QSignalBlocker quiet(pulse_slider_);
            pulse_slider_->setRange(0, values.pulse_maximum);
            pulse_slider_->setValue(values.pulse_position);
        }
        pulse_box_->setText(QString::number(pulse_slider_->value()));
    }
    const QString shift = io_text(values.shift_in_text);
    if (shift_in_box_->text() != shift) shift_in_box_->setText(shift);
}

void IoWindow::refresh_panes()
{
    int visible = 0;
    for (int k = 0; k < kIoPanes; ++k) {
        PaneView* view = pane(k);
        const bool shown = sim_.panes.pane[static_cast<std::size_t>(k)].shown;
        view->refresh();
        if (view->isVisibleTo(this) != shown) view->setVisible(shown);
        if (shown) ++visible;
    }
    // An unchanged number of visible panes needs no new layout.
    if (visible == visible_panes_) return;
    const bool grew = visible > visible_panes_;
    visible_panes_ = visible;
    splitter_->setVisible(visible > 0);
    fit_height(grew);
}

int IoWindow::top_height() const
{
    const QMargins margins = layout()->contentsMargins();
    const int spacing = layout()->spacing();
    // The top part is the analog strip (item 0) plus the toolbar (item 1), each followed by one
    // spacing, below the top margin.
    return margins.top() + analog_->sizeHint().height() + spacing + layout()->itemAt(1)->sizeHint().height() + spacing;
}

void IoWindow::fit_height(bool panes_grew)
{
    if (visible_panes_ == 0) {
        // Only as tall as the inputs and the toolbar.
        setMinimumHeight(0);
        // With no panes shown, the window shrinks to the top part plus kBelowInputs, 20 pixels.
        resize(width(), top_height() + kBelowInputs);
        return;
    }
    // With two panes and a bottom margin of 10, this is top_height() + 2 × (150 + 5) + 10, so
    // top_height() + 320.
    const int needed = top_height() + visible_panes_ * (kPaneShownHeight + kSplitterHandle) + layout()->contentsMargins().bottom();
    // The height only grows, and only when panes were added. Hiding panes keeps whatever height
    // the window has.
    if (panes_grew && height() < needed) resize(width(), needed);
}

void IoWindow::fit_width()
{
    // The width only grows, up to the layout's minimum.
    const int needed = minimumSizeHint().width();
    if (width() < needed) resize(needed, height());
}

void IoWindow::show_all_ports()
{
    // The qualified name calls the model's function, not this method.
    pinwright::show_all_ports(sim_);
    refresh_panes();
    // Every pane gets its share, each splitter at its pane's top.
    QList<int> sizes;
    // Equal entries give every pane the same share of the splitter's height, whatever that height
    // is.
    for (int k = 0; k < kIoPanes; ++k) sizes << kPaneShownHeight;
    splitter_->setSizes(sizes);
}

void IoWindow::hide_unused_ports()
{
    pinwright::hide_unused_ports(sim_);
    refresh_panes();
}

void IoWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    // Enter ends typing in a box; it must not also step the sketch.
    const bool in_box = qobject_cast<QLineEdit*>(focusWidget()) != nullptr;
    const bool typing_key = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Escape closes the window. Return or Enter typed in a line edit is not forwarded; every other
    // key is offered to the forwarder first.
    if (!(in_box && typing_key) && key_forwarder_ && key_forwarder_(event)) return;
    QWidget::keyPressEvent(event);
}

bool IoWindow::eventFilter(QObject* watched, QEvent* event)
{
    // This filter sits on every child. Escape closes the window from any of them. Function keys
    // are consumed even when no forwarder is set, and all other keys pass through.
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape) {
            close();
            return true;
        }
        // The run and step keys work from every control here.
        if (is_function_key(key->key())) {
            if (key_forwarder_) key_forwarder_(key);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void IoWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A spontaneous show comes from the window system, such as restoring a minimized window. Only
    // shows made by the program set the flag and restore the settings.
    if (event->spontaneous()) return;
    sim_.panes.io_window_shown = true;
    restore_settings();
}

void IoWindow::closeEvent(QCloseEvent* event)
{
    save_settings();
    // With the flag cleared, the next refresh does not open the window again.
    sim_.panes.io_window_shown = false;
    event->accept();
}

void IoWindow::contextMenuEvent(QContextMenuEvent* event)
{
    // The menu holds Show All Ports and Hide Unused ports.
    window_menu_->popup(event->globalPos());
    event->accept();
}

}  // namespace pinwright::ui
