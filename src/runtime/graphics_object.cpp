// The Graphics and TFT objects drawing on the one surface.

#include "runtime/graphics_object.h"

#include "engine/error_report.h"
#include "engine/simulator.h"
#include "evaluation/evaluator.h"
#include "evaluation/literals.h"
#include "evaluation/operators.h"
#include "evaluation/text_scanners.h"
#include "runtime/library_objects.h"
#include "runtime/serial_output.h"
#include "source/string_pool.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace pinwright {

namespace {

// These are the slot numbers that claim_library_object records for the Graphics and TFT object
// names.
constexpr int kGraphicsSlot = 43;
constexpr int kTftSlot = 60;
constexpr int kCentred = 9998;   // print's x for a text centred on the surface
constexpr int kRightAligned = 9999;
// Only the centred case of print_at uses this fixed width, whatever the font scale is. Right
// alignment uses text_width instead.
constexpr int kCentredCharWidth = 5;
constexpr int kMaxPenWidth = 64;
constexpr int kMaxFontScale = 16;
// For example, textSize(16) gives a scale of 2.
constexpr int kFontPoints = 8;    // a font size of 8 points draws the font 1:1
constexpr int kRoundCorner = 2;   // the rounded rectangles' 5 x 5 corners
// Every coordinate is clamped to ±2^20, so sums such as x + r or x1 + x2 - 1 stay inside an int.
constexpr int kCoordinateLimit = 1 << 20;
// This is where the TFT screen sits in the window, both at declaration and at begin().
constexpr Point kTftPlace{10, 10};

// One call on the surface, taken apart.
struct DrawCall {
    std::string method;
    ArgSplit args;

