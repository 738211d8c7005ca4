// Reading the trace file back for the analyzer.

#include "instruments/trace_reader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

namespace pinwright {
namespace {

using ::testing::ElementsAre;

// Uses kTraceRecordLimit unless a test gives a smaller limit.
TraceContents read(const std::string& text, std::size_t limit = kTraceRecordLimit)
{
    std::istringstream in(text);
    return read_trace(in, limit);
}

std::vector<std::int64_t> times(const TraceContents& trace)
{
    std::vector<std::int64_t> result;
    // Collects the record times in order, after any reset offsets were added.
    for (const TraceRecord& record : trace.records) result.push_back(record.time);
    return result;
}

TEST(TraceReader, PinGoingHighForHalfAMillisecondIsAPulse)
{
    // Pin 13 is digit 3, value 2.
    const TraceContents trace = read("\n0us,4, 00000,digitalWrite(13, HIGH);\n"
                                     "500us,5, 00020,delayMicroseconds(500);\n"
                                     "1000us,6, 00000,digitalWrite(13, LOW);\n");
    ASSERT_EQ(trace.records.size(), 3u);
    EXPECT_EQ(trace.records[1].line, 5);
    EXPECT_EQ(trace.records[1].text, "delayMicroseconds(500);");
    EXPECT_EQ(trace.largest_time, 1000);
    const std::vector<LevelChange> changes = pin_changes(trace, 13);
    // The first change is the pin's starting level, then one change per edge: low, high, low.
    ASSERT_EQ(changes.size(), 3u);
    EXPECT_TRUE(changes[1].high);
    EXPECT_EQ(changes[2].time - changes[1].time, 500);
    // Only the starting level is given for a pin that never changes.
    EXPECT_EQ(pin_changes(trace, 12).size(), 1u);  // stays low throughout
}

TEST(TraceReader, TimesContinueAcrossResets)
{
    // When time falls back, later times are added to the last time before the fall: the second
    // run's 0 and 500 become 1000 and 1500.
    EXPECT_THAT(times(read("0us,1, 0,a\n1000us,2, 0,b\n0us,1, 0,a\n500us,2, 0,b\n")),
                ElementsAre(0, 1000, 1000, 1500));
    // A later record of the second run keeps its offset, and times pass 32 bits.
    EXPECT_THAT(times(read("0us,1, 0,a\n3000000000us,2, 0,b\n10us,1, 0,a\n2000us,2, 0,b\n5000000000us,3, 0,c\n")),
                ElementsAre(0, 3000000000LL, 3000000010LL, 3000002000LL, 8000000000LL));
}

TEST(TraceReader, LevelsFieldSetsFourPinsPerDigit)
{
    const TraceContents trace = read("7us,1, 2001,x\n");
    PinLevels expected;
    expected.set(1);
    expected.set(12);
    // Field "2001" sets exactly pins 1 and 12.
    EXPECT_EQ(trace.records[0].levels, expected);
    EXPECT_EQ(trace.pin_count, 16);
}

TEST(TraceReader, RecordWithoutTimeTakesThePreviousTime)
{
    const TraceContents trace = read("40us,1, 0,x\nSketch Loaded, 0, 0,y\n");
    // "Sketch Loaded" has no time in microseconds, so the record takes 40 from the one before.
    EXPECT_THAT(times(trace), ElementsAre(40, 40));
}

TEST(TraceReader, StatementKeepsItsCommasAndAppendedRecords)
{
    const TraceContents trace = read("9us,3, 00002,Serial.print(a, HEX);00002,Serial.write bit1 0x$1\n");
    // Everything after the third comma is text, including commas and a record written after it.
    EXPECT_EQ(trace.records[0].text, "Serial.print(a, HEX);00002,Serial.write bit1 0x$1");
}

TEST(TraceReader, PastTheLimitRecordsAreLeftOutWithANotice)
{
    std::string text;
    for (int k = 0; k < 10; ++k) text += std::to_string(k * 10) + "us,1, 0,x\n";
    // Ten records with a limit of 4: the first four are kept and cut_short is set.
    const TraceContents trace = read(text, 4);
    EXPECT_EQ(trace.records.size(), 4u);
    EXPECT_TRUE(trace.cut_short);
    // The default limit is far above ten records, so nothing is cut.
    EXPECT_FALSE(read(text).cut_short);
    EXPECT_EQ(trace_limit_notice(4), "Trace longer than 4 records: the rest is not shown");
}

TEST(TraceReader, RecordAtFindsTheLastRecordNotAfterTheTime)
{
    const TraceContents trace = read("0us,1, 0,a\n100us,2, 0,b\n300us,3, 0,c\n");
    // Returns the index of the last record whose time is not after the given time; before the
    // first record, 0 is returned.
    EXPECT_EQ(record_at(trace, 0), 0u);
    EXPECT_EQ(record_at(trace, 99), 0u);
    EXPECT_EQ(record_at(trace, 100), 1u);
    EXPECT_EQ(record_at(trace, 5000), 2u);
    // An empty trace also gives 0.
    EXPECT_EQ(record_at(read(""), 10), 0u);
}

TEST(TraceReader, MissingFileReadsAsNoRecords)
{
    // A path that does not exist gives an empty trace rather than an error.
    EXPECT_TRUE(read_trace_file("/nonexistent/Trace.txt").records.empty());
}

}  // namespace
}  // namespace pinwright
