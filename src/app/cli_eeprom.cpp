/*
 * Keeps the simulator's EEPROM in an Intel HEX file across runs: load_eeprom_file fills sim.eeprom
 * before the sketch runs, and save_eeprom_file writes its cells back afterwards; both report a
 * problem on `err` and return false.
 */
#include "app/cli_eeprom.h"

#include "engine/simulator.h"
#include "runtime/intel_hex.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace pinwright::cli {

bool load_eeprom_file(Simulator& sim, const std::string& file, std::FILE* err)
{
    std::error_code ec;
    // A missing file is not an error: the EEPROM keeps its erased state.
    if (!std::filesystem::exists(file, ec)) return true;  // a first run starts erased
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // Checked after the whole file has been copied into `text`, so a read failure is caught before
    // any parsing.
    if (!in) {
        std::fprintf(err, "pinwright-cli: cannot read the EEPROM file %s\n", file.c_str());
        return false;
    }
    std::string problem;
    if (load_intel_hex(sim.eeprom, text.str(), problem)) return true;
    std::fprintf(err, "pinwright-cli: %s: %s\n", file.c_str(), problem.c_str());
    return false;
}

bool save_eeprom_file(const Simulator& sim, const std::string& file, std::FILE* err)
{
    const std::filesystem::path target(file);
    std::filesystem::path temporary = target;
    // E.g. "data/eeprom.hex" gets "data/.eeprom.hex.tmp", in the same folder as the target.
    temporary.replace_filename("." + target.filename().string() + ".tmp");
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << write_intel_hex(sim.eeprom.cells());
        out.close();
        if (out) {
            std::error_code ec;
            std::filesystem::rename(temporary, target, ec);
            if (!ec) return true;
        }
    }
    // Any failure, in writing or in renaming, removes the temporary file before reporting.
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    std::fprintf(err, "pinwright-cli: cannot write the EEPROM file %s\n", file.c_str());
    return false;
}

}  // namespace pinwright::cli
