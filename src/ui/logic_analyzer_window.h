#pragma once
// The logic analyzer: the pin levels of the trace file as timing diagrams,
// one row per chosen pin, against the simulated clock; under the mouse, the
// sketch line that ran at that time.

#include "instruments/trace_reader.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <map>
#include <set>
#include <vector>

class QAction;
class QKeyEvent;
class QLabel;
class QPrinter;
class QScrollArea;

namespace pinwright::ui {

// Microseconds per grid step of each "timeBase" entry.
inline constexpr std::int64_t kTimeBases[] = {1, 10, 100, 1000, 10000, 100000, 1000000};

class AnalyzerView : public QWidget {
    Q_OBJECT
public:
    static constexpr int kLeft = 15;  // pixels before time 0

    AnalyzerView(QWidget* parent = nullptr);

    // What to draw; the changes are per selected pin, in pin order.
    void show_trace(const TraceContents* trace, std::vector<std::pair<int, std::vector<LevelChange>>> rows);
    int x_of(std::int64_t time) const;
    std::int64_t time_at(int x) const;
    // The baseline (level 0) of the f-th row and the rows' height.
    int baseline(int row) const;
    int row_height() const;
    // Wide enough for the whole trace at the current scale.
    void fit_width();

    int x_scale = 1;            // pixels per microsecond
    std::int64_t x_div = 1;     // microseconds per pixel
    std::int64_t time_base = 1000;
    bool auto_scale_y = true;
    int view_height = 400;      // the visible height the rows share
    std::function<void(int x)> on_mouse_at;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    const TraceContents* trace_ = nullptr;
    std::vector<std::pair<int, std::vector<LevelChange>>> rows_;
};

class LogicAnalyzerWindow : public QWidget {
    Q_OBJECT
public:
    explicit LogicAnalyzerWindow(QWidget* parent = nullptr);

    // Reads the file (only what was added since the last read, unless it shrank
    // or another file is chosen) and redraws.
    void update_view();
    void set_trace_file(const QString& path);
    void select_pins(const std::set<int>& pins);
    void set_time_base(std::int64_t micros);
    // "Clear": scales and records reset, the trace file emptied.
    void clear_trace();
    bool export_vcd(const QString& path) const;
    void print_to(QPrinter& printer);
    // Zoom as the mouse wheel does: in for a positive step, out for a negative.
    void zoom(int steps);

    const TraceContents& trace() const { return trace_; }
    AnalyzerView* view() const { return view_; }
    QString pointer_text() const;
    QString notice_text() const;

    // Where today's trace is written, asked at every opening.
    std::function<QString()> trace_file_of_today;
    // Opening switches tracing on.
    std::function<void()> switch_trace_on;
    // The line under the mouse, for the listing ("Enable Green Line").
    std::function<void(int line)> mark_line;
    void set_key_forwarder(std::function<bool(QKeyEvent*)> forwarder) { key_forwarder_ = std::move(forwarder); }

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void build_menus();
    void read_new_lines();
    void redraw();
    void point_at(int x);

    QString path_;
    TraceReader reader_;
    TraceContents& trace_;
    qint64 read_position_ = 0;
    std::set<int> pins_;
    std::map<int, std::vector<LevelChange>> changes_;  // per pin, for the records read
    std::size_t changes_records_ = 0;                  // records the changes cover
    int wheel_ = 0;
    bool auto_fit_ = true;  // the scale follows the trace's length until the user zooms

    AnalyzerView* view_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QLabel* pointer_ = nullptr;
    QLabel* count_ = nullptr;
    QLabel* notice_ = nullptr;
    QLabel* debug_ = nullptr;
    QAction* green_line_ = nullptr;
    QAction* debug_entry_ = nullptr;
    QAction* auto_scale_y_ = nullptr;
    std::vector<QAction*> pin_entries_;
    std::vector<QAction*> time_base_entries_;
    std::function<bool(QKeyEvent*)> key_forwarder_;
};

}  // namespace pinwright::ui
