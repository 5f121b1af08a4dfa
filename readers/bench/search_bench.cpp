// The search dialog's work on the largest list of the demonstration content
// (the 1001 names of Tfrm12's first set): a search from the first title to a
// hit on the last, and one key press of the typing engine, each against a
// plain byte search of the same titles in the same run.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "readers/index_file.h"
#include "readers/search/glyph_shaper.h"
#include "readers/search/search_client.h"
#include "readers/tests/screen_fixture.h"
#include "readers/text_source.h"
#include "toolkit/driver.h"

namespace {

struct Titles {
  tk::TestDriver driver{TULMA_DEMO_DIR};
  tk::Form* form = nullptr;
  tk::ListBox* list = nullptr;
  std::vector<std::string> plain;
  readers::GlyphShaper shaper;
  std::string last;

  Titles() {
    driver.run([this] {
      form = new tk::Form("bench");
      list = form->create<tk::ListBox>("titles");
      readers::IndexFile index("data\\1veram12", 24);
      readers::TextSource text("data\\veram11");
      for (int r = 0; r < index.count(); ++r) {
        plain.push_back(text.read(index.fields(r, 2, 3)));
        list->add(plain.back());
      }
      shaper.load();
    });
    last = plain.back();
  }
};

Titles& titles() {
  static Titles t;
  return t;
}

// The plain search: the first title from 0 that holds the query.
int plainSearch(const std::vector<std::string>& items, const std::string& q) {
  for (size_t i = 0; i < items.size(); ++i)
    if (std::search(items[i].begin(), items[i].end(), q.begin(), q.end()) != items[i].end()) return int(i);
  return -1;
}

void BM_SearchToTheLastTitle(benchmark::State& state) {
  Titles& t = titles();
  for (auto _ : state) benchmark::DoNotOptimize(readers::findTitle(*t.list, 0, t.last));
  state.counters["titles"] = double(t.plain.size());
}

void BM_PlainByteSearch(benchmark::State& state) {
  Titles& t = titles();
  for (auto _ : state) benchmark::DoNotOptimize(plainSearch(t.plain, t.last));
}

void BM_KeyPress(benchmark::State& state) {
  Titles& t = titles();
  readers::GlyphShaper::Buffer b;
  for (auto _ : state) {
    b.text = t.last;
    b.caret = 0;
    t.shaper.press(b, 'f');
    benchmark::DoNotOptimize(b.text);
  }
}

BENCHMARK(BM_SearchToTheLastTitle);
BENCHMARK(BM_PlainByteSearch);
BENCHMARK(BM_KeyPress);

}  // namespace
