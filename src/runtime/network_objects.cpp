// Ethernet, its UDP, server and client, and IPAddress declarations; the
// pane helpers every network object uses.

#include "runtime/network_objects.h"

#include "board/port_panes.h"
#include "declarations/declarations.h"
#include "engine/error_report.h"
#include "engine/simulator.h"
#include "evaluation/board_types.h"
#include "evaluation/evaluator.h"
#include "evaluation/operators.h"
#include "runtime/char_array_writes.h"
#include "runtime/library_requirements.h"
#include "runtime/network_internal.h"
#include "runtime/serial_input.h"
#include "runtime/serial_output.h"

#include <algorithm>
#include <cstdio>

namespace pinwright {

namespace {

// Slot indices into sim.library_objects; each object kind claims one slot, whose name becomes a
// pane caption and whose in_use flag the methods set and clear.
constexpr int kEthernetSlot = 13;
constexpr int kUdpSlot = 14;
constexpr int kServerSlot = 15;
constexpr int kClientSlot = 16;
// Used whenever Ethernet.begin has not set an address; parse_address accepts ':' as well as '.'
// between the numbers.
constexpr const char* kDefaultEthernetAddress = "192:168:1:2";
constexpr const char* kClientSample = "Ethernet Client data\\n";
constexpr int kMacBytes = 6;
constexpr int kSpace = 32;

PortPane& pane_at(Simulator& sim, int index) { return sim.panes.pane[static_cast<std::size_t>(index)]; }

std::string slot_name(Simulator& sim, int slot) { return sim.library_objects.slot(slot).name; }

// The element k of an array argument, as the board's begin reads mac[k] and ip[k].
std::int64_t element(Simulator& sim, const std::string& array, int k)
{
    // The argument is re-evaluated per element, so "mac" with k = 3 evaluates "mac[3]".
    return evaluate_argument(sim, trim(array) + "[" + std::to_string(k) + "]");
}

std::array<int, 4> ethernet_address(Simulator& sim)
{
    std::array<int, 4> bytes{};
    const std::string& text = sim.network.EthernetAddressText;
    // parse_address is called without checking its result; the array starts zeroed, so numbers it
    // does not reach stay 0.
    parse_address(text.empty() ? kDefaultEthernetAddress : text, bytes);
    return bytes;
}

std::int64_t ethernet_begin(Simulator& sim, const MethodCall& call)
{
    // The MAC must name an array; a literal or a scalar is reported and begin returns 0 without
    // opening a pane.
    if (!is_array_name(sim, trim(call.arg(0)))) {
        report_error(sim, "Sketch Error - Ethernet.begin needs the MAC address as an array of 6 bytes: " + call.arg(0));
        return 0;
    }
    std::string mac;
    for (int k = 0; k < kMacBytes; ++k) {
        char hex[8];
        // Each element is masked to one byte and printed as two lower-case hex digits: 10 becomes
        // "0a", 255 "ff", so the MAC text reads like "0a:1b:2c:3d:4e:ff".
        std::snprintf(hex, sizeof hex, "%.2x", static_cast<unsigned>(element(sim, call.arg(0), k) & 0xFF));
        mac += (k > 0 ? ":" : "") + std::string(hex);
    }
    std::string address = kDefaultEthernetAddress;
    // With an IP array as the second argument, its four elements replace the default, joined by
    // ':'; {192,168,1,10} gives "192:168:1:10".
    if (call.count() >= 2) {
        address.clear();
        for (int k = 0; k < 4; ++k) address += (k > 0 ? ":" : "") + std::to_string(element(sim, call.arg(1), k) & 0xFF);
    }
    // Stored so that localIP and UDP's remoteIP later answer with this address.
    sim.network.EthernetAddressText = address;
    sim.library_objects.slot(kEthernetSlot).in_use = 1;
    // The caption carries the address and MAC; nothing is cleared and no sample input is placed in
    // the box.
    open_network_pane(sim, NetworkPane::Ethernet, "Ethernet " + address + " " + mac, "", false);
    return typed_result(sim, 1, kIntType);
}

// The server and the clients print to a pane the sketch has begun; before
// that the call is reported.
bool needs_pane(Simulator& sim, int pane, const std::string& starter)
{
    if (pane >= 0) return true;
    report_error(sim, "Sketch Error - please use " + starter + " before printing to the network");
    return false;
}

std::int64_t udp_method(Simulator& sim, const MethodCall& call)
{
    // A reference into sim.network, so a pane opened by begin is seen by every later call.
    int& pane = network_pane(sim, NetworkPane::Udp);
    const std::string& method = call.method;
    std::int64_t result = 0;
    if (method == ".begin") {
        // The port is kept only to be shown in the caption and answered by remotePort.
        sim.network.udp_port = static_cast<int>(evaluate_argument(sim, call.arg(0)));
        sim.library_objects.slot(kUdpSlot).in_use = 1;
        open_network_pane(sim, NetworkPane::Udp, "Udp " + std::to_string(sim.network.udp_port), "", false);
        return typed_result(sim, 1, kIntType);
    }
    // A packet waiting is what the pane's input box holds.
    if (method == ".parsePacket" || method == ".available") return pane_input_count(sim, pane);
    // The two-argument read fills a buffer; the one-argument form takes a single character.
    if (method == ".read" && call.count() >= 2) return read_pane_into(sim, pane, call);
    if (method == ".read") return read_pane_input(sim, pane, true);
    if (method == ".peek") return read_pane_input(sim, pane, false);
    // Packets are not framed: begin and end of a packet only report success, and the text between
    // them goes straight to the pane.
    if (method == ".beginPacket" || method == ".endPacket") return typed_result(sim, 1, kIntType);
    if (method == ".stop" || method == ".flush") return 0;
    // There is no peer, so the sender's address is the Ethernet address itself.
    if (method == ".remoteIP") return address_result(sim, ethernet_address(sim), call.tail);
    if (method == ".remotePort") return typed_result(sim, sim.network.udp_port, kIntType);
    if (pane_output(sim, pane, call, result)) return result;
    // Anything that is neither a known method nor print, println or write ends here with -1.
    report_error(sim, "UDP: unknown command - please log");
    return -1;
}

std::int64_t server_method(Simulator& sim, const MethodCall& call)
{
    const std::string& method = call.method;
    // begin and available are answered with fixed values and need no pane.
    if (method == ".begin") return 0;
    if (method == ".available") return typed_result(sim, 1, kIntType);
    const bool output = method == ".print" || method == ".println" || method == ".write";
    if (!output) {
        report_error(sim, "Undefined Ethernet Server command => " + method);
        return 0;
    }
    // The server has no pane of its own: it writes into the pane Ethernet.begin opened.
    int pane = network_pane(sim, NetworkPane::Ethernet);
    if (!needs_pane(sim, pane, "Ethernet.begin")) return 0;
    // Each output recaptions that pane with the server's declared name and switches it to black on
    // white.
    pane_at(sim, pane).caption = slot_name(sim, kServerSlot);
    pane_at(sim, pane).black_on_white = true;
    std::int64_t result = 0;
    pane_output(sim, pane, call, result);
    return result;
}

void open_client_pane(Simulator& sim)
{
    // The client's name is the caption; a new pane, or one whose input box is empty, gets the
    // sample line as data to read.
    open_network_pane(sim, NetworkPane::EthernetClient, slot_name(sim, kClientSlot), kClientSample, false);
}

std::int64_t client_method(Simulator& sim, const MethodCall& call)
{
    // A reference, so after open_client_pane in the output branch it already holds the new pane's
    // index.
    int& pane = network_pane(sim, NetworkPane::EthernetClient);
    const std::string& method = call.method;
    std::int64_t result = 0;
    // begin marks the slot used but opens no pane; connect opens it.
    if (method == ".begin") {
        sim.library_objects.slot(kClientSlot).in_use = 1;
        return typed_result(sim, 1, kIntType);
    }
    if (method == ".connect") {
        sim.library_objects.slot(kClientSlot).in_use = 1;
        open_client_pane(sim);
        return typed_result(sim, 1, kIntType);
    }
    // Stopping a client that holds no pane returns 0 and leaves the slot as it is.
    if (method == ".stop") {
        if (pane < 0) return 0;
        close_network_pane(sim, NetworkPane::EthernetClient);
        sim.library_objects.slot(kClientSlot).in_use = 0;
        return 1;
    }
    if (method == ".available") return pane_input_count(sim, pane);
    // A client counts as connected only while its input box still holds characters, so reading all
    // of them reports a disconnect.
    if (method == ".connected") return typed_result(sim, pane_input_count(sim, pane) > 0 ? 1 : 0, kBooleanType);
    if (method == ".read" && call.count() >= 2) return read_pane_into(sim, pane, call);
    if (method == ".read") return read_pane_input(sim, pane, true);
    if (method == ".peek") return read_pane_input(sim, pane, false);
    if (method == ".flush") return 0;
    const bool output = method == ".print" || method == ".println" || method == ".write";
    if (output) {
        // A client stopped and printed to again is connected again.
        if (pane < 0) open_client_pane(sim);
        pane_output(sim, pane, call, result);
        return result;
    }
    report_error(sim, "Undefined Ethernet Client command => " + method);
    return 0;
}

// The call of a network object, or nullopt (declined) for any other text.
std::optional<MethodCall> network_call(Simulator& sim, std::string_view rest)
{
    // Text that is no method call is declined so another handler can take it.
    std::optional<MethodCall> call = take_method_call(rest);
    if (!call) decline(sim);
    return call;
}

}  // namespace

// Panes are indexed by NetworkPane; -1 means none is held.
int& network_pane(Simulator& sim, NetworkPane which) { return sim.network.pane[static_cast<std::size_t>(which)]; }

std::string declared_object_name(std::string_view text)
{
    std::string name(text);
    // Absent characters give npos, so the smallest found position wins; "client =
    // server.available();" yields "client ", and with none of the three the whole text is kept.
    name = name.substr(0, std::min({name.find('='), name.find('('), name.find(';')}));
    name = trim(name);
    // A reference declaration such as "&c" keeps only the name.
    if (name.starts_with("&")) name = trim(std::string_view(name).substr(1));
    return name;
}

int open_network_pane(Simulator& sim, NetworkPane which, const std::string& caption, std::string_view sample_input,
                      bool clear)
{
    int& pane = network_pane(sim, which);
    // Taken before showing, because show_library_pane may give the pane an index.
    const bool is_new = pane < 0;
    // When the pane cannot be shown, the index is returned as it stands and nothing is changed.
    if (show_library_pane(sim, pane, caption) < 0) return pane;
    PortPane& shown = pane_at(sim, pane);
    // Clearing empties the lines only; the input box keeps its text.
    if (clear) empty_pane_lines(shown);
    shown.input_shown = true;
    // Input the user (or the runner) put there first stays.
    if ((is_new || clear) && shown.input.empty()) shown.input = std::string(sample_input);
    return pane;
}

void close_network_pane(Simulator& sim, NetworkPane which)
{
    int& pane = network_pane(sim, which);
    release_port_pane(sim, pane);
    // Reset to -1 so later calls see that no pane is held and client print can reopen one.
    pane = -1;
}

bool pane_output(Simulator& sim, int pane, const MethodCall& call, std::int64_t& result)
{
    const std::string& method = call.method;
    // The mode decides the branch below; any other method leaves result untouched and returns
    // false.
    PortWriteMode mode = PortWriteMode::Write;
    if (method == ".print") mode = PortWriteMode::Print;
    else if (method == ".println") mode = PortWriteMode::Println;
    else if (method != ".write") return false;
    result = 0;
    // write(buffer, length) sends buffer[0] .. buffer[length-1] one element at a time, capped at
    // kMaxRowEntries.
    if (mode == PortWriteMode::Write && call.count() >= 2) {
        const std::int64_t length = std::min<std::int64_t>(evaluate_argument(sim, call.arg(1)), kMaxRowEntries);
        for (std::int64_t i = 0; i < length; ++i)
            write_to_port(sim, trim(call.arg(0)) + "[" + std::to_string(i) + "]", pane, PortWriteMode::Write);
        // A negative length writes nothing and returns 0; otherwise the count written.
        result = std::max<std::int64_t>(length, 0);
    } else if (mode == PortWriteMode::Write && evaluate_operand(sim, call.arg(0)).type != kStringType) {
        write_to_port(sim, call.arg(0), pane, mode);
        result = 1;
    } else {
        std::string text = call.arg(0);
        // A second argument is passed on after a comma, so print(x, HEX) reaches write_to_port as
        // "x,HEX".
        if (call.count() >= 2) text += "," + call.arg(1);
        // A string given to write is printed as text; in this branch the returned count stays 0.
        write_to_port(sim, text, pane, mode == PortWriteMode::Write ? PortWriteMode::Print : mode);
    }
    sim.registers.ResultType = kIntType;
    return true;
}

std::int64_t read_pane_into(Simulator& sim, int pane, const MethodCall& call)
{
    // A count of zero or less reads nothing.
    const std::int64_t wanted = evaluate_argument(sim, call.arg(1));
    std::string bytes;
    // Stops at the count or when the input box runs dry: asking for 5 with "abc" waiting reads 3.
    while (static_cast<std::int64_t>(bytes.size()) < wanted && pane_input_count(sim, pane) > 0)
        bytes += static_cast<char>(read_pane_input(sim, pane, true));
    // Nothing is written into the buffer when no character was read.
    if (!bytes.empty()) write_char_codes(sim, trim(call.arg(0)), bytes, "read");
    return typed_result(sim, static_cast<std::int64_t>(bytes.size()), kIntType);
}

bool parse_address(std::string_view text, std::array<int, 4>& bytes)
{
    std::size_t at = 0;
    for (int k = 0; k < 4; ++k) {
        if (k > 0) {
            // From the second number on, exactly one '.' or ':' must come first.
            if (at >= text.size() || (text[at] != '.' && text[at] != ':')) return false;
            ++at;
        }
        int value = 0;
        const std::size_t start = at;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9' && at - start < 3) value = value * 10 + (text[at++] - '0');
        // An empty number or one above 255 fails; bytes already written before the failure keep
        // their values.
        if (at == start || value > 255) return false;
        bytes[static_cast<std::size_t>(k)] = value;
    }
    return at == text.size();
}

std::int64_t address_result(Simulator& sim, const std::array<int, 4>& bytes, const std::string& tail)
{
    // A tail "[2]" evaluates the text between the brackets and returns that byte, typed as byte.
    if (tail.starts_with("[")) {
        const std::int64_t k = evaluate_argument(sim, tail.substr(1, tail.find(']') - 1));
        // An index outside 0..3 gives 0 rather than reading past the array.
        return typed_result(sim, k >= 0 && k < 4 ? bytes[static_cast<std::size_t>(k)] : 0, kByteType);
    }
    // Without an index the address is text with '.' separators, whatever separator it was stored
    // with.
    std::string text;
    for (int k = 0; k < 4; ++k) text += (k > 0 ? "." : "") + std::to_string(bytes[static_cast<std::size_t>(k)]);
    return text_result(sim, text);
}

// A fresh NetworkState sets every pane to -1 and empties the address, port and band.
void reset_network(Simulator& sim) { sim.network = NetworkState{}; }

std::int64_t ethernet_object(Simulator& sim, std::string_view rest, int)
{
    const std::optional<MethodCall> call = network_call(sim, rest);
    if (!call) return 0;
    // The header check comes after the decline, so text that is no call is never reported as a
    // missing library.
    if (!library_included(sim, RequiredLibrary::Ethernet)) return missing_library_result(RequiredLibrary::Ethernet);
    if (call->method == ".begin") return ethernet_begin(sim, *call);
    if (call->method == ".localIP") return address_result(sim, ethernet_address(sim), call->tail);
    // Methods other than begin and localIP are accepted silently and return 0.
    return 0;
}

std::int64_t udp_object(Simulator& sim, std::string_view rest, int)
{
    const std::optional<MethodCall> call = network_call(sim, rest);
    if (!call) return 0;
    if (!library_included(sim, RequiredLibrary::EthernetUDP)) return missing_library_result(RequiredLibrary::EthernetUDP);
    return udp_method(sim, *call);
}

std::int64_t ethernet_server_object(Simulator& sim, std::string_view rest, int)
{
    const std::optional<MethodCall> call = network_call(sim, rest);
    return call ? server_method(sim, *call) : 0;
}

std::int64_t ethernet_client_object(Simulator& sim, std::string_view rest, int)
{
    // A bare client name, as in "if (client)", always tests true.
    if (trim(rest).empty()) return typed_result(sim, 1, kIntType);
    const std::optional<MethodCall> call = network_call(sim, rest);
    return call ? client_method(sim, *call) : 0;
}

void declare_ip_address(Simulator& sim, std::string_view text)
{
    // Only the text before the first ';' outside brackets or quotes is used.
    const std::string statement = find_outside(";", text).before;
    const Split assignment = find_outside("=", statement);
    const std::string name = declared_object_name(statement);
    if (name.empty()) return;
    // Each byte starts as 32, the character code of a space; constructor calls with fewer than
    // four arguments leave the rest at 32.
    std::array<int, 4> bytes{kSpace, kSpace, kSpace, kSpace};
    bool initialised = true;
    if (assignment.position > 0) {
        evaluate_argument(sim, assignment.after);
        const std::string value = sim.registers.TextResult;
        if (sim.registers.ResultType == kStringType && !parse_address(value, bytes))
            for (std::size_t k = 0; k < 4 && k < value.size(); ++k) bytes[k] = static_cast<unsigned char>(value[k]);
    } else if (statement.find('(') != std::string::npos) {
        // The constructor form IPAddress ip(192,168,1,2) takes each argument masked to a byte.
        const ArgSplit args = split_call(statement.substr(statement.find('(')));
        for (int k = 0; k < 4 && k < args.count; ++k)
            bytes[static_cast<std::size_t>(k)] = static_cast<int>(evaluate_argument(sim, args.args[static_cast<std::size_t>(k)]) & 0xFF);
    } else {
        // A plain "IPAddress ip;" declares the array without an initialiser.
        initialised = false;
    }
    // The address becomes an ordinary four-byte array, so ip[k] and passing ip to Ethernet.begin
    // work on it like any array.
    std::string declaration = "byte " + name + "[4]";
    if (initialised)
        declaration += " = {" + std::to_string(bytes[0]) + "," + std::to_string(bytes[1]) + "," + std::to_string(bytes[2]) +
                       "," + std::to_string(bytes[3]) + "}";
    declare_line(sim, declaration + ";");
}

void declare_ethernet_udp(Simulator& sim, std::string_view text)
{
    const std::string name = declared_object_name(text);
    if (!name.empty()) claim_library_object(sim, kUdpSlot, name);
}

void declare_ethernet_server(Simulator& sim, std::string_view text)
{
    const std::string statement = find_outside(";", text).before;
    const std::size_t open = statement.find('(');
    // Only a declaration with exactly one argument in its brackets claims the server slot; others
    // are ignored.
    if (open == std::string::npos || split_call(statement.substr(open)).count != 1) return;
    claim_library_object(sim, kServerSlot, declared_object_name(statement));
}

void declare_ethernet_client(Simulator& sim, std::string_view text)
{
    const std::string statement = find_outside(";", text).before;
    const Split assignment = find_outside("=", statement);
    const std::string name = declared_object_name(statement);
    if (name.empty()) return;
    // Without '=' the client counts as connected; with one, as in "= server.available()", only
    // when the value is above 0.
    const bool connected = assignment.position == 0 || evaluate_argument(sim, assignment.after) > 0;
    if (connected) claim_library_object(sim, kClientSlot, name);
    // The slot's in_use follows the connection state even when the name was not claimed.
    sim.library_objects.slot(kClientSlot).in_use = connected ? 1 : 0;
    // The pane opens on every declaration, connected or not.
    open_client_pane(sim);
}

}  // namespace pinwright
