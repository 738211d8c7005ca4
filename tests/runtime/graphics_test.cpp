// The drawing surface through the Graphics and TFT objects: what each call
// leaves in the surface's pixels, the argument-count messages, and the
// pictures' primitives on their own.

#include "display_fixture.h"

#include "runtime/graphics_object.h"
#include "runtime/png_writer.h"
#include "runtime/raster.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pinwright {
namespace {

// Colours are packed with red in the lowest byte, so setColor(255, 0, 0) leaves pixels equal to
// 0x0000FF.
constexpr std::uint32_t kRed = 0x0000FF;
constexpr std::uint32_t kGreen = 0x00FF00;
constexpr std::uint32_t kBlue = 0xFF0000;
constexpr std::uint32_t kWhite = 0xFFFFFF;

const std::vector<std::string> kGraphics = {"#include <Graphics.h>", "Graphics g(0, 0, 320, 240, 0, 0xffffff);"};
const std::vector<std::string> kTft = {"#include <SPI.h>", "#include <TFT.h>", "TFT screen = TFT(10, 9, 8);"};

// The pixels of the colour inside the box, and the box of all of them.
struct Coverage {
    int count = 0;
    int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
};

// Scans every pixel of the raster, counting those equal to the colour and widening the box around
// them.
Coverage coverage(const Raster& raster, std::uint32_t colour)
{
    Coverage c;
    for (int y = 0; y < raster.height; ++y)
        for (int x = 0; x < raster.width; ++x) {
            if (raster.at(x, y) != colour) continue;
            ++c.count;
            c.left = std::min(c.left, x);
            c.top = std::min(c.top, y);
            c.right = std::max(c.right, x);
            c.bottom = std::max(c.bottom, y);
        }
    return c;
}

// Graphics fillRect treats the second pair as the far corner, both ends included. That covers
// 10..20 on each axis, 11 * 11 = 121 pixels.
TEST_F(DisplaySketchTest, FillRectCoversBothCorners)
{
    run_setup(kGraphics, {"g.setColor(255, 0, 0);", "g.fillRect(10, 10, 20, 20);"});
    ASSERT_EQ(first_error(), "");
    const Coverage red = coverage(sim.graphics.raster, kRed);
    EXPECT_EQ(red.count, 121);
    EXPECT_EQ(red.left, 10);
    EXPECT_EQ(red.top, 10);
    EXPECT_EQ(red.right, 20);
    EXPECT_EQ(red.bottom, 20);
}

TEST_F(DisplaySketchTest, GraphicsDeclarationPlacesAndClampsTheSurface)
{
    // A width of 50000 is cut to kMaxSurfaceSide, and a height of -3 is raised to 1. The fifth
    // argument becomes the brush and the sixth the pen. The object is recorded in library slot 43.
    run_setup({"Graphics g(5, 6, 50000, -3, 0x00ff00, 0xff);"}, {});
    ASSERT_EQ(first_error(), "");
    EXPECT_TRUE(sim.graphics.shown);
    EXPECT_EQ(sim.graphics.at, (Point{5, 6}));
    EXPECT_EQ(sim.graphics.raster.width, kMaxSurfaceSide);
    EXPECT_EQ(sim.graphics.raster.height, 1);
    EXPECT_EQ(sim.graphics.brush, kGreen);
    EXPECT_EQ(sim.graphics.pen, kRed);
    EXPECT_EQ(sim.library_objects.slot(43).name, "g");

    run_setup({"Graphics g(0, 0, 10);"}, {});
    EXPECT_EQ(first_error(), "Sketch Error - Graphics needs 6 arguments Graphics g(x,y,width,height,brush,pen) eg "
                             "g(0,0,10,10,0xffffff,0xffffff)");
}

TEST_F(DisplaySketchTest, ShapesBeyondTheSurfaceAreClipped)
{
    // Coordinates in the millions must not grow or break the raster, which stays 40 by 30. A pen
    // width of 1000000 is capped at 64.
    run_setup({"Graphics g(0, 0, 40, 30, 0, 0);"},
              {"g.setColor(0, 0, 255);", "g.fillRect(-100000, -5, 100000, 2000000);", "g.penWidth(1000000);",
               "g.line(-3000000, 0, 3000000, 29);", "g.circle(20, 15, 1000000);"});
    ASSERT_EQ(first_error(), "");
    EXPECT_EQ(sim.graphics.raster.pixels.size(), 40u * 30u);
    EXPECT_EQ(sim.graphics.pen_width, 64);
}

TEST_F(DisplaySketchTest, EachGraphicsCallChecksItsOwnArgumentCount)
{
    struct Case {
        std::string call, message;
    };
    // Each count must match exactly, so drawLine with five arguments is refused as well as with
    // three.
    const std::vector<Case> cases = {
        {"g.circle(5, 5);", "Sketch Error - need 3 args circle(x,y,radius)"},
        {"g.fillCircle(5, 5);", "Sketch Error - need 3 args fillCircle(x,y,radius)"},
        {"g.drawCircle(5, 5);", "Sketch Error - need 3 args drawCircle(x,y,rad)"},
        {"g.drawPixel(5);", "Sketch Error - need 2 args drawPixel(x,y)"},
        {"g.drawRect(1, 2, 3);", "Sketch Error - need 4 args drawRect(x,y,width,height)"},
        {"g.drawRoundRect(1, 2, 3);", "Sketch Error - need 4 args drawRoundRect(x,y,x2,y2)"},
        {"g.fillRect(1, 2, 3);", "Sketch Error - need 4 args fillRect(x,y,width,height)"},
        {"g.fillRoundRect(1, 2, 3);", "Sketch Error - need 4 args fillRoundRect(x,y,width,height)"},
        {"g.fillScr(1, 2);", "Sketch Error - need 3 args fillScr(r,g,b)"},
        {"g.line(1, 2, 3);", "Sketch Error - need 4 args line(x,y,x2,y2)"},
        {"g.drawLine(1, 2, 3, 4, 5);", "Sketch Error - need 4 args drawLine(x,y,x2,y2)"},
        {"g.rectangle(1, 2, 3);", "Sketch Error - need 4 args rectangle(x,y,width,height)"},
        {"g.roundRect(1, 2, 3, 4);", "Sketch Error - need 5 args roundRect(x,y,width,height,radius)"},
        {"g.setColor(1, 2);", "Sketch Error - need 3 args setColor(r,g,b)"},
        {"g.pixel(1, 2);", "Sketch Error - need 3 args pixel(x,y,colour)"},
        {"g.print(\"a\", 1);", "Sketch Error - need 3 args print(text,x,y)"},
        {"g.brushColor();", "Sketch Error - need 1 arg brushColor(colour)"},
        {"g.sparkle(1);", "Sketch Error - unknown graphic function: .sparkle"},
    };
    for (const Case& c : cases) {
        // The earlier case's error is cleared, since run_setup stops stepping while one is
        // present. setColor comes first, so any pixel the refused call drew would show as red.
        host.errors.clear();
        run_setup(kGraphics, {"g.setColor(255, 0, 0);", c.call});
        EXPECT_EQ(first_error(), c.message) << c.call;
        // Nothing was drawn by the refused call.
        EXPECT_EQ(coverage(sim.graphics.raster, kRed).count, 0) << c.call;
    }
}

TEST_F(DisplaySketchTest, GraphicsPrintCentresAndUsesTheBackColour)
{
    // An x of 9998 centres the text across the 320-pixel surface. The text cells use the back
    // colour (blue), the letters use the pen set by setColor, and the circle is an outline only,
    // leaving its centre at 0.
    run_setup(kGraphics, {"g.setColor(0, 255, 0);", "g.setBackColor(0, 0, 255);", "g.print(\"Hi\", 9998, 5);",
                          "g.drawCircle(50, 100, 20);"});
    ASSERT_EQ(first_error(), "");
    // The text's cells start at x = (320 - 5 * 2) / 2 and y = 5 - 1, on the back colour.
    const Coverage back = coverage(sim.graphics.raster, kBlue);
    EXPECT_EQ(back.left, 155);
    EXPECT_EQ(back.top, 4);
    EXPECT_EQ(back.right, 155 + 11);
    // "H" in the brush colour: its left stroke, then the back colour beside it.
    EXPECT_EQ(sim.graphics.raster.at(155, 4), kGreen);
    EXPECT_EQ(sim.graphics.raster.at(156, 4), kBlue);
    // The circle's outline reaches its radius, in the colour setColor gave.
    EXPECT_EQ(coverage(sim.graphics.raster, kGreen).bottom, 120);
    EXPECT_EQ(sim.graphics.raster.at(50, 80), kGreen);
    EXPECT_EQ(sim.graphics.raster.at(50, 100), 0u);
}

TEST_F(DisplaySketchTest, TftDrawsFilledStrokedRectangleAndText)
{
    // TFT rect takes width and height, so it covers x 10..39 and y 20..34. The one-pixel stroke
    // leaves 28 * 13 red pixels inside.
    run_setup(kTft, {"screen.begin();", "screen.background(0, 0, 0);", "screen.stroke(255, 255, 255);",
                     "screen.fill(255, 0, 0);", "screen.rect(10, 20, 30, 15);", "screen.text(\"Hi\", 60, 40);",
                     "int w = screen.width();"});
    ASSERT_EQ(first_error(), "");
    const Raster& r = sim.graphics.raster;
    EXPECT_TRUE(sim.graphics.shown);
    EXPECT_EQ(r.width, kTftWidth);
    EXPECT_EQ(r.height, kTftHeight);
    // The rectangle covers 30 x 15 pixels: white edges, a red inside.
    EXPECT_EQ(r.at(10, 20), kWhite);
    EXPECT_EQ(r.at(39, 34), kWhite);
    EXPECT_EQ(r.at(40, 35), 0u);
    EXPECT_EQ(r.at(25, 27), kRed);
    EXPECT_EQ(coverage(r, kRed).count, 28 * 13);
    // "H" at (60, 40): its left stroke is lit all the way down its 7 rows.
    for (int y = 40; y < 47; ++y) EXPECT_EQ(r.at(60, y), kWhite) << y;
    EXPECT_EQ(r.at(61, 40), 0u);
}

TEST_F(DisplaySketchTest, TftNoFillAndNoStrokeLeaveTheirPartOut)
{
    // noFill leaves only the 10 by 10 outline: 10 * 4 - 4 = 36 green pixels with a blank middle.
    // The second fill re-enables filling, and noStroke still lets the circle's fill show at its
    // centre.
    run_setup(kTft, {"screen.begin();", "screen.stroke(0, 255, 0);", "screen.fill(0, 0, 255);", "screen.noFill();",
                     "screen.rect(0, 0, 10, 10);", "screen.fill(0, 0, 255);", "screen.noStroke();",
                     "screen.circle(50, 50, 5);"});
    ASSERT_EQ(first_error(), "");
    const Raster& r = sim.graphics.raster;
    EXPECT_EQ(r.at(0, 0), kGreen);
    EXPECT_EQ(r.at(5, 5), 0u);
    EXPECT_EQ(r.at(50, 50), kBlue);
    EXPECT_EQ(coverage(r, kGreen).count, 36);
}

TEST_F(DisplaySketchTest, TftIsHiddenUntilBeginAndReportsUnknownCalls)
{
    // Until begin the surface stays hidden, though the object already holds library slot 60.
    // Unknown TFT calls report without the "Sketch Error" prefix.
    run_setup(kTft, {"int w = 0;"});
    EXPECT_FALSE(sim.graphics.shown);
    EXPECT_EQ(sim.library_objects.slot(60).name, "screen");
    run_setup(kTft, {"screen.begin();", "screen.wobble();"});
    EXPECT_EQ(first_error(), "Unknown TFT function: .wobble");
    host.errors.clear();
    run_setup(kTft, {"screen.begin();", "screen.line(1, 2, 3);"});
    EXPECT_EQ(first_error(), "Sketch Error - need 4 args line(x,y,x2,y2)");
}

TEST(Raster, EllipseAndRoundRectStayInsideTheirBoxes)
{
    // The ellipse's outline touches all four sides of the box (5, 5)-(15, 25), with the fill
    // inside. The round rect has radius 2 and no fill, so its corner pixel and middle stay blank
    // while its right edge reaches 20, an inclusive far corner.
    Raster r;
    r.reset(30, 30, 0);
    draw_ellipse(r, 5, 5, 15, 25, kRed, kBlue);
    const Coverage red = coverage(r, kRed);
    EXPECT_EQ(red.left, 5);
    EXPECT_EQ(red.right, 15);
    EXPECT_EQ(red.top, 5);
    EXPECT_EQ(red.bottom, 25);
    EXPECT_EQ(r.at(10, 15), kBlue);
    EXPECT_EQ(r.at(5, 5), 0u);  // a corner of the box is outside the ellipse

    r.reset(30, 30, 0);
    draw_round_rect(r, 2, 2, 20, 12, 2, kRed, std::nullopt);
    EXPECT_EQ(r.at(2, 2), 0u);
    EXPECT_EQ(r.at(10, 2), kRed);
    EXPECT_EQ(r.at(10, 7), 0u);
    EXPECT_EQ(coverage(r, kRed).right, 20);
}

// After the 8-byte signature and the 4-byte length comes IHDR, with width 3 and height 2 as
// big-endian 32-bit numbers. The stored (uncompressed) deflate leaves each scanline as filter byte
// 0 followed by FF 00 00 per pixel, so kRed's low byte is written as the R channel.
TEST(Png, HeaderAndChunksAreWellFormed)
{
    Raster r;
    r.reset(3, 2, kRed);
    const std::string png = encode_png(r);
    ASSERT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    EXPECT_EQ(png.substr(12, 4), "IHDR");
    EXPECT_EQ(png.substr(16, 8), std::string("\0\0\0\x03\0\0\0\x02", 8));
    // The well-known CRC of the IEND chunk closes the file.
    EXPECT_EQ(png.substr(png.size() - 12), std::string("\0\0\0\0IEND\xAE\x42\x60\x82", 12));
    // Stored deflate: the scanlines follow the block header as they are.
    const std::string row("\0\xFF\0\0\xFF\0\0\xFF\0\0", 10);
    EXPECT_NE(png.find(row + row), std::string::npos);
}

}  // namespace
}  // namespace pinwright
