/*
 * Collects one sample per add call into per-series arrays of kChartPoints + 1 slots, and halves
 * them when full so the whole run stays on the chart. add finds each value's series, keeps the row
 * for the CSV and writes it into the point that the sample's position falls on. halve and rescale
 * then keep the arrays and the vertical scale in step. span and y_of turn points and values into
 * plot coordinates from that state, and clear replaces every field with a fresh chart.
 */
#include "instruments/serial_chart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace pinwright {

namespace {

constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

// Averages two points and treats NaN as missing, so halving a pair where one point had no value
// keeps the other: mean(NaN, 4) is 4.
double mean(double a, double b)
{
    if (std::isnan(a)) return b;
    if (std::isnan(b)) return a;
    return (a + b) / 2;
}

std::string csv_number(double value)
{
    // A missing value leaves the CSV field empty.
    if (std::isnan(value)) return "";
    char text[32];
    std::snprintf(text, sizeof text, "%.10g", value);
    return text;
}

}  // namespace

std::size_t SerialChart::series_index(const std::string& name)
{
    const auto found = std::find(names_.begin(), names_.end(), name);
    if (found != names_.end()) return static_cast<std::size_t>(found - names_.begin());
    // names_.size() is returned to mean "no series": add writes only indices below it, so the
    // values of a ninth name are skipped.
    if (names_.size() >= kChartSeries) {
        series_left_out_ = true;
        return names_.size();
    }
    names_.push_back(name);
    points_of_.emplace_back(kChartPoints + 1, kNone);
    return names_.size() - 1;
}

void SerialChart::add(const std::vector<PlotValue>& values)
{
    if (values.empty()) return;
    ++samples_;
    // Sized for every possible series, then cut to the names known after this line; older rows
    // stay shorter, and csv fills their missing fields with nothing.
    std::vector<double> row(kChartSeries, kNone);
    for (const PlotValue& value : values) {
        const std::size_t series = series_index(value.name);
        if (series < names_.size()) row[series] = value.value;
    }
    // The first value of the line, whatever its series.
    last_value_ = values.front().value;
    row.resize(names_.size());
    rows_.push_back({samples_, row});
    if (rows_.size() > kChartCsvRows) rows_.pop_front();

    // Samples map onto points by position, and after a halving several samples share a point, with
    // the later one overwriting it. Example: position 1001 at 2 samples per point gives index 500.
    const auto index = static_cast<int>(position_ / samples_per_point_);
    for (std::size_t series = 0; series < names_.size(); ++series)
        points_of_[series][static_cast<std::size_t>(index)] = row[series];
    if (index >= kChartPoints) {
        // The sample that filled the chart is dropped with the halving.
        halve();
    } else {
        ++position_;
        points_ = std::max(points_, index + 1);
    }
    rescale();
}

void SerialChart::halve()
{
    for (std::vector<double>& points : points_of_) {
        for (int k = 0; k < kChartPoints / 2; ++k)
            points[static_cast<std::size_t>(k)] = mean(points[2 * static_cast<std::size_t>(k)], points[2 * static_cast<std::size_t>(k) + 1]);
        // Empties the upper half and the spare slot, so every point from kChartPoints / 2 on
        // starts as missing.
        std::fill(points.begin() + kChartPoints / 2, points.end(), kNone);
    }
    samples_per_point_ *= 2;
    // position_ is left as it is: at the doubled samples_per_point_ it now maps to point
    // kChartPoints / 2, where the next sample lands.
    points_ = kChartPoints / 2;
}

void SerialChart::rescale()
{
    // The scale only grows here, starting from the current bounds, which only clear narrows again,
    // and always covers at least 0..100.
    min_ = std::min(min_, 0.0);
    max_ = std::max(max_, 100.0);
    for (const std::vector<double>& points : points_of_)
        for (int k = 0; k < points_; ++k) {
            const double v = points[static_cast<std::size_t>(k)];
            if (std::isnan(v)) continue;
            min_ = std::min(min_, v);
            max_ = std::max(max_, v);
        }
}

double SerialChart::y_of(double value, int pixels) const
{
    // A flat range falls back to 1 so there is no division by zero. Example: min 0, max 100, 200
    // pixels and value 25 give 150.
    const double range = max_ > min_ ? max_ - min_ : 1;
    return pixels * (max_ - value) / range;
}

ChartSpan SerialChart::span(int pixels) const
{
    ChartSpan span;
    // Example: 300 points on 200 pixels show points 100..299, about 1.005 pixels apart; 50 points
    // show 0..49, 200/49 apart. A single point gets spacing 0.
    span.count = std::min(points_, std::max(pixels, 2));
    span.first = points_ - span.count;
    span.spacing = span.count > 1 ? static_cast<double>(pixels) / (span.count - 1) : 0;
    return span;
}

double SerialChart::value(std::size_t series, int point) const
{
    // An out-of-range series or point reads as NaN, the same as a missing value.
    if (series >= points_of_.size() || point < 0 || point >= points_) return kNone;
    return points_of_[series][static_cast<std::size_t>(point)];
}

void SerialChart::clear() { *this = SerialChart(); }

std::string SerialChart::csv() const
{
    std::string text = "sample";
    for (const std::string& name : names_) text += "," + name;
    text += "\n";
    for (const Row& row : rows_) {
        text += std::to_string(row.sample);
        for (std::size_t series = 0; series < names_.size(); ++series)
            text += "," + (series < row.values.size() ? csv_number(row.values[series]) : std::string());
        text += "\n";
    }
    return text;
}

}  // namespace pinwright
