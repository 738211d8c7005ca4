// WiFi, its server and client, and the GSM family: fixed answers, and the
// clients' and servers' traffic in panes.

#include "board/port_panes.h"
#include "declarations/variable_table.h"
#include "engine/error_report.h"
#include "engine/simulator.h"
#include "evaluation/board_types.h"
#include "evaluation/evaluator.h"
#include "evaluation/operators.h"
#include "runtime/char_array_writes.h"
#include "runtime/network_internal.h"
#include "runtime/network_objects.h"
#include "runtime/string_class.h"
#include "source/string_pool.h"

#include <array>
#include <string>
#include <utility>

namespace pinwright {

namespace {

using Constant = std::pair<std::string_view, std::int64_t>;

// Library-object slots claimed at declaration and marked in_use by begin, connect and stop.
constexpr int kWifiServerSlot = 55;
constexpr int kWifiClientSlot = 56;
// A GSM object of part p uses slot kFirstGsmSlot + p, with p being the GsmPart value.
constexpr int kFirstGsmSlot = 43;  // GSM is slot 44
constexpr std::int64_t kConnected = 1;  // WL_CONNECTED among the predefined names
// These equal the values GSM_READY and GPRS_READY get in kGsmStates, so a sketch comparing begin()
// or attachGPRS() with those names finds a match.
constexpr std::int64_t kGsmReady = 3;
constexpr std::int64_t kGprsReady = 4;

// Defined only when a sketch calls encryptionType; that call always returns 1, the value of
// ENC_TYPE_TKIP here.
constexpr std::array<Constant, 5> kEncryption = {{
    {"ENC_TYPE_WEP", 0}, {"ENC_TYPE_TKIP", 1}, {"ENC_TYPE_CCMP", 2}, {"ENC_TYPE_NONE", 3}, {"ENC_TYPE_AUTO", 4},
}};
constexpr std::array<Constant, 6> kGsmStates = {{
    {"ERROR", 0}, {"IDLE", 1}, {"CONNECTING", 2}, {"GSM_READY", kGsmReady}, {"GPRS_READY", kGprsReady},
    {"TRANSPARENT_CONNECTED", 5},
}};
// These names are defined by hangCall. getvoiceCallStatus returns 3, which is RECEIVINGCALL's
// value in this table.
constexpr std::array<Constant, 4> kCallStates = {{
    {"IDLE_CALL", 1}, {"CALLING", 2}, {"RECEIVINGCALL", 3}, {"TALKING", 4},
}};
// At GSMBand begin each mode becomes a macro whose value is its own name as a string, so
// setBand(GSM_MODE_DCS) stores "GSM_MODE_DCS".
constexpr std::array<std::string_view, 7> kBandModes = {
    "GSM_MODE_UNDEFINED", "GSM_MODE_EGSM", "GSM_MODE_DCS", "GSM_MODE_PCS",
    "GSM_MODE_EGSM_DCS", "GSM_MODE_GSM850_PCS", "GSM_MODE_GSM850_EGSM_DCS_PCS",
};
constexpr std::array<int, 6> kWifiMac = {33, 44, 55, 66, 119, 136};
constexpr std::array<int, 6> kWifiBssid = {12, 34, 56, 78, 175, 189};
constexpr std::array<int, 4> kLocalAddress = {192, 168, 1, 10};

// Hands each name/value pair to define_on_first_use, in table order.
template <std::size_t N>
void define_all(Simulator& sim, const std::array<Constant, N>& constants)
{
    for (const auto& [name, value] : constants) define_on_first_use(sim, name, value);
}

std::int64_t int_result(Simulator& sim, std::int64_t value) { return typed_result(sim, value, kIntType); }

// The six elements of the array argument take the values.
std::int64_t fill_array(Simulator& sim, const std::string& array, const std::array<int, 6>& values)
{
    // Each element is set by running a generated statement through the interpreter. For an array
    // named mac the first is "mac[0] = 33;".
    for (std::size_t k = 0; k < values.size(); ++k)
        execute_pooled(sim, trim(array) + "[" + std::to_string(k) + "] = " + std::to_string(values[k]) + ";");
    return int_result(sim, 0);
}

// The methods every network client and server shares: reading its pane's
// input and printing to its pane. True when the method was one of them.
bool pane_method(Simulator& sim, int pane, const MethodCall& call, std::int64_t& result)
{
    // A read with two or more arguments reads into a buffer. A bare read takes a value from the
    // pane's input, while peek passes false and leaves it there.
    const std::string& method = call.method;
    if (method == ".read" && call.count() >= 2) result = read_pane_into(sim, pane, call);
    else if (method == ".read") result = read_pane_input(sim, pane, true);
    else if (method == ".peek") result = read_pane_input(sim, pane, false);
    else if (method == ".available") result = pane_input_count(sim, pane);
    else if (method == ".connected") result = typed_result(sim, pane_input_count(sim, pane) > 0 ? 1 : 0, kBooleanType);
    else return pane_output(sim, pane, call, result);
    // Reached only for the input methods; for anything else pane_output decides both the result
    // and whether the method was known.
    return true;
}

std::string slot_name(Simulator& sim, int slot) { return sim.library_objects.slot(slot).name; }

std::int64_t wifi_method(Simulator& sim, const MethodCall& call)
{
    const std::string& m = call.method;
    // Both report connected at once, so a loop that waits on status() ends on its first test.
    if (m == ".begin" || m == ".status") return int_result(sim, kConnected);
    if (m == ".scanNetworks") return int_result(sim, 3);
    if (m == ".RSSI") return int_result(sim, 123);
    if (m == ".SSID") return text_result(sim, "yourNetwork");
    if (m == ".firmwareVersion") return text_result(sim, "1.1.0");
    // call.tail is passed to address_result along with the fixed address.
    if (m == ".localIP") return address_result(sim, kLocalAddress, call.tail);
    if (m == ".gatewayIP") return address_result(sim, {192, 168, 1, 255}, call.tail);
    if (m == ".subnetMask") return address_result(sim, {255, 255, 255, 255}, call.tail);
    // The first argument names the array that receives the six bytes.
    if (m == ".macAddress") return fill_array(sim, call.arg(0), kWifiMac);
    if (m == ".BSSID") return fill_array(sim, call.arg(0), kWifiBssid);
    if (m == ".encryptionType") {
        define_all(sim, kEncryption);
        return int_result(sim, 1);
    }
    report_error(sim, "Unknown WiFi function: " + m);
    return 0;
}

std::int64_t wifi_server_method(Simulator& sim, const MethodCall& call)
{
    // A copy of the pane index: the server's pane exists only after begin, which opens it with the
    // name claimed at declaration.
    int pane = network_pane(sim, NetworkPane::WifiServer);
    const std::string& m = call.method;
    std::int64_t result = 0;
    if (m == ".begin") {
        sim.library_objects.slot(kWifiServerSlot).in_use = 1;
        open_network_pane(sim, NetworkPane::WifiServer, "WiFiServer: " + slot_name(sim, kWifiServerSlot), "", true);
        return int_result(sim, 1);
    }
    // The client the server hands out: "WiFiClient client = server.available();".
    if (m == ".available") return int_result(sim, 1);
    if (m == ".encryptionType") {
        define_all(sim, kEncryption);
        return int_result(sim, 1);
    }
    if (m == ".macAddress" || m == ".stop") return int_result(sim, 0);
    if (m == ".read" || m == ".print" || m == ".println" || m == ".write") {
        // Reading or printing before begin is reported instead of being sent to a pane that does
        // not exist.
        if (pane < 0) {
            report_error(sim, "Sketch Error - please use " + slot_name(sim, kWifiServerSlot) + ".begin before printing to the network");
            return 0;
        }
        // The boolean is not needed, since all four methods are passed on. result stays 0 if
        // pane_method leaves it.
        pane_method(sim, pane, call, result);
        return result;
    }
    report_error(sim, "Unknown WiFiServer function: " + m);
    return 0;
}

void open_wifi_client_pane(Simulator& sim, const std::string& caption, bool clear)
{
    open_network_pane(sim, NetworkPane::WifiClient, caption, "WiFi Client data\\n", clear);
}

std::int64_t wifi_client_method(Simulator& sim, const MethodCall& call)
{
    int& pane = network_pane(sim, NetworkPane::WifiClient);
    const std::string& m = call.method;
    std::int64_t result = 0;
    // begin clears the pane and captions it "WiFiClient". connect keeps what is already shown and
    // captions it with the claimed object name.
    if (m == ".begin" || m == ".connect") {
        sim.library_objects.slot(kWifiClientSlot).in_use = 1;
        open_wifi_client_pane(sim, m == ".begin" ? "WiFiClient" : "WiFiClient: " + slot_name(sim, kWifiClientSlot), m == ".begin");
        return int_result(sim, 1);
    }
    if (m == ".flush") return int_result(sim, 1);
    if (m == ".encryptionType") {
        define_all(sim, kEncryption);
        return int_result(sim, 1);
    }
    if (m == ".macAddress") return int_result(sim, 0);
    // After stop, a later print reopens the pane without clearing it, through the output check
    // below.
    if (m == ".stop") {
        close_network_pane(sim, NetworkPane::WifiClient);
        sim.library_objects.slot(kWifiClientSlot).in_use = 0;
        return int_result(sim, 0);
    }
    const bool output = m == ".print" || m == ".println" || m == ".write";
    if (output && pane < 0) open_wifi_client_pane(sim, "WiFiClient: " + slot_name(sim, kWifiClientSlot), false);
    if (pane_method(sim, pane, call, result)) return result;
    report_error(sim, "Unknown WiFiClient function: " + m);
    return 0;
}

void open_gsm_client_pane(Simulator& sim, const std::string& caption)
{
    open_network_pane(sim, NetworkPane::GsmClient, caption, "GSM Client data\\n", true);
}

// Each GSM object's fixed answers; -1 when the method is none of its.
std::int64_t gsm_fixed(Simulator& sim, GsmPart part, const MethodCall& call, bool& known)
{
    const std::string& m = call.method;
    known = true;
    switch (part) {
    case GsmPart::Access:
        if (m == ".begin") {
            define_all(sim, kGsmStates);
            return int_result(sim, kGsmReady);
        }
        if (m == ".shutdown") {
            // Frees slot kFirstGsmSlot + 1, so a later declaration can claim it again.
            sim.library_objects.slot(kFirstGsmSlot + 1).in_use = 0;
            return int_result(sim, 1);
        }
        break;
    case GsmPart::Gprs:
        if (m == ".attachGPRS") {
            define_all(sim, kGsmStates);
            return int_result(sim, kGprsReady);
        }
        if (m == ".getIPAddress") return address_result(sim, kLocalAddress, call.tail);
        break;
    case GsmPart::VoiceCall:
        if (m == ".getvoiceCallStatus") return int_result(sim, 3);
        if (m == ".ready" || m == ".voiceCall" || m == ".answerCall") return int_result(sim, 1);
        if (m == ".hangCall") {
            define_all(sim, kCallStates);
            return int_result(sim, 1);
        }
        if (m == ".retrieveCallingNumber") {
            // The fixed number is written as text into the array named by the first argument. The
            // call returns 1, typed as a string.
            store_text(sim, trim(call.arg(0)), "98765432", "retrieveCallingNumber");
            sim.registers.ResultType = kStringType;
            return 1;
        }
        break;
    case GsmPart::Sms:
        // No message ever arrives: reading finds nothing.
        if (m == ".read" || m == ".peek") return int_result(sim, -1);
        if (m == ".beginSMS") return typed_result(sim, 1, kCharType);
        if (m == ".ready" || m == ".endSMS" || m == ".available" || m == ".remoteNumber" || m == ".write" ||
            m == ".print" || m == ".flush")
            return int_result(sim, 1);
        break;
    case GsmPart::Modem:
        if (m == ".begin") return int_result(sim, 1);
        if (m == ".getIMEI") return text_result(sim, "123456789012347");
        break;
    case GsmPart::Scanner:
        if (m == ".begin") return int_result(sim, 1);
        if (m == ".getCurrentCarrier") return text_result(sim, "Carrier Name");
        if (m == ".getSignalStrength") return int_result(sim, 31);
        if (m == ".readNetworks") return text_result(sim, "Network1, Network2, Network3");
        break;
    case GsmPart::Pin:
        if (m == ".begin" || m == ".isPIN" || m == ".changePIN" || m == ".switchPIN" || m == ".checkReg" ||
            m == ".setPINUsed")
            return int_result(sim, 1);
        if (m == ".checkPIN" || m == ".checkPUK" || m == ".getPINUsed") return int_result(sim, 0);
        break;
    case GsmPart::Band:
        if (m == ".begin") {
            // A fresh begin always reports band "1" until setBand stores another text.
            sim.network.gsm_band = "1";
            // A mode is defined only if row_search does not find it, so a second begin adds
            // nothing new.
            for (const std::string_view mode : kBandModes)
                if (!row_search(sim, mode).found())
                    execute_pooled(sim, "#define " + std::string(mode) + " \"" + std::string(mode) + "\"");
            return int_result(sim, 1);
        }
        if (m == ".getBand") {
            // The text is left in the result registers; the call's own value is 1.
            text_result(sim, sim.network.gsm_band);
            return 1;
        }
        if (m == ".setBand") {
            // Relies on evaluating the argument leaving its text in TextResult, which becomes the
            // stored band.
            evaluate_argument(sim, call.arg(0));
            sim.network.gsm_band = sim.registers.TextResult;
            sim.registers.ResultType = kBooleanType;
            return 1;
        }
        break;
    // gsm_object sends these parts to their own functions before calling gsm_fixed. If they arrive
    // here, known ends false.
    case GsmPart::Client:
    case GsmPart::Server:
        break;
    }
    known = false;
    return 0;
}

std::int64_t gsm_client_method(Simulator& sim, const MethodCall& call)
{
    int pane = network_pane(sim, NetworkPane::GsmClient);
    const std::string& m = call.method;
    std::int64_t result = 0;
    // Claims the client slot and opens a cleared pane captioned with the evaluated host and port.
    // connect("host", 80) gives "GSM Client: host: 80".
    if (m == ".connect") {
        sim.library_objects.slot(kFirstGsmSlot + static_cast<int>(GsmPart::Client)).in_use = 1;
        const std::string server = text_argument(sim, call.arg(0));
        const std::string port = std::to_string(evaluate_argument(sim, call.arg(1)));
        open_gsm_client_pane(sim, "GSM Client: " + server + ": " + port);
        return int_result(sim, 1);
    }
    if (m == ".beginWrite" || m == ".endWrite" || m == ".flush" || m == ".ready") return int_result(sim, 4);
    if (m == ".stop") {
        close_network_pane(sim, NetworkPane::GsmClient);
        sim.library_objects.slot(kFirstGsmSlot + static_cast<int>(GsmPart::Client)).in_use = 0;
        return int_result(sim, 0);
    }
    if (pane_method(sim, pane, call, result)) return result;
    report_error(sim, "Unknown GSM function: " + m);
    return 0;
}

std::int64_t gsm_server_method(Simulator& sim, const MethodCall& call)
{
    int pane = network_pane(sim, NetworkPane::GsmServer);
    const std::string& m = call.method;
    std::int64_t result = 0;
    // No pane is opened here; declare_gsm_object opens the server's pane when it is declared.
    if (m == ".begin" || m == ".beginWrite" || m == ".endWrite" || m == ".ready") return int_result(sim, 1);
    if (m == ".stop") {
        close_network_pane(sim, NetworkPane::GsmServer);
        sim.library_objects.slot(kFirstGsmSlot + static_cast<int>(GsmPart::Server)).in_use = 0;
        return int_result(sim, 0);
    }
    if (pane_method(sim, pane, call, result)) return result;
    report_error(sim, "Unknown GSM function: " + m);
    return 0;
}

}  // namespace

// The member number is not used. A text that is not a method call declines, so other handlers may
// take the statement.
std::int64_t wifi_object(Simulator& sim, std::string_view rest, int)
{
    const std::optional<MethodCall> call = take_method_call(rest);
    return call ? wifi_method(sim, *call) : decline(sim);
}

std::int64_t wifi_server_object(Simulator& sim, std::string_view rest, int)
{
    const std::optional<MethodCall> call = take_method_call(rest);
    return call ? wifi_server_method(sim, *call) : decline(sim);
}

std::int64_t wifi_client_object(Simulator& sim, std::string_view rest, int)
{
    const std::optional<MethodCall> call = take_method_call(rest);
    return call ? wifi_client_method(sim, *call) : decline(sim);
}

std::int64_t gsm_object(Simulator& sim, std::string_view rest, int member)
{
    const std::optional<MethodCall> call = take_method_call(rest);
    if (!call) return decline(sim);
    // member is taken as the GsmPart value, the same number that picks the object's slot at
    // declaration.
    const auto part = static_cast<GsmPart>(member);
    if (part == GsmPart::Client) return gsm_client_method(sim, *call);
    if (part == GsmPart::Server) return gsm_server_method(sim, *call);
    bool known = false;
    const std::int64_t result = gsm_fixed(sim, part, *call, known);
    if (known) return result;
    // Only the GPRS object's unknown methods are reported under that name; every other part
    // reports as GSM.
    report_error(sim, std::string(part == GsmPart::Gprs ? "Unknown GPRS function: " : "Unknown GSM function: ") + call->method);
    return 0;
}

// A server is only claimed here. Its pane waits for begin, which is why printing before begin is
// reported.
void declare_wifi_server(Simulator& sim, std::string_view text)
{
    const std::string name = declared_object_name(text);
    if (!name.empty()) claim_library_object(sim, kWifiServerSlot, name);
}

// A client's pane opens at declaration, cleared and captioned with its name.
void declare_wifi_client(Simulator& sim, std::string_view text)
{
    const std::string name = declared_object_name(text);
    if (name.empty()) return;
    claim_library_object(sim, kWifiClientSlot, name);
    open_wifi_client_pane(sim, "WiFiClient: " + name, true);
}

void declare_gsm_object(Simulator& sim, GsmPart part, std::string_view text)
{
    const std::string name = declared_object_name(text);
    if (name.empty()) return;
    claim_library_object(sim, kFirstGsmSlot + static_cast<int>(part), name);
    if (part == GsmPart::Client) open_gsm_client_pane(sim, "GSM Client: " + name);
    if (part == GsmPart::Server) {
        // The port is the first argument in the declaration's parentheses, before any ";".
        // "GSMServer srv(80);" is captioned "GSM Server: srv(80)", and an empty port is used when
        // there is no "(".
        const std::string statement = find_outside(";", text).before;
        const std::size_t open = statement.find('(');
        const ArgSplit args = open == std::string::npos ? ArgSplit{} : split_call(statement.substr(open));
        const std::string port = args.count > 0 ? trim(args.args[0]) : std::string();
        open_network_pane(sim, NetworkPane::GsmServer, "GSM Server: " + name + "(" + port + ")", "GSM Server data\\n", true);
    }
}

}  // namespace pinwright
