// The text engine: symbol fonts from the font table, the ordinary faces
// through the system's fonts, and the code page conversions.

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "testing/content_folder.h"
#include "toolkit/strings.h"
#include "toolkit/text.h"

namespace fs = std::filesystem;

// Counts the allocations of this thread while counting is on, for the test
// that steady measuring allocates nothing. Not under AddressSanitizer, whose
// own operators new and delete must stay paired.
namespace {
thread_local bool countAllocations = false;
std::atomic<long> allocations{0};
}  // namespace

#ifndef __SANITIZE_ADDRESS__
#define TK_COUNT_ALLOCATIONS 1
// The replacement pair is malloc and free by design.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(size_t n) {
  if (countAllocations) ++allocations;
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop
#endif

namespace {

using tk::Bitmap;
using tk::Charset;
using tk::Font;
using tk::TextEngine;

// The fixture fonts (tests/fixtures/make_symbol_font.py): at 20 pixels the
// regular member's advances are a 8, b 12, 0xC1 16, blank 6, & 10, d 4 and
// .notdef 18; the bold member's are 2 pixels wider each. Ascender 16 pixels,
// descender 4.
class FontFiles : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = std::make_unique<testkit::ContentFolder>("tk-fonts");
    dir_ = folder_->dir();
    std::string cmd = "/usr/bin/python3 " TK_TEST_FIXTURES "/make_symbol_font.py " + dir_.string();
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
  }
  static void TearDownTestSuite() { folder_.reset(); }
  void TearDown() override {
    auto& e = TextEngine::instance();
    while (e.removeFontFile(regular())) {
    }
    while (e.removeFontFile(bold())) {
    }
  }
  static std::string regular() { return (dir_ / "rulo01.ttf").string(); }
  static std::string bold() { return (dir_ / "rulo01b.ttf").string(); }
  static std::string fixturePath(const std::string& name) { return (dir_ / name).string(); }
  static Font symbolFont(int height = 20, bool isBold = false) {
    Font f;
    f.name = "rulo01";
    f.height = height;
    f.bold = isBold;
    f.charset = Charset::Symbol;
    f.color = tk::colors::black;
    return f;
  }
  static inline std::unique_ptr<testkit::ContentFolder> folder_;
  static inline fs::path dir_;
};

bool inked(const Bitmap& b, int x, int y) { return b.colorAt(x, y).r < 64; }
bool blank(const Bitmap& b, int x, int y) { return b.pixel(x, y) == tk::colors::white.pixel(); }

// The columns that hold any ink.
std::vector<int> inkColumns(const Bitmap& b) {
  std::vector<int> cols;
  for (int x = 0; x < b.width(); ++x)
    for (int y = 0; y < b.height(); ++y)
      if (!blank(b, x, y)) {
        cols.push_back(x);
        break;
      }
  return cols;
}

TEST_F(FontFiles, SymbolBytesAreGlyphsWithTheirAdvances) {
  auto& e = TextEngine::instance();
  ASSERT_TRUE(e.addFontFile(regular()));
  struct Case {
    const char* text;
    int width20;
  } cases[] = {
      {"a", 8},     {"b", 12},        {"ab", 20}, {"ba", 20},     {"\xC1", 16}, {" ", 6},
      {"&", 10},    {"d", 4},         {"z", 18},  {"a\r\nb", 20}, {"\r\n", 0},  {"", 0},
      {"&&a", 28},  {"\xC1 \xC1", 38},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(e.textWidth(symbolFont(20), c.text), c.width20) << c.text;
    // The em is the font height: twice the height, twice every advance.
    EXPECT_EQ(e.textWidth(symbolFont(40), c.text), 2 * c.width20) << c.text;
  }
  EXPECT_EQ(e.lineHeight(symbolFont(20)), 20);
  EXPECT_EQ(e.lineHeight(symbolFont(40)), 40);
}