    // arg() has no bounds check. Callers reach it only after the method table's count check has
    // passed.
    int count() const { return args.count; }
    const std::string& arg(int k) const { return args.args[static_cast<std::size_t>(k)]; }
};

using DrawMethod = void (*)(Simulator& sim, GraphicsSurface& surface, const DrawCall& call);

// Each call evaluates the argument text again, so every helper reads each argument once.
std::int64_t value(Simulator& sim, const DrawCall& call, int k) { return evaluate_argument(sim, call.arg(k)); }

int coordinate(Simulator& sim, const DrawCall& call, int k)
{
    return static_cast<int>(std::clamp<std::int64_t>(value(sim, call, k), -kCoordinateLimit, kCoordinateLimit));
}

std::uint32_t colour(Simulator& sim, const DrawCall& call, int k)
{
    // Only the low 24 bits are kept, so 0x12FFFFFF and -1 both become 0xFFFFFF.
    return static_cast<std::uint32_t>(value(sim, call, k) & 0xFFFFFF);
}

std::uint32_t rgb(Simulator& sim, const DrawCall& call, int first)
{
    // The colour parts are read in separate statements so they are evaluated in order. Within a
    // single call's argument list the order would be unspecified.
    const std::int64_t red = value(sim, call, first);
    const std::int64_t green = value(sim, call, first + 1);
    return colour_of_rgb(red, green, value(sim, call, first + 2));
}

// A text argument as the board would print it.
std::string text_of(Simulator& sim, const DrawCall& call, int k)
{
    // The argument is formatted as print would format it, then passed through restore_literals and
    // unescaped_bytes, in that order.
    const std::string formatted = format_print_value(sim, call.arg(k));
    return unescaped_bytes(restore_literals(sim, formatted, true, false));
}

void place_surface(GraphicsSurface& surface, std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height)
{
    // The surface first goes back to its defaults, so brush, pen, fonts, cursor and the stroke and
    // fill flags from before are all dropped.
    surface = GraphicsSurface{};
    // The position is clamped to 0..kMaxSurfaceSide. Width and height are at least 1, so the
    // raster is never empty; a width of 0 becomes 1.
    surface.at = {static_cast<int>(std::clamp<std::int64_t>(x, 0, kMaxSurfaceSide)),
                  static_cast<int>(std::clamp<std::int64_t>(y, 0, kMaxSurfaceSide))};
    surface.raster.reset(static_cast<int>(std::clamp<std::int64_t>(width, 1, kMaxSurfaceSide)),
                         static_cast<int>(std::clamp<std::int64_t>(height, 1, kMaxSurfaceSide)), 0);
    surface.shown = true;
}

void fill_all(GraphicsSurface& surface, std::uint32_t with)
{
    // fill_rect takes inclusive corners, hence the -1 on both sides.
    surface.raster.fill_rect(0, 0, surface.raster.width - 1, surface.raster.height - 1, with);
}

// ----- Graphics -----

void brush_colour(Simulator& sim, GraphicsSurface& s, const DrawCall& c) { s.brush = colour(sim, c, 0); }
void pen_colour(Simulator& sim, GraphicsSurface& s, const DrawCall& c) { s.pen = colour(sim, c, 0); }
void text_colour(Simulator& sim, GraphicsSurface& s, const DrawCall& c) { s.font_colour = colour(sim, c, 0); }
// setBackColor takes r, g, b, while the other colour setters take a single colour value.
void back_colour(Simulator& sim, GraphicsSurface& s, const DrawCall& c) { s.back_colour = rgb(sim, c, 0); }
void nothing(Simulator&, GraphicsSurface&, const DrawCall&) {}

void pen_width(Simulator& sim, GraphicsSurface& s, const DrawCall& c)
{
    s.pen_width = static_cast<int>(std::clamp<std::int64_t>(value(sim, c, 0), 1, kMaxPenWidth));
}

void text_size(Simulator& sim, GraphicsSurface& s, const DrawCall& c)
{
    // The size is in points: textSize(16) gives 2, textSize(7) gives 0 and is raised to 1, and
    // textSize(200) gives 25 and is cut to 16.
    s.font_scale = static_cast<int>(std::clamp<std::int64_t>(value(sim, c, 0) / kFontPoints, 1, kMaxFontScale));
}

// setColor sets brush and pen together, so lines, outlines and print all follow it.
void set_colour(Simulator& sim, GraphicsSurface& s, const DrawCall& c) { s.brush = s.pen = rgb(sim, c, 0); }

void clear_screen(Simulator&, GraphicsSurface& s, const DrawCall&)
{
    // The screen is cleared to 0, and the pen width and back colour are reset, but brush, pen and
    // font colour keep their values.
    fill_all(s, 0);
    s.pen_width = 1;
    s.back_colour = 0;
}

void fill_screen(Simulator& sim, GraphicsSurface& s, const DrawCall& c)
{
    // fillScr also leaves its colour as the brush, so later drawPixel and print calls use it.
    s.brush = rgb(sim, c, 0);
    fill_all(s, s.brush);
}

void pixel(Simulator& sim, GraphicsSurface& s, const DrawCall& c)
{
    const int x = coordinate(sim, c, 0);
    const int y = coordinate(sim, c, 1);
    s.raster.set(x, y, colour(sim, c, 2));
}

void draw_pixel(Simulator& sim, GraphicsSurface& s, const DrawCall& c)
{
    const int x = coordinate(sim, c, 0);
    // drawPixel takes no colour argument and uses the brush.
    s.raster.set(x, coordinate(sim, c, 1), s.brush);
}

struct Corners {
    int x1, y1, x2, y2;
};

Corners corners(Simulator& sim, const DrawCall& c)
{
    // Each corner is read in its own statement so the arguments are evaluated left to right.
    const int x1 = coordinate(sim, c, 0);
    const int y1 = coordinate(sim, c, 1);
    const int x2 = coordinate(sim, c, 2);
    return {x1, y1, x2, coordinate(sim, c, 3)};
}

// x, y, width, height as the corners of the pixels covered.
Corners box(Simulator& sim, const DrawCall& c)
{
    const Corners given = corners(sim, c);
    // For example, (10, 10, 5, 3) covers (10, 10) to (14, 12). A width or height of 0 gives x2 <
    // x1 or y2 < y1, which outlined_box and tft_rect skip.
    return {given.x1, given.y1, given.x1 + given.x2 - 1, given.y1 + given.y2 - 1};
}

void line(Simulator& sim, GraphicsSurface& s, const DrawCall& c)
{
    const Corners k = corners(sim, c);
    // Unlike the TFT line, this passes the surface's pen width.
    draw_line(s.raster, k.x1, k.y1, k.x2, k.y2, s.pen, s.pen_width);
}

void draw_rectangle(Simulator& sim, GraphicsSurface& s, const DrawCall& c)
{
    const Corners k = corners(sim, c);
    draw_rect(s.raster, k.x1, k.y1, k.x2, k.y2, s.pen, s.pen_width);
}

void draw_round_rectangle(Simulator& sim, GraphicsSurface& s, const DrawCall& c)
{
    const Corners k = corners(sim, c);
    // The corners are rounded and outlined in pen, with no fill.
    draw_round_rect(s.raster, k.x1, k.y1, k.x2, k.y2, kRoundCorner, s.pen, std::nullopt);
}

// Both corners are covered: (10, 10) to (20, 20) fills 11 x 11 pixels.
void fill_rectangle(Simulator& sim, GraphicsSurface& s, const DrawCall& c)
{
    const Corners k = corners(sim, c);
    s.raster.fill_rect(k.x1, k.y1, k.x2, k.y2, s.brush);
}

void fill_round_rectangle(Simulator& sim, GraphicsSurface& s, const DrawCall& c)
{
    const Corners k = corners(sim, c);
    // The shape is filled with the brush and outlined with the pen.
    draw_round_rect(s.raster, k.x1, k.y1, k.x2, k.y2, kRoundCorner, s.pen, s.brush);
}

void outlined_box(GraphicsSurface& s, const Corners& k, int corner)
{
    // An empty or inverted box draws nothing.
    if (k.x2 < k.x1 || k.y2 < k.y1) return;
    draw_round_rect(s.raster, k.x1, k.y1, k.x2, k.y2, corner, s.pen, s.brush);
}

// rectangle has square corners; roundRect uses kRoundCorner in place of its radius argument.
void rectangle(Simulator& sim, GraphicsSurface& s, const DrawCall& c) { outlined_box(s, box(sim, c), 0); }

void round_rectangle(Simulator& sim, GraphicsSurface& s, const DrawCall& c)
{
    outlined_box(s, box(sim, c), kRoundCorner);
    value(sim, c, 4);  // the radius is read, as the call's text asks, and not used
}

struct Circle {
    int x, y, r;
};

Circle circle_args(Simulator& sim, const DrawCall& c)
{
    const int x = coordinate(sim, c, 0);
    const int y = coordinate(sim, c, 1);
    // Only the radius is made positive, so a radius of -5 draws the same circle as 5.
    return {x, y, std::abs(coordinate(sim, c, 2))};
}

void circle(Simulator& sim, GraphicsSurface& s, const DrawCall& c)
{
    const Circle k = circle_args(sim, c);
    // The circle is drawn as an ellipse in its bounding square, outlined in pen and filled with
    // brush. fillCircle and circle both map to this function.
    draw_ellipse(s.raster, k.x - k.r, k.y - k.r, k.x + k.r, k.y + k.r, s.pen, s.brush);
}

// The driver's drawCircle: an outline of that radius in the colour setColor gave.
void draw_circle(Simulator& sim, GraphicsSurface& s, const DrawCall& c)
{
    const Circle k = circle_args(sim, c);
    draw_ellipse(s.raster, k.x - k.r, k.y - k.r, k.x + k.r, k.y + k.r, s.brush, std::nullopt);
}

void text(Simulator& sim, GraphicsSurface& s, const DrawCall& c)
{
    const int x = coordinate(sim, c, 0);
    const int y = coordinate(sim, c, 1);
    // The text is drawn in font_colour with no background behind it.
    draw_text(s.raster, x, y, text_of(sim, c, 2), s.font_scale, s.font_colour, std::nullopt);
}

// The driver's print: the brush colour on the back colour, x 9998 centred
// and 9999 against the right edge.
void print_at(Simulator& sim, GraphicsSurface& s, const DrawCall& c, const std::string& shown)
{
    // print's text is argument 0, so x and y are arguments 1 and 2.
    int x = coordinate(sim, c, 1);
    const int y = coordinate(sim, c, 2);
    const int characters = static_cast<int>(shown.size());
    // Centring uses 5 pixels a character: on a surface 160 wide, 4 characters start at (160 - 20)
    // / 2 = 70.
    if (x == kCentred) x = (s.raster.width - kCentredCharWidth * characters) / 2;
    else if (x == kRightAligned) x = s.raster.width - text_width(characters, s.font_scale);
    // font_colour is left as the brush, so a later text() call draws in the colour print used.
    s.font_colour = s.brush;
    // The text is drawn one pixel above y, over the back colour.
    draw_text(s.raster, x, y - 1, shown, s.font_scale, s.brush, s.back_colour);
}

void print(Simulator& sim, GraphicsSurface& s, const DrawCall& c) { print_at(sim, s, c, text_of(sim, c, 0)); }

void print_number(Simulator& sim, GraphicsSurface& s, const DrawCall& c)
{
    // The number is printed in decimal as to_string writes it.
    print_at(sim, s, c, std::to_string(value(sim, c, 0)));
}

struct GraphicsMethod {
    std::string_view name;
    int least;  // argument counts accepted: least..most, -1 for any
    int most;
    std::string_view message;
    DrawMethod method;
};

// The table is searched in order, and the first entry whose name matches handles the call. Several
// names share one function, such as line and drawLine, or clear and clrScr.
constexpr std::array<GraphicsMethod, 28> kGraphicsMethods = {{
    {".brushColor", 1, 1, "Sketch Error - need 1 arg brushColor(colour)", brush_colour},
    {".penColor", 1, 1, "Sketch Error - need 1 arg penColor(colour)", pen_colour},
    {".penWidth", 1, 1, "Sketch Error - need 1 arg penWidth(width)", pen_width},
    {".textColor", 1, 1, "Sketch Error - need 1 arg textColor(colour)", text_colour},
    {".textSize", 1, 1, "Sketch Error - need 1 arg textSize(size)", text_size},
    {".setColor", 3, 3, "Sketch Error - need 3 args setColor(r,g,b)", set_colour},
    {".setBackColor", 3, 3, "Sketch Error - need 3 args setBackColor(r,g,b)", back_colour},
    {".setFont", -1, -1, "", nothing},
    {".InitLCD", -1, -1, "", nothing},
    {".clear", 0, 0, "Sketch Error - need 0 args clear()", clear_screen},
    {".clrScr", 0, 0, "Sketch Error - need 0 args clrScr()", clear_screen},
    {".fillScr", 3, 3, "Sketch Error - need 3 args fillScr(r,g,b)", fill_screen},
    {".pixel", 3, 3, "Sketch Error - need 3 args pixel(x,y,colour)", pixel},
    {".drawPixel", 2, 2, "Sketch Error - need 2 args drawPixel(x,y)", draw_pixel},
    {".line", 4, 4, "Sketch Error - need 4 args line(x,y,x2,y2)", line},
    {".drawLine", 4, 4, "Sketch Error - need 4 args drawLine(x,y,x2,y2)", line},
    {".drawRect", 4, 4, "Sketch Error - need 4 args drawRect(x,y,width,height)", draw_rectangle},
    {".drawRoundRect", 4, 4, "Sketch Error - need 4 args drawRoundRect(x,y,x2,y2)", draw_round_rectangle},
    {".fillRect", 4, 4, "Sketch Error - need 4 args fillRect(x,y,width,height)", fill_rectangle},
    {".fillRoundRect", 4, 4, "Sketch Error - need 4 args fillRoundRect(x,y,width,height)", fill_round_rectangle},
    {".rectangle", 4, 4, "Sketch Error - need 4 args rectangle(x,y,width,height)", rectangle},
    {".roundRect", 5, 5, "Sketch Error - need 5 args roundRect(x,y,width,height,radius)", round_rectangle},
    {".circle", 3, -1, "Sketch Error - need 3 args circle(x,y,radius)", circle},
    {".fillCircle", 3, 3, "Sketch Error - need 3 args fillCircle(x,y,radius)", circle},
    {".drawCircle", 3, 3, "Sketch Error - need 3 args drawCircle(x,y,rad)", draw_circle},
    {".text", 3, 3, "Sketch Error - need 3 args text(x,y,text)", text},
    {".print", 3, 3, "Sketch Error - need 3 args print(text,x,y)", print},
    {".printNumI", 3, 3, "Sketch Error - need 3 args printNumI(number,x,y)", print_number},
}};

bool count_fits(const GraphicsMethod& entry, int count)
{
    // A bound of -1 is open: circle (3, -1) takes 3 or more arguments, and setFont (-1, -1) takes
    // any count.
    return (entry.least < 0 || count >= entry.least) && (entry.most < 0 || count <= entry.most);
}

// ----- TFT -----

std::int64_t tft_begin(Simulator& sim, const DrawCall&)
{
    // begin() places the surface anew, which drops any earlier drawing, colours, cursor and flags.
    // It also shows the surface. The call gives 1.
    place_surface(sim.graphics, kTftPlace.x, kTftPlace.y, kTftWidth, kTftHeight);
    return 1;
}

std::int64_t tft_background(Simulator& sim, const DrawCall& c)
{
    // background fills the screen without changing the brush.
    fill_all(sim.graphics, rgb(sim, c, 0));
    return 0;
}

std::int64_t tft_stroke(Simulator& sim, const DrawCall& c)
{
    // stroke also sets the text colour, so text, print and println follow the stroke colour.
    sim.graphics.pen = sim.graphics.font_colour = rgb(sim, c, 0);
    sim.graphics.stroke_on = true;
    return 0;
}

std::int64_t tft_fill(Simulator& sim, const DrawCall& c)
{
    sim.graphics.brush = rgb(sim, c, 0);
    sim.graphics.fill_on = true;
    return 0;
}

std::int64_t tft_no_fill(Simulator& sim, const DrawCall&)
{
    sim.graphics.fill_on = false;
    return 0;
}

std::int64_t tft_no_stroke(Simulator& sim, const DrawCall&)
{
    sim.graphics.stroke_on = false;
    return 0;
}

// nullopt tells the draw routines to skip the outline or the fill.
std::optional<std::uint32_t> stroke(const GraphicsSurface& s) { return s.stroke_on ? std::optional(s.pen) : std::nullopt; }
std::optional<std::uint32_t> filling(const GraphicsSurface& s) { return s.fill_on ? std::optional(s.brush) : std::nullopt; }

std::int64_t tft_point(Simulator& sim, const DrawCall& c)
{
    const int x = coordinate(sim, c, 0);
    const int y = coordinate(sim, c, 1);
    // A point is drawn only while stroke is on, and in the pen colour.
    if (sim.graphics.stroke_on) sim.graphics.raster.set(x, y, sim.graphics.pen);
    return 0;
}

std::int64_t tft_line(Simulator& sim, const DrawCall& c)
{
    const Corners k = corners(sim, c);
    if (sim.graphics.stroke_on) draw_line(sim.graphics.raster, k.x1, k.y1, k.x2, k.y2, sim.graphics.pen);
    return 0;
}

std::int64_t tft_rect(Simulator& sim, const DrawCall& c)
{
    // rect takes width and height through box(). An empty box draws nothing, and its corners are
    // square.
    const Corners k = box(sim, c);
    if (k.x2 >= k.x1 && k.y2 >= k.y1)
        draw_round_rect(sim.graphics.raster, k.x1, k.y1, k.x2, k.y2, 0, stroke(sim.graphics), filling(sim.graphics));
    return 0;
}

std::int64_t tft_circle(Simulator& sim, const DrawCall& c)
{
    const Circle k = circle_args(sim, c);
    // The ellipse is always drawn; with noStroke and noFill both in force, both its colours are
    // nullopt.
    draw_ellipse(sim.graphics.raster, k.x - k.r, k.y - k.r, k.x + k.r, k.y + k.r, stroke(sim.graphics),
                 filling(sim.graphics));
    return 0;
}

std::int64_t tft_text(Simulator& sim, const DrawCall& c)
{
    const std::string shown = text_of(sim, c, 0);
    const int x = coordinate(sim, c, 1);
    const int y = coordinate(sim, c, 2);
    GraphicsSurface& s = sim.graphics;
    // text is drawn only while stroke is on, unlike print and println, which always draw.
    if (s.stroke_on) draw_text(s.raster, x, y, shown, s.font_scale, s.font_colour, std::nullopt);
    return 0;
}

std::int64_t tft_set_cursor(Simulator& sim, const DrawCall& c)
{
    const int x = coordinate(sim, c, 0);
    sim.graphics.text_cursor = {x, coordinate(sim, c, 1)};
    return 0;
}

// print and println draw at the text cursor and move it on, a new line at 8 pixels a size.
std::int64_t tft_print_text(Simulator& sim, const DrawCall& c, bool new_line)
{
    GraphicsSurface& s = sim.graphics;
    // The table lets println take any count, so println() draws nothing and only moves to a new
    // line. print needs exactly 1 argument.
    const std::string shown = c.count() > 0 ? text_of(sim, c, 0) : std::string();
    draw_text(s.raster, s.text_cursor.x, s.text_cursor.y, shown, s.font_scale, s.font_colour, std::nullopt);
    s.text_cursor.x += text_width(static_cast<int>(shown.size()), s.font_scale);
    // A new line returns x to 0 and moves y down 8 pixels for each unit of scale; at scale 2 that
    // is 16 pixels.
    if (new_line) s.text_cursor = {0, s.text_cursor.y + 8 * s.font_scale};
    // The call gives the characters drawn plus 2 for a new line, so println("hi") gives 4.
    return static_cast<std::int64_t>(shown.size()) + (new_line ? 2 : 0);
}

std::int64_t tft_print(Simulator& sim, const DrawCall& c) { return tft_print_text(sim, c, false); }
std::int64_t tft_println(Simulator& sim, const DrawCall& c) { return tft_print_text(sim, c, true); }

std::int64_t tft_text_size(Simulator& sim, const DrawCall& c)
{
    // Unlike textSize, the value is a scale and not a point size: setTextSize(3) gives 3, and 0
    // gives 1.
    sim.graphics.font_scale = static_cast<int>(std::clamp<std::int64_t>(value(sim, c, 0), 1, kMaxFontScale));
    return 0;
}

std::int64_t tft_width(Simulator& sim, const DrawCall&)
{
    sim.registers.ResultType = 4;
    // The size is the raster's, as begin() or the declaration set it.
    return sim.graphics.raster.width;
}

std::int64_t tft_height(Simulator& sim, const DrawCall&)
{
    sim.registers.ResultType = 4;
    return sim.graphics.raster.height;
}

std::int64_t tft_nothing(Simulator&, const DrawCall&) { return 0; }

struct TftMethod {
    std::string_view name;
    int arguments;  // -1 for any
    std::string_view message;
    std::int64_t (*method)(Simulator& sim, const DrawCall& call);
};

// The search runs in table order, and the first matching name handles the call. An argument count
// of -1 accepts any count.
constexpr std::array<TftMethod, 19> kTftMethods = {{
    {".begin", 0, "Sketch Error - need 0 args begin()", tft_begin},
    {".background", 3, "Sketch Error - need 3 args background(r,g,b)", tft_background},
    {".stroke", 3, "Sketch Error - need 3 args stroke(r,g,b)", tft_stroke},
    {".fill", 3, "Sketch Error - need 3 args fill(r,g,b)", tft_fill},
    {".noFill", 0, "Sketch Error - need 0 args noFill()", tft_no_fill},
    {".noStroke", 0, "Sketch Error - need 0 args noStroke()", tft_no_stroke},
    {".point", 2, "Sketch Error - need 2 args point(x,y)", tft_point},
    {".line", 4, "Sketch Error - need 4 args line(x,y,x2,y2)", tft_line},
    {".rect", 4, "Sketch Error - need 4 args rect(x,y,width,height)", tft_rect},
    {".circle", 3, "Sketch Error - need 3 args circle(x,y,radius)", tft_circle},
    {".text", 3, "Sketch Error - need 3 args text(text,x,y)", tft_text},
    {".setCursor", 2, "Sketch Error - need 2 args setCursor(x,y)", tft_set_cursor},
    {".print", 1, "Sketch Error - need 1 arg print(text)", tft_print},
    {".println", -1, "", tft_println},
    {".setTextSize", 1, "Sketch Error - need 1 arg setTextSize(size)", tft_text_size},
    {".width", 0, "Sketch Error - need 0 args width()", tft_width},
    {".height", 0, "Sketch Error - need 0 args height()", tft_height},
    {".loadImage", -1, "", tft_nothing},
    {".image", -1, "", tft_nothing},
}};

// The call after the object's name, or nothing when the text is not a
// plain method call of the object's own.
std::optional<DrawCall> take_apart(Simulator& sim, std::string_view text)
{
    std::string rest(text);
    // A text with "=" outside brackets past its start, or one that is not a plain method call, is
    // declined and left for other handlers.
    if (find_outside("=", rest).position > 0 || !plain_method_call(rest)) return std::nullopt;
    DrawCall call;
    call.args = split_call(rest);
    call.method = trim(call.args.head);
    // Declined is set to 0 once the call is taken apart, before any table lookup or method runs.
    sim.registers.Declined = 0;
    return call;
}

}  // namespace

