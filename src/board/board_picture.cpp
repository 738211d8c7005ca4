/*
 * Chooses the board picture from a name. Names matching a built-in key use that picture and its
 * known size. Other names are resolved as files and used when their size can be read.
 * builtin_picture_size gives the size for an exact key only.
 */
#include "board/board_picture.h"

#include "board/board_keys.h"
#include "board/picture_size.h"
#include "engine/simulator.h"

#include <array>
#include <filesystem>
#include <string>

namespace pinwright {

namespace {

struct BuiltinPicture {
    std::string_view key;
    PictureSize size;
};

// In the order the keys are looked for: "mega75" before "mega", "shield_lcd8" before "shield_lcd".
constexpr std::array<BuiltinPicture, 13> kContainedKeys = {{
    {"due", {350, 720}},
    {"papilio", {600, 600}},
    {"esplora", {525, 223}},
    {"leonardo", {350, 506}},
    {"lilypad", {350, 336}},
    {"mega75", {263, 540}},
    {"mega", {350, 720}},
    {"nano", {350, 467}},
    {"shield_terminal", {350, 506}},
    {"shield_lcd8", {350, 236}},
    {"shield_lcd", {350, 193}},
    {"uno32", {350, 506}},
    {"yun", {350, 506}},
}};
constexpr BuiltinPicture kUno = {"uno", {350, 506}};

const BuiltinPicture* builtin_for(const std::string& lower)
{
    // "uno" must match exactly, because "uno32" contains it. Every other key matches anywhere in
    // the lower-cased name, in table order. For example, "my_mega75.png" finds mega75 before mega.
    if (lower == kUno.key) return &kUno;
    for (const BuiltinPicture& picture : kContainedKeys)
        if (lower.find(picture.key) != std::string::npos) return &picture;
    return nullptr;
}

void use_picture(BoardPicture& picture, std::string_view key, const std::string& path, PictureSize size)
{
    picture.builtin = std::string(key);
    picture.path = path;
    picture.natural_width = size.width;
    picture.natural_height = size.height;
}

}  // namespace

void set_board_picture(Simulator& sim, std::string_view name)
{
    BoardPicture& picture = sim.board.layout.picture;
    if (const BuiltinPicture* builtin = builtin_for(lower_case(name))) {
        use_picture(picture, builtin->key, "", builtin->size);
        return;
    }
    // An empty name, a missing file or a file without a readable size leaves the current picture
    // in place.
    if (name.empty()) return;
    const std::string path = sim.resolve_path(std::string(name));
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return;
    // A file that is no picture leaves the picture as it was.
    if (const auto size = picture_file_size(path)) use_picture(picture, "", path, *size);
}

std::optional<PictureSize> builtin_picture_size(std::string_view key)
{
    if (key == kUno.key) return kUno.size;
    // Unlike builtin_for, this needs the exact key, so "mega75.png" finds no size.
    for (const BuiltinPicture& picture : kContainedKeys)
        if (picture.key == key) return picture.size;
    return std::nullopt;
}

}  // namespace pinwright
