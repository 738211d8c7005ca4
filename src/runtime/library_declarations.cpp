// The type words of the network and card libraries and their declarations.

#include "runtime/library_declarations.h"

#include "runtime/network_objects.h"
#include "runtime/sd_objects.h"

#include <array>
#include <utility>

namespace pinwright {

namespace {

using Declaration = void (*)(Simulator& sim, std::string_view rest);

// Each instantiation fixes one GSM part, giving a plain function that fits the Declaration pointer
// type the table holds.
template <GsmPart Part>
void declare_gsm(Simulator& sim, std::string_view rest) { declare_gsm_object(sim, Part, rest); }

// The same for the card library's parts.
template <CardPart Part>
void declare_card(Simulator& sim, std::string_view rest) { declare_card_part(sim, Part, rest); }

// Type words match exactly and case-sensitively, so "GSM" never takes "GSMClient"; each word
// appears once, so the scan's first hit is the only one.
constexpr std::array<std::pair<std::string_view, Declaration>, 20> kDeclarations = {{
    {"IPAddress", declare_ip_address},
    {"EthernetUDP", declare_ethernet_udp},
    {"EthernetServer", declare_ethernet_server},
    {"EthernetClient", declare_ethernet_client},
    {"WiFiServer", declare_wifi_server},
    {"WiFiClient", declare_wifi_client},
    {"GSM", declare_gsm<GsmPart::Access>},
    {"GSMVoiceCall", declare_gsm<GsmPart::VoiceCall>},
    {"GSM_SMS", declare_gsm<GsmPart::Sms>},
    {"GPRS", declare_gsm<GsmPart::Gprs>},
    {"GSMClient", declare_gsm<GsmPart::Client>},
    {"GSMServer", declare_gsm<GsmPart::Server>},
    {"GSMModem", declare_gsm<GsmPart::Modem>},
    {"GSMScanner", declare_gsm<GsmPart::Scanner>},
    {"GSMPIN", declare_gsm<GsmPart::Pin>},
    {"GSMBand", declare_gsm<GsmPart::Band>},
    {"Sd2Card", declare_card<CardPart::Card>},
    {"SdVolume", declare_card<CardPart::Volume>},
    {"SdFile", declare_card<CardPart::Root>},
    {"File", declare_file},
}};

}  // namespace

bool declare_network_or_card_object(Simulator& sim, std::string_view word, std::string_view rest)
{
    // This is a linear scan of the 20 entries. The declaring function gets `rest` unchanged, and a
    // word with no entry declares nothing and returns false.
    for (const auto& [type, declare] : kDeclarations) {
        if (type != word) continue;
        declare(sim, rest);
        return true;
    }
    return false;
}

}  // namespace pinwright
