// Value change dumps of a run and of a trace, read back by a small parser as a
// waveform viewer would read them.

#include "instruments/vcd_writer.h"

#include "engine/headless_host.h"
#include "engine/headless_run.h"
#include "engine/simulator.h"
#include "source/sketch_loading.h"
#include "support/test_files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <sstream>

namespace pinwright {
namespace {

using ::testing::ElementsAre;

// Signal name -> its (time, value) changes, in the order of the file.
struct Dump {
    // The word after $timescale, such as "1us".
    std::string timescale;
    std::map<std::string, std::vector<std::pair<std::int64_t, std::string>>> signals;
    // Turns false if any timestamp is not greater than the one before it, so equal times also
    // count.
    bool times_ascend = true;
};

// Reads the header's $var lines into an id-to-name map, then each "#t" sets the time, a "b..."
// vector value is followed by its id, and any other word is a one-character value joined to its
// id. Any other $ word after the header is skipped. An unknown id makes at() throw, which fails
// the test.
Dump parse_vcd(const std::string& text)
{
    Dump dump;
    std::map<std::string, std::string> names;  // id -> name
    std::istringstream in(text);
    std::string word;
    std::int64_t time = -1;
    bool definitions = true;
    while (in >> word) {
        if (definitions) {
            if (word == "$timescale") in >> dump.timescale;
            if (word == "$var") {
                std::string type, width, id, name;
                in >> type >> width >> id >> name;
                names[id] = name;
                // Creates the signal's entry even if it never changes, so count() sees every
                // declared signal.
                dump.signals[name];
            }
            if (word == "$enddefinitions") definitions = false;
            continue;
        }
        if (word[0] == '$') continue;
        if (word[0] == '#') {
            const std::int64_t next = std::stoll(word.substr(1));
            if (next <= time) dump.times_ascend = false;
            time = next;
        } else if (word[0] == 'b') {
            std::string id;
            in >> id;
            dump.signals.at(names.at(id)).emplace_back(time, word.substr(1));
        } else {
            dump.signals.at(names.at(word.substr(1))).emplace_back(time, word.substr(0, 1));
        }
    }
    return dump;
}

struct RecordedRun {
    HeadlessHost host;
    Simulator sim{host};
    std::ostringstream out;

    Dump run(const std::string& sketch, std::int64_t micros)
    {
        // The load must succeed; each run appends to the same stream, so one RecordedRun serves
        // one run only.
        EXPECT_EQ(load_sketch_file(sim, sketch), LoadResult::Loaded);
        VcdRecorder recorder(sim, out);
        RunBudget budget;
        budget.steps = 100000;
        budget.micros = micros;
        // Records the pins after every step of the run, which stops at 100000 steps or at the
        // given time.
        budget.after_step = [&] { recorder.after_step(); };
        run_headless(sim, budget);
        // finish() is called after the run, before the dump is parsed.
        recorder.finish();
        EXPECT_TRUE(host.errors.empty());
        return parse_vcd(out.str());
    }
};

TEST(VcdRecorder, BlinkShowsATwoSecondPeriodOnPinThirteen)
{
    RecordedRun recorded;
    // Seven simulated seconds give at least three rising edges of a two-second blink.
    const Dump dump = recorded.run(PINWRIGHT_EXAMPLES "/Blink/Blink.ino", 7'000'000);
    EXPECT_EQ(dump.timescale, "1us");
    EXPECT_TRUE(dump.times_ascend);
    EXPECT_EQ(dump.signals.count("D19"), 1u);  // the Uno's pins 0..19
    EXPECT_EQ(dump.signals.count("D20"), 0u);
    std::vector<std::int64_t> rises;
    for (const auto& [time, value] : dump.signals.at("D13"))
        if (value == "1") rises.push_back(time);
    ASSERT_GE(rises.size(), 3u);
    // Consecutive rises must be two seconds apart, within 100 microseconds.
    for (std::size_t k = 1; k < rises.size(); ++k) EXPECT_NEAR(rises[k] - rises[k - 1], 2'000'000, 100);
    EXPECT_EQ(dump.signals.at("D12").size(), 1u);  // its first value only
}

TEST(VcdRecorder, SerialBytesFollowEachOtherAtTheBaudRate)
{
    testing::TempFolder folder;
    const std::string sketch = folder.write("Hello/Hello.ino",
                                            "void setup() {\n  Serial.begin(9600);\n  Serial.println(\"hello\");\n}\n"
                                            "void loop() {}\n");
    RecordedRun recorded;
    const Dump dump = recorded.run(sketch, 20'000);
    EXPECT_TRUE(dump.times_ascend);
    std::string bytes;
    std::vector<std::int64_t> starts;
    for (const auto& [time, value] : dump.signals.at("serial_tx"))
        if (value != "z") {
            bytes += static_cast<char>(std::stoi(value, nullptr, 2));
            starts.push_back(time);
        }
    // println adds CR LF, so seven bytes are sent.
    EXPECT_EQ(bytes, "hello\r\n");
    ASSERT_EQ(starts.size(), 7u);
    EXPECT_EQ(starts[2] - starts[1], 1041);  // 10 bits at 9600 baud
    EXPECT_EQ(starts[3] - starts[2], 1041);  // the two l's are two bytes
}

TEST(TraceVcd, TraceRecordsBecomePinChanges)
{
    std::istringstream trace("0us,1, 00000,a\n500us,2, 00020,b\n1000us,3, 00000,c\n0us,1, 00020,d\n");
    std::ostringstream out;
    // Pin count 20; the last record's time falls from 1000 to 0, so it is placed at 1000.
    write_trace_vcd(out, read_trace(trace), 20);
    const Dump dump = parse_vcd(out.str());
    // D13 is low at 0, high at 500 and low at 1000; the reset record then sets it high at the same
    // time, 1000.
    EXPECT_THAT(dump.signals.at("D13"), ElementsAre(std::pair<std::int64_t, std::string>{0, "0"},
                                                    std::pair<std::int64_t, std::string>{500, "1"},
                                                    std::pair<std::int64_t, std::string>{1000, "0"},
                                                    std::pair<std::int64_t, std::string>{1000, "1"}));
}

}  // namespace
}  // namespace pinwright
