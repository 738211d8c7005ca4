/*
 * Selecting a board runs in a fixed order. clear_board hides the display, check_entry records the
 * kind, its EEPROM size and its bus pins, and then a setup file is read or the built-in preset and
 * lines are applied; a host refresh comes last. A kind without a table entry goes through
 * select_other_board, which stores the picture path so it can be selected again later.
 */
#include "board/board_selection.h"

#include "board/board_files.h"
#include "board/board_picture.h"
#include "board/builtin_boards.h"
#include "board/pin_display.h"
#include "engine/simulator.h"

#include <algorithm>
#include <filesystem>

namespace pinwright {

namespace {

constexpr int kAnalogWriteBits = 10;
constexpr int kPapilioFirstHiddenLabel = 48;
constexpr int kPapilioLastHiddenLabel = 64;

// The error_code overload turns a missing or unreachable path into false rather than an exception.
bool file_exists(const Simulator& sim, const std::string& name)
{
    std::error_code ec;
    return std::filesystem::is_regular_file(sim.resolve_path(name), ec);
}

void show_labels_hide_indicators(PinTable& pins, int last)
{
    // The bound is clamped to the pin table, so a maxDigitalPin beyond it cannot index past
    // kPinCount - 1.
    for (int pin = 0; pin <= std::min(last, kPinCount - 1); ++pin) {
        pins.pins[pin].caption_shown = true;
        pins.pins[pin].indicator_shown = false;
    }
}

// The board chosen; its EEPROM takes the board's size.
void check_entry(Simulator& sim, BoardKind kind)
{
    sim.board.kind = kind;
    // The Yun's entry is never checked, so proposed_settings_name offers no file name for it.
    sim.board.entry_checked = kind != BoardKind::Yun;
    sim.eeprom.resize(board_eeprom_size(kind));
    sim.board.bus = board_bus_pins(kind);
}

void apply_builtin_lines(Simulator& sim, const BuiltinBoard& board)
{
    if (!board.early_picture.empty()) set_board_picture(sim, board.early_picture);
    // select_board has already bound 54 digital pins for Due and Mega, so only the other boards
    // take the table's preset count here.
    const bool bound_early = board.kind == BoardKind::Due || board.kind == BoardKind::Mega;
    if (!bound_early) {
        sim.board.maxDigitalPin = board.preset_max_digital;
        load_pins(sim);
    }
    // The Papilio lines place pads for pins 0 to 47 only, so the captions of the pins after them
    // are hidden.
    if (board.kind == BoardKind::Papilio)
        for (int pin = kPapilioFirstHiddenLabel; pin <= kPapilioLastHiddenLabel; ++pin)
            sim.pins.pins[pin].caption_shown = false;
    apply_board_definition(sim, builtin_board_lines(board.kind));
    // This runs after the lines, so it uses the digital count they leave; with 13, pins 0 to 13
    // get captions and lose their indicators.
    if (board.labels_after_lines) show_labels_hide_indicators(sim.pins, sim.board.maxDigitalPin);
}

// The plain Other board: a picture up to 550 pixels high is a 14-pin board, a
// taller one a 54-pin board, with the analog inputs of the Uno or the Mega.
void plain_other_board(Simulator& sim)
{
    BoardState& board = sim.board;
    // For example, a 506-pixel-high picture gives 13, 5, 19 and 2 with the Uno bus, and a
    // 720-pixel one gives 53, 15, 69 and 5 with the Mega bus.
    const bool small = board.layout.picture.natural_height <= 550;
    board.maxDigitalPin = small ? 13 : 53;
    board.maxAnalogPin = small ? 5 : 15;
    board.maxAllPins = small ? 19 : 69;
    board.maxInterrupt = small ? 2 : 5;
    board.bus = board_bus_pins(small ? BoardKind::Uno : BoardKind::Mega);
    load_pins(sim);
    // Captions from pin 14 on show only up to maxDigitalPin: none on the small board, pins 14 to
    // 53 on the large one.
    for (int pin = 14; pin < kPinCount; ++pin) sim.pins.pins[pin].caption_shown = pin <= board.maxDigitalPin;
    board.layout.reset_switch.at = {205, 550};
    board.layout.finger.at = board.layout.reset_switch.at;
    if (board.maxDigitalPin > 13)
        for (AnalogInput& input : sim.pins.analog) input.value_shown = true;
}

}  // namespace

// Only display flags and the entry check change; the kind, pin counts, resolutions and picture
// stay as they were.
void clear_board(Simulator& sim)
{
    sim.board.entry_checked = false;
    sim.board.layout.lcd.shown = false;
    sim.board.layout.seven_segment.shown = false;
    PinTable& pins = sim.pins;
    for (int k = 0; k < kAnalogInputCount; ++k) {
        pins.analog_label_shown(k) = false;
        pins.analog_indicator_shown(k) = false;
        pins.analog[k].value_shown = false;
    }
    for (PinState& state : pins.pins) {
        state.caption_shown = false;
        state.indicator_shown = false;
        state.value_shown = false;
    }
}

void select_board(Simulator& sim, BoardKind kind)
{
    const BuiltinBoard* board = builtin_board(kind);
    // Other has no table entry, so it reselects the stored picture path.
    if (!board) {
        select_other_board(sim, sim.board.OtherPicturePath);
        return;
    }
    clear_board(sim);
    // Boards without the flag keep the write resolution they had.
    if (board->sets_write_resolution) sim.board.writeResolutionBits = kAnalogWriteBits;
    check_entry(sim, kind);
    if (kind == BoardKind::Due || kind == BoardKind::Mega) {
        sim.board.maxDigitalPin = 53;
        load_pins(sim);
    }
    const std::string& folder = sim.board.DefinitionFolder;
    // An empty DefinitionFolder means no file is looked for; folder Boards with Uno.txt gives
    // Boards/Uno.txt.
    const std::string setup_file =
        folder.empty() ? std::string() : (std::filesystem::path(folder) / board->setup_file).string();
    if (!setup_file.empty() && file_exists(sim, setup_file))
        load_setup_file(sim, setup_file);
    else
        apply_builtin_lines(sim, *board);
    sim.host.refresh();
}

std::string other_setup_file(const std::string& picture_path)
{
    const std::filesystem::path path(picture_path);
    const std::string name = path.filename().string();
    // The name is cut at its first dot: My.Board.jpg gives My.txt, and a name with no dot stays
    // whole, so MyBoard gives MyBoard.txt.
    return (path.parent_path() / (name.substr(0, name.find('.')) + ".txt")).string();
}

void select_other_board(Simulator& sim, const std::string& picture_path)
{
    // It is stored first, so select_board(Other) can come back to this picture.
    sim.board.OtherPicturePath = picture_path;
    clear_board(sim);
    check_entry(sim, BoardKind::Other);
    sim.board.writeResolutionBits = kAnalogWriteBits;
    const std::string setup_file = other_setup_file(picture_path);
    if (file_exists(sim, setup_file)) {
        load_setup_file(sim, setup_file);
    } else {
        // The picture is set first because plain_other_board sizes the board by its natural
        // height.
        set_board_picture(sim, picture_path);
        plain_other_board(sim);
    }
    sim.host.refresh();
}

void choose_other_board(Simulator& sim)
{
    const std::string chosen = sim.host.pick_file("Other", "", sim.current_folder);
    // An empty answer means the dialog was cancelled.
    if (!chosen.empty()) select_other_board(sim, chosen);
}

}  // namespace pinwright
