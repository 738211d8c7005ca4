#pragma once
// The fixed name tables through which statements reach the built-in library
// and the control-flow words. Each name is matched case-sensitively at the
// start of the statement; the order decides between names that share a start.

#include <array>
#include <string_view>

namespace pinwright {

inline constexpr std::array<std::string_view, 21> StatementWords = {
    "else",       "if",         "while",    "for",        "}",               "{",
    "continue",   "switch",     "break",    "pulseIn",    "reserve",         "return",
    "initialize", "attachInterrupt", "interrupts", "noInterrupts", "strlen", "do",
    "goto",       "sizeof",     "detachInterrupt",
};

inline constexpr std::array<std::string_view, 71> ValueFunctions = {
    "delay", "delayMicroseconds", "tone", "noTone", "pinMode", "digitalWrite", "digitalRead", "analogRead",
    "analogWrite", "map", "constrain", "millis", "randomSeed", "random",
    "isAlphaNumeric", "isAlpha", "isAscii", "isWhitespace", "isControl", "isDigit", "isGraph", "isLowerCase",
    "isPrintable", "isPunct", "isSpace", "isUpperCase", "isHexadecimalDigit",
    "String", "micros", "toInt", "shiftOut", "shiftIn", "analogReference",
    "hour", "minute", "second", "day", "weekday", "month", "year", "hourFormat12", "isAM", "isPM", "now", "setTime",
    "min", "max", "abs", "pow", "sqrt", "sq", "cos", "sin", "tan",
    "lowByte", "highByte", "bitRead", "bitWrite", "bitSet", "bitClear", "bit",
    "strcmp", "strncmp", "dtostrf", "strtok", "word", "setSyncProvider", "digitalPinToPort",
    "digitalPinToInterrupt", "floor", "fmap",
};

inline constexpr std::array<std::string_view, 46> OtherBuiltins = {
    "FreqCounter::", "adjustTime", "IS_PIN_DIGITAL", "PIN_TO_DIGITAL", "square", "acos", "asin", "atan2", "atan",
    "_BV", "log10", "_SFR_IO8", "_SFR_MEM8", "sei", "cli", "sprintf", "strcpy", "strcat", "atof", "memset",
    "nop", "asm", "SEI", "CLI", "NOP", "ltoa", "defined", "round", "log", "F", "atoi", "fabs",
    "analogReadResolution", "analogWriteResolution", "set_sleep_mode", "sleep_enable", "sleep_cpu",
    "sleep_disable", "__attribute__", "*", "\\", "pgm_read_byte", "pgm_read_word", "readPort", "FORCE_INLINE",
    "_reset",
};

}  // namespace pinwright
