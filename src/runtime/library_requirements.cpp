// The "library must be included first" rule: one bit of IncludedLibraries
// per header, one message per library.

#include "runtime/library_requirements.h"

#include "engine/error_report.h"
#include "engine/simulator.h"

#include <array>
#include <string_view>

namespace pinwright {

namespace {

// One library's rule: the value tested in IncludedLibraries, the error reported when it is absent,
// and the value a refused handler returns.
struct Requirement {
    RequiredLibrary library;
    std::uint32_t bit;
    std::string_view message;
    std::int64_t result;
};

// Ethernet and EthernetUDP share a message but differ in bit and result, and RequiredLibrary::None
// has no entry.
constexpr std::array<Requirement, 12> kRequirements = {{
    {RequiredLibrary::EEPROM, 0x1, "Sketch Error - <EEPROM.h> library must be included first!", 0},
    {RequiredLibrary::Ethernet, 0x2, "Sketch Error - <Ethernet.h> library must be included first!", 0},
    {RequiredLibrary::EthernetUDP, 0x2000, "Sketch Error - <Ethernet.h> library must be included first!", -1},
    {RequiredLibrary::Firmata, 0x4, "<Firmata.h> library must be included first!", 0},
    {RequiredLibrary::FreqCounter, 0x1000, "Sketch Error - <FreqCounter.h> library must be included first!", -1},
    {RequiredLibrary::SoftwareSerial, 0x40, "Sketch Error - <SoftwareSerial.h> library must be include first!", 0},
    {RequiredLibrary::SPI, 0x100, "Sketch Error - <SPI.h> library must be included first!", -1},
    {RequiredLibrary::Time, 0x800, "Sketch Error - <time.h> library must be included first!", -1},
    {RequiredLibrary::TimerOne, 0x200, "Sketch Error - <TimerOne.h> library must be included first!", 0},
    {RequiredLibrary::TimerTwo, 0x20000, "Sketch Error - <TimerTwo.h> library must be included first!", 0},
    {RequiredLibrary::TimerThree, 0x40000, "Sketch Error - <TimerThree.h> library must be included first!", 0},
    {RequiredLibrary::Wire, 0x400, "Sketch Error - <Wire.h> library must be included first!", -1},
}};

const Requirement* find_requirement(RequiredLibrary library)
{
    // This is a linear scan that gives nullptr for a library without an entry, such as None.
    for (const Requirement& requirement : kRequirements)
        if (requirement.library == library) return &requirement;
    return nullptr;
}

}  // namespace

bool library_included(Simulator& sim, RequiredLibrary library)
{
    const Requirement* requirement = find_requirement(library);
    // No entry counts as included, so None never refuses. Each refused call reports the message
    // again, not just the first.
    if (requirement == nullptr || sim.includes.IncludedLibraries.test(requirement->bit)) return true;
    report_error(sim, requirement->message);
    return false;
}

std::int64_t missing_library_result(RequiredLibrary library)
{
    const Requirement* requirement = find_requirement(library);
    // A library without an entry gets 0. In the table the results are either 0 or -1.
    return requirement == nullptr ? 0 : requirement->result;
}

}  // namespace pinwright
