// Text measuring and drawing as the text windows use them: nine lines of 60
// glyph codes in the display font, measured whole, measured word by word as
// the memo's line breaker does, and drawn; and an Arabic memo line in an
// ordinary face, which goes through shaping and ordering.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "toolkit/bitmap.h"
#include "toolkit/strings.h"
#include "toolkit/text.h"

namespace fs = std::filesystem;

namespace {

// Builds the display font once from Amiri (a symbol-encoded copy, one glyph
// per byte) and registers it as rulo01.
struct DisplayFont {
  DisplayFont() {
    fs::path dir = fs::temp_directory_path() / ("tk_text_bench_" + std::to_string(getpid()));
    fs::create_directories(dir);
    file = (dir / "rulo01b.ttf").string();
    fs::path script = fs::path(__FILE__).parent_path().parent_path() / "tests" / "fixtures" / "make_display_font.py";
    std::string cmd = "/usr/bin/python3 " + script.string() +
                      " /usr/share/fonts/opentype/fonts-hosny-amiri/Amiri-Bold.ttf " + file + " rulo01";
    ok = std::system(cmd.c_str()) == 0 && tk::TextEngine::instance().addFontFile(file);
    font.name = "rulo01";
    font.height = tk::Font::pointsToPixels(14);
    font.bold = true;
    font.charset = tk::Charset::Symbol;
    // Nine lines of 60 glyph codes, words of 2 to 7 glyphs.
    std::mt19937 rng(7);
    for (int l = 0; l < 9; ++l) {
      std::string line;
      while (line.size() < 60) {
        int word = 2 + int(rng() % 6);
        for (int i = 0; i < word && line.size() < 59; ++i) line += char(33 + rng() % 223);
        line += ' ';
      }
      lines.push_back(line.substr(0, 60));
    }
  }
  ~DisplayFont() {
    tk::TextEngine::instance().removeFontFile(file);
    fs::remove_all(fs::path(file).parent_path());
  }
  std::string file;
  bool ok = false;
  tk::Font font;
  std::vector<std::string> lines;
};

DisplayFont& display() {
  static DisplayFont d;
  return d;
}

void BM_MeasureTextWindow(benchmark::State& state) {
  DisplayFont& d = display();
  if (!d.ok) return state.SkipWithError("display font not built");
  auto& e = tk::TextEngine::instance();
  for (auto _ : state) {
    int total = 0;
    for (const std::string& line : d.lines) total += e.textWidth(d.font, line);
    benchmark::DoNotOptimize(total);
  }
  state.SetItemsProcessed(state.iterations() * 9);
}
BENCHMARK(BM_MeasureTextWindow);

// The line breaker's pattern: every prefix that ends at a blank is measured.
void BM_WrapTextWindow(benchmark::State& state) {
  DisplayFont& d = display();
  if (!d.ok) return state.SkipWithError("display font not built");
  auto& e = tk::TextEngine::instance();
  for (auto _ : state) {
    int total = 0;
    for (const std::string& line : d.lines)
      for (size_t i = 0; i < line.size(); ++i)
        if (line[i] == ' ') total += e.textWidth(d.font, std::string_view(line).substr(0, i));
    benchmark::DoNotOptimize(total);
  }
}
BENCHMARK(BM_WrapTextWindow);

void BM_DrawTextWindow(benchmark::State& state) {
  DisplayFont& d = display();
  if (!d.ok) return state.SkipWithError("display font not built");
  auto& e = tk::TextEngine::instance();
  tk::Bitmap bmp(640, 480, tk::colors::white);
  int lh = e.lineHeight(d.font);
  for (auto _ : state) {
    for (size_t l = 0; l < d.lines.size(); ++l)
      e.drawText(bmp, bmp.bounds(), 40, 40 + int(l) * lh, d.font, d.lines[l]);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * 9);
}
BENCHMARK(BM_DrawTextWindow);

const std::string& arabicLine() {
  static const std::string line = tk::utf8ToCp1256(
      "في هذا الكتاب نص طويل عن اللغة العربية وتاريخها الطويل منذ القديم 1998 وإلى اليوم");
  return line;
}

tk::Font memoFont() {
  tk::Font f;
  f.name = "System";
  f.height = 13;
  f.bold = true;
  f.charset = tk::Charset::Arabic;
  return f;
}

void BM_MeasureArabicLine(benchmark::State& state) {
  auto& e = tk::TextEngine::instance();
  tk::Font f = memoFont();
  const std::string& line = arabicLine();
  for (auto _ : state) benchmark::DoNotOptimize(e.textWidth(f, line));
  state.SetBytesProcessed(state.iterations() * int64_t(line.size()));
}
BENCHMARK(BM_MeasureArabicLine);

// The same line, each time a different one: the first measuring of a text,
// shaped and ordered, as a line breaker meets it.
void BM_MeasureArabicLineFirstTime(benchmark::State& state) {
  auto& e = tk::TextEngine::instance();
  tk::Font f = memoFont();
  const std::string& line = arabicLine();
  std::vector<std::string> variants;
  for (int i = 0; i < 5000; ++i) variants.push_back(line.substr(size_t(i) % 20) + tk::intToStr(i));
  size_t k = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(e.textWidth(f, variants[k]));
    k = (k + 1) % variants.size();
  }
}
BENCHMARK(BM_MeasureArabicLineFirstTime);

void BM_DrawArabicLine(benchmark::State& state) {
  auto& e = tk::TextEngine::instance();
  tk::Font f = memoFont();
  const std::string& line = arabicLine();
  tk::Bitmap bmp(640, 40, tk::colors::white);
  for (auto _ : state) {
    e.drawText(bmp, bmp.bounds(), 4, 4, f, line);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_DrawArabicLine);

}  // namespace
