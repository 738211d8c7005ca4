// A "Languages.txt" read as "Read from Languages.txt" reads it, then
// written out again.

#include "engine/headless_host.h"
#include "engine/simulator.h"
#include "fuzz_input.h"
#include "instruments/language_table.h"

#include <sstream>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace pinwright;
    // The reader stops at its file limit; longer inputs only add bytes it never reads.
    if (size > kLanguagesFileLimit + 4096) return -1;
    std::istringstream in{std::string(fuzz::input_text(data, size))};
    HeadlessHost host;
    Simulator sim(host);
    LanguageTable table;
    read_languages(sim, table, in);
    for (int language : {0, 4, 9}) {
        table.set_language(language);
        for (int row = 0; row <= kLanguageRows + 1; ++row) table.text(row);
    }
    table.file_text();
    return 0;
}
