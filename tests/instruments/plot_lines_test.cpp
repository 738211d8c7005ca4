// Serial text as plot data, and the logger's chart.

#include "instruments/plot_lines.h"
#include "instruments/serial_chart.h"

#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <cmath>

namespace pinwright {
namespace {

using ::testing::ElementsAre;

TEST(LineAssembler, LinesSplitAcrossReadsAreJoined)
{
    LineAssembler lines;
    EXPECT_TRUE(lines.add("23.").empty());
    // A CR ends the line held over from the previous add.
    EXPECT_THAT(lines.add("50\r"), ElementsAre("23.50"));
    // The LF of CR LF in the next read ends no second line.
    EXPECT_THAT(lines.add("\n1\n2\r\n3"), ElementsAre("1", "2"));
    EXPECT_EQ(lines.partial(), "3");
    // The first LF ends "3"; the second starts and ends an empty line, as an LF that follows no CR
    // is a line end of its own.
    EXPECT_THAT(lines.add("\n\n"), ElementsAre("3", ""));
}

TEST(LineAssembler, OverlongLineIsHandedOutInPieces)
{
    LineAssembler lines;
    // Seven characters past kPlotLineLength: the first piece is exactly kPlotLineLength long and
    // the remaining five follow as a second line.
    const std::vector<std::string> out = lines.add(std::string(kPlotLineLength + 5, '7') + "\n");
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].size(), kPlotLineLength);
    EXPECT_EQ(out[1], "77777");
}

// One serial line and the name/value pairs it must give, in order.
struct ParseCase {
    std::string line;
    std::vector<std::pair<std::string, double>> values;
};

// Lets gtest name a failing parameter by its line text.
void PrintTo(const ParseCase& c, std::ostream* out) { *out << '"' << c.line << '"'; }

struct PlotLineCases : ::testing::TestWithParam<ParseCase> {};

TEST_P(PlotLineCases, ValuesOfTheLine)
{
    std::vector<std::pair<std::string, double>> got;
    // Only names and values are compared, in the order parse_plot_line gives them.
    for (const PlotValue& v : parse_plot_line(GetParam().line)) got.emplace_back(v.name, v.value);
    EXPECT_EQ(got, GetParam().values);
}

// Unnamed numbers are called "Value N" by their place; "12abc" is rejected but does not use up a
// number, so 7 is "Value 1"; nan, inf and a lone "-" give no values.
INSTANTIATE_TEST_SUITE_P(
    Formats, PlotLineCases,
    ::testing::Values(
        ParseCase{"23.50", {{"Value 1", 23.5}}},
        ParseCase{"-4", {{"Value 1", -4}}},
        ParseCase{"a:1,b:2", {{"a", 1}, {"b", 2}}},
        ParseCase{"temp:21.5 hum:40", {{"temp", 21.5}, {"hum", 40}}},
        ParseCase{"temp: 21.5", {{"temp", 21.5}}},
        ParseCase{"1 2\t3", {{"Value 1", 1}, {"Value 2", 2}, {"Value 3", 3}}},
        ParseCase{"1,2,3", {{"Value 1", 1}, {"Value 2", 2}, {"Value 3", 3}}},
        ParseCase{"(12,34)", {{"Value 1", 12}, {"Value 2", 34}}},
        ParseCase{"Val = 1e3", {{"Value 1", 1000}}},
        ParseCase{"abc", {}},
        ParseCase{"", {}},
        ParseCase{"nan inf -", {}},
        ParseCase{"12abc 7", {{"Value 1", 7}}}));

TEST(SerialChart, ThousandAndFirstValueHalvesTheChartToFiveHundredAverages)
{
    SerialChart chart;
    // A thousand samples fill the chart with one sample per point.
    for (int v = 0; v < 1000; ++v) chart.add({{"Value 1", double(v)}});
    EXPECT_EQ(chart.points(), 1000);
    EXPECT_EQ(chart.value(0, 999), 999);
    chart.add({{"Value 1", 1000}});
    EXPECT_EQ(chart.points(), 500);
    EXPECT_EQ(chart.samples_per_point(), 2);
    // Halving averages pairs: (0 + 1) / 2 = 0.5, and (998 + 999) / 2 = 998.5 is point 499.
    EXPECT_EQ(chart.value(0, 0), 0.5);
    EXPECT_EQ(chart.value(0, 499), 998.5);
    // A point that does not exist yet reads as NaN.
    EXPECT_TRUE(std::isnan(chart.value(0, 500)));
    // Each later point takes two samples in turn and keeps the last.
    chart.add({{"Value 1", 7}});
    chart.add({{"Value 1", 9}});
    EXPECT_EQ(chart.points(), 501);
    EXPECT_EQ(chart.value(0, 500), 9);
    // samples counts all 1003 values added, while points counts only the points kept.
    EXPECT_EQ(chart.samples(), 1003);
}

