// The browsers on the demonstration content: a click on a topic of the
// largest tree (Tfrm7's set 1: 600 records, ten levels) to the composed
// frame, and each browser opened on its largest tree to the composed frame,
// each against reading the same files raw in the same run (the counter
// `x_raw_read`).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "browsers/column_browser.h"
#include "browsers/text_pane/u7.h"
#include "shell/screens.h"
#include "shell/un1.h"
#include "testing/bench/screen_bench.h"
#include "toolkit/application.h"
#include "toolkit/files.h"
#include "toolkit/form.h"

namespace {

namespace fs = std::filesystem;
using benchkit::rawRead;

bool haveContent() { return fs::exists(fs::path(TULMA_DEMO_DIR) / "data" / "1veram31"); }

tk::TestDriver& driver() {
  static tk::TestDriver& d = benchkit::driver(
      TULMA_DEMO_DIR, fs::exists(fs::path(TULMA_RES_DIR) / "art") ? TULMA_RES_DIR : BROWSERS_TEST_RES);
  return d;
}

bool ready(benchmark::State& state) {
  if (!haveContent()) {
    state.SkipWithError("no demonstration content");
    return false;
  }
  driver();
  return true;
}

// Opens the screen and composes the frame (timed), then releases it.
void measureOpen(benchmark::State& state, const std::string& cls, const std::vector<const char*>& files) {
  benchkit::measureAgainstRawRead(
      state, driver(), [&] { return benchkit::openAndPaint(driver(), cls); }, [&] { rawRead(files); });
}

void BM_OpenTfrm14(benchmark::State& state) {
  if (!ready(state)) return;
  measureOpen(state, "Tfrm14",
              {"data\\1veram117", "data\\veram116", "data\\1veram111", "data\\1veram110", "data\\1veram115",
               "data\\veram114"});
}
BENCHMARK(BM_OpenTfrm14)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_OpenTfrm64(benchmark::State& state) {
  if (!ready(state)) return;
  measureOpen(state, "Tfrm64",
              {"data\\1veram614", "data\\veram613", "data\\1veram616", "data\\1veram615", "data\\1veram621",
               "data\\veram617"});
}
BENCHMARK(BM_OpenTfrm64)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_OpenTfrm7OnItsLargestSet(benchmark::State& state) {
  if (!ready(state)) return;
  un1::TopicSet = 1;
  measureOpen(state, "Tfrm7", {"data\\1veram31", "data\\veram32", "data\\veram33"});
}
BENCHMARK(BM_OpenTfrm7OnItsLargestSet)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Clicks between two topics of column 1 that have children, each a full
// select (next column, breadcrumb, body) and a composed frame.
void BM_ClickOnTheLargestTree(benchmark::State& state) {
  if (!ready(state)) return;
  un1::TopicSet = 1;
  driver().run([] { shell::openScreen("Tfrm7"); });
  auto* b = dynamic_cast<Tfrm7*>(driver().form("frm7"));
  if (!b) {
    state.SkipWithError("Tfrm7 did not open");
    return;
  }
  int r = 0;
  tk::Label* row = nullptr;
  benchkit::measureAgainstRawRead(
      state, driver(),
      [&] {
        row = b->column(1).rows[size_t(r)];
        r = r == 0 ? 2 : 0;
        return benchkit::timeToFrame(driver(), [row] { row->onClick(row); });
      },
      [&] {
        // The index whole, and the body of the record.
        std::string index;
        tk::readWholeFile("data\\1veram31", index);
        tk::RawFile bodies("data\\veram33");
        const int n = row->tag - 1;
        const std::string body = bodies.read(std::stoll(index.substr(size_t(n) * 48 + 24, 8)),
                                             std::stoll(index.substr(size_t(n) * 48 + 32, 8)));
        benchmark::DoNotOptimize(body.data());
      });
  driver().run([b] { b->release(); });
}
BENCHMARK(BM_ClickOnTheLargestTree)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
