/*
 * BoardView is the widget for the board area, repainting picture, LCD, drawing surface, board
 * images, seven-segment display, pin elements and servo dials back to front on each paint. Its
 * size follows board_contents_extent and the servo dials, capped at 4096 pixels. A left click on
 * an indicator changes the model and runs the interrupt and breakpoint checks; other clicks press
 * board images or copy coordinates to the clipboard. It owns a legend window whose visibility
 * tracks the layout's legend_shown flag, and a single-shot light timer that is re-armed on every
 * tick.
 */
#include "ui/board_view.h"

#include "board/board_layout.h"
#include "board/analog_inputs.h"
#include "board/pin_colours.h"
#include "board/pin_display.h"
#include "engine/breakpoints.h"
#include "engine/simulator.h"
#include "runtime/graphics_object.h"
#include "runtime/interrupt_table.h"
#include "runtime/lcd_object.h"
#include "ui/board_artwork.h"
#include "ui/board_devices.h"
#include "ui/legend_window.h"
#include "ui/pin_indicator.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QTimer>
#include <QToolTip>

#include <algorithm>

namespace pinwright::ui {

namespace {

// The legend docks at this point of the board area.
constexpr QPoint kLegendDock{320, 0};
// A definition file may place an element far away; the area stops growing here.
constexpr int kLargestArea = 4096;

// The model's picture (colours 0xBBGGRR) as an image.
QImage image_of(const Raster& raster)
{
    // At least 1 x 1, so an empty raster yields one black pixel instead of a null image. Channels
    // are unpacked low byte first: 0x0000FF becomes red 255.
    QImage image(std::max(raster.width, 1), std::max(raster.height, 1), QImage::Format_RGB32);
    image.fill(Qt::black);
    for (int y = 0; y < raster.height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < raster.width; ++x) {
            const std::uint32_t colour = raster.at(x, y);
            line[x] = qRgb(static_cast<int>(colour & 0xFF), static_cast<int>(colour >> 8 & 0xFF),
                           static_cast<int>(colour >> 16 & 0xFF));
        }
    }
    return image;
}

}  // namespace

// The legend is a child widget; closing it clears legend_shown, so refresh and the context menu
// see it hidden.
BoardView::BoardView(Simulator& sim, QWidget* parent) : QWidget(parent), sim_(sim)
{
    setFocusPolicy(Qt::ClickFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    legend_ = new LegendWindow(this, kLegendDock);
    legend_->on_closed = [this] { sim_.board.layout.legend_shown = false; };
    // key_forwarder is read when a key arrives, so a forwarder set after construction still
    // receives the legend's keys.
    legend_->key_forwarder = [this](QKeyEvent* event) { return key_forwarder && key_forwarder(event); };
    legend_->setVisible(sim_.board.layout.legend_shown);
    resize(sizeHint());
}

// Width is at least area_width and 1: an extent ending at x 349 with area_width 400 gives 400.
// Both sides stop at kLargestArea.
QSize BoardView::sizeHint() const
{
    QRect extent = board_contents_extent(sim_);
    for (const ServoDial& dial : servo_dials(sim_)) extent |= dial.area;
    const int width = std::max({extent.right() + 1, sim_.board.layout.area_width, 1});
    return QSize(std::min(width, kLargestArea), std::clamp(extent.bottom() + 1, 1, kLargestArea));
}

// Equal to sizeHint, so a layout never squeezes the board area smaller.
QSize BoardView::minimumSizeHint() const { return sizeHint(); }

void BoardView::refresh()
{
    const QSize wanted = sizeHint();
    if (size() != wanted) {
        // Inside a layout the layout sizes the view; on its own or in a
        // scroll area it takes its size itself.
        if (!parentWidget() || !parentWidget()->layout()) resize(wanted);
        updateGeometry();
    }
    // A docked legend follows the flag both ways; an undocked one is only hidden by it, never
    // reshown.
    if (legend_->docked()) legend_->setVisible(sim_.board.layout.legend_shown);
    else if (!sim_.board.layout.legend_shown) legend_->hide();
    update();
}

// Showing re-docks the legend at kLegendDock and raises it above other children.
void BoardView::set_legend_shown(bool shown)
{
    sim_.board.layout.legend_shown = shown;
    if (shown) {
        legend_->dock();
        legend_->raise();
    }
    legend_->setVisible(shown);
}

bool BoardView::legend_shown() const { return sim_.board.layout.legend_shown; }

void BoardView::set_show_volts(bool on)
{
    pinwright::set_show_volts(sim_, on);
    if (on_show_volts_changed) on_show_volts_changed();
    update();
}

// Created on first use; being single-shot, it runs again only when light_tick re-arms it.
void BoardView::start_light_timer()
{
    if (!light_timer_) {
        light_timer_ = new QTimer(this);
        light_timer_->setSingleShot(true);
        connect(light_timer_, &QTimer::timeout, this, [this] { light_tick(); });
    }
    light_timer_->start(sim_.lights.interval);
}

void BoardView::stop_light_timer()
{
    if (light_timer_) light_timer_->stop();
}

// Runs only from the timer's timeout, so light_timer_ already exists here.
void BoardView::light_tick()
{
    // The interval may change between ticks ("Show All Pins" lengthens it).
    board_lights_tick(sim_);
    update();
    light_timer_->start(sim_.lights.interval);
}

// Caches a single image, reloaded only when the path changes; a failed load stays cached as a null
// image until the path changes.
const QImage& BoardView::picture_file(const std::string& path)
{
    if (path != cached_path_) {
        cached_path_ = path;
        cached_picture_ = QImage(QString::fromLocal8Bit(path));
    }
    return cached_picture_;
}

// Built-in artwork wins over a file path. An unstretched file image is drawn at its own pixel
// size, cropped by the clip to the box.
void BoardView::paint_picture(QPainter& p)
{
    const BoardPicture& picture = sim_.board.layout.picture;
    const QRect box(picture.at.x, picture.at.y, picture.width, picture.height);
    // Unstretched, the picture keeps its own size and the box crops it.
    const QRect drawn = picture.stretch ? box
                                        : QRect(box.topLeft(), QSize(picture.natural_width, picture.natural_height));
    p.save();
    p.setClipRect(box);
    if (!picture.builtin.empty()) {
        paint_builtin_picture(p, picture.builtin, drawn);
    } else if (!picture.path.empty()) {
        const QImage& image = picture_file(picture.path);
        if (!image.isNull()) {
            p.setRenderHint(QPainter::SmoothPixmapTransform, true);
            p.drawImage(picture.stretch ? QRectF(box) : QRectF(box.topLeft(), QSizeF(image.size())), image);
        }
    }
    p.restore();
}

// Frame, then the off colour, then the characters. The image is only shrunk: 200 x 60 into a 160 x
// 40 window becomes 133 x 40, and smaller images stay as they are.
void BoardView::paint_lcd_area(QPainter& p)
{
    const LcdPlacement& lcd = sim_.board.layout.lcd;
    if (!lcd.shown || lcd.width <= 0 || lcd.height <= 0) return;
    const QRect area(lcd.at.x, lcd.at.y, lcd.width, lcd.height);
    paint_lcd_module_frame(p, area);
    p.fillRect(area, qcolor_of(swap_red_blue(lcd.off_colour)));
    // A display larger than the board's window (20 x 4 on a 16 x 2 shield) is
    // shrunk to fit it, the characters kept in proportion.
    const QImage picture = image_of(lcd_board_picture(sim_));
    QSize shown = picture.size();
    if (shown.width() > area.width() || shown.height() > area.height()) shown.scale(area.size(), Qt::KeepAspectRatio);
    p.save();
    p.setClipRect(area);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.drawImage(QRect(area.topLeft(), shown), picture);
    p.restore();
}

// Drawn unscaled at its own position.
void BoardView::paint_graphics_surface(QPainter& p)
{
    const GraphicsSurface& surface = sim_.graphics;
    if (!surface.shown || surface.raster.width <= 0) return;
    p.drawImage(QPoint(surface.at.x, surface.at.y), image_of(surface.raster));
}

// WA_OpaquePaintEvent promises the whole widget is painted, hence the window-colour fill first.
void BoardView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window));
    paint_picture(p);
    paint_lcd_area(p);
    paint_graphics_surface(p);
    paint_board_images(p);
    paint_seven_segment(p, sim_);
    for (const PinElement& element : shown_pin_elements(sim_)) paint_pin_element(p, element);
    paint_servos(p, sim_);
}

