// The board area: sizes of the built-in boards, indicator colours from the
// model, clicks on indicators and board images, hidden pins, the legend.

#include "board/board_definition.h"
#include "board/board_selection.h"
#include "board/board_state.h"
#include "board/builtin_boards.h"
#include "board/pin_display.h"
#include "board/pin_levels.h"
#include "board/analog_inputs.h"
#include "board/board_lights.h"
#include "engine/headless_host.h"
#include "engine/simulator.h"
#include "source/sketch_loading.h"
#include "source/string_pool.h"
#include "ui/board_artwork.h"
#include "ui/board_devices.h"
#include "ui/board_view.h"
#include "ui/legend_window.h"
#include "ui/pin_indicator.h"

#include <QClipboard>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace pinwright;
using pinwright::ui::BoardView;

namespace {

// A simulator on a headless host with one built-in board selected in the constructor, so the
// layout exists before any BoardView is built on it; host comes first because sim is constructed
// from it.
struct Board {
    HeadlessHost host;
    Simulator sim{host};
    explicit Board(BoardKind kind) { select_board(sim, kind); }
};

// refresh comes first so the grabbed image shows the latest model state; grab paints the widget
// into a pixmap even when it is not on screen.
QImage render(BoardView& view)
{
    view.refresh();
    return view.grab().toImage();
}

// The layout point is the indicator's top-left corner, so half of kIndicatorSize is added on both
// axes to aim pixel checks and clicks at its middle.
QPoint indicator_centre(const Simulator& sim, int pin)
{
    const Point at = pin_indicator_point(sim.board.layout, sim.pins, pin);
    return QPoint(at.x + ui::kIndicatorSize / 2, at.y + ui::kIndicatorSize / 2);
}

QColor pixel(const QImage& image, QPoint at) { return image.pixelColor(at); }

// An input pin on every board: pin 2, and the first analog pin where there is one.
std::vector<int> probe_pins(const Simulator& sim)
{
    std::vector<int> pins{2};
    // A0 only where it has an indicator of the board (the Papilio's lies past its last pin).
    const int a0 = sim.board.maxDigitalPin + 1;
    // A negative maxAnalogPin marks a board without analog pins; a0 is the first number past the
    // digital pins, 14 on the Uno, whose A0 is pin 14 in the colour cases below.
    if (sim.board.maxAnalogPin >= 0 && a0 <= sim.board.maxAllPins) pins.push_back(a0);
    return pins;
}

// The board picture's rectangle in view coordinates, built from its top-left point and its size.
QRect picture_box(const Simulator& sim)
{
    const BoardPicture& picture = sim.board.layout.picture;
    return QRect(picture.at.x, picture.at.y, picture.width, picture.height);
}

}  // namespace

class BoardViewTest : public QObject {
    Q_OBJECT
private slots:
    void every_board_gets_its_picture_size_with_room_for_its_pins_and_labels()
    {
        for (const BuiltinBoard& builtin : builtin_boards()) {
            Board board(builtin.kind);
            Simulator& sim = board.sim;
            // show_every_pin makes every indicator and label count, so the size checked is the
            // largest this board can need.
            show_every_pin(sim);
            BoardView view(sim);
            view.refresh();
            const QString name = QString::fromUtf8(builtin.caption.data(), builtin.caption.size());
            // After refresh the view takes exactly its size hint.
            QVERIFY2(view.size() == view.sizeHint(), qPrintable(name));
            const QRect area(QPoint(0, 0), view.size());
            QVERIFY2(area.contains(picture_box(sim)), qPrintable(name));

            // Every indicator and label shows whole (the Mega's bottom row of
            // value labels reaches below its picture); the area is no taller.
            QRect needed = picture_box(sim);
            for (const ui::PinElement& element : ui::shown_pin_elements(sim)) {
                // (The Leonardo's analog values start a pixel left of the area, in their padding.)
                QVERIFY2(area.contains(element.rect.adjusted(1, 0, 0, 0)),
                         qPrintable(name + " pin " + QString::number(element.pin)));
                // needed grows to the union of the picture and every element, so its bottom is the
                // lowest pixel anything on the board uses.
                needed |= element.rect;
            }
            // QRect::bottom is inclusive, so a union ending at row 599 requires a height of
            // exactly 600, with nothing empty below it.
            QCOMPARE(view.height(), needed.bottom() + 1);
            // Width is only bounded from below: at least the layout's area_width and the picture's
            // right edge plus one.
            QVERIFY2(view.width() >= std::max(sim.board.layout.area_width, picture_box(sim).right() + 1),
                     qPrintable(name));
        }
    }