TEST(SerialChart, ScaleCoversAtLeastZeroToHundredAndEveryValue)
{
    SerialChart chart;
    chart.add(parse_plot_line("50"));
    // With one value of 50 the scale still spans 0 to 100.
    EXPECT_EQ(chart.min_value(), 0);
    EXPECT_EQ(chart.max_value(), 100);
    chart.add(parse_plot_line("-20"));
    chart.add(parse_plot_line("250.5"));
    // Values outside 0 to 100 widen the scale to take them in.
    EXPECT_EQ(chart.min_value(), -20);
    EXPECT_EQ(chart.max_value(), 250.5);
    EXPECT_EQ(chart.last_value(), 250.5);
}

TEST(SerialChart, PointsSpreadOverTheWidthThenScroll)
{
    SerialChart chart;
    chart.add({{"Value 1", 5}});
    // A single point sits at the left edge.
    EXPECT_EQ(chart.span(600).count, 1);
    // With one point there is no spacing to spread, so it stays at x 0.
    EXPECT_EQ(chart.span(600).x_of(0), 0);
    for (int v = 1; v < 60; ++v) chart.add({{"Value 1", double(v)}});
    ChartSpan span = chart.span(600);
    EXPECT_EQ(span.first, 0);
    EXPECT_EQ(span.count, 60);
    EXPECT_EQ(span.x_of(0), 0);
    EXPECT_DOUBLE_EQ(span.x_of(59), 600);
    // Sixty points share 59 gaps, each 600 / 59 wide, so point 59 lands at 600.
    EXPECT_DOUBLE_EQ(span.x_of(30) - span.x_of(29), 600.0 / 59);
    // More points than pixels: the latest ones, one a pixel, end at the right edge.
    for (int v = 60; v < 1000; ++v) chart.add({{"Value 1", double(v)}});
    span = chart.span(600);
    EXPECT_EQ(span.count, 600);
    // With 1000 points and 600 pixels, first is 1000 - 600 = 400.
    EXPECT_EQ(span.first, 400);
    EXPECT_EQ(span.x_of(400), 0);
    EXPECT_DOUBLE_EQ(span.x_of(999), 600);
    // A plot wide enough for all of them shows them all.
    EXPECT_EQ(chart.span(1200).first, 0);
    EXPECT_DOUBLE_EQ(chart.span(1200).x_of(999), 1200);
}

TEST(SerialChart, RowsRunFromTheTopOfTheScaleToItsBottom)
{
    SerialChart chart;
    chart.add({{"Value 1", 50}});
    // y_of takes a value and the plot height; the top of the scale is row 0 and its bottom is the
    // height.
    EXPECT_EQ(chart.y_of(100, 200), 0);
    EXPECT_EQ(chart.y_of(50, 200), 100);
    EXPECT_EQ(chart.y_of(0, 200), 200);
    chart.add({{"Value 1", -100}});
    chart.add({{"Value 1", 300}});
    EXPECT_EQ(chart.y_of(300, 400), 0);
    EXPECT_EQ(chart.y_of(-100, 400), 400);
    // The scale now runs from -100 to 300, so 0 is (300 - 0) / 400 of 400 rows down, row 300.
    EXPECT_EQ(chart.y_of(0, 400), 300);
}

TEST(SerialChart, LinesWithoutNumbersAddNoPoint)
{
    SerialChart chart;
    chart.add(parse_plot_line("starting"));
    chart.add(parse_plot_line("23.50"));
    // The text-only line adds no point, so 23.5 is point 0.
    EXPECT_EQ(chart.points(), 1);
    EXPECT_EQ(chart.value(0, 0), 23.5);
}

TEST(SerialChart, NamedSeriesAndCsv)
{
    SerialChart chart;
    chart.add(parse_plot_line("a:1,b:2"));
    chart.add(parse_plot_line("b:5"));
    chart.add(parse_plot_line("a:0.25 b:-3"));
    // Series are kept in the order their names first appear.
    EXPECT_THAT(chart.series_names(), ElementsAre("a", "b"));
    // Sample 2 has no "a", so that point is NaN in the chart and an empty field in the CSV.
    EXPECT_TRUE(std::isnan(chart.value(0, 1)));
    EXPECT_EQ(chart.value(1, 1), 5);
    // The header starts with "sample", and samples are numbered from 1.
    EXPECT_EQ(chart.csv(), "sample,a,b\n1,1,2\n2,,5\n3,0.25,-3\n");
}

TEST(SerialChart, SeriesPastTheLimitAreLeftOut)
{
    SerialChart chart;
    std::string line;
    // One line with kChartSeries + 1 named values, so exactly one name is beyond the limit.
    for (std::size_t k = 0; k <= kChartSeries; ++k) line += "s" + std::to_string(k) + ":" + std::to_string(k) + " ";
    chart.add(parse_plot_line(line));
    EXPECT_EQ(chart.series_names().size(), kChartSeries);
    // The flag reports that a series was dropped, so the chart can say so.
    EXPECT_TRUE(chart.series_left_out());
}

}  // namespace
}  // namespace pinwright