void declare_graphics(Simulator& sim, std::string_view text)
{
    // Only the text up to the first ';' outside brackets is read.
    const std::string declaration = find_outside(";", text).before;
    const ArgSplit args = split_call(declaration);
    // The name is claimed before the argument count is checked, so a declaration with the wrong
    // arguments still registers its object.
    claim_library_object(sim, kGraphicsSlot, trim(args.head));
    if (args.count != 6) {
        report_error(sim, "Sketch Error - Graphics needs 6 arguments Graphics g(x,y,width,height,brush,pen) eg "
                          "g(0,0,10,10,0xffffff,0xffffff)");
        return;
    }
    std::array<std::int64_t, 6> v{};
    // All six arguments are evaluated in order before any of them is used.
    for (std::size_t k = 0; k < v.size(); ++k) v[k] = evaluate_argument(sim, args.args[k]);
    place_surface(sim.graphics, v[0], v[1], v[2], v[3]);
    // Brush and pen keep only their low 24 bits, as colour() does.
    sim.graphics.brush = static_cast<std::uint32_t>(v[4] & 0xFFFFFF);
    sim.graphics.pen = static_cast<std::uint32_t>(v[5] & 0xFFFFFF);
}

bool declare_tft(Simulator& sim, std::string_view text)
{
    std::string declaration = trim(text);
    // One trailing ';' is dropped. The ')' matching the first '(' must then end the text, so "TFT
    // tft(1, 2);" passes and "TFT tft(1) x" does not.
    if (!declaration.empty() && declaration.back() == ';') declaration.pop_back();
    const std::size_t open = declaration.find('(');
    if (open == std::string::npos ||
        open + static_cast<std::size_t>(match_paren(std::string_view(declaration).substr(open))) != declaration.size())
        return false;
    std::string name = trim(std::string_view(declaration).substr(0, open));
    // Only the part before the first space is kept as the name.
    name = name.substr(0, name.find(' '));
    if (!is_plain_name(name)) return false;
    claim_library_object(sim, kTftSlot, name);
    // The screen is set up at its place and shown by begin().
    place_surface(sim.graphics, kTftPlace.x, kTftPlace.y, kTftWidth, kTftHeight);
    // The surface is sized now but stays hidden until begin() places it again.
    sim.graphics.shown = false;
    return true;
}