TEST_F(FontFiles, SymbolBytesDrawInStoredOrder) {
  auto& e = TextEngine::instance();
  ASSERT_TRUE(e.addFontFile(regular()));
  // Drawn at (5, 3): the baseline is at row 19. The tall glyph (a) is inked
  // from 1 to 7 pixels right of its pen and 14 pixels up, the short one (b)
  // from 1 to 11 and 5 pixels up, & from 2 to 8 and 14 up.
  struct Probe {
    int x, y;
    bool ink;
  };
  struct Case {
    const char* text;
    std::vector<Probe> probes;
  } cases[] = {
      {"ab&", {{9, 9, true}, {18, 9, false}, {18, 17, true}, {30, 9, true}, {36, 17, false}}},
      {"ba", {{10, 9, false}, {10, 17, true}, {21, 9, true}, {26, 17, false}}},
      // Arabic reading never applies to glyph codes: "&" stays where it is stored.
      {"&b", {{10, 9, true}, {20, 9, false}, {20, 17, true}}},
      {"a\r\nb", {{9, 9, true}, {18, 17, true}}},
  };
  for (const Case& c : cases) {
    Bitmap b(60, 30, tk::colors::white);
    e.drawText(b, b.bounds(), 5, 3, symbolFont(20), c.text);
    for (const Probe& p : c.probes) EXPECT_EQ(inked(b, p.x, p.y), p.ink) << c.text << " at " << p.x << "," << p.y;
    // Nothing above the top of the line box or right of the measured width.
    for (int x = 0; x < 60; ++x) EXPECT_TRUE(blank(b, x, 2)) << c.text;
    for (int col : inkColumns(b)) EXPECT_LT(col, 5 + e.textWidth(symbolFont(20), c.text)) << c.text;
  }
}

TEST_F(FontFiles, TextIsDrawnInTheFontColourAndClipped) {
  auto& e = TextEngine::instance();
  ASSERT_TRUE(e.addFontFile(regular()));
  Font f = symbolFont(20);
  f.color = tk::colors::maroon;
  Bitmap b(40, 30, tk::colors::white);
  tk::Rect clip{0, 0, 9, 30};  // cuts the tall glyph drawn at 5 in the middle
  e.drawText(b, clip, 5, 3, f, "aa");
  EXPECT_EQ(b.colorAt(7, 9), tk::colors::maroon);
  for (int y = 0; y < 30; ++y)
    for (int x = 9; x < 40; ++x) ASSERT_TRUE(blank(b, x, y)) << x << "," << y;
  // Drawing partly or wholly outside the bitmap is clipped to it.
  e.drawText(b, b.bounds(), -6, -10, f, "ab");
  e.drawText(b, b.bounds(), 35, 25, f, "ab");
  e.drawText(b, {100, 100, 50, 50}, 0, 0, f, "ab");
  EXPECT_EQ(b.colorAt(0, 3), tk::colors::maroon);  // the a drawn at (-6, -10)
}

TEST_F(FontFiles, BoldUsesTheBoldMemberOrEmboldens) {
  auto& e = TextEngine::instance();
  ASSERT_TRUE(e.addFontFile(regular()));
  // Only the regular member: bold is synthesised, one pixel wider per glyph.
  EXPECT_EQ(e.textWidth(symbolFont(20, true), "ab"), 22);
  Bitmap plain(30, 30, tk::colors::white), synth(30, 30, tk::colors::white);
  e.drawText(plain, plain.bounds(), 0, 0, symbolFont(20), "a");
  e.drawText(synth, synth.bounds(), 0, 0, symbolFont(20, true), "a");
  EXPECT_GT(inkColumns(synth).size(), inkColumns(plain).size());

  // With the bold member registered, bold text takes its glyphs and the
  // regular text keeps the regular member.
  ASSERT_TRUE(e.addFontFile(bold()));
  EXPECT_EQ(e.textWidth(symbolFont(20, true), "ab"), 24);
  EXPECT_EQ(e.textWidth(symbolFont(20, true), "\xC1"), 18);
  EXPECT_EQ(e.textWidth(symbolFont(20, false), "ab"), 20);
  // Removing the bold member goes back to the synthesised bold.
  ASSERT_TRUE(e.removeFontFile(bold()));
  EXPECT_EQ(e.textWidth(symbolFont(20, true), "ab"), 22);
}

