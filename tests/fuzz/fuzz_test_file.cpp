// A unit test file read against a small sketch, then its rows run.

#include "engine/headless_host.h"
#include "engine/unit_tests.h"
#include "fuzz_input_file.h"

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
    const std::string path = fuzz::input_beside_sketch(sim, kSketch, data, size, "Tested", "tests.txt");
    if (path.empty()) return 0;
    TestGrid grid;
    if (!load_test_file(sim, path, grid) || !host.errors.empty()) return 0;
    TestRunState state;
    run_tests(sim, grid, state);
    return 0;
}
