#include "ui/run_timers.h"

#include "board/board_lights.h"
#include "engine/simulator.h"
#include "engine/step.h"

#include <chrono>

namespace pinwright::ui {

namespace {

constexpr int kHalfSecond = 500;
// At full speed a tick runs steps for 12 ms of every 16 ms frame, leaving the
// rest to the event loop so menus, Stop and F9 still answer.
constexpr int kFrameInterval = 16;
constexpr auto kSliceTime = std::chrono::milliseconds(12);
constexpr int kStepsBetweenClockReads = 64;

}  // namespace

RunTimers::RunTimers(Simulator& sim, QObject* parent) : QObject(parent), sim_(sim)
{
    run_.setTimerType(Qt::PreciseTimer);
    connect(&run_, &QTimer::timeout, this, [this] { run_tick(); });
    connect(&half_, &QTimer::timeout, this, [this] { half_second_tick(); });
    connect(&lights_, &QTimer::timeout, this, [this] { lights_tick(); });
}

bool RunTimers::guarded(const std::function<void()>& work)
{
    if (busy_) return false;
    busy_ = true;
    // Modal dialogs opened by the work find the run timer already stopped by
    // run control; ticks that arrive meanwhile are skipped.
    work();
    busy_ = false;
    sync();
    return true;
}

void RunTimers::sync()
{
    const auto& run = sim_.run;
    const int interval = run.timer_interval > 0 ? run.timer_interval : kFrameInterval;
    if (run_.interval() != interval) run_.setInterval(interval);
    if (run.timer_enabled && !run_.isActive()) run_.start();
    if (!run.timer_enabled && run_.isActive()) run_.stop();
    const int lights_interval = sim_.lights.interval > 0 ? sim_.lights.interval : kBoardLightInterval;
    if (lights_.interval() != lights_interval) lights_.setInterval(lights_interval);
}

void RunTimers::start_background()
{
    half_.start(kHalfSecond);
    lights_.start(kBoardLightInterval);
}

void RunTimers::stop_all()
{
    run_.stop();
    half_.stop();
    lights_.stop();
}

void RunTimers::run_tick()
{
    if (!sim_.run.timer_enabled) {
        run_.stop();
        return;
    }
    if (guarded([this] { run_steps(); }) && after_run_tick) after_run_tick();
}

void RunTimers::run_steps()
{
    const auto& run = sim_.run;
    if (run.timer_interval > 0) {
        pinwright::run_tick(sim_);
        return;
    }
    // A breakpoint, an error, Stop or a long delay ends the slice at once, so
    // the run halts at the exact statement.
    const auto until = std::chrono::steady_clock::now() + kSliceTime;
    for (int steps = 1;; ++steps) {
        pinwright::run_tick(sim_);
        if (!run.timer_enabled || run.timer_interval > 0 || run.RunPause > 0 || run.exit_requested) return;
        if (steps % kStepsBetweenClockReads == 0 && std::chrono::steady_clock::now() >= until) return;
    }
}

void RunTimers::half_second_tick()
{
    if (guarded([this] { pinwright::half_second_tick(sim_); }) && after_half_second) after_half_second();
}

void RunTimers::lights_tick()
{
    if (guarded([this] { board_lights_tick(sim_); }) && after_lights) after_lights();
}

}  // namespace pinwright::ui
