#pragma once
// The pin display as a whole: binding pins to display elements, hiding and
// showing all pins, the analog labels and clicks on the indicators.

#include <string>
#include <string_view>

namespace pinwright {

class Simulator;

// Binds the display elements to the pin numbers of the current board and sets
// every pin UNDEFINED with the caption "D<n>".
void load_pins(Simulator& sim);

// "Hide All Pins", also run by every reset: pins UNDEFINED, LOW and hidden,
// the board images hidden, the analog input value labels shown.
void hide_every_pin(Simulator& sim);
// "Show All Pins": every element of the board's pins shown until the next
// board-light tick sets the light timer back to 100 ms.
void show_every_pin(Simulator& sim);

// Analog label k (0..15) takes the text and is shown (analogRead names it so).
void set_analog_label(Simulator& sim, int k, std::string_view text);

enum class IndicatorKind { Digital, Analog };

// The pin whose indicator is digital element n or analog element n on the
// current board, or -1 when the element belongs to no pin.
int pin_of_indicator(const Simulator& sim, IndicatorKind kind, int element);

// A click on an indicator toggles its pin's level, as a level driven from
// outside (attached interrupts are requested). Returns the pin of a digital
// indicator, whose breakpoints the caller tests next; -1 after an analog
// indicator or an element of no pin.
int click_indicator(Simulator& sim, IndicatorKind kind, int element);

// A press on the board picture or area at board-area coordinates: the fourth
// status panel shows "x,y"; the text is returned for the clipboard, so that
// coordinates for a board definition can be taken from the picture.
std::string coordinates_press(Simulator& sim, int x, int y);

}  // namespace pinwright
