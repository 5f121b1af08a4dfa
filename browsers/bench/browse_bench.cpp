// The browsers on the demonstration content: a click on a topic of the
// largest tree (Tfrm7's set 1: 600 records, ten levels) to the composed
// frame, and each browser opened on its largest tree to the composed frame,
// each against reading the same files raw in the same run (the counter
// `x_raw_read`).

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "browsers/column_browser.h"
#include "browsers/text_pane/u7.h"
#include "shell/screens.h"
#include "shell/un1.h"
#include "toolkit/application.h"
#include "toolkit/driver.h"
#include "toolkit/files.h"
#include "toolkit/form.h"
#include "toolkit/text.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

bool haveContent() { return fs::exists(fs::path(TULMA_DEMO_DIR) / "data" / "1veram31"); }

tk::TestDriver& driver() {
  static tk::TestDriver* d = [] {
    tk::setResourceRoot(fs::exists(fs::path(TULMA_RES_DIR) / "art") ? TULMA_RES_DIR : BROWSERS_TEST_RES);
    auto* drv = new tk::TestDriver(TULMA_DEMO_DIR);
    drv->run([] {
      for (const char* f : {"rulo01.ttf", "rulo01b.ttf"}) tk::TextEngine::instance().addFontFile(tk::hostPath(f));
    });
    return drv;
  }();
  return *d;
}

// Reads the files whole, as bytes.
void rawRead(std::initializer_list<const char*> files) {
  for (const char* f : files) {
    std::string bytes;
    tk::readWholeFile(f, bytes);
    benchmark::DoNotOptimize(bytes.data());
  }
}

void report(benchmark::State& state, double timed, double raw) {
  state.counters["raw_read_us"] = benchmark::Counter(raw * 1e6 / double(state.iterations()));
  state.counters["x_raw_read"] = benchmark::Counter(timed / raw);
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
void measureOpen(benchmark::State& state, const std::string& cls, std::initializer_list<const char*> files) {
  double open = 0, raw = 0;
  for (auto _ : state) {
    double t = 0;
    driver().run([&] {
      const auto start = Clock::now();
      shell::openScreen(cls);
      tk::app().composeNow();
      t = seconds(Clock::now() - start);
      for (tk::Form* f : tk::app().forms())
        if (f->className() == cls) f->release();
    });
    if (!driver().boxes().empty()) {
      state.SkipWithError(driver().boxes().front().c_str());
      break;
    }
    state.SetIterationTime(t);
    open += t;
    driver().run([&] {
      const auto start = Clock::now();
      rawRead(files);
      raw += seconds(Clock::now() - start);
    });
  }
  report(state, open, raw);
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
  double click = 0, raw = 0;
  int r = 0;
  for (auto _ : state) {
    tk::Label* row = b->column(1).rows[size_t(r)];
    r = r == 0 ? 2 : 0;
    double t = 0;
    driver().run([&] {
      const auto start = Clock::now();
      row->onClick(row);
      tk::app().composeNow();
      t = seconds(Clock::now() - start);
    });
    state.SetIterationTime(t);
    click += t;
    driver().run([&] {
      const auto start = Clock::now();
      // The index whole, and the body of the record.
      std::string index;
      tk::readWholeFile("data\\1veram31", index);
      tk::RawFile bodies("data\\veram33");
      const int n = row->tag - 1;
      const std::string body = bodies.read(std::stoll(index.substr(size_t(n) * 48 + 24, 8)),
                                           std::stoll(index.substr(size_t(n) * 48 + 32, 8)));
      benchmark::DoNotOptimize(body.data());
      raw += seconds(Clock::now() - start);
    });
  }
  report(state, click, raw);
  driver().run([b] { b->release(); });
}
BENCHMARK(BM_ClickOnTheLargestTree)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