TEST_F(FontFiles, RemovedOrUnregisteredFacesFallBack) {
  auto& e = TextEngine::instance();
  ASSERT_TRUE(e.addFontFile(regular()));
  EXPECT_EQ(e.textWidth(symbolFont(20), "aaaa"), 32);
  ASSERT_TRUE(e.removeFontFile(regular()));
  EXPECT_FALSE(e.removeFontFile(regular()));
  // Now a system face stands in, reading the bytes as characters.
  int fallback = e.textWidth(symbolFont(20), "aaaa");
  EXPECT_GT(fallback, 0);
  EXPECT_NE(fallback, 32);

  // A face that is never registered falls back silently, and draws.
  Font other = symbolFont(20);
  other.name = "rulo02";
  EXPECT_GT(e.textWidth(other, "ab"), 0);
  EXPECT_GT(e.lineHeight(other), 0);
  Bitmap b(60, 40, tk::colors::white);
  e.drawText(b, b.bounds(), 0, 0, other, "ab");
  EXPECT_FALSE(inkColumns(b).empty());

  // Registering twice needs two removals, as the system's font table counts.
  ASSERT_TRUE(e.addFontFile(regular()));
  ASSERT_TRUE(e.addFontFile(regular()));
  ASSERT_TRUE(e.removeFontFile(regular()));
  EXPECT_EQ(e.textWidth(symbolFont(20), "aaaa"), 32);
  ASSERT_TRUE(e.removeFontFile(regular()));
  EXPECT_EQ(e.textWidth(symbolFont(20), "aaaa"), fallback);
}

TEST_F(FontFiles, FilesThatAreNoFontsAreRefused) {
  auto& e = TextEngine::instance();
  EXPECT_FALSE(e.addFontFile(fixturePath("missing.ttf")));
  std::ofstream(fixturePath("garbled.ttf"), std::ios::binary) << "\x00\x01\x00\x00garbage";
  EXPECT_FALSE(e.addFontFile(fixturePath("garbled.ttf")));
  std::ofstream(fixturePath("empty.ttf"), std::ios::binary).flush();
  EXPECT_FALSE(e.addFontFile(fixturePath("empty.ttf")));
  EXPECT_FALSE(e.removeFontFile(fixturePath("garbled.ttf")));
}

// ---- ordinary faces ----

Font ordinary(const char* name, int height, bool isBold, Charset cs) {
  Font f;
  f.name = name;
  f.height = height;
  f.bold = isBold;
  f.charset = cs;
  f.color = tk::colors::black;
  return f;
}

const Font kOrdinaryFonts[] = {
    ordinary("MS Sans Serif", 11, false, Charset::Default),
    ordinary("System", 13, true, Charset::Arabic),
    ordinary("Arial", 19, false, Charset::Arabic),
    ordinary("Traditional Arabic", 21, true, Charset::Arabic),
    ordinary("rulo02", 16, false, Charset::Default),
};

TEST(OrdinaryText, ArabicCharsetTextIsMeasuredAndDrawn) {
  auto& e = TextEngine::instance();
  std::string text = tk::utf8ToCp1256("مرحبا بكم في الموسوعة");
  for (const Font& f : kOrdinaryFonts) {
    if (f.charset != Charset::Arabic) continue;
    int w = e.textWidth(f, text);
    int lh = e.lineHeight(f);
    EXPECT_GT(w, 5 * f.height) << f.name;
    EXPECT_GE(lh, f.height) << f.name;
    Bitmap b(w + 20, lh + 20, tk::colors::white);
    e.drawText(b, b.bounds(), 10, 10, f, text);
    std::vector<int> cols = inkColumns(b);
    ASSERT_FALSE(cols.empty()) << f.name;
    EXPECT_GE(cols.front(), 8) << f.name;
    EXPECT_LE(cols.back(), 10 + w + 1) << f.name;
    EXPECT_GT(int(cols.size()), w / 2) << f.name;
  }
}

TEST(OrdinaryText, ArabicLettersAreJoined) {
  auto& e = TextEngine::instance();
  Font f = ordinary("Arial", 19, true, Charset::Arabic);
  auto width = [&](const char* utf8) { return e.textWidth(f, tk::utf8ToCp1256(utf8)); };
  // Lam and alef form one ligature; beh joins its neighbours.
  EXPECT_LT(width("لا"), width("ل") + width("ا"));
  EXPECT_LT(width("ببب"), 3 * width("ب"));
}

// Where a part of a text is drawn: the part alone drawn at x must give the
// same pixels in its columns as the whole text.
bool partDrawnAt(const Font& f, const std::string& whole, const std::string& part, int x, bool utf8) {
  auto& e = TextEngine::instance();
  int w = utf8 ? e.textWidthUtf8(f, whole) : e.textWidth(f, whole);
  int pw = utf8 ? e.textWidthUtf8(f, part) : e.textWidth(f, part);
  int lh = e.lineHeight(f);
  Bitmap a(w + 20, lh, tk::colors::white), b(w + 20, lh, tk::colors::white);
  if (utf8) {
    e.drawTextUtf8(a, a.bounds(), 10, 0, f, whole);
    e.drawTextUtf8(b, b.bounds(), 10 + x, 0, f, part);
  } else {
    e.drawText(a, a.bounds(), 10, 0, f, whole);
    e.drawText(b, b.bounds(), 10 + x, 0, f, part);
  }
  bool anyInk = false;
  for (int col = 10 + x + 1; col < 10 + x + pw - 1; ++col)
    for (int y = 0; y < lh; ++y) {
      if (a.pixel(col, y) != b.pixel(col, y)) return false;
      anyInk |= !blank(b, col, y);
    }
  return anyInk;
}

