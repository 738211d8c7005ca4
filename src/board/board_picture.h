#pragma once
// The board picture: one of the built-in pictures or a file of the user's.

#include <optional>
#include <string_view>

namespace pinwright {

class Simulator;
struct PictureSize;

// The name is lower-cased: "uno" or a name containing the key of a built-in
// picture selects that picture; otherwise an existing picture file is
// loaded; otherwise the picture stays as it was.
void set_board_picture(Simulator& sim, std::string_view name);

// The size of a built-in picture by its key ("uno", "mega75" ...).
std::optional<PictureSize> builtin_picture_size(std::string_view key);

}  // namespace pinwright