    void every_board_draws_a_picture()
    {
        // Set PINWRIGHT_BOARD_RENDER_DIR to keep the pictures for a look.
        const QString keep = qEnvironmentVariable("PINWRIGHT_BOARD_RENDER_DIR");
        for (const BuiltinBoard& builtin : builtin_boards()) {
            Board board(builtin.kind);
            BoardView view(board.sim);
            const QImage plain = render(view);
            // Clipped to the image, so a picture box reaching past the view never samples outside
            // it.
            const QRect box = picture_box(board.sim) & plain.rect();
            const QColor background = view.palette().color(QPalette::Window);
            int painted = 0;
            // Every fourth pixel in both directions is sampled; samples counts them as
            // ceil(width/4) by ceil(height/4), e.g. a box 10 pixels wide gives columns 0, 4 and 8,
            // so 3.
            for (int y = box.top(); y <= box.bottom(); y += 4)
                for (int x = box.left(); x <= box.right(); x += 4) painted += plain.pixelColor(x, y) != background;
            const int samples = ((box.width() + 3) / 4) * ((box.height() + 3) / 4);
            // The picture counts as drawn when more than half of the samples differ from the
            // window background colour.
            QVERIFY2(painted * 2 > samples, builtin.caption.data());
            if (keep.isEmpty()) continue;
            const QString key = QString::fromStdString(board.sim.board.layout.picture.builtin);
            plain.save(keep + "/board-" + key + "-plain.png");
            // For the second saved picture the board gets visible state: all pins shown, a HIGH
            // output, a system pin, a value label and the legend.
            show_every_pin(board.sim);
            set_pin_mode(board.sim, 1, PinMode::Output, "D1");
            set_pin_level(board.sim, 1, true);
            set_pin_mode(board.sim, 0, PinMode::System, "Serial.RX");
            set_pin_value_text(board.sim, 1, "127");
            view.set_legend_shown(true);
            render(view).save(keep + "/board-" + key + ".png");
        }
    }

    void indicator_colour_follows_the_model()
    {
        struct Case {
            const char* what;
            int pin;
            PinMode mode;
            int shade;  // -1: a plain HIGH level
            QColor expected;
        };
        const Case cases[] = {
            {"output high", 13, PinMode::Output, -1, QColor(255, 0, 0)},
            {"input high", 4, PinMode::Input, -1, QColor(0, 128, 0)},
            {"system pin", 0, PinMode::System, -1, QColor(0, 0, 255)},
            {"analog pin A0 as input", 14, PinMode::Input, -1, QColor(0, 128, 0)},
            {"analog pin A5 as output", 19, PinMode::Output, -1, QColor(255, 0, 0)},
            {"shade of 128", 9, PinMode::Output, 128, QColor(255, 127, 127)},
        };
        // Each case builds a fresh Uno, so no pin state carries from one case to the next.
        for (const Case& c : cases) {
            Board board(BoardKind::Uno);
            Simulator& sim = board.sim;
            BoardView view(sim);
            set_pin_mode(sim, c.pin, c.mode, "P");
            const QPoint centre = indicator_centre(sim, c.pin);
            // A new non-system indicator is white until a level is set; system pins get no level
            // and are expected blue right after set_pin_mode, so the white check is skipped for
            // them.
            if (c.mode != PinMode::System) QCOMPARE(pixel(render(view), centre), QColor(Qt::white));
            // A shade takes the place of the HIGH level: 128 gives (255, 127, 127), lighter than
            // the full output red.
            if (c.shade >= 0) set_pin_shade(sim, c.pin, c.shade);
            else if (c.mode != PinMode::System) set_pin_level(sim, c.pin, true);
            QVERIFY2(pixel(render(view), centre) == c.expected, c.what);
            // A LOW level turns every case white again, including the system pin and the shaded
            // one.
            set_pin_level(sim, c.pin, false);
            QVERIFY2(pixel(render(view), centre) == QColor(Qt::white), c.what);
        }
    }

