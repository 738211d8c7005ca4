#pragma once
// The logger's chart: one point per complete line, one series per value
// name. When 1000 points are full the chart halves its resolution instead of
// scrolling: pairs of points become their average and each later point
// stands for twice as many samples.

#include "instruments/plot_lines.h"

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace pinwright {

constexpr int kChartPoints = 1000;
// Series drawn at most; values of further names are left out with a notice.
constexpr std::size_t kChartSeries = 8;
// Samples kept for the CSV export: the latest ones.
constexpr std::size_t kChartCsvRows = 100'000;

// The points a plot shows across its width: all of them spread over the
// whole width, or, once more came than the width has pixels, the latest
// ones a pixel apart, so the plot scrolls.
struct ChartSpan {
    int first = 0;  // the leftmost point shown
    int count = 0;
    double spacing = 0;  // pixels between neighbouring points
    // The point's column, 0 at the plot's left edge.
    double x_of(int point) const { return (point - first) * spacing; }
};

class SerialChart {
public:
    // One sample: the values of one line. A line without values adds nothing.
    void add(const std::vector<PlotValue>& values);
    void clear();

    int points() const { return points_; }
    std::int64_t samples() const { return samples_; }
    int samples_per_point() const { return samples_per_point_; }
    const std::vector<std::string>& series_names() const { return names_; }
    // NaN where the series had no value.
    double value(std::size_t series, int point) const;
    double last_value() const { return last_value_; }
    bool series_left_out() const { return series_left_out_; }

    // The vertical scale: at least 0..100, widened to every value shown.
    double min_value() const { return min_; }
    double max_value() const { return max_; }
    // The value's row in a plot `pixels` high: the top of the scale at 0,
    // its bottom at `pixels`.
    double y_of(double value, int pixels) const;
    ChartSpan span(int pixels) const;

    // "sample,<names>" then one row per kept sample.
    std::string csv() const;

private:
    void halve();
    std::size_t series_index(const std::string& name);
    void rescale();

    std::vector<std::string> names_;
    std::vector<std::vector<double>> points_of_;  // per series, kChartPoints + 1 slots
    int points_ = 0;
    std::int64_t position_ = 0;  // samples placed since the chart began
    int samples_per_point_ = 1;
    std::int64_t samples_ = 0;
    double last_value_ = 0;
    double min_ = 0;
    double max_ = 100;
    bool series_left_out_ = false;
    struct Row {
        std::int64_t sample;
        std::vector<double> values;
    };
    std::deque<Row> rows_;
};

}  // namespace pinwright
