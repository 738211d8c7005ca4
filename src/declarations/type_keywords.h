#pragma once
// The type and declaration words. A type's code is its index here, and the
// variable table keeps one row per code, so the order is fixed.

#include <array>
#include <string_view>

namespace pinwright {

// Codes 0..68 are the type and declaration words; the directive words follow.
constexpr int kTypeWordCount = 69;
constexpr int kFirstDirectiveCode = 69;
constexpr int kTypeKeywordCount = 80;

inline constexpr std::array<std::string_view, kTypeKeywordCount> TypeKeywords = {
    "void", "boolean", "byte", "char", "int", "long", "float", "String",
    "double", "uint8_t", "uint16_t", "uint32_t", "bool", "unsigned", "enum", "struct",
    "static", "volatile", "const", "local", "SoftwareSerial", "LiquidCrystal", "IPAddress", "Servo",
    "EthernetServer", "EthernetClient", "Stepper", "Sd2Card", "SdVolume", "SdFile", "File", "word",
    "string", "class", "public:", "private:", "protected:", "};x", "inline", "typedef",
    "virtual", "signed", "PROGMEM", "prog_uint16_t", "HardwareSerial*", "EthernetUDP", "Graphics", "int8_t",
    "short", "uint64_t", "union", "extern", "__extension__", "GSM", "GSMVoiceCall", "GSM_SMS",
    "GPRS", "GSMClient", "GSMServer", "GSMModem", "GSMScanner", "GSMPIN", "GSMBand", "WiFiServer",
    "WiFiClient", "dir_t", "template<class", "TFT", "FORCE_INLINE",
    // directive words, in the order the preprocessor tries them
    "include", "define", "ifdef", "ifndef", "if", "else", "elif", "endif", "warning", "error", "undef",
};

// The word of a code, or an empty text for a code outside the table.
std::string_view type_word(int code);
// The code of a word given exactly, or -1.
int type_code(std::string_view word);

}  // namespace pinwright
