// SD, the low-level card classes and the File objects. A File reads and
// writes the card's bytes of its file; its pane shows the file's lines.

#include "runtime/sd_objects.h"

#include "board/port_panes.h"
#include "declarations/variable_table.h"
#include "engine/error_report.h"
#include "engine/simulator.h"
#include "evaluation/board_types.h"
#include "evaluation/evaluator.h"
#include "evaluation/literals.h"
#include "evaluation/operators.h"
#include "runtime/char_array_writes.h"
#include "runtime/library_calls.h"
#include "runtime/serial_output.h"
#include "runtime/string_class.h"

#include <algorithm>
#include <array>

namespace pinwright {

namespace {

// Library object slot numbers: SD itself is slot 8. Card parts and Files are counted from the two
// bases below.
constexpr int kSdSlot = 8;
constexpr int kFirstCardPartSlot = 17;  // Sd2Card is slot 18
constexpr int kFirstFileSlot = 20;      // file 1 is slot 21
constexpr std::int64_t kFatType = 16;
constexpr std::int64_t kBlocksPerCluster = 32;
constexpr std::int64_t kClusterCount = 128;

// Expects a number from 1 to 5, which file_object checks before any method reaches here. The array
// itself is indexed from 0.
OpenFile& file_of(Simulator& sim, int number) { return sim.sd.file[static_cast<std::size_t>(number - 1)]; }
LibraryObjectSlot& file_slot(Simulator& sim, int number) { return sim.library_objects.slot(kFirstFileSlot + number); }

// The constants of SD.h, defined when a sketch first uses the library.
void define_sd_constants(Simulator& sim)
{
    static constexpr std::array<std::pair<std::string_view, std::int64_t>, 8> kConstants = {{
        {"FILE_READ", kFileRead},
        {"FILE_WRITE", kFileWrite},
        {"O_READ", 0x01},
        {"O_WRITE", 0x02},
        {"O_RDWR", 0x03},
        {"O_APPEND", 0x04},
        {"O_CREAT", 0x10},
        {"O_TRUNC", kFileTruncateBit},
    }};
    // This runs on every SD call, File assignment and initialised declaration, and
    // define_on_first_use decides whether each name is new.
    for (const auto& [name, value] : kConstants) define_on_first_use(sim, name, value);
}

// The card's name of a file argument; nullopt, reported, for a name off the card.
std::optional<std::string> path_argument(Simulator& sim, const std::string& text)
{
    // The argument is evaluated as text and then turned into a card path. A rejected name is
    // reported and gives nullopt, and the callers then answer false.
    const std::string name = text_argument(sim, text);
    std::optional<std::string> path = SdCard::card_path(name);
    if (!path) report_error(sim, "Sketch Error - SD file name " + name + " leads outside the card");
    return path;
}

std::string last_part(const std::string& path) { return path.substr(path.rfind('/') + 1); }

void note_opened(Simulator& sim, const std::string& path, bool writable)
{
    sim.sd.opened = true;
    sim.sd.opened_path = path;
    sim.sd.opened_directory = sim.sd.card.is_directory(path);
    sim.sd.opened_writable = writable && !sim.sd.opened_directory;
}

// SD.open: the file is found (or made, for writing) and waits for the File
// the call is assigned to. 1 when there is a file, else 0.
std::int64_t sd_open(Simulator& sim, const MethodCall& call)
{
    // opened is cleared first, so a failed open leaves nothing for the assignment that follows to
    // bind.
    sim.sd.opened = false;
    const std::optional<std::string> path = path_argument(sim, call.arg(0));
    // With one argument the mode is FILE_READ. Writing is decided by the 0x02 bit alone, which
    // FILE_WRITE (0x17), O_WRITE and O_RDWR all set.
    const std::int64_t mode = call.count() >= 2 ? evaluate_argument(sim, call.arg(1)) : kFileRead;
    if (!path) return typed_result(sim, 0, kBooleanType);
    sim.sd.OpenFileName = *path;
    SdCard& card = sim.sd.card;
    const bool writing = (mode & kFileWriteBit) != 0;
    // load copies the host file into the card when the card lacks it. Only an unreadable host file
    // fails here.
    if (!card.load(*path)) {
        report_error(sim, "Sketch Error - SD file " + *path + " cannot be read from the card's folder");
        return typed_result(sim, 0, kBooleanType);
    }
    if (!card.exists(*path)) {
        // As on the board, a file is made only in a folder that is there.
        const std::size_t slash = path->rfind('/');
        // For "logs/a.txt" the folder is "logs". For "a.txt" it is the empty root, which
        // is_directory always accepts.
        const std::string folder = slash == std::string::npos ? std::string() : path->substr(0, slash);
        if (!writing || !card.is_directory(folder)) return typed_result(sim, 0, kBooleanType);
        card.create(*path);
    } else if (writing && card.is_directory(*path)) {
        return typed_result(sim, 0, kBooleanType);
    }
    // O_TRUNC empties the file only when writing. FILE_WRITE alone keeps the bytes, and writes
    // append to them.
    if (writing && (mode & kFileTruncateBit) != 0) card.content(*path).clear();
    note_opened(sim, *path, writing);
    return typed_result(sim, 1, kBooleanType);
}

std::int64_t sd_method(Simulator& sim, const MethodCall& call)
{
    SdCard& card = sim.sd.card;
    const std::string& method = call.method;
    if (method == ".begin") {
        // begin always succeeds and marks the SD slot in use; end clears that mark.
        sim.library_objects.slot(kSdSlot).in_use = 1;
        return typed_result(sim, 1, kBooleanType);
    }
    if (method == ".open") return sd_open(sim, call);
    if (method == ".end") {
        sim.library_objects.slot(kSdSlot).in_use = 0;
        return 0;
    }
    // The four one-argument commands share the path check. Any other method name is reported
    // before its argument is evaluated.
    const bool known = method == ".exists" || method == ".remove" || method == ".mkdir" || method == ".rmdir";
    if (!known) {
        report_error(sim, "Unknown SD command");
        return 0;
    }
    const std::optional<std::string> path = path_argument(sim, call.arg(0));
    bool done = false;
    if (!path) done = false;
    else if (method == ".exists") done = card.load(*path) && card.exists(*path);
    else if (method == ".remove") done = card.remove(*path);
    else if (method == ".mkdir") done = card.make_directory(*path);
    else done = card.remove_directory(*path);
    // A removed file's name is dropped from OpenFileName so it no longer names the last open.
    if (method == ".remove" && done && sim.sd.OpenFileName == *path) sim.sd.OpenFileName.clear();
    return typed_result(sim, done ? 1 : 0, kBooleanType);
}

// Appends bytes to a pane's list as a text viewer shows them.
void show_bytes(Simulator& sim, int index, std::string_view bytes)
{
    // A pane index of -1, for a file without a pane, ends here, so writes to such a file change
    // only the card.
    if (!PortPanes::valid(index)) return;
    PortPane& pane = sim.panes.pane[static_cast<std::size_t>(index)];
    for (const char c : bytes) {
        // Each '\n' starts a new line and each '\r' is dropped, so "a\r\nb" shows as the lines "a"
        // and "b".
        if (c == '\n') pane.lines.emplace_back();
        else if (c != '\r') last_pane_line(pane) += c;
    }
    keep_pane_bounded(pane);
    // The selection moves to the last line, so the pane follows the newest bytes.
    pane.selected_line = static_cast<int>(pane.lines.size()) - 1;
}

// Writes at the end of the file, as the board's FILE_WRITE appends. The
// bytes written; 0 for a file not open for writing.
std::int64_t append_bytes(Simulator& sim, int number, std::string_view bytes)
{
    OpenFile& file = file_of(sim, number);
    // A closed or read-only file takes no bytes and reports 0 written.
    if (!file.open || !file.writable) return typed_result(sim, 0, kIntType);
    std::string& content = sim.sd.card.content(file.path);
    content += bytes;
    // The position moves to the end after each write, so a read straight after a write gives -1
    // until a seek.
    file.position = content.size();
    show_bytes(sim, file.pane, bytes);
    return typed_result(sim, static_cast<std::int64_t>(bytes.size()), kIntType);
}

bool save_file(Simulator& sim, const OpenFile& file)
{
    // There is nothing to save for a closed or read-only file. Only a failed host write is
    // reported.
    if (!file.open || !file.writable || sim.sd.card.save(file.path)) return true;
    report_error(sim, "Sketch Error - SD file " + file.path + " cannot be written to the card's folder");
    return false;
}

void close_file(Simulator& sim, int number)
{
    OpenFile& file = file_of(sim, number);
    // The file is saved before its pane is released and its slot cleared. The OpenFile keeps its
    // path and its claimed flag.
    save_file(sim, file);
    release_port_pane(sim, file.pane);
    file.pane = -1;
    file.open = false;
    file_slot(sim, number).in_use = 0;
}

bool pane_free(const Simulator& sim)
{
    return std::any_of(sim.panes.pane.begin(), sim.panes.pane.end(), [](const PortPane& pane) { return !pane.PaneUsed; });
}

// The file SD.open (or openNextFile) found becomes file `number`'s. Its pane
// shows the content when a pane is free; the file works without one.
void bind_opened_file(Simulator& sim, int number)
{
    OpenFile& file = file_of(sim, number);
    SdState& sd = sim.sd;
    file.open = true;
    file.path = sd.opened_path;
    file.directory = sd.opened_directory;
    file.writable = sd.opened_writable;
    file.next_entry = 0;
    // A writable file starts at its end so that writes append, while a read-only one starts at 0.
    file.position = file.writable ? sd.card.content(file.path).size() : 0;
    file_slot(sim, number).in_use = 1;
    // Directories get no pane. When every pane is in use, the file still works without one.
    if (file.directory || !pane_free(sim)) return;
    if (show_library_pane(sim, file.pane, file_slot(sim, number).name) < 0) return;
    PortPane& pane = sim.panes.pane[static_cast<std::size_t>(file.pane)];
    empty_pane_lines(pane);
    // The pane is refilled from the file's current bytes, split into lines the same way show_bytes
    // splits later writes.
    pane.lines = file_lines(sd.card.content(file.path));
    keep_pane_bounded(pane);
    pane.input.clear();
    pane.input_shown = false;
}

// "= value": the File takes the file the value opened, or is closed.
void assign_file(Simulator& sim, int number, const std::string& value)
{
    // Assigning to an open File first closes it, which saves its writes and frees its pane.
    if (file_of(sim, number).open) close_file(sim, number);
    sim.sd.opened = false;
    // When the value is an SD.open or openNextFile call, evaluating it sets sd.opened. Both a
    // positive result and opened are needed, so assigning 0 leaves the File closed.
    if (evaluate_argument(sim, value) > 0 && sim.sd.opened) bind_opened_file(sim, number);
}

std::int64_t read_byte(Simulator& sim, OpenFile& file, bool consume)
{
    // Gives -1 for a closed file, a directory, or a position at or past the end.
    if (!file.open || file.directory) return typed_result(sim, -1, kIntType);
    const std::string& content = sim.sd.card.content(file.path);
    if (file.position >= content.size()) return typed_result(sim, -1, kIntType);
    const auto value = static_cast<unsigned char>(content[file.position]);
    // peek passes consume false, so it returns the same byte as the next read without moving.
    if (consume) ++file.position;
    return typed_result(sim, value, kIntType);
}

std::int64_t available_bytes(Simulator& sim, const OpenFile& file)
{
    if (!file.open || file.directory) return typed_result(sim, 0, kIntType);
    const std::size_t size = sim.sd.card.content(file.path).size();
    // min keeps the unsigned subtraction from wrapping when the position is past the end. Size 10
    // with position 12 gives 0.
    return typed_result(sim, static_cast<std::int64_t>(size - std::min(size, file.position)), kIntType);
}

// read(buffer, count) and readBytes: the bytes go into the buffer's
// elements; the number read.
std::int64_t read_into(Simulator& sim, OpenFile& file, const MethodCall& call)
{
    const std::int64_t wanted = evaluate_argument(sim, call.arg(1));
    // count is the smaller of the bytes available and the count asked for, with a negative request
    // counting as 0. With 10 available and 4 wanted it reads 4; with 3 available and 8 wanted it
    // reads 3.
    const std::int64_t count = std::clamp<std::int64_t>(available_bytes(sim, file), 0, std::max<std::int64_t>(wanted, 0));
    if (count == 0) return typed_result(sim, 0, kIntType);
    const std::string bytes = sim.sd.card.content(file.path).substr(file.position, static_cast<std::size_t>(count));
    file.position += bytes.size();
    // The buffer is named by its trimmed argument text, and write_char_codes stores the bytes into
    // its elements.
    write_char_codes(sim, trim(call.arg(0)), bytes, "read");
    return typed_result(sim, count, kIntType);
}

// readString and readStringUntil: the bytes up to the terminator, which is
// read and not kept.
std::int64_t read_text(Simulator& sim, OpenFile& file, int terminator)
{
    std::string text;
    // The -1 at end of file ends the loop, so readString, with terminator -1, reads to the end. A
    // terminator that is found is consumed but not added to the text.
    for (std::int64_t c = read_byte(sim, file, true); c >= 0 && c != terminator; c = read_byte(sim, file, true))
        text += static_cast<char>(c);
    return text_result(sim, escaped_text(text));
}

std::int64_t write_bytes(Simulator& sim, int number, const MethodCall& call)
{
    std::string bytes;
    if (call.count() >= 2) {
        // With a length, the elements buf[0]..buf[length-1] are each evaluated and masked to a
        // byte. The length is capped at kMaxRowEntries, and zero or a negative length writes
        // nothing.
        const std::int64_t length = std::min<std::int64_t>(evaluate_argument(sim, call.arg(1)), kMaxRowEntries);
        for (std::int64_t i = 0; i < length; ++i)
            bytes += static_cast<char>(evaluate_argument(sim, trim(call.arg(0)) + "[" + std::to_string(i) + "]") & 0xFF);
    } else {
        const Operand op = evaluate_operand(sim, call.arg(0));
        // With one argument, a string operand gives its unescaped bytes and any other value its
        // low byte, so write(321) writes byte 0x41.
        bytes = op.type == kStringType ? unescaped_bytes(operand_text(op)) : std::string(1, static_cast<char>(op.value & 0xFF));
    }
    return append_bytes(sim, number, bytes);
}

std::int64_t print_bytes(Simulator& sim, int number, const MethodCall& call, PortWriteMode mode)
{
    std::string text = call.arg(0);
    // The optional second argument is rejoined with a comma, so format_print_value sees the same
    // two-argument form a Serial print gets.
    if (call.count() >= 2) text += "," + call.arg(1);
    const int level = sim.blocks.BlockLevel;
    const std::string formatted = format_print_value(sim, text);
    // The argument called a sketch function: the statement runs again with its value.
    if (sim.blocks.BlockLevel != level) return 0;
    return append_bytes(sim, number, sent_bytes(sim, formatted, mode));
}

// openNextFile: the directory's next entry waits for the File it is assigned to.
std::int64_t open_next_file(Simulator& sim, OpenFile& directory)
{
    sim.sd.opened = false;
    if (!directory.open || !directory.directory) return typed_result(sim, 0, kBooleanType);
    // The entries are listed afresh on each call, sorted, and next_entry indexes that list, so a
    // file added between calls can shift which name comes next.
    const std::vector<std::string> entries = sim.sd.card.entries(directory.path);
    if (directory.next_entry >= entries.size()) return typed_result(sim, 0, kBooleanType);
    const std::string& name = entries[directory.next_entry++];
    // Children of the root have no leading slash: "a.txt" stays "a.txt" under the root and becomes
    // "logs/a.txt" under "logs".
    const std::string path = directory.path.empty() ? name : directory.path + "/" + name;
    if (!sim.sd.card.load(path)) return typed_result(sim, 0, kBooleanType);
    // An entry reached through openNextFile is never writable, even when it is a file.
    note_opened(sim, path, false);
    return typed_result(sim, 1, kBooleanType);
}

std::int64_t file_method(Simulator& sim, int number, const MethodCall& call)
{
    OpenFile& file = file_of(sim, number);
    const std::string& method = call.method;
    if (method == ".print") return print_bytes(sim, number, call, PortWriteMode::Print);
    if (method == ".println") return print_bytes(sim, number, call, PortWriteMode::Println);
    if (method == ".write") return write_bytes(sim, number, call);
    // A read with two or more arguments reads into a buffer, so this test must come before the
    // single-byte read below.
    if (method == ".read" && call.count() >= 2) return read_into(sim, file, call);
    if (method == ".readBytes") return read_into(sim, file, call);
    if (method == ".read") return read_byte(sim, file, true);
    if (method == ".peek") return read_byte(sim, file, false);
    if (method == ".available") return available_bytes(sim, file);
    if (method == ".readString") return read_text(sim, file, -1);
    // The terminator is masked to a byte, so it never equals -1 and readStringUntil stops at that
    // byte or at the end.
    if (method == ".readStringUntil") return read_text(sim, file, static_cast<int>(evaluate_argument(sim, call.arg(0)) & 0xFF));
    if (method == ".close") {
        close_file(sim, number);
        return 0;
    }
    if (method == ".flush") {
        save_file(sim, file);
        return 0;
    }
    if (method == ".size") {
        const std::size_t size = file.open && !file.directory ? sim.sd.card.content(file.path).size() : 0;
        return typed_result(sim, static_cast<std::int64_t>(size), kUnsignedLongType);
    }
    if (method == ".position") return typed_result(sim, static_cast<std::int64_t>(file.position), kUnsignedLongType);
    if (method == ".seek") {
        const std::int64_t to = evaluate_argument(sim, call.arg(0));
        // A seek may go to the very end (position equal to size) but not beyond it. A failed seek
        // leaves the position where it was.
        const bool inside = file.open && !file.directory && to >= 0 &&
                            static_cast<std::size_t>(to) <= sim.sd.card.content(file.path).size();
        if (inside) file.position = static_cast<std::size_t>(to);
        return typed_result(sim, inside ? 1 : 0, kBooleanType);
    }
    // Gives the last part of the path, so "logs/b.txt" yields "b.txt". A closed file gives an
    // empty string.
    if (method == ".name") return text_result(sim, file.open ? last_part(file.path) : std::string());
    if (method == ".isDirectory") return typed_result(sim, file.open && file.directory ? 1 : 0, kBooleanType);
    if (method == ".openNextFile") return open_next_file(sim, file);
    if (method == ".rewindDirectory") {
        // Only the next-entry index restarts; Files already bound from earlier entries are
        // unaffected.
        file.next_entry = 0;
        return 0;
    }
    report_error(sim, "Unknown File command");
    return 0;
}

// A File slot for `name`: its own when it has one, else one never given a
// name, else one whose file is closed. 0 when all five are open.
int slot_for(Simulator& sim, const std::string& name)
{
    // The slot is chosen in this order: one already holding this name, then one never claimed,
    // then any slot whose file is closed, taken over from another name.
    for (int number = 1; number <= kFileObjects; ++number)
        if (file_of(sim, number).claimed && file_slot(sim, number).name == name) return number;
    for (int number = 1; number <= kFileObjects; ++number)
        if (!file_of(sim, number).claimed) return number;
    for (int number = 1; number <= kFileObjects; ++number)
        if (!file_of(sim, number).open) return number;
    return 0;
}

}  // namespace

std::vector<std::string> file_lines(std::string_view content)
{
    // The list starts with one empty line, so empty content shows as one empty line and a trailing
    // newline adds a final empty line.
    std::vector<std::string> lines(1);
    for (const char c : content) {
        if (c == '\n') lines.emplace_back();
        else if (c != '\r') lines.back() += c;
    }
    return lines;
}

std::int64_t sd_object(Simulator& sim, std::string_view rest, int)
{
    const std::optional<MethodCall> call = take_method_call(rest);
    // Only a single method call with nothing after it is handled; anything else is declined.
    if (!call || !call->tail.empty()) return decline(sim);
    define_sd_constants(sim);
    return sd_method(sim, *call);
}

std::int64_t file_object(Simulator& sim, std::string_view rest, int member)
{
    if (member < 1 || member > kFileObjects) return decline(sim);
    std::string text = trim(rest);
    // A trailing semicolon is dropped before deciding what kind of statement this is.
    if (!text.empty() && text.back() == ';') text = trim(std::string_view(text).substr(0, text.size() - 1));
    // "=" but not "==" marks an assignment, so "dataFile == x" falls through to method parsing and
    // is declined there.
    if (text.starts_with("=") && !text.starts_with("==")) {
        define_sd_constants(sim);
        assign_file(sim, member, trim(std::string_view(text).substr(1)));
        return 0;
    }
    // "if (dataFile)": the object alone is its in_use, which the evaluator reads.
    if (text.empty()) return typed_result(sim, file_slot(sim, member).in_use, kBooleanType);
    const std::optional<MethodCall> call = take_method_call(text);
    if (!call || !call->tail.empty()) return decline(sim);
    return file_method(sim, member, *call);
}

void declare_file(Simulator& sim, std::string_view text)
{
    // Only the text before the first ';' counts. "File f = SD.open(...)" splits into the name "f"
    // and the open call.
    const std::string statement = find_outside(";", text).before;
    const Split assignment = find_outside("=", statement);
    const std::string name = assignment.position > 0 ? assignment.before : trim(statement);
    // A function's header ("File openLog(int n)") declares nothing.
    if (name.empty() || name.find('(') != std::string::npos) return;
    // A name the variable table already holds is not declared again as a File.
    if (row_search(sim, name).found()) return;
    const int number = slot_for(sim, name);
    if (number == 0) {
        report_error(sim, "Sketch Error - only allowed 5 open File objects! (" + name + ")");
        return;
    }
    // A slot taken over from another name has its open file closed and saved first.
    if (file_of(sim, number).open) close_file(sim, number);
    claim_library_object(sim, kFirstFileSlot + number, name);
    // The slot is reset before claimed is set, so a new declaration starts closed, at position 0,
    // with pane -1.
    file_of(sim, number) = OpenFile{};
    file_of(sim, number).claimed = true;
    file_slot(sim, number).in_use = 0;
    if (assignment.position > 0) {
        define_sd_constants(sim);
        assign_file(sim, number, assignment.after);
    }
}

void declare_card_part(Simulator& sim, CardPart part, std::string_view text)
{
    std::string name = find_outside(";", text).before;
    // A constructor argument list, as in "Sd2Card card(4)", is cut off so that only the name is
    // claimed.
    name = trim(name.substr(0, name.find('(')));
    if (!name.empty()) claim_library_object(sim, kFirstCardPartSlot + static_cast<int>(part), name);
}

std::int64_t card_part_object(Simulator& sim, std::string_view rest, int member)
{
    const std::string text = trim(rest);
    // The object used alone, as in if (card), always gives 1.
    if (text.empty() || text == ";") return typed_result(sim, 1, kIntType);
    const std::optional<MethodCall> call = take_method_call(rest);
    if (!call || !call->tail.empty()) return decline(sim);
    const std::string& method = call->method;
    switch (static_cast<CardPart>(member)) {
    case CardPart::Card:
        if (method == ".init" || method == ".type") return typed_result(sim, 1, kIntType);
        report_error(sim, "Unknown SDCard command");
        return 0;
    case CardPart::Volume:
        if (method == ".init" || method == ".begin") return typed_result(sim, 1, kIntType);
        // These give the same fixed values whatever files the card holds.
        if (method == ".fatType") return typed_result(sim, kFatType, kIntType);
        if (method == ".blocksPerCluster") return typed_result(sim, kBlocksPerCluster, kIntType);
        if (method == ".clusterCount") return typed_result(sim, kClusterCount, kIntType);
        report_error(sim, "Unknown SDVolume command");
        return 0;
    case CardPart::Root:
        if (method == ".begin" || method == ".openRoot") return typed_result(sim, 1, kIntType);
        if (method == ".ls") {
            std::string listing;
            // Lists only the root's entries, each after "File: " and followed by the two
            // characters backslash and n, and leaves the text as the string result.
            for (const std::string& entry : sim.sd.card.entries("")) listing += "File: " + entry + "\\n";
            text_result(sim, listing);
            return 1;
        }
        report_error(sim, "Unknown SDFile command");
        return 0;
    }
    // Reached only for a member number that matches no CardPart value.
    return decline(sim);
}

}  // namespace pinwright
