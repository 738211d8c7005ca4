#pragma once
// The main window's three timers: the run timer (one step per tick, or a
// slice of steps per frame at full speed), the half-second timer and the
// board lights. A tick never runs inside another
// tick or inside a command: whatever is busy is simply skipped.

#include <QObject>
#include <QTimer>

#include <functional>

namespace pinwright {
class Simulator;
}

namespace pinwright::ui {

class RunTimers : public QObject {
    Q_OBJECT
public:
    RunTimers(Simulator& sim, QObject* parent = nullptr);

    // Runs a command or tick unless one is already running; the timers
    // follow the run state afterwards. False when it was skipped.
    bool guarded(const std::function<void()>& work);
    bool busy() const { return busy_; }

    // The run timer on or off and at the interval run control asks for.
    void sync();
    void start_background();
    void stop_all();

    QTimer& run_timer() { return run_; }
    QTimer& half_second_timer() { return half_; }
    QTimer& lights_timer() { return lights_; }

    // Called after each run tick and each half-second tick.
    std::function<void()> after_run_tick;
    std::function<void()> after_half_second;
    std::function<void()> after_lights;

private:
    void run_tick();
    void run_steps();
    void half_second_tick();
    void lights_tick();

    Simulator& sim_;
    QTimer run_;
    QTimer half_;
    QTimer lights_;
    bool busy_ = false;
};

}  // namespace pinwright::ui