void BoardView::model_changed()
{
    update();
    if (on_model_changed) on_model_changed();
}

// click_indicator returns the pin it toggled, or a negative value when the click is not an edge on
// a pin. Clicks that hit nothing copy the text from coordinates_press to the clipboard.
void BoardView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const QPoint at = event->position().toPoint();
    const std::vector<PinElement> elements = shown_pin_elements(sim_);
    if (const PinElement* hit = pin_element_at(elements, at)) {
        if (hit->kind != PinElementKind::Indicator) {
            if (on_label_click) on_label_click();
            return;
        }
        const int pin = click_indicator(sim_, hit->indicator_kind, hit->indicator_element);
        // A digital indicator's click counts as an edge on its pin and may
        // meet a breakpoint's condition.
        if (pin >= 0) {
            interrupt_test(sim_, pin);
            check_breakpoints(sim_);
        }
        model_changed();
        return;
    }
    if (press_board_image(at)) {
        model_changed();
        return;
    }
    const std::string text = coordinates_press(sim_, at.x(), at.y());
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

// The toggled actions call the same setters as the rest of the code; callers may append entries
// after a separator.
void BoardView::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    QAction* legend = menu.addAction("Legend");
    legend->setCheckable(true);
    legend->setChecked(legend_shown());
    connect(legend, &QAction::toggled, this, [this](bool on) { set_legend_shown(on); });
    QAction* volts = menu.addAction("Show Volts");
    volts->setCheckable(true);
    volts->setChecked(sim_.pins.ShowVolts);
    connect(volts, &QAction::toggled, this, [this](bool on) { set_show_volts(on); });
    if (add_menu_entries) {
        menu.addSeparator();
        add_menu_entries(menu);
    }
    menu.exec(event->globalPos());
}

void BoardView::keyPressEvent(QKeyEvent* event)
{
    if (key_forwarder && key_forwarder(event)) return;
    QWidget::keyPressEvent(event);
}

// Every tooltip event is consumed; any tip is hidden away from indicators.
bool BoardView::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip) return QWidget::event(event);
    // An indicator's tooltip is its pin's mode.
    auto* help = static_cast<QHelpEvent*>(event);
    const std::vector<PinElement> elements = shown_pin_elements(sim_);
    const PinElement* hit = pin_element_at(elements, help->pos());
    if (hit && hit->kind == PinElementKind::Indicator) QToolTip::showText(help->globalPos(), hit->tooltip, this);
    else QToolTip::hideText();
    return true;
}

}  // namespace pinwright::ui