TEST(OrdinaryText, BidirectionalOrder) {
  auto& e = TextEngine::instance();
  const std::string latin = "ABC";
  const std::string arabicUtf8 = "مرحبا";
  // Arabic character set: right to left, so the Latin word stored first is
  // drawn at the right end.
  Font ar = ordinary("Arial", 19, false, Charset::Arabic);
  std::string mixed = latin + " " + tk::utf8ToCp1256(arabicUtf8);
  int w = e.textWidth(ar, mixed), lw = e.textWidth(ar, latin);
  EXPECT_TRUE(partDrawnAt(ar, mixed, latin, w - lw, false));
  EXPECT_FALSE(partDrawnAt(ar, mixed, latin, 0, false));
  // Unicode text in a default-charset font reads left to right when it starts
  // with Latin, and right to left when it starts with Arabic.
  Font def = ordinary("MS Sans Serif", 11, false, Charset::Default);
  EXPECT_TRUE(partDrawnAt(def, latin + " " + arabicUtf8, latin, 0, true));
  std::string rtl = arabicUtf8 + " " + latin;
  EXPECT_TRUE(partDrawnAt(def, rtl, arabicUtf8, e.textWidthUtf8(def, rtl) - e.textWidthUtf8(def, arabicUtf8), true));
}

TEST(OrdinaryText, LatinInAnArabicFontComesFromALatinFace) {
  auto& e = TextEngine::instance();
  // The Arabic face has no Latin letters: the run falls back to the Latin
  // face, which the default character set uses too.
  for (const char* name : {"Arial", "System", "rulo02"}) {
    Font ar = ordinary(name, 19, false, Charset::Arabic);
    Font def = ordinary(name, 19, false, Charset::Default);
    EXPECT_EQ(e.textWidth(ar, "Hello world"), e.textWidth(def, "Hello world")) << name;
    EXPECT_GT(e.textWidth(def, "Hello world"), 5 * 19 / 2) << name;
  }
}

TEST(OrdinaryText, DrawnWidthIsTheMeasuredWidth) {
  auto& e = TextEngine::instance();
  // Text drawn in two pieces, the second at the measured width of the first,
  // is the text drawn at once, pixel for pixel.
  struct Case {
    const char* first;
    const char* second;
  } cases[] = {{"Page up ", "and down"}, {"file: 12,", " 345"}};
  for (const Font& f : kOrdinaryFonts) {
    if (f.charset == Charset::Default) {
      for (const Case& c : cases) {
        std::string first = c.first, second = c.second;
        int w1 = e.textWidth(f, first), w = e.textWidth(f, first + second);
        EXPECT_EQ(w, w1 + e.textWidth(f, second)) << f.name << " " << c.first;
        EXPECT_TRUE(partDrawnAt(f, first + second, second, w1, false)) << f.name << " " << c.first;
      }
    } else {
      // Arabic words in a right-to-left line: the first word is drawn at the
      // right.
      std::string first = tk::utf8ToCp1256("كلمة "), second = tk::utf8ToCp1256("أخرى");
      int w2 = e.textWidth(f, second);
      EXPECT_EQ(e.textWidth(f, first + second), e.textWidth(f, first) + w2) << f.name;
      EXPECT_TRUE(partDrawnAt(f, first + second, first, w2, false)) << f.name;
      EXPECT_TRUE(partDrawnAt(f, first + second, second, 0, false)) << f.name;
    }
  }
}

TEST(OrdinaryText, LineHeightGrowsWithTheEm) {
  auto& e = TextEngine::instance();
  for (const Font& f : kOrdinaryFonts) {
    Font big = f;
    big.height = f.height * 2;
    int lh = e.lineHeight(f), lh2 = e.lineHeight(big);
    EXPECT_GE(lh, f.height) << f.name;
    EXPECT_LE(lh, 3 * f.height) << f.name;
    EXPECT_NEAR(lh2, 2 * lh, 2) << f.name;
    int w = e.textWidth(f, "Hello"), w2 = e.textWidth(big, "Hello");
    EXPECT_NEAR(w2, 2 * w, 6) << f.name;
  }
  // CR and LF have no width in ordinary text either.
  Font f = kOrdinaryFonts[0];
  EXPECT_EQ(e.textWidth(f, "ab\r\ncd"), e.textWidth(f, "abcd"));
  EXPECT_EQ(e.textWidth(f, "\r\n"), 0);
  EXPECT_EQ(e.textWidthUtf8(f, ""), 0);
}

