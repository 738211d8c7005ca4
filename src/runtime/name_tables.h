/*
 * Maps the names a sketch can use onto the simulator's handlers. One table lists the library
 * objects by slot, and three tables pair a statement word or built-in call with its handler, the
 * library whose header it needs and its form. All four are constexpr arrays fixed at compile time,
 * so nothing changes them while a sketch runs. An object's handler learns which object it serves
 * from the row's member number. A built-in row carries no such number, so one handler serving
 * several names cannot tell from the row which name matched.
 */
#pragma once
// The fixed name tables through which statements reach the built-in library
// and the control-flow words. Each name is matched case-sensitively at the
// start of the statement; the order decides between names that share a start.
// An entry without a handler belongs to a library not simulated yet: the
// scans answer it with not_yet_supported, after the header test of its library.

#include "engine/control_flow.h"
#include "runtime/builtin_handler.h"
#include "runtime/bus_objects.h"
#include "runtime/dispatch_builtins.h"
#include "runtime/eeprom_object.h"
#include "runtime/graphics_object.h"
#include "runtime/io_builtins.h"
#include "runtime/lcd_object.h"
#include "runtime/library_objects.h"
#include "runtime/library_requirements.h"
#include "runtime/math_builtins.h"
#include "runtime/motor_objects.h"
#include "runtime/network_objects.h"
#include "runtime/pane_libraries.h"
#include "runtime/sd_objects.h"
#include "runtime/serial_objects.h"
#include "runtime/string_class.h"
#include "runtime/time_library.h"
#include "runtime/timer_objects.h"

#include <array>
#include <string_view>

namespace pinwright {

// A call ("atoi(t)") is a value that may stand inside a larger expression;
// a word ("if", "return", "*") heads a statement of its own shape.
enum class EntryForm { Call, Word };

// One row of the statement and built-in tables. Most rows give only a name and a handler, so the
// library defaults to None and the form to Call. The Time functions and FreqCounter:: add their
// library, and the control-flow words, the braces, '*' and the backslash add EntryForm::Word.
// Comparison with a name looks at the name alone and ignores the handler, library and form.
struct BuiltinEntry {
    // The exact spelling a statement must start with. It is a string_view over a literal, so the
    // table holds no string storage of its own.
    std::string_view name;
    // Several names share one handler. sq and square both go to kSq, the _P string forms reuse the
    // plain string handlers, sei and SEI share one, as do cli and CLI, and reserve, initialize,
    // nop, asm, NOP and FORCE_INLINE all reach builtin_nothing.
    BuiltinHandler handler = nullptr;
    // None means no header test for the name. Every Time row names RequiredLibrary::Time, and
    // FreqCounter:: names its own library.
    RequiredLibrary library = RequiredLibrary::None;
    // Call rows are values that can sit inside an expression. A Word row heads a statement, so it
    // is never taken as a value.
    EntryForm form = EntryForm::Call;

