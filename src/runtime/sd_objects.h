#pragma once
// The SD library's objects: SD itself, the low-level Sd2Card, SdVolume and
// SdFile, and the five File objects, each shown in a pane while open.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pinwright {

class Simulator;

// Members of the low-level card classes.
enum class CardPart { Card = 1, Volume = 2, Root = 3 };

// Handlers of the slots: SD, the card classes (member: CardPart), the File
// objects (member: file number 1..5).
std::int64_t sd_object(Simulator& sim, std::string_view rest, int member);
std::int64_t card_part_object(Simulator& sim, std::string_view rest, int member);
std::int64_t file_object(Simulator& sim, std::string_view rest, int member);

// Declarations after the type word: "card;" for the card classes, "f;" or
// "f = SD.open(name, mode);" for a File.
void declare_card_part(Simulator& sim, CardPart part, std::string_view text);
void declare_file(Simulator& sim, std::string_view text);

// Lines of the pane of a file with this content: lines end at LF, a CR
// before it is dropped.
std::vector<std::string> file_lines(std::string_view content);

}  // namespace pinwright