    void mega_analog_pins_use_the_analog_column()
    {
        Board board(BoardKind::Mega);
        Simulator& sim = board.sim;
        BoardView view(sim);
        // Pin 69 carries the caption A15; its indicator is taken from analog_indicator[15] rather
        // than indicator[69], and the +7 offsets aim inside it.
        set_pin_mode(sim, 69, PinMode::Output, "A15");
        set_pin_level(sim, 69, true);
        const Point a15 = sim.board.layout.analog_indicator[15];
        QCOMPARE(pixel(render(view), QPoint(a15.x + 7, a15.y + 7)), QColor(255, 0, 0));
    }

    void click_on_an_input_indicator_toggles_its_level_on_every_board()
    {
        for (const BuiltinBoard& builtin : builtin_boards()) {
            Board board(builtin.kind);
            Simulator& sim = board.sim;
            BoardView view(sim);
            view.show();
            for (const int pin : probe_pins(sim)) {
                set_pin_mode(sim, pin, PinMode::Input, "in");
                view.refresh();
                const QString what = QString("%1 pin %2").arg(builtin.caption.data()).arg(pin);
                // The first click sets the input HIGH and paints it the input-high green; the
                // second clears it, so a click toggles the level rather than setting it.
                QTest::mouseClick(&view, Qt::LeftButton, {}, indicator_centre(sim, pin));
                QVERIFY2(pin_is_high(sim, pin), qPrintable(what));
                QCOMPARE(pixel(render(view), indicator_centre(sim, pin)), QColor(0, 128, 0));
                QTest::mouseClick(&view, Qt::LeftButton, {}, indicator_centre(sim, pin));
                QVERIFY2(!pin_is_high(sim, pin), qPrintable(what));
            }
        }
    }

    void click_on_a_hidden_indicator_changes_nothing()
    {
        Board board(BoardKind::Uno);
        Simulator& sim = board.sim;
        BoardView view(sim);
        view.show();
        hide_every_pin(sim);
        view.refresh();
        // With every pin hidden, the press at pin 2's centre hits no indicator, so the level stays
        // low.
        QTest::mouseClick(&view, Qt::LeftButton, {}, indicator_centre(sim, 2));
        QVERIFY(!pin_is_high(sim, 2));
        // The press went to the coordinates aid instead.
        const QPoint at = indicator_centre(sim, 2);
        const QString expected = QString("%1,%2").arg(at.x()).arg(at.y());
        // The press point is written as "x,y" into host status field 3 and onto the clipboard.
        QCOMPARE(QString::fromStdString(board.host.status[3]), expected);
        QCOMPARE(QGuiApplication::clipboard()->text(), expected);
    }

    void hidden_pins_are_not_drawn()
    {
        struct Case {
            BoardKind kind;
            int pin;
        };
        const Case cases[] = {{BoardKind::Uno, 7}, {BoardKind::Uno, 16}, {BoardKind::Mega, 40},
                              {BoardKind::Due, 67}, {BoardKind::Papilio, 30}};
        for (const Case& c : cases) {
            Board board(c.kind);
            Simulator& sim = board.sim;
            BoardView view(sim);
            // Each case starts from a board with every pin hidden, so the only drawn difference is
            // the one pin's indicator and value label.
            hide_every_pin(sim);
            const QImage before = render(view);
            set_pin_mode(sim, c.pin, PinMode::Output, "shown");
            set_pin_level(sim, c.pin, true);
            set_pin_value_text(sim, c.pin, "255");
            show_pin_value(sim, c.pin);
            // The render must change once the pin has a mode, a HIGH level and a shown value.
            QVERIFY(render(view) != before);
            hide_every_pin(sim);
            // hide_every_pin restores the exact earlier image, and afterwards the pin reads low,
            // so hiding also drops its level.
            QCOMPARE(render(view), before);
            QVERIFY(pin_is_high(sim, c.pin) == false);
        }
    }

    void caption_and_value_labels_draw_the_model_texts()
    {
        Board board(BoardKind::Uno);
        Simulator& sim = board.sim;
        hide_every_pin(sim);
        set_pin_mode(sim, 1, PinMode::System, "Serial.TX");
        set_pin_value_text(sim, 9, "127");
        show_pin_value(sim, 9);
        announce_analog_input(sim, 0, 1023);
        QStringList texts;
        // shown_pin_elements needs no view: captions, PWM values and analog readings come straight
        // from the model.
        for (const ui::PinElement& element : ui::shown_pin_elements(sim)) texts << element.text;
        QVERIFY(texts.contains("Serial.TX"));
        QVERIFY(texts.contains("127"));
        QVERIFY(texts.contains("1023"));
        BoardView view(sim);
        // The view's volts setting changes what shown_pin_elements(sim) returns afterwards even
        // though only sim is passed, and the reading of 1023 then shows as "5.00V" instead of the
        // raw count.
        view.set_show_volts(true);
        texts.clear();
        for (const ui::PinElement& element : ui::shown_pin_elements(sim)) texts << element.text;
        QVERIFY(texts.contains("5.00V"));
        QVERIFY(!texts.contains("1023"));
    }

