// An Intel HEX text read, then loaded into the EEPROM all or nothing.

#include "runtime/eeprom.h"
#include "runtime/intel_hex.h"

#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace pinwright;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    read_intel_hex(text);
    EepromMemory memory;
    std::string problem;
    load_intel_hex(memory, text, problem);
    return 0;
}
