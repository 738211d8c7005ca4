// A board definition file read as the Hardware menu reads one.

#include "board/board_files.h"
#include "engine/headless_host.h"
#include "engine/simulator.h"
#include "fuzz_input.h"

#include <sstream>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 64 * 1024) return -1;
    using namespace pinwright;
    std::istringstream in{std::string(fuzz::input_text(data, size))};
    HeadlessHost host;
    Simulator sim(host);
    read_board_lines(sim, "Uno.txt", in);
    return 0;
}
