#pragma once
// The timer libraries: the Timer1, Timer2 and Timer3 objects that run a
// routine at a period (entered as a timer interrupt between statements), and
// the frequency counter.

#include <cstdint>
#include <string_view>

namespace pinwright {

class Simulator;

// `rest` is the text after the object's name (".initialize(1000)"); the
// member is the timer's number, 1..3.
std::int64_t timer_object(Simulator& sim, std::string_view rest, int member);

// "FreqCounter::start(1000)", "FreqCounter::f_ready", "FreqCounter::f_freq":
// `text` is what follows "FreqCounter::". The frequency measured is the
// number in the shiftIn box of the Input / Output window.
std::int64_t builtin_FreqCounter(Simulator& sim, std::string_view text);

}  // namespace pinwright
