// Opening the question browser and the book reader with the full page index
// (over 36,000 records), turning a page of the book reader and opening a
// question page, each from the call to its composed frame, against reading
// the files it loads into memory in the same run (counter `x_raw_read`).
//
// Content: the generated demonstration folder, with its fonts and artwork.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <string>

#include "browsers/books/uni410.h"
#include "browsers/questions/uni42.h"
#include "browsers/questions/uni43.h"
#include "shell/screens.h"
#include "shell/un1.h"
#include "testing/bench/screen_bench.h"
#include "toolkit/application.h"
#include "toolkit/files.h"
#include "toolkit/form.h"

namespace {

namespace fs = std::filesystem;
using benchkit::rawRead;

tk::TestDriver& driver() {
  static tk::TestDriver& d = benchkit::driver(TULMA_DEMO_DIR, fs::exists(fs::path(TULMA_RES_DIR) / "art") ? TULMA_RES_DIR : BROWSERS_TEST_RES,
                           [] {
                             for (int i = 1; i <= 120; ++i) un1::Titles[size_t(i)] = "T" + std::to_string(i);
                           });
  return d;
}

bool ready(benchmark::State& state) {
  if (!fs::exists(fs::path(TULMA_DEMO_DIR) / "data" / "1veram44")) {
    state.SkipWithError("no generated content");
    return false;
  }
  driver();
  return true;
}

// Each iteration runs open to its composed frame (timed), then raw.
void measure(benchmark::State& state, const std::function<void()>& open, const std::function<void()>& raw) {
  benchkit::measureAgainstRawRead(state, driver(), [&] { return benchkit::timeToFrame(driver(), open); }, raw);
}

void releaseAll() {
  driver().run([] {
    for (tk::Form* f : tk::app().forms())
      if (f->className() != "TForm6") f->release();
  });
}

void BM_OpenTfrm43(benchmark::State& state) {
  if (!ready(state)) return;
  un1::TopicSet = 3;
  measure(
      state,
      [] {
        shell::openScreen("Tfrm43");
        frm43->release();
      },
      [] { rawRead({"data\\1veram47", "data\\1veram44", "data\\1veram421", "data\\1veram423", "data\\1veram424"}); });
}
BENCHMARK(BM_OpenTfrm43)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_OpenTfrm410(benchmark::State& state) {
  if (!ready(state)) return;
  un1::SelectedRecord = 0;
  measure(
      state,
      [] {
        shell::openScreen("Tfrm410");
        frm410->release();
      },
      [] { rawRead({"data\\1veram44", "data\\1veram454"}); });
}
BENCHMARK(BM_OpenTfrm410)->UseManualTime()->Unit(benchmark::kMicrosecond);

// One page turned on the book reader: the page read, broken into lines and
// drawn. Against reading one page's bytes.
void BM_PageTurnTfrm410(benchmark::State& state) {
  if (!ready(state)) return;
  un1::SelectedRecord = 0;
  driver().run([] {
    shell::openScreen("Tfrm410");
    frm410->paneFill(100, 1999);
  });
  measure(
      state,
      [] {
        if (frm410->currentSlot() >= frm410->pageCount()) frm410->paneFill(100, 1999);
        frm410->Label8Click(nullptr);
      },
      [] {
        tk::RawFile f("data\\veram45");
        std::string page = f.read(100000, 400);
        benchmark::DoNotOptimize(page.data());
      });
  releaseAll();
}
BENCHMARK(BM_PageTurnTfrm410)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A question page opened over the browser on its first question: the
// question and its three answers read, parsed, shown.
void BM_OpenTfrm42(benchmark::State& state) {
  if (!ready(state)) return;
  un1::TopicSet = 3;
  driver().run([] {
    shell::openScreen("Tfrm43");
    frm43->fillQuestions(1);
  });
  driver().run([] { frm43->questions().list->setItemIndex(0); });
  measure(
      state,
      [] {
        shell::openScreen("Tfrm42");
        frm42->release();
      },
      [] {
        tk::RawFile f("data\\veram46");
        std::string text = f.read(0, 600);
        benchmark::DoNotOptimize(text.data());
      });
  releaseAll();
}
BENCHMARK(BM_OpenTfrm42)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