    // An entry is known by its name.
    friend constexpr bool operator==(const BuiltinEntry& entry, std::string_view name) { return entry.name == name; }
};

// A library object's handler gets the text after the object's name and the
// member of its family (serial port, file, servo or timer number).
using LibraryObjectHandler = std::int64_t (*)(Simulator& sim, std::string_view rest, int member);

// One library object. Its index plus one is the slot number other code uses. With 17 rows up to
// stepper_obj, kStepperSlot 17 is that row, and kFirstServoSlot 28 is servo_object, with
// servo_object15 at 42. Inserting or removing a row before them shifts every later slot away from
// those constants.
struct LibraryObjectEntry {
    // The object's name at start. For the fixed ports and libraries this is the identifier a
    // sketch writes, such as Serial, Wire or EEPROM.
    std::string_view start_name;
    // The name the slot returns to at reset. It equals start_name for the fixed objects, and also
    // for softser_obj, the card parts, Server_obj and WiFi. It differs for the file, servo,
    // Graphics, GSM, WiFiServer, WifiClient and TFT rows.
    std::string_view reset_name;
    // Passed to the handler as its member. Serial is 0, Serial1 to Serial3 are 1 to 3 and the two
    // software ports are 4 and 5, all handled by serial_object. Files run 1 to 5, card parts 1 to
    // 3, servos 1 to 15, GSM objects 1 to 10 and timers 1 to 3. Objects alone in their family use
    // 0.
    int member = 0;
    // Only SPI, EEPROM, Firmata, softser_obj, Wire, Ethernet, EthernetUDP and the three timers
    // name a library. softser_obj needs SoftwareSerial while softser_obj2 needs none, and each
    // timer names its own.
    RequiredLibrary library = RequiredLibrary::None;
    // Every row has a handler, and rows sharing one are told apart by member.
    LibraryObjectHandler handler = nullptr;
};

// Slot k is entry k - 1. Declared objects start with a placeholder name no
// sketch identifier matches by accident; their constructors write the name.
inline constexpr std::array<LibraryObjectEntry, kLibraryObjectSlots> LibraryObjectTable = {{
    {"Serial1", "Serial1", 1, RequiredLibrary::None, serial_object},
    {"Serial2", "Serial2", 2, RequiredLibrary::None, serial_object},
    {"Serial3", "Serial3", 3, RequiredLibrary::None, serial_object},
    {"Serial", "Serial", 0, RequiredLibrary::None, serial_object},
    {"SPI", "SPI", 0, RequiredLibrary::SPI, spi_object},
    {"EEPROM", "EEPROM", 0, RequiredLibrary::EEPROM, eeprom_object},
    {"Firmata", "Firmata", 0, RequiredLibrary::Firmata, firmata_object},
    {"SD", "SD", 0, RequiredLibrary::None, sd_object},
    {"softser_obj", "softser_obj", 4, RequiredLibrary::SoftwareSerial, serial_object},
    {"softser_obj2", "softser_obj2", 5, RequiredLibrary::None, serial_object},
    {"lcd_obj", "lcd_obj", 0, RequiredLibrary::None, lcd_object},
    {"Wire", "Wire", 0, RequiredLibrary::Wire, wire_object},
    {"Ethernet", "Ethernet", 0, RequiredLibrary::Ethernet, ethernet_object},
    {"EthernetUDP", "EthernetUDP", 0, RequiredLibrary::EthernetUDP, udp_object},
    {"Server_obj", "Server_obj", 0, RequiredLibrary::None, ethernet_server_object},
    {"Client_obj", "Client_obj", 0, RequiredLibrary::None, ethernet_client_object},
    {"stepper_obj", "stepper_obj", 0, RequiredLibrary::None, stepper_object},
    {"Sd2Card_obj", "Sd2Card_obj", 1, RequiredLibrary::None, card_part_object},
    {"SdVolume_obj", "SdVolume_obj", 2, RequiredLibrary::None, card_part_object},
    {"SdFile_obj", "SdFile_obj", 3, RequiredLibrary::None, card_part_object},
    {"File_Obj", "File_Obxj", 1, RequiredLibrary::None, file_object},
    {"File_Obj2", "File_Obj2x", 2, RequiredLibrary::None, file_object},
    {"File_Obj3", "File_Obj3x", 3, RequiredLibrary::None, file_object},
    {"File_Obj4", "File_Obj4x", 4, RequiredLibrary::None, file_object},
    {"File_Obj5", "File_Obj5x", 5, RequiredLibrary::None, file_object},
    {"Mouse", "Mouse", 0, RequiredLibrary::None, mouse_object},
    {"Keyboard", "Keyboard", 0, RequiredLibrary::None, keyboard_object},
    {"servo_object", "servo_objectx", 1, RequiredLibrary::None, servo_object},
    {"servo_object2", "servo_object2x", 2, RequiredLibrary::None, servo_object},
    {"servo_object3", "servo_object3x", 3, RequiredLibrary::None, servo_object},
    {"servo_object4", "servo_object4x", 4, RequiredLibrary::None, servo_object},
    {"servo_object5", "servo_object5x", 5, RequiredLibrary::None, servo_object},
    {"servo_object6", "servo_object6x", 6, RequiredLibrary::None, servo_object},
    {"servo_object7", "servo_object7x", 7, RequiredLibrary::None, servo_object},
    {"servo_object8", "servo_object8x", 8, RequiredLibrary::None, servo_object},
    {"servo_object9", "servo_object9x", 9, RequiredLibrary::None, servo_object},
    {"servo_object10", "servo_object10x", 10, RequiredLibrary::None, servo_object},
    {"servo_object11", "servo_object11x", 11, RequiredLibrary::None, servo_object},
    {"servo_object12", "servo_object12x", 12, RequiredLibrary::None, servo_object},
    {"servo_object13", "servo_object13x", 13, RequiredLibrary::None, servo_object},
    {"servo_object14", "servo_object14x", 14, RequiredLibrary::None, servo_object},
    {"servo_object15", "servo_object15x", 15, RequiredLibrary::None, servo_object},
    {"Graphics", "Graphicsx", 0, RequiredLibrary::None, graphics_object},
    {"GSM", "GSM_obj", 1, RequiredLibrary::None, gsm_object},
    {"GSMVoiceCall", "GSMVoiceCall_obj", 2, RequiredLibrary::None, gsm_object},
    {"GSM_SMS", "GSM_SMS_obj", 3, RequiredLibrary::None, gsm_object},
    {"GPRS", "GPRS_obj", 4, RequiredLibrary::None, gsm_object},
    {"GSMClient", "GSMClient_obj", 5, RequiredLibrary::None, gsm_object},
    {"GSMServer", "GSMServer_obj", 6, RequiredLibrary::None, gsm_object},
    {"GSMModem", "GSMModem_obj", 7, RequiredLibrary::None, gsm_object},
    {"GSMScanner", "GSMScanner_obj", 8, RequiredLibrary::None, gsm_object},
    {"GSMPIN", "GSMPIN_obj", 9, RequiredLibrary::None, gsm_object},
    {"GSMBand", "GSMBand_obj", 10, RequiredLibrary::None, gsm_object},
    {"WiFi", "WiFi", 0, RequiredLibrary::None, wifi_object},
    {"WiFiServer", "WiFiServer_obj", 0, RequiredLibrary::None, wifi_server_object},
    {"WifiClient", "WifiClient_obj", 0, RequiredLibrary::None, wifi_client_object},
    {"Timer1", "Timer1", 1, RequiredLibrary::TimerOne, timer_object},
    {"Timer2", "Timer2", 2, RequiredLibrary::TimerTwo, timer_object},
    {"Timer3", "Timer3", 3, RequiredLibrary::TimerThree, timer_object},
    {"TFT", "TFT_obj", 0, RequiredLibrary::None, tft_object},
}};

// The count is part of the type. One row too many fails to compile, and one too few leaves a
// default row at the end with an empty name, no handler, library None and the Call form. Besides
// control flow, the table holds calls such as pulseIn, strlen, sizeof and the interrupt functions,
// which keep the Call form.
inline constexpr std::array<BuiltinEntry, 21> StatementWords = {{
    {"else", else_statement, RequiredLibrary::None, EntryForm::Word},
    {"if", if_statement, RequiredLibrary::None, EntryForm::Word},
    {"while", while_statement, RequiredLibrary::None, EntryForm::Word},
    {"for", for_statement, RequiredLibrary::None, EntryForm::Word},
    {"}", close_block, RequiredLibrary::None, EntryForm::Word},
    {"{", open_block, RequiredLibrary::None, EntryForm::Word},
    {"continue", continue_statement, RequiredLibrary::None, EntryForm::Word},
    {"switch", switch_statement, RequiredLibrary::None, EntryForm::Word},
    {"break", break_statement, RequiredLibrary::None, EntryForm::Word},
    {"pulseIn", builtin_pulseIn},
    {"reserve", builtin_nothing},
    {"return", return_statement, RequiredLibrary::None, EntryForm::Word},
    {"initialize", builtin_nothing},
    {"attachInterrupt", builtin_attachInterrupt},
    {"interrupts", builtin_interrupts},
    {"noInterrupts", builtin_noInterrupts},
    {"strlen", builtin_strlen},
    {"do", do_statement, RequiredLibrary::None, EntryForm::Word},
    {"goto", goto_statement, RequiredLibrary::None, EntryForm::Word},
    {"sizeof", builtin_sizeof},
    {"detachInterrupt", builtin_detachInterrupt},
}};

// Arduino core calls, the Time library's clock functions, and the math, bit, string and C
// character functions. min, max, abs, pow, sqrt and sq each reach maths_function with their member
// number. The Arduino isAlpha family and the C isalpha family are separate rows because matching
// is case-sensitive. Where one name starts another, the order seen by the scans is isAlphaNumeric
// before isAlpha, sqrt before sq and bitRead to bitClear before bit, but delay before
// delayMicroseconds. Changing the count of 101 needs the same care as in StatementWords.
inline constexpr std::array<BuiltinEntry, 101> ValueFunctions = {{
    {"delay", builtin_delay},
    {"delayMicroseconds", builtin_delayMicroseconds},
    {"tone", builtin_tone},
    {"noTone", builtin_noTone},
    {"pinMode", builtin_pinMode},
    {"digitalWrite", builtin_digitalWrite},
    {"digitalRead", builtin_digitalRead},
    {"analogRead", builtin_analogRead},
    {"analogWrite", builtin_analogWrite},
    {"map", builtin_map},
    {"constrain", builtin_constrain},
    {"millis", builtin_millis},
    {"randomSeed", builtin_randomSeed},
    {"random", builtin_random},
    {"isAlphaNumeric", builtin_isAlphaNumeric},
    {"isAlpha", builtin_isAlpha},
    {"isAscii", builtin_isAscii},
    {"isWhitespace", builtin_isWhitespace},
    {"isControl", builtin_isControl},
    {"isDigit", builtin_isDigit},
    {"isGraph", builtin_isGraph},
    {"isLowerCase", builtin_isLowerCase},
    {"isPrintable", builtin_isPrintable},
    {"isPunct", builtin_isPunct},
    {"isSpace", builtin_isSpace},
    {"isUpperCase", builtin_isUpperCase},
    {"isHexadecimalDigit", builtin_isHexadecimalDigit},
    {"String", builtin_String},
    {"micros", builtin_micros},
    {"toInt", builtin_toInt},
    {"shiftOut", builtin_shiftOut},
    {"shiftIn", builtin_shiftIn},
    {"analogReference", builtin_analogReference},
    {"hour", builtin_hour, RequiredLibrary::Time},
    {"minute", builtin_minute, RequiredLibrary::Time},
    {"second", builtin_second, RequiredLibrary::Time},
    {"day", builtin_day, RequiredLibrary::Time},
    {"weekday", builtin_weekday, RequiredLibrary::Time},
    {"month", builtin_month, RequiredLibrary::Time},
    {"year", builtin_year, RequiredLibrary::Time},
    {"hourFormat12", builtin_hourFormat12, RequiredLibrary::Time},
    {"isAM", builtin_isAM, RequiredLibrary::Time},
    {"isPM", builtin_isPM, RequiredLibrary::Time},
    {"now", builtin_now, RequiredLibrary::Time},
    {"setTime", builtin_setTime, RequiredLibrary::Time},
    {"min", builtin_min},
    {"max", builtin_max},
    {"abs", builtin_abs},
    {"pow", builtin_pow},
    {"sqrt", builtin_sqrt},
    {"sq", builtin_sq},
    {"cos", builtin_cos},
    {"sin", builtin_sin},
    {"tan", builtin_tan},
    {"lowByte", builtin_lowByte},
    {"highByte", builtin_highByte},
    {"bitRead", builtin_bitRead},
    {"bitWrite", builtin_bitWrite},
    {"bitSet", builtin_bitSet},
    {"bitClear", builtin_bitClear},
    {"bit", builtin_bit},
    {"strcmp", builtin_strcmp},
    {"strncmp", builtin_strncmp},
    {"strchr", builtin_strchr},
    {"strrchr", builtin_strrchr},
    {"strstr", builtin_strstr},
    {"dtostrf", builtin_dtostrf},
    {"strtok", builtin_strtok},
    {"word", builtin_word},
    {"setSyncProvider", builtin_setSyncProvider, RequiredLibrary::Time},
    {"digitalPinToPort", builtin_digitalPinToPort},
    {"digitalPinToInterrupt", builtin_digitalPinToInterrupt},
    {"floor", builtin_floor},
    {"fmap", builtin_fmap},
    // The rest of the board's math: C library functions and Arduino macros.
    {"ceil", builtin_ceil},
    {"trunc", builtin_trunc},
    {"exp", builtin_exp},
    {"cbrt", builtin_cbrt},
    {"hypot", builtin_hypot},
    {"fmin", builtin_fmin},
    {"fmax", builtin_fmax},
    {"radians", builtin_radians},
    {"degrees", builtin_degrees},
    {"isnan", builtin_isnan},
    {"isinf", builtin_isinf},
    // The C library's character functions (isAlpha and the others above are the Arduino ones).
    {"isalpha", builtin_c_isalpha},
    {"isupper", builtin_c_isupper},
    {"islower", builtin_c_islower},
    {"isdigit", builtin_c_isdigit},
    {"isalnum", builtin_c_isalnum},
    {"isxdigit", builtin_c_isxdigit},
    {"isspace", builtin_c_isspace},
    {"isblank", builtin_c_isblank},
    {"ispunct", builtin_c_ispunct},
    {"isprint", builtin_c_isprint},
    {"isgraph", builtin_c_isgraph},
    {"iscntrl", builtin_c_iscntrl},
    {"isascii", builtin_c_isascii},
    {"toascii", builtin_c_toascii},
    {"toupper", builtin_c_toupper},
    {"tolower", builtin_c_tolower},
}};

// The remaining built-ins: inverse trigonometry, register, interrupt and sleep macros, the C
// string and memory functions, program-memory reads, and the _P forms, which run the plain
// handlers on the sketch's own text. The '\\' literal is a single backslash. Its Word row, like
// '*', heads a statement of its own. Among names that start one another, atan2 precedes atan and
// log10 precedes log, but strcpy precedes strcpy_P and sprintf precedes sprintf_P.
inline constexpr std::array<BuiltinEntry, 61> OtherBuiltins = {{
    {"FreqCounter::", builtin_FreqCounter, RequiredLibrary::FreqCounter, EntryForm::Word},
    {"adjustTime", builtin_adjustTime, RequiredLibrary::Time},
    {"IS_PIN_DIGITAL", builtin_IS_PIN_DIGITAL},
    {"PIN_TO_DIGITAL", builtin_PIN_TO_DIGITAL},
    {"square", builtin_square},
    {"acos", builtin_acos},
    {"asin", builtin_asin},
    {"atan2", builtin_atan2},
    {"atan", builtin_atan},
    {"_BV", builtin_BV},
    {"log10", builtin_log10},
    {"_SFR_IO8", builtin_one},
    {"_SFR_MEM8", builtin_one},
    {"sei", builtin_interrupts},
    {"cli", builtin_noInterrupts},
    {"sprintf", builtin_sprintf},
    {"strcpy", builtin_strcpy},
    {"strcat", builtin_strcat},
    {"strncpy", builtin_strncpy},
    {"snprintf", builtin_snprintf},
    {"atof", builtin_atof},
    {"memset", builtin_memset},
    {"memcpy", builtin_memcpy},
    {"memmove", builtin_memmove},
    {"nop", builtin_nothing},
    {"asm", builtin_nothing},
    {"SEI", builtin_interrupts},
    {"CLI", builtin_noInterrupts},
    {"NOP", builtin_nothing},
    {"ltoa", builtin_ltoa},
    {"defined", builtin_defined},
    {"round", builtin_round},
    {"log", builtin_log},
    {"F", builtin_F},
    {"atoi", builtin_atoi},
    {"atol", builtin_atol},
    {"fabs", builtin_fabs},
    {"analogReadResolution", builtin_analogReadResolution},
    {"analogWriteResolution", builtin_analogWriteResolution},
    {"set_sleep_mode", builtin_set_sleep_mode},
    {"sleep_enable", builtin_sleep_enable},
    {"sleep_cpu", builtin_sleep_cpu},
    {"sleep_disable", builtin_sleep_disable},
    {"__attribute__", builtin_minus_one},
    {"*", builtin_star_group, RequiredLibrary::None, EntryForm::Word},
    {"\\", builtin_continued_text, RequiredLibrary::None, EntryForm::Word},
    {"pgm_read_byte", builtin_pgm_read_byte},
    {"pgm_read_word", builtin_pgm_read_word},
    {"pgm_read_dword", builtin_pgm_read_dword},
    {"pgm_read_float", builtin_pgm_read_float},
    // The program-memory forms of the C string functions: the text is the sketch's own.
    {"strcpy_P", builtin_strcpy},
    {"strncpy_P", builtin_strncpy},
    {"strcat_P", builtin_strcat},
    {"strcmp_P", builtin_strcmp},
    {"strncmp_P", builtin_strncmp},
    {"strlen_P", builtin_strlen},
    {"sprintf_P", builtin_sprintf},
    {"snprintf_P", builtin_snprintf},
    {"readPort", builtin_readPort},
    {"FORCE_INLINE", builtin_nothing},
    {"_reset", builtin_reset},
}};

}  // namespace pinwright
