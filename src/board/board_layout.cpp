/*
 * Resolves which layout element a pin uses. When the pin table binds a pin to an analog input, the
 * indicator, caption and alignment come from that input's analog arrays; otherwise they come from
 * the pin's own digital arrays. The const overloads forward to the mutable ones, so both follow
 * one rule.
 */
#include "board/board_layout.h"

namespace pinwright {

Point& pin_indicator_point(BoardLayout& layout, const PinTable& pins, int pin)
{
    // analog_element holds a non-negative input index for a bound pin and a negative value for a
    // plain digital pin.
    const int k = pins.analog_element[pin];
    return k >= 0 ? layout.analog_indicator[k] : layout.indicator[pin];
}

Point& pin_caption_point(BoardLayout& layout, const PinTable& pins, int pin)
{
    const int k = pins.analog_element[pin];
    return k >= 0 ? layout.analog_label[k] : layout.caption[pin];
}

LabelAlign& pin_caption_align(BoardLayout& layout, const PinTable& pins, int pin)
{
    const int k = pins.analog_element[pin];
    return k >= 0 ? layout.analog_label_align[k] : layout.caption_align[pin];
}

const Point& pin_indicator_point(const BoardLayout& layout, const PinTable& pins, int pin)
{
    // The const_cast only reaches the shared lookup, and the result is returned as const.
    return pin_indicator_point(const_cast<BoardLayout&>(layout), pins, pin);
}

const Point& pin_caption_point(const BoardLayout& layout, const PinTable& pins, int pin)
{
    return pin_caption_point(const_cast<BoardLayout&>(layout), pins, pin);
}

LabelAlign pin_caption_align(const BoardLayout& layout, const PinTable& pins, int pin)
{
    return pin_caption_align(const_cast<BoardLayout&>(layout), pins, pin);
}

char align_letter(LabelAlign align)
{
    switch (align) {
    case LabelAlign::Left: return 'L';
    case LabelAlign::Right: return 'R';
    case LabelAlign::Centre: return 'C';
    }
    // Reached only by a value outside the three enumerators, which is written as left.
    return 'L';
}

}  // namespace pinwright