    void right_aligned_caption_grows_away_from_its_indicator()
    {
        Board board(BoardKind::Uno);
        Simulator& sim = board.sim;
        // Returns one pin's caption rectangle, or an empty QRect when the pin has none.
        auto caption_rect = [&sim](int pin) {
            for (const ui::PinElement& element : ui::shown_pin_elements(sim))
                if (element.kind == ui::PinElementKind::Caption && element.pin == pin) return element.rect;
            return QRect();
        };
        set_pin_mode(sim, 0, PinMode::Input, "D0");
        const QRect short_caption = caption_rect(0);
        set_pin_mode(sim, 0, PinMode::System, "Serial.RX");
        const QRect long_caption = caption_rect(0);
        // The right edge stays put while the left edge moves left as the text grows from "D0" to
        // "Serial.RX", keeping clear of the indicator at indicator[0].x.
        QCOMPARE(long_caption.right(), short_caption.right());
        QVERIFY(long_caption.left() < short_caption.left());
        QVERIFY(long_caption.right() < sim.board.layout.indicator[0].x);
    }

    void label_click_asks_for_the_input_output_window()
    {
        Board board(BoardKind::Uno);
        Simulator& sim = board.sim;
        BoardView view(sim);
        view.show();
        int opened = 0;
        // Counts how often the view asks for the window.
        view.on_label_click = [&opened] { ++opened; };
        set_pin_mode(sim, 5, PinMode::Output, "led");
        view.refresh();
        QRect caption;
        for (const ui::PinElement& element : ui::shown_pin_elements(sim))
            if (element.kind == ui::PinElementKind::Caption && element.pin == 5) caption = element.rect;
        QVERIFY(caption.isValid());
        QTest::mouseClick(&view, Qt::LeftButton, {}, caption.center());
        // One click on the caption gives exactly one call and leaves the output's level untouched.
        QCOMPARE(opened, 1);
        QVERIFY(!pin_is_high(sim, 5));
    }

    void reset_switch_crystal_and_usb_run_their_commands()
    {
        HeadlessHost host;
        Simulator sim(host);
        select_board(sim, BoardKind::Uno);
        // PINWRIGHT_EXAMPLES is a string-literal macro joined to the path at compile time; the
        // load has to succeed for the crystal's step to move through a sketch.
        QCOMPARE(load_sketch_file(sim, PINWRIGHT_EXAMPLES "/Blink/Blink.ino"), LoadResult::Loaded);
        BoardView view(sim);
        view.show();
        view.refresh();
        int changes = 0;
        // Each of the four clicks below calls on_model_changed once, which the final count checks.
        view.on_model_changed = [&changes] { ++changes; };
        const BoardLayout& layout = sim.board.layout;

        const int line_before = sim.lines.CurrentLine;
        // The offsets from each part's layout point place the clicks inside the crystal, the reset
        // switch and the USB connector.
        QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(layout.crystal.at.x + 13, layout.crystal.at.y + 5));
        QCOMPARE(sim.lights.step, 3);
        // The crystal click runs a step, so the current line moves.
        QVERIFY(sim.lines.CurrentLine != line_before);

