// Opening a paged title list on a 1001-title set and the sectioned text
// viewer on the longest article, from the call that opens the screen to its
// composed frame, against reading the same bytes into memory in the same
// run. The ratio is reported as the counter `x_raw_read`. Then every screen
// built in (BM_Open/<class>), against painting and composing the same
// screen again while it is open: the counter `x_repaint`.
//
// Content: the generated demonstration folder when the build has one (with
// its fonts and artwork), else a synthetic folder of the same sizes.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <string>

#include "readers/index_file.h"
#include "testing/bench/screen_bench.h"
#include "testing/content_folder.h"
#include "readers/text_source.h"
#include "shell/screens.h"
#include "shell/un1.h"
#include "toolkit/application.h"
#include "toolkit/files.h"
#include "toolkit/form.h"

namespace {

namespace fs = std::filesystem;

struct Content {
  testkit::ContentFolder synthetic{"readers-bench"};
  std::string dir;
  std::string res;

  Content() {
    const fs::path demo = TULMA_DEMO_DIR;
    if (fs::exists(demo / "data" / "1veram12") && fs::exists(demo / "data" / "veram19")) {
      dir = demo.string();
      res = fs::exists(fs::path(TULMA_RES_DIR) / "art") ? TULMA_RES_DIR : READERS_TEST_RES;
      return;
    }
    // 1001 titles of 24 bytes; 1001 topics of 1.5 KB, one of 12 KB.
    std::string idx, titles, topics, sections, text;
    using testkit::field;
    for (int i = 0; i < 1001; ++i) {
      std::string t = "title " + std::to_string(i) + std::string(18, 'a');
      idx += field(i + 1) + field(int(titles.size())) + field(int(t.size()));
      titles += t;
      const int lines = i == 500 ? 240 : 30;
      std::string body;
      for (int l = 0; l < lines; ++l) body += "line of the article text " + std::to_string(l) + "\r\n";
      topics += field(int(text.size())) + field(int(body.size()));
      sections += field(1) + field(int(body.size()) - 1) + field(0) + field(0) + field(0) + field(0) + field(0) + field(0);
      text += body;
    }
    synthetic.write("data\\1veram12", idx);
    synthetic.write("data\\veram11", titles);
    synthetic.write("data\\1veram17", topics);
    synthetic.write("data\\1veram18", sections);
    synthetic.write("data\\veram19", text);
    dir = synthetic.dir();
    res = READERS_TEST_RES;
  }
};

Content& content() {
  static Content c;
  return c;
}

tk::TestDriver& driver() {
  static tk::TestDriver& d = benchkit::driver(content().dir, content().res);
  return d;
}

// The topic record of the longest text of the viewer's topic index.
int longestTopic() {
  readers::IndexFile topics("data\\1veram17", 16);
  int best = 0;
  for (int r = 0; r < topics.count(); ++r)
    if (topics.field(r, 2) > topics.field(best, 2)) best = r;
  return best;
}

// Each iteration opens and paints the screen (the timed part), then reads
// the same bytes into memory with rawRead.
void measure(benchmark::State& state, const std::string& cls, const std::function<void()>& rawRead) {
  benchkit::measureAgainstRawRead(state, driver(), [&] { return benchkit::openAndPaint(driver(), cls); }, rawRead);
}

void BM_OpenTfrm12On1001Titles(benchmark::State& state) {
  driver();
  un1::TopicSet = 1;
  measure(state, "Tfrm12", [] {
    std::string a, b;
    tk::readWholeFile("data\\1veram12", a);
    tk::readWholeFile("data\\veram11", b);
    benchmark::DoNotOptimize(a.data());
    benchmark::DoNotOptimize(b.data());
  });
}
BENCHMARK(BM_OpenTfrm12On1001Titles)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_OpenTfrm13OnTheLongestArticle(benchmark::State& state) {
  driver();
  int record = 0;
  driver().run([&] { record = longestTopic(); });
  un1::SelectedRecord = record;
  un1::SelectedTitle = "the longest article";
  measure(state, "Tfrm13", [record] {
    // The same bytes: both indexes whole and the article's range.
    std::string a, b;
    tk::readWholeFile("data\\1veram17", a);
    tk::readWholeFile("data\\1veram18", b);
    const int64_t offset = std::stoll(a.substr(size_t(record) * 16, 8));
    const int64_t length = std::stoll(a.substr(size_t(record) * 16 + 8, 8));
    tk::RawFile text("data\\veram19");
    std::string body = text.read(offset, length);
    benchmark::DoNotOptimize(body.data());
  });
}
BENCHMARK(BM_OpenTfrm13OnTheLongestArticle)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Opens the screen and composes its frame (timed), then paints and
// composes it again whole while it is open (the floor of any opening).
void BM_Open(benchmark::State& state, const std::string& cls) {
  driver();
  un1::TopicSet = 1;
  un1::SelectedRecord = 0;
  double open = 0, repaint = 0;
  for (auto _ : state) {
    double r = 0;
    const double t = benchkit::timeToFrame(
        driver(), [&] { shell::openScreen(cls); },
        [&] {
          for (tk::Form* f : tk::app().forms()) {
            if (f->className() != cls) continue;
            r = benchkit::framed([f] { f->repaint(); });
            f->release();
          }
        });
    if (!benchkit::noBoxes(state, driver())) break;
    state.SetIterationTime(t);
    open += t;
    repaint += r;
  }
  state.counters["repaint_us"] = benchmark::Counter(repaint * 1e6 / double(state.iterations()));
  if (repaint > 0) state.counters["x_repaint"] = benchmark::Counter(open / repaint);
}

}  // namespace

// The screens register themselves during static initialisation, in no
// particular order: their benchmarks are registered here, after it.
int main(int argc, char** argv) {
  for (const std::string& cls : shell::screenClasses())
    benchmark::RegisterBenchmark(("BM_Open/" + cls).c_str(), BM_Open, cls)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
