#pragma once
// The serial logger: every complete line from the serial port or from the
// sketch's Serial is listed, and its numbers are plotted, one series per
// value name, on a chart that halves its resolution instead of scrolling.

#include "instruments/plot_lines.h"
#include "instruments/serial_chart.h"

#include <QByteArray>
#include <QWidget>

#include <functional>

class QKeyEvent;
class QLabel;
class QListWidget;
class QPrinter;

namespace pinwright::ui {

class SerialPortLink;

// Draws a SerialChart: black ground, one coloured line per series, the scale
// on the left.
class ChartView : public QWidget {
    Q_OBJECT
public:
    ChartView(const SerialChart& chart, QWidget* parent = nullptr);
    // Where the points go: right of the scale, inside the margins.
    QRect plot_area() const;
    // The pixel row of a value on the current scale.
    int y_of(double value) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const SerialChart& chart_;
};

class SerialLoggerWindow : public QWidget {
    Q_OBJECT
public:
    SerialLoggerWindow(SerialPortLink& link, QWidget* parent = nullptr);

    // A byte the sketch sent on Serial; logged while the window is shown.
    void sketch_byte(unsigned char byte);
    // Complete lines of bytes as they came from the port or the sketch.
    void add_port_bytes(const QByteArray& bytes);
    void clear();
    // Writes the samples as CSV; false when the file cannot be written.
    bool export_csv(const QString& path) const;
    void print_to(QPrinter& printer);

    const SerialChart& chart() const { return chart_; }
    QListWidget* line_list() const { return list_; }
    ChartView* chart_view() const { return view_; }

    // Opens the shared port the way the serial monitor would.
    std::function<void()> open_port;
    void set_key_forwarder(std::function<bool(QKeyEvent*)> forwarder) { key_forwarder_ = std::move(forwarder); }

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void add_lines(const std::vector<std::string>& lines);
    void update_caption();

    SerialPortLink& link_;
    SerialChart chart_;
    LineAssembler port_lines_;
    LineAssembler sketch_lines_;
    ChartView* view_ = nullptr;
    QListWidget* list_ = nullptr;
    QLabel* line_count_ = nullptr;
    QLabel* value_label_ = nullptr;
    std::function<bool(QKeyEvent*)> key_forwarder_;
};

}  // namespace pinwright::ui
