#pragma once
// The network libraries without a network: Ethernet, its UDP, server and
// client, WiFi and the GSM family answer with fixed values, print into output
// panes and read what waits in the panes' input boxes.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace pinwright {

class Simulator;

// The panes the network objects print to.
enum class NetworkPane { Ethernet, Udp, EthernetClient, GsmClient, GsmServer, WifiServer, WifiClient, Count };

// The GSM family in the order of its slots (member numbers 1..10).
enum class GsmPart { Access = 1, VoiceCall, Sms, Gprs, Client, Server, Modem, Scanner, Pin, Band };

struct NetworkState {
    NetworkState() { pane.fill(-1); }
    std::array<int, static_cast<std::size_t>(NetworkPane::Count)> pane;
    std::string EthernetAddressText;  // "192:168:1:2", set by Ethernet.begin
    int udp_port = -1;
    std::string gsm_band;
};

// Every reset: no pane is held, no address or port set.
void reset_network(Simulator& sim);

// Slot handlers. The GSM handler's member is its GsmPart.
std::int64_t ethernet_object(Simulator& sim, std::string_view rest, int member);
std::int64_t udp_object(Simulator& sim, std::string_view rest, int member);
std::int64_t ethernet_server_object(Simulator& sim, std::string_view rest, int member);
std::int64_t ethernet_client_object(Simulator& sim, std::string_view rest, int member);
std::int64_t wifi_object(Simulator& sim, std::string_view rest, int member);
std::int64_t wifi_server_object(Simulator& sim, std::string_view rest, int member);
std::int64_t wifi_client_object(Simulator& sim, std::string_view rest, int member);
std::int64_t gsm_object(Simulator& sim, std::string_view rest, int member);

// Declarations, given the text after the type word.
void declare_ip_address(Simulator& sim, std::string_view text);
void declare_ethernet_udp(Simulator& sim, std::string_view text);
void declare_ethernet_server(Simulator& sim, std::string_view text);
void declare_ethernet_client(Simulator& sim, std::string_view text);
void declare_wifi_server(Simulator& sim, std::string_view text);
void declare_wifi_client(Simulator& sim, std::string_view text);
void declare_gsm_object(Simulator& sim, GsmPart part, std::string_view text);

// The four numbers of an address text "a.b.c.d" (or with ":"); false when
// the text is none.
bool parse_address(std::string_view text, std::array<int, 4>& bytes);

}  // namespace pinwright