std::int64_t graphics_object(Simulator& sim, std::string_view text, int)
{
    const std::optional<DrawCall> call = take_apart(sim, text);
    if (!call) return decline(sim);
    for (const GraphicsMethod& entry : kGraphicsMethods) {
        if (entry.name != call->method) continue;
        // A wrong count reports the entry's message and draws nothing. Either way the call gives
        // 0.
        if (!count_fits(entry, call->count())) report_error(sim, entry.message);
        else entry.method(sim, sim.graphics, *call);
        return 0;
    }
    report_error(sim, "Sketch Error - unknown graphic function: " + call->method);
    return 0;
}

std::int64_t tft_object(Simulator& sim, std::string_view text, int)
{
    const std::optional<DrawCall> call = take_apart(sim, text);
    if (!call) return decline(sim);
    for (const TftMethod& entry : kTftMethods) {
        if (entry.name != call->method) continue;
        // A count of -1 accepts any count, so println, loadImage and image are never refused for
        // their argument count.
        if (entry.arguments >= 0 && call->count() != entry.arguments) {
            report_error(sim, entry.message);
            return 0;
        }
        // The TFT method's own value is the call's value, such as 1 from begin or the width from
        // width().
        return entry.method(sim, *call);
    }
    report_error(sim, "Unknown TFT function: " + call->method);
    return 0;
}

// Every field of the surface goes back to its default, which drops the drawing, colours, cursor
// and placement.
void reset_graphics(Simulator& sim) { sim.graphics = GraphicsSurface{}; }

}  // namespace pinwright
