// The board view draws the model's displays: the LCD on the LCD shields from
// the core's picture, the drawing surface where the sketch placed it; and the
// core's PNG pictures read back by an independent decoder.

#include "board/board_selection.h"
#include "board/board_state.h"
#include "engine/headless_host.h"
#include "engine/run_control.h"
#include "engine/simulator.h"
#include "engine/step.h"
#include "runtime/png_writer.h"
#include "ui/board_view.h"

#include <QImage>
#include <QtTest>

#include <string>
#include <vector>

using namespace pinwright;
using pinwright::ui::BoardView;

namespace {

// Chooses the board, puts the sketch in tab 1, resets, then runs at most 300 steps or until the
// host records an error, so setup has drawn before any view is built.
struct Sketch {
    HeadlessHost host;
    Simulator sim{host};

    Sketch(BoardKind kind, const std::vector<std::string>& lines)
    {
        select_board(sim, kind);
        sim.lines.tabs[1].lines = lines;
        // reset_all comes after the lines are set, so the run starts from this sketch.
        reset_all(sim);
        for (int n = 0; n < 300 && host.errors.empty(); ++n) step_once(sim);
    }
};

// Refreshes first so the grabbed picture shows the model's current state instead of whatever the
// view last drew.
QImage render(BoardView& view)
{
    view.refresh();
    return view.grab().toImage();
}

// Character 0 is defined as the heart before begin. "A" then lands in cell 0 and the heart in cell
// 1, and cell 2 is never written.
const std::vector<std::string> kLcdSketch = {
    "#include <LiquidCrystal.h>",
    "LiquidCrystal lcd(8, 9, 4, 5, 6, 7);",
    "byte heart[8] = {0, 10, 31, 31, 14, 4, 0, 0};",
    "void setup() {",
    "  lcd.createChar(0, heart);",
    "  lcd.begin(16, 2);",
    "  lcd.print(\"A\");",
    "  lcd.write(0);",
    "}",
    "void loop() {",
    "}",
};

}  // namespace

class DisplayViewTest : public QObject {
    Q_OBJECT
private slots:
    void lcd_shield_shows_the_lcd_pixels_of_the_model()
    {
        Sketch sketch(BoardKind::ShieldLcd, kLcdSketch);
        QVERIFY(sketch.host.errors.empty());
        const LcdPlacement& lcd = sketch.sim.board.layout.lcd;
        QVERIFY(lcd.shown);
        BoardView view(sketch.sim);
        const QImage image = render(view);
        const int pitch = lcd.pitch;
        // Pixel (column j, row i) of character cell c, at its square's centre.
        auto at = [&](int cell, int j, int i) {
            // Each character cell spans 6 squares of pitch pixels; +1 aims inside a square. For
            // example, with a pitch of 3, cell 1 and column 2 give x = lcd.at.x + 18 + 6 + 1 =
            // lcd.at.x + 25.
            return image.pixelColor(lcd.at.x + cell * 6 * pitch + j * pitch + 1, lcd.at.y + 3 + i * pitch + 1);
        };
        const QColor lit(0, 0, 0);
        const QColor unlit(0x7F, 0xFF, 0x00);  // 65407 laid out blue, green, red
        // "A": top row .XXX. ; the heart: second row X.X. at columns 2 and 4.
        QCOMPARE(at(0, 1, 0), unlit);
        QCOMPARE(at(0, 2, 0), lit);
        QCOMPARE(at(0, 4, 0), lit);
        QCOMPARE(at(1, 2, 1), lit);
        QCOMPARE(at(1, 3, 1), unlit);
        QCOMPARE(at(1, 4, 1), lit);
        // Cell 2 was never written, so its top row stays unlit where "A" had a lit pixel.
        QCOMPARE(at(2, 2, 0), unlit);
    }

    void drawing_surface_is_drawn_at_its_place()
    {
        Sketch sketch(BoardKind::Uno, {
                                          "#include <Graphics.h>",
                                          "Graphics g(20, 30, 100, 50, 0, 0);",
                                          "void setup() {",
                                          "  g.setColor(255, 0, 0);",
                                          "  g.fillRect(10, 10, 20, 20);",
                                          "}",
                                          "void loop() {",
                                          "}",
                                      });
        QVERIFY(sketch.host.errors.empty());
        BoardView view(sketch.sim);
        const QImage image = render(view);
        // The checks place the surface's origin at board pixel (20, 30). fillRect(10, 10, 20, 20)
        // acts as two inclusive corners: (10,10) and (20,20) are red, while (21,21) is outside.
        // Read as a width and height, it would have reached 29 and made (21,21) red.
        QCOMPARE(image.pixelColor(20 + 10, 30 + 10), QColor(255, 0, 0));
        QCOMPARE(image.pixelColor(20 + 20, 30 + 20), QColor(255, 0, 0));
        QCOMPARE(image.pixelColor(20 + 21, 30 + 21), QColor(0, 0, 0));
        // A point before the rectangle's near corner stays black, so the fill does not spill
        // backwards.
        QCOMPARE(image.pixelColor(20 + 5, 30 + 5), QColor(0, 0, 0));
    }

    void png_pictures_read_back_pixel_for_pixel()
    {
        Raster raster;
        // The 300×250 size makes the encoded data exceed one stored block, so the decoder must
        // join several.
        raster.reset(300, 250, 0x123456);  // larger than one stored block
        raster.set(0, 0, 0x0000FF);
        raster.set(299, 249, 0xFF0000);
        // The green rectangle covers x 100..109 and y 100..104; (105, 102) is inside it.
        raster.fill_rect(100, 100, 109, 104, 0x00FF00);
        const std::string png = encode_png(raster);
        QImage image;
        QVERIFY(image.loadFromData(reinterpret_cast<const uchar*>(png.data()), static_cast<int>(png.size()), "PNG"));
        QCOMPARE(image.size(), QSize(300, 250));
        // Set values read back with their low byte as red and their high byte as blue: 0x0000FF
        // becomes (255,0,0), and the background 0x123456 becomes (0x56,0x34,0x12).
        QCOMPARE(image.pixelColor(0, 0), QColor(255, 0, 0));
        QCOMPARE(image.pixelColor(299, 249), QColor(0, 0, 255));
        QCOMPARE(image.pixelColor(105, 102), QColor(0, 255, 0));
        QCOMPARE(image.pixelColor(150, 10), QColor(0x56, 0x34, 0x12));
    }
};

QTEST_MAIN(DisplayViewTest)
#include "display_view_test.moc"
