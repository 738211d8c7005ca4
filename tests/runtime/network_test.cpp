// The network libraries inside running sketches: fixed answers, the panes
// their traffic goes to, input read from the panes' boxes, and the panes
// handed out as objects open and close in any order.

#include "library_sketch_fixture.h"

#include "runtime/network_objects.h"

#include <set>

namespace pinwright {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Adds held(), which reads the pane index an object stores in sim.network.pane; the tests treat a
// negative index as no pane held.
struct NetworkTest : LibrarySketchFixture {
    // The pane an object holds.
    int held(NetworkPane which) const { return sim.network.pane[static_cast<std::size_t>(which)]; }
};

TEST_F(NetworkTest, EthernetBeginCaptionsItsPaneWithTheAddressAndTheMac)
{
    run_setup({"byte mac[] = {0xDE, 0xAD, 0xBE, 0xEF, 0xFE, 0xED};", "byte ip[] = {10, 0, 0, 7};"},
              {"  Ethernet.begin(mac);", "  Serial.println(Ethernet.localIP());", "  Serial.println(Ethernet.localIP()[0]);",
               "  IPAddress copy = Ethernet.localIP();", "  Ethernet.begin(mac, ip);",
               "  Serial.println(Ethernet.localIP());"});
    EXPECT_THAT(errors(), IsEmpty());
    ASSERT_GE(held(NetworkPane::Ethernet), 0);
    EXPECT_EQ(pane(held(NetworkPane::Ethernet)).caption, "Ethernet 10:0:0:7 de:ad:be:ef:fe:ed");
    // serial_lines ends with an empty entry after the final line end.
    EXPECT_THAT(serial_lines(), ElementsAre("192.168.1.2", "192", "10.0.0.7", ""));
    EXPECT_EQ(find_var(sim, "copy[0]"), 192);
    EXPECT_EQ(find_var(sim, "copy[3]"), 2);
}

TEST_F(NetworkTest, EthernetWithoutItsHeaderIsRefused)
{
    sim.lines.tabs[1].lines = {"byte mac[6];", "void setup() {", "  Ethernet.begin(mac);", "}", "void loop() {", "}"};
    reset_all(sim);
    // Steps until the first error or twenty steps, so the run stops as soon as the refusal is
    // reported.
    for (int n = 0; n < 20 && host.errors.empty(); ++n) step_once(sim);
    EXPECT_THAT(errors(), ElementsAre("Sketch Error - <Ethernet.h> library must be included first!"));
}

TEST_F(NetworkTest, IpAddressDeclarationsGiveFourBytes)
{
    // A quoted string fills the bytes with its characters, leaving b[2] a space; a bare
    // declaration gives zeros.
    run_setup({"IPAddress a(192, 168, 0, 177);", "IPAddress b = \"AB\";", "IPAddress c;"}, {});
    EXPECT_THAT(errors(), IsEmpty());
    const std::vector<std::pair<const char*, std::int64_t>> expected = {
        {"a[0]", 192}, {"a[3]", 177}, {"b[0]", 'A'}, {"b[1]", 'B'}, {"b[2]", 32}, {"c[3]", 0},
    };
    for (const auto& [name, value] : expected) EXPECT_EQ(find_var(sim, name), value) << name;
}

TEST_F(NetworkTest, UdpCountsAndReadsWhatWaitsInItsPane)
{
    run_setup({"EthernetUDP Udp;", "byte mac[6];", "char buf[8];"},
              {"  Ethernet.begin(mac);", "  Udp.begin(8888);", "  int none = Udp.parsePacket();", "  int empty = Udp.read();"});
    EXPECT_THAT(errors(), IsEmpty());
    // With nothing waiting, parsePacket() gives 0 and read() gives -1.
    EXPECT_EQ(find_var(sim, "none"), 0);
    EXPECT_EQ(find_var(sim, "empty"), -1);
    const int udp = held(NetworkPane::Udp);
    ASSERT_GE(udp, 0);
    // Udp.begin captions its pane with the object's name and port.
    EXPECT_EQ(pane(udp).caption, "Udp 8888");

    // Text in the pane's box is the waiting packet: parsePacket counts its 4 bytes, read(buf, 3)
    // takes 'a' to 'c', read(buf, 5) gets only the 1 byte left, and parsePacket then sees 0.
    pane(udp).input = "abcd";
    EXPECT_EQ(execute_pooled(sim, "Udp.parsePacket()"), 4);
    EXPECT_EQ(execute_pooled(sim, "Udp.read(buf, 3)"), 3);
    EXPECT_EQ(find_var(sim, "buf[0]"), 'a');
    EXPECT_EQ(find_var(sim, "buf[2]"), 'c');
    EXPECT_EQ(execute_pooled(sim, "Udp.read(buf, 5)"), 1);
    EXPECT_EQ(find_var(sim, "buf[0]"), 'd');
    EXPECT_EQ(execute_pooled(sim, "Udp.parsePacket()"), 0);
    EXPECT_THAT(errors(), IsEmpty());
}

TEST_F(NetworkTest, AClientReadsItsInputToMinusOneAndIsConnectedWhileInputWaits)
{
    run_setup({"EthernetClient client;", "byte mac[6];"},
              {"  Ethernet.begin(mac);", "  client.connect(\"host\", 80);", "  client.println(\"GET /\");",
               "  int n = 0;", "  while (client.available()) {", "    client.read();", "    n++;", "  }",
               "  int after = client.read();", "  int still = client.connected();"},
              600);
    EXPECT_THAT(errors(), IsEmpty());
    // The sample text: "Ethernet Client data" and a newline.
    EXPECT_EQ(find_var(sim, "n"), 21);
    EXPECT_EQ(find_var(sim, "after"), -1);
    // Once the sample text has all been read, connected() is 0, so the client counts as connected
    // only while input waits.
    EXPECT_EQ(find_var(sim, "still"), 0);
    const int shown = held(NetworkPane::EthernetClient);
    ASSERT_GE(shown, 0);
    EXPECT_EQ(pane(shown).caption, "client");
    // println puts the request line in the client's pane, followed by an empty line.
    EXPECT_THAT(pane(shown).lines, ElementsAre("GET /", ""));
}

TEST_F(NetworkTest, WifiAndGsmAnswerWithTheirFixedValuesAndDefineTheirConstants)
{
    run_setup({"#include <WiFi.h>", "#include <GSM.h>", "GSM gsmAccess;", "GSMScanner scanner;", "byte mac[6];"},
              {"  int status = WiFi.begin(\"net\", \"pass\");", "  int connected = status == WL_CONNECTED;",
               "  int rssi = WiFi.RSSI();", "  String ssid = WiFi.SSID();", "  WiFi.macAddress(mac);",
               "  int enc = WiFi.encryptionType();", "  int none = ENC_TYPE_NONE;", "  int gsm = gsmAccess.begin();",
               "  int ready = GSM_READY;", "  int strength = scanner.getSignalStrength();"});
    EXPECT_THAT(errors(), IsEmpty());
    // begin returned WL_CONNECTED, and the other answers are the libraries' fixed values, with GSM
    // begin matching GSM_READY.
    const std::vector<std::pair<const char*, std::int64_t>> expected = {
        {"connected", 1}, {"rssi", 123}, {"mac[0]", 33}, {"mac[5]", 136}, {"enc", 1},
        {"none", 3},      {"gsm", 3},    {"ready", 3},   {"strength", 31},
    };
    for (const auto& [name, value] : expected) EXPECT_EQ(find_var(sim, name), value) << name;
    // Looking up a String variable leaves its text in TextResult rather than in the returned
    // number.
    find_var(sim, "ssid");
    EXPECT_EQ(sim.registers.TextResult, "yourNetwork");
}

TEST_F(NetworkTest, UnknownMethodsAreReportedWithTheirLibrarysMessage)
{
    const struct {
        const char* global;
        const char* call;
        const char* message;
    } cases[] = {
        {"EthernetUDP Udp;", "  Udp.frobnicate();", "UDP: unknown command - please log"},
        {"EthernetServer server(80);", "  server.frobnicate();", "Undefined Ethernet Server command => .frobnicate"},
        {"GPRS gprs;", "  gprs.frobnicate();", "Unknown GPRS function: .frobnicate"},
        {"GSMModem modem;", "  modem.frobnicate();", "Unknown GSM function: .frobnicate"},
        {"byte b;", "  WiFi.frobnicate();", "Unknown WiFi function: .frobnicate"},
        {"File f;", "  f.frobnicate();", "Unknown File command"},
        {"byte b;", "  SD.frobnicate();", "Unknown SD command"},
    };
    for (const auto& c : cases) {
        // Errors are cleared for each case, so each call is matched against its own message alone;
        // wording and prefix differ between libraries.
        host.errors.clear();
        run_setup({c.global}, {c.call});
        EXPECT_THAT(errors(), ElementsAre(c.message)) << c.call;
    }
}

// Objects open and close their panes in many orders; no two ever share one.
TEST_F(NetworkTest, PanesAreHandedOutOnlyWhenFree)
{
    // Serial, the client and a file close between openings, so freed panes are handed out again
    // while other objects still hold theirs.
    run_setup({"EthernetClient client;", "EthernetUDP Udp;", "byte mac[6];"},
              {"  Serial.end();", "  Ethernet.begin(mac);", "  Serial.begin(9600);", "  File a = SD.open(\"a.txt\", FILE_WRITE);",
               "  client.stop();", "  Udp.begin(1);", "  a.close();", "  File b = SD.open(\"b.txt\", FILE_WRITE);",
               "  client.connect(\"h\", 80);"},
              600);
    EXPECT_THAT(errors(), IsEmpty());
    const std::vector<int> holders = {sim.serial.PortPaneOfSerial[0], held(NetworkPane::Ethernet), held(NetworkPane::Udp),
                                      held(NetworkPane::EthernetClient), sim.sd.file[1].pane};
    // The set of the five pane indices has five members only if no two objects hold the same pane.
    const std::set<int> distinct(holders.begin(), holders.end());
    EXPECT_EQ(distinct.size(), holders.size());
    for (const int index : holders) {
        // Each held index must name a valid pane that is marked in use.
        ASSERT_TRUE(PortPanes::valid(index));
        EXPECT_TRUE(pane(index).PaneUsed);
    }
}

}  // namespace
}  // namespace pinwright
