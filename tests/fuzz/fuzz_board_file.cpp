// A board definition file read as the Hardware menu reads one.

#include "board/board_files.h"
#include "engine/headless_host.h"
#include "engine/simulator.h"
#include "fuzz_input_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 64 * 1024) return -1;
    using namespace pinwright;
    const std::string path = fuzz::input_file(data, size, "boards", "Uno.txt");
    HeadlessHost host;
    Simulator sim(host);
    LoadSetupFile(sim, path);
    return 0;
}