TEST_F(FontFiles, SteadyMeasuringDoesNotAllocate) {
#ifndef TK_COUNT_ALLOCATIONS
  GTEST_SKIP() << "allocations are not counted under AddressSanitizer";
#endif
  auto& e = TextEngine::instance();
  ASSERT_TRUE(e.addFontFile(regular()));
  std::string glyphs(100, 'a'), arabic = tk::utf8ToCp1256("نص عربي للقياس مع كلمات كثيرة ABC 123 ") + std::string(50, 'x');
  std::vector<std::string> words;  // more distinct texts than the width memory holds
  for (int i = 0; i < 3000; ++i) words.push_back(arabic.substr(size_t(i) % 40) + std::to_string(i));
  const Font fonts[] = {symbolFont(20, true), ordinary("System", 13, true, Charset::Arabic),
                        ordinary("Traditional Arabic", 21, true, Charset::Arabic)};
  Bitmap b(400, 40, tk::colors::white);
  auto work = [&] {
    for (const Font& f : fonts) {
      e.textWidth(f, glyphs);
      e.textWidth(f, arabic);
      e.drawText(b, b.bounds(), 0, 0, f, arabic);
    }
    for (const std::string& w : words) e.textWidth(fonts[1], w);
  };
  work();  // warms the caches
  allocations = 0;
  countAllocations = true;
  work();
  countAllocations = false;
  EXPECT_EQ(allocations.load(), 0);
}

// ---- code pages ----

TEST(TextCodec, CodePagesRoundTrip) {
  std::string all;
  for (int b = 1; b < 256; ++b) all += char(b);
  EXPECT_EQ(tk::utf8ToCp1256(tk::cp1256ToUtf8(all)), all);
  EXPECT_EQ(tk::utf8ToCp1252(tk::cp1252ToUtf8(all)), all);
  struct Case {
    const char* bytes;
    const char* cp1256;
    const char* cp1252;
  } cases[] = {
      {"A", "A", "A"},
      {"\xC7", "\u0627", "\u00C7"},       // alef / C cedilla
      {"\x81", "\u067E", "\u0081"},       // peh / an unassigned byte
      {"\x80", "\u20AC", "\u20AC"},       // euro sign in both
      {"\xE1\xC7", "\u0644\u0627", "\u00E1\u00C7"},
      {"\xFD\xFE", "\u200E\u200F", "\u00FD\u00FE"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(tk::cp1256ToUtf8(c.bytes), c.cp1256) << c.bytes;
    EXPECT_EQ(tk::cp1252ToUtf8(c.bytes), c.cp1252) << c.bytes;
  }
  // Characters a page lacks become '?'.
  EXPECT_EQ(tk::utf8ToCp1256("a\u0436b\u00C7"), "a?b?");
  EXPECT_EQ(tk::utf8ToCp1252("\u0627x"), "?x");
}

TEST(TextCodec, Utf8DecodingReplacesIllFormedParts) {
  const char32_t R = 0xFFFD;
  struct Case {
    const char* utf8;
    std::u32string expected;
  } cases[] = {
      {"a\xD8\xA7", {U'a', 0x0627}},
      {"\xF0\x9F\x98\x80", {0x1F600}},
      {"\xEF\xBF\xBD", {R}},
      {"\xC0\x80", {R, R}},                // overlong
      {"\xE0\x80\x80", {R, R, R}},         // overlong
      {"\xED\xA0\x80", {R, R, R}},         // surrogate
      {"\xF4\x90\x80\x80", {R, R, R, R}},  // above U+10FFFF
      {"a\xE2\x82" "b", {U'a', R, U'b'}},  // truncated
      {"\xE2\x82", {R}},
      {"\x80\xBF", {R, R}},                // stray continuation bytes
      {"\xFF", {R}},
  };
  for (const Case& c : cases) EXPECT_EQ(tk::utf8ToUtf32(c.utf8), c.expected) << c.utf8;
}

}  // namespace
