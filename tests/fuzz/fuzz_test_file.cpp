// A unit test file read against a small sketch, then its rows run.

#include "engine/headless_host.h"
#include "engine/simulator.h"
#include "engine/unit_tests.h"
#include "fuzz_input.h"
#include "source/file_text.h"
#include "source/sketch_loading.h"

namespace {

// Rows name this sketch ("!Tested.ino"), its variables, functions and output.
constexpr char kSketch[] = R"(int count = 0;
float ratio = 0.5;
String name = "abc";
int twice(int x) { return 2 * x; }
void setup() {
  Serial.begin(9600);
  pinMode(13, OUTPUT);
  Serial.println("ready");
}
void loop() {
  count++;
  digitalWrite(13, count % 2);
  ratio = analogRead(A0) / 1023.0;
}
)";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 64 * 1024) return -1;
    using namespace pinwright;
    HeadlessHost host;
    Simulator sim(host);
    const auto lines = source_text_lines(fuzz::input_text(data, size));
    if (!lines || load_sketch_text(sim, "/nonexistent/Tested/Tested.ino", kSketch) != LoadResult::Loaded) return 0;
    TestGrid grid;
    read_test_lines(sim, "/nonexistent/Tested/tests.txt", *lines, grid);
    if (!host.errors.empty()) return 0;
    TestRunState state;
    run_tests(sim, grid, state);
    return 0;
}