        set_pin_mode(sim, 5, PinMode::Output, "D5");
        QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(layout.reset_switch.at.x + 8, layout.reset_switch.at.y + 8));
        QCOMPARE(sim.lights.reset, 7);
        // The reset click returns to the starting line and hides the indicator of pin 5, which was
        // made an output just before.
        QCOMPARE(sim.lines.CurrentLine, line_before);
        QVERIFY(!sim.pins.pins[5].indicator_shown);

        // Two clicks on the USB connector start the run and then stop it.
        QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(layout.usb.at.x + 19, layout.usb.at.y + 15));
        QVERIFY(sim.run.Running);
        QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(layout.usb.at.x + 19, layout.usb.at.y + 15));
        QVERIFY(!sim.run.Running);
        QCOMPARE(changes, 4);
    }

    void board_leds_follow_the_model()
    {
        Board board(BoardKind::Uno);
        Simulator& sim = board.sim;
        BoardView view(sim);
        const Point d13 = sim.board.layout.d13_led.at;
        const QPoint centre(d13.x + 4, d13.y + 3);
        // The unlit colour is read from the rendered board rather than fixed, so the check does
        // not depend on the artwork's colour at that spot.
        const QColor unlit = pixel(render(view), centre);
        set_pin_mode(sim, 13, PinMode::Output, "D13");
        set_pin_level(sim, 13, true);
        // A HIGH output on pin 13 lights the D13 LED yellow; LOW brings back the unlit pixel.
        QCOMPARE(pixel(render(view), centre), QColor(255, 255, 0));
        set_pin_level(sim, 13, false);
        QCOMPARE(pixel(render(view), centre), unlit);
    }

    void other_board_shows_the_users_picture()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath("MyBoard.png");
        // A single flat colour, so the pixel at the box centre can only come from the user's
        // picture.
        QImage picture(200, 300, QImage::Format_RGB32);
        picture.fill(QColor(200, 30, 200));
        QVERIFY(picture.save(path));

        Board board(BoardKind::Uno);
        // select_other_board takes the picture's path, and the view must show that image in the
        // picture box.
        select_other_board(board.sim, path.toStdString());
        BoardView view(board.sim);
        const QImage shown = render(view);
        QCOMPARE(pixel(shown, picture_box(board.sim).center()), QColor(200, 30, 200));
        // A file that is no picture leaves the area without one, and nothing breaks.
        board.sim.board.layout.picture.path = folder.filePath("missing.png").toStdString();
        QVERIFY(pixel(render(view), picture_box(board.sim).center()) != QColor(200, 30, 200));
    }

    void legend_docks_in_the_board_area_and_floats()
    {
        Board board(BoardKind::Uno);
        BoardView view(board.sim);
        view.show();
        // The legend stays hidden until asked for; showing it also sets layout.legend_shown, and
        // hiding clears it again.
        QVERIFY(!view.legend()->isVisible());
        view.set_legend_shown(true);
        QVERIFY(board.sim.board.layout.legend_shown);
        QVERIFY(view.legend()->isVisible());
        QVERIFY(view.legend()->docked());
        // Docked, the legend sits at (320, 0) in the board area, and dock() after an undock puts
        // it back there.
        QCOMPARE(view.legend()->pos(), QPoint(320, 0));
        int count = 0;
        // entries sets count to the number of rows and returns the table: six rows, from "Output
        // Hi" in red to "Undefined" in grey.
        const auto* entries = ui::LegendWindow::entries(count);
        QCOMPARE(count, 6);
        QCOMPARE(QString(entries[0].caption), QString("Output Hi"));
        QCOMPARE(entries[0].colour, QColor(255, 0, 0));
        QCOMPARE(QString(entries[5].caption), QString("Undefined"));
        QCOMPARE(entries[5].colour, QColor(128, 128, 128));
        view.legend()->undock(QPoint(600, 100));
        QVERIFY(!view.legend()->docked());
        view.legend()->dock();
        QVERIFY(view.legend()->docked());
        QCOMPARE(view.legend()->pos(), QPoint(320, 0));
        view.set_legend_shown(false);
        QVERIFY(!view.legend()->isVisible());
        QVERIFY(!board.sim.board.layout.legend_shown);
    }

    void light_timer_counts_the_lights_down()
    {
        Board board(BoardKind::Uno);
        Simulator& sim = board.sim;
        BoardView view(sim);
        const Point tx = sim.board.layout.tx_led.at;
        // light_transmit by itself does not set tx_led.shown; only a tick of the running timer
        // does.
        light_transmit(sim);
        view.start_light_timer();
        // Lit on the first tick, dark again on the second.
        QTRY_VERIFY_WITH_TIMEOUT(sim.board.layout.tx_led.shown, 1000);
        QCOMPARE(pixel(view.grab().toImage(), QPoint(tx.x + 4, tx.y + 3)), QColor(255, 255, 0));
        QTRY_VERIFY_WITH_TIMEOUT(!sim.board.layout.tx_led.shown, 1000);
        view.stop_light_timer();
        light_transmit(sim);
        // With the timer stopped, 250 ms of waiting lights nothing.
        QTest::qWait(250);
        QVERIFY(!sim.board.layout.tx_led.shown);
    }

    void indicator_tooltip_names_the_mode()
    {
        Board board(BoardKind::Uno);
        Simulator& sim = board.sim;
        set_pin_mode(sim, 3, PinMode::InputPullup, "button");
        const std::vector<ui::PinElement> elements = ui::shown_pin_elements(sim);
        // pin_element_at hit-tests a point against the element list; at the centre it finds the
        // indicator, whose tooltip names the mode.
        const ui::PinElement* hit = ui::pin_element_at(elements, indicator_centre(sim, 3));
        QVERIFY(hit);
        QCOMPARE(hit->kind, ui::PinElementKind::Indicator);
        QCOMPARE(hit->tooltip, QString("INPUT PULLUP"));
        // The square's corner lies outside the round indicator.
        const Point at = sim.board.layout.indicator[3];
        const ui::PinElement* corner = ui::pin_element_at(elements, QPoint(at.x, at.y));
        QVERIFY(!corner || corner->kind != ui::PinElementKind::Indicator);
    }

    void servo_dial_points_its_arm_at_the_angle()
    {
        Board board(BoardKind::Uno);
        Simulator& sim = board.sim;
        BoardView view(sim);
        execute_pooled(sim, "Servo arm;");
        // Declaring a Servo gives no dial; attach(9) makes one that fits inside the view's hinted
        // size, and detach removes it again.
        QVERIFY(ui::servo_dial_area(sim, 0).isEmpty());
        execute_pooled(sim, "arm.attach(9);");
        const QRect dial = ui::servo_dial_area(sim, 0);
        QVERIFY(!dial.isEmpty());
        QVERIFY(QRect(QPoint(0, 0), view.sizeHint()).contains(dial));
        // The arm lies along the dial's base line, right at 0 degrees, left at 180.
        const QPoint right(dial.left() + 20, dial.bottom() - 1);
        const QPoint left(dial.left() + 4, dial.bottom() - 1);
        // Pixels with a lightness above 200 mark the arm against the dial.
        const auto light = [](QColor c) { return c.lightness() > 200; };
        execute_pooled(sim, "arm.write(0);");
        QImage shown = render(view);
        QVERIFY(light(pixel(shown, right)));
        QVERIFY(!light(pixel(shown, left)));
        execute_pooled(sim, "arm.write(180);");
        shown = render(view);
        QVERIFY(light(pixel(shown, left)));
        QVERIFY(!light(pixel(shown, right)));
        execute_pooled(sim, "arm.detach();");
        QVERIFY(ui::servo_dial_area(sim, 0).isEmpty());
    }

    void servo_dials_and_the_lcd_cover_nothing_else()
    {
        // Servos on neighbouring pins: the Uno's digital column, the Mega's bottom rows.
        const std::vector<std::pair<BoardKind, std::vector<int>>> boards = {{BoardKind::Uno, {9, 10, 11}},
                                                                            {BoardKind::Mega, {22, 23, 24}}};
        for (const auto& [kind, pins] : boards) {
            Board board(kind);
            Simulator& sim = board.sim;
            BoardView view(sim);
            execute_pooled(sim, "Servo pan, tilt;");
            // Three servos, the last with a long name, so that text width matters.
            execute_pooled(sim, "Servo gripper_arm;");
            const char* names[] = {"pan", "tilt", "gripper_arm"};
            for (std::size_t k = 0; k < pins.size(); ++k) {
                execute_pooled(sim, std::string(names[k]) + ".attach(" + std::to_string(pins[k]) + ");");
                // The angles are 180 − 40·k, that is 180, 140 and 100, so gripper_arm's dial reads
                // "gripper_arm 100°".
                execute_pooled(sim, std::string(names[k]) + ".write(" + std::to_string(180 - 40 * int(k)) + ");");
            }
            const std::vector<ui::ServoDial> dials = ui::servo_dials(sim);
            QCOMPARE(dials.size(), std::size_t{3});
            QCOMPARE(dials[2].text, QString("gripper_arm 100") + QChar(0x00B0));
            const QRect area(QPoint(0, 0), view.sizeHint());
            const std::vector<ui::PinElement> elements = ui::shown_pin_elements(sim);
            QFont font;
            font.setPixelSize(10);
            for (std::size_t i = 0; i < dials.size(); ++i) {
                const QRect& dial = dials[i].area;
                QVERIFY(area.contains(dial));
                // Each dial stays inside the view, off the board picture, off every pin element
                // and off every later dial.
                QVERIFY(!dial.intersects(picture_box(sim)));
                // The whole text fits beside the disc.
                QVERIFY(dial.width() >= 24 + QFontMetrics(font).horizontalAdvance(dials[i].text));
                for (const ui::PinElement& element : elements) QVERIFY(!dial.intersects(element.rect));
                for (std::size_t j = i + 1; j < dials.size(); ++j) QVERIFY(!dial.intersects(dials[j].area));
            }
            // The angle shows in the dial's text.
            execute_pooled(sim, "pan.write(7);");
            QCOMPARE(ui::servo_dials(sim)[0].text, QString("pan 7") + QChar(0x00B0));
            // A new angle changes only the text; the dial's area stays where it was for the first
            // write.
            QCOMPARE(ui::servo_dials(sim)[0].area, dials[0].area);
        }
        // The LCD shields' reset switch (and the finger pressing it) and crystal stay off the display and its module.
        for (const BoardKind kind : {BoardKind::ShieldLcd, BoardKind::ShieldLcd8}) {
            Board board(kind);
            const BoardLayout& layout = board.sim.board.layout;
            QVERIFY(layout.lcd.shown);
            // The module is the LCD rectangle grown by 14 pixels on the left and right, 22 above
            // and 18 below.
            const QRect module = QRect(layout.lcd.at.x, layout.lcd.at.y, layout.lcd.width, layout.lcd.height)
                                     .adjusted(-14, -22, 14, 18);
            const QPoint reset(layout.reset_switch.at.x, layout.reset_switch.at.y);
            QVERIFY(!QRect(reset, ui::kResetSwitchSize).intersects(module));
            // Both parts must also lie wholly inside the board picture.
            QVERIFY(picture_box(board.sim).contains(QRect(reset, ui::kResetSwitchSize)));
            const QRect crystal(QPoint(layout.crystal.at.x, layout.crystal.at.y), ui::kCrystalSize);
            QVERIFY(!crystal.intersects(module));
            QVERIFY(picture_box(board.sim).contains(crystal));
        }
    }

    void seven_segment_display_is_drawn_where_the_definition_enables_it()
    {
        Board board(BoardKind::Uno);
        Simulator& sim = board.sim;
        BoardView view(sim);
        // There is no seven-segment area until a board line enables one; SimulateLED's first four
        // numbers become the area's x, y, width and height.
        QVERIFY(ui::seven_segment_area(sim).isEmpty());
        apply_board_line(sim, "SimulateLED(0,520,340,75,255)");
        sim.bus.seven_segment.segments[0] = 0x01;  // the first digit's top segment
        const QRect area = ui::seven_segment_area(sim);
        QCOMPARE(area, QRect(0, 520, 340, 75));
        // The view's hinted height must reach the display's bottom row.
        QVERIFY(view.sizeHint().height() >= area.bottom() + 1);
        // Drawn at half size: the top segment of digit 0 spans x 60..100, y 20..30.
        const QImage shown = render(view);
        // At half size the lit top segment (x 60..100, y 20..30 at full size) covers x 30..50 and
        // y 10..15, so (40, 12) is red; (40, 37) shows dark grey and the corner (2, 2) shows the
        // black background.
        QCOMPARE(pixel(shown, area.topLeft() + QPoint(40, 12)), QColor(255, 0, 0));
        QCOMPARE(pixel(shown, area.topLeft() + QPoint(40, 37)), QColor(40, 40, 40));
        QCOMPARE(pixel(shown, area.topLeft() + QPoint(2, 2)), QColor(Qt::black));
    }

    void key_presses_go_to_the_forwarder()
    {
        Board board(BoardKind::Uno);
        BoardView view(board.sim);
        view.show();
        int forwarded = 0;
        // Counts the F7 presses that the view hands on to the forwarder.
        view.key_forwarder = [&forwarded](QKeyEvent* event) {
            forwarded += event->key() == Qt::Key_F7;
            return true;
        };
        QTest::keyClick(&view, Qt::Key_F7);
        QCOMPARE(forwarded, 1);
    }
};

QTEST_MAIN(BoardViewTest)
#include "board_view_test.moc"
