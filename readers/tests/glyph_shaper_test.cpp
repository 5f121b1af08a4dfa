// The search dialog's typing engine on small hand-made search tables: typing
// sequences (keys in, glyph bytes and caret out) worked out by hand from the
// typing rules, the errors that abandon a key press, and the table files.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/content_folder.h"
#include "readers/search/glyph_shaper.h"
#include "toolkit/errors.h"
#include "toolkit/events.h"

namespace readers {
namespace {

// Form list rows (row 0 is never a first row).
const std::vector<int64_t> kFormList = {
    0,
    77, 76, 75, 74,       // 1-4   ب
    66, 65,               // 5-6   ا
    167, 166, 165, 164,   // 7-10  ل
    85, 84, 83, 82,       // 11-14 ت
    70, 69,               // 15-16 أ
    68, 67,               // 17-18 آ
    72, 71,               // 19-20 إ
    111, 110,             // 21-22 ر
    32,                   // 23    blank
    105, 104, 103, 102,   // 24-27 خ
    196, 195, 234, 235,   // 28-31 ئ
    185, 184,             // 32-33 ة
    151, 150, 149, 148,   // 34-37 ف
    1, 2, 3,              // 38-40 a letter of three rows
    74, 74, 74, 74, 74,   // 41-45 a letter of five rows
};
// Letter L: its first and last row.
const std::vector<std::vector<int64_t>> kRanges = {
    {0, 0},   {1, 4},   {5, 6},   {7, 10},  {11, 14}, {15, 16}, {17, 18}, {19, 20}, {21, 22}, {23, 23},
    {24, 27}, {28, 31}, {32, 33}, {34, 37}, {38, 40}, {41, 45}, {46, 49}, {5, 4},   {0, 5},
};
// Keys of the letters above.
const char kKeyLetters[] = "fhgjHNYv ozmtQERVW";

// Widens each char through uint8_t, so glyph bytes above 127 compare as 128 to 255 and not as
// negative values, and the buffer text can be checked against Sequence::glyphs.
std::vector<int> bytes(const std::string& s) {
  std::vector<int> out;
  for (char c : s) out.push_back(uint8_t(c));
  return out;
}

// Writes the key table, the range table and the form list that load() reads. The key table has 127
// entries, and key code c uses entry c - 1. Example: 'f' is kKeyLetters[0], so keys[101] = 1;
// letter 1 has rows 1 to 4 in kRanges, which hold 77, 76, 75 and 74 in kFormList.
void writeTables(testkit::ContentFolder& fx) {
  std::vector<int64_t> keys(127, 0);
  // The blank at index 8 becomes letter 9, whose single row 23 holds 32. Q, E, R, V and W become
  // letters 14 to 18, the malformed ranges that the failing-key cases use.
  for (int i = 0; kKeyLetters[i]; ++i) keys[size_t(uint8_t(kKeyLetters[i]) - 1)] = i + 1;
  // kRanges has 19 records, so letter 99 has none; pressing 'P' must then throw the conversion
  // error.
  keys['P' - 1] = 99;  // a letter past the end of the range table
  fx.numberList("data\\13.txt", keys);
  fx.indexFile("data\\1c2.txt", kRanges);
  fx.numberList("data\\1c1.txt", kFormList);
}

class GlyphShaperTest : public ::testing::Test {
 protected:
  GlyphShaperTest() {
    writeTables(fx_);
    auto here = fx_.enter();
    shaper.load();
  }

  // Runs a typing sequence: plain characters are key presses; {bs} and
  // {del} are Backspace and Delete (key-down, then the key press Backspace
  // produces); {end} {home} {left} {right} the caret keys; {sel:c,n} puts
  // the caret at c with n bytes selected.
  void run(GlyphShaper::Buffer& b, const std::string& keys) {
    // Plain characters go straight to press(); a '{' starts a named step that runs up to the next
    // '}'.
    for (size_t i = 0; i < keys.size(); ++i) {
      if (keys[i] != '{') {
        shaper.press(b, uint8_t(keys[i]));
        continue;
      }
      const size_t end = keys.find('}', i);
      const std::string k = keys.substr(i + 1, end - i - 1);
      // Moving i onto the '}' lets the loop's ++i resume after the step. Example: "{sel:1,1}"
      // gives k = "sel:1,1".
      i = end;
      if (k == "bs") {
        // Backspace's key-down reports false and only arms the erase; the following press of code
        // 8 performs it. The case "f\x08" shows that code 8 alone inserts nothing.
        EXPECT_FALSE(shaper.keyDown(b, tk::keys::Back));
        shaper.press(b, 8);
      } else if (k == "del") {
        EXPECT_TRUE(shaper.keyDown(b, tk::keys::Delete));
      } else if (k == "end") {
        EXPECT_TRUE(shaper.keyDown(b, tk::keys::End));
      } else if (k == "home") {
        EXPECT_TRUE(shaper.keyDown(b, tk::keys::Home));
      } else if (k == "left") {
        EXPECT_TRUE(shaper.keyDown(b, tk::keys::Left));
      } else if (k == "right") {
        EXPECT_TRUE(shaper.keyDown(b, tk::keys::Right));
      } else if (k.rfind("sel:", 0) == 0) {
        // stoi stops at the comma, so "1,1" gives caret 1; the selection is parsed from the text
        // after the comma.
        b.caret = std::stoi(k.substr(4));
        b.selection = std::stoi(k.substr(k.find(',') + 1));
      } else {
        ADD_FAILURE() << "unknown step " << k;
      }
    }
  }

  // Declared before shaper, so the folder is built first and outlives it.
  testkit::ContentFolder fx_;
  GlyphShaper shaper;
};

// One typing case: the keys for run(), the expected bytes, and the caret counted in bytes from the
// left end. Typing keeps the caret at 0, {home} moves it to the text's length, and {end} moves it
// back to 0.
struct Sequence {
  const char* keys;
  std::vector<int> glyphs;  // visual order, leftmost first
  int caret;
  const char* what;
};

TEST_F(GlyphShaperTest, TypingSequences) {
  const std::vector<Sequence> cases = {
      // Forms by the neighbours.
      {"f", {74}, 0, "a four-form letter alone is isolated"},
      {"h", {65}, 0, "a two-form letter alone is isolated"},
      {" ", {32}, 0, "a one-form letter is its only form"},
      {"ff", {75, 77}, 0, "after an isolated letter: it turns initial, the new one is final"},
      {"fff", {75, 76, 77}, 0, "after a final letter: it turns medial"},
      {"fh", {66, 77}, 0, "a two-form letter after a joining one is final"},
      {"hf", {74, 65}, 0, "after a right-joining letter a new word form starts"},
      {"f f", {74, 32, 74}, 0, "a blank keeps both words isolated"},
      {"tf", {75, 151}, 0, "148 as a neighbour is the isolated feh, turned initial"},
      {"fm", {185, 77}, 0, "teh marbuta after a joining letter is final"},
      {"m", {184}, 0, "teh marbuta alone is 184"},
      {"mf", {74, 184}, 0, "after the isolated teh marbuta the next letter is isolated"},
      {"foh", {66, 104, 77}, 0, "a right-joining letter after a medial khah joins it"},
      {"fzf", {75, 195, 77}, 0, "a letter after a final yeh-hamza turns it medial and joins"},
      {"fzv", {111, 195, 77}, 0, "a right-joining letter after a medial yeh-hamza joins it"},
      // Lam-alef.
      {"gh", {191}, 0, "lam then alef: the isolated ligature"},
      {"fgh", {192, 77}, 0, "lam-alef after a joining letter: the final ligature"},
      {"gH", {193}, 0, "lam and alef-hamza above"},
      {"gN", {194}, 0, "lam and alef-madda"},
      {"fgY", {223, 77}, 0, "lam and alef-hamza below, final"},
      {"ghf", {74, 191}, 0, "after a ligature a new word form starts"},
      {"gh{home}f", {192, 77}, 1, "a letter typed before an isolated ligature makes it final"},
      // Erasing.
      {"ff{bs}", {74}, 0, "Backspace takes the last letter typed; its neighbour turns isolated"},
      {"fff{bs}", {75, 77}, 0, "Backspace after a medial: it turns final"},
      {"ff{home}{bs}", {75, 77}, 2, "Backspace at the right end erases nothing"},
      {"ff{home}{left}{bs}", {74}, 1, "Backspace before the caret's letter; the final one left turns isolated"},
      {"ff{del}", {75, 77}, 0, "Delete at the left end erases nothing, the caret stays"},
      {"fff{end}{right}{del}", {75, 77}, 0, "Delete takes the letter left of the caret"},
      {"f f{end}{right}{bs}", {75, 77}, 1, "erasing the blank joins the two letters"},
      {"fm{end}{right}{bs}", {184}, 1, "a final teh marbuta left alone turns isolated 184"},
      {"gh{bs}", {164}, 0, "Backspace on a ligature leaves the lam"},
      {"gh{home}{del}", {65}, 0, "Delete on a ligature leaves the alef"},
      {"fgh{bs}", {165, 77}, 0, "Backspace on a final ligature: the lam joins on"},
      {"fgh{home}{left}{del}", {66, 77}, 0, "Delete on a final ligature: the alef joins on"},
      {"gH{home}{del}", {69}, 0, "Delete brings back the alef-hamza above"},
      {"gN{home}{del}", {67}, 0, "... the alef-madda"},
      {"gY{home}{del}", {71}, 0, "... the alef-hamza below"},
      // Selections.
      {"fff{sel:1,1}{bs}", {75, 77}, 1, "Backspace removes exactly the selection"},
      {"fff{sel:1,1}{del}", {75, 77}, 1, "Delete removes exactly the selection, the caret at its start"},
      {"fgh{sel:0,1}{bs}", {74}, 0, "a selected ligature is removed whole, never split"},
      {"ff{sel:0,1}f", {75, 76, 77}, 0, "typing with a selection inserts at the caret and keeps it"},
      // Between two neighbours.
      {"ff{home}{left}j", {75, 84, 77}, 1, "a four-form letter between two joining letters is medial"},
      {"ff{home}{left}h", {74, 66, 77}, 1, "a two-form letter there joins only its predecessor"},
      {"ff{home}{left} ", {74, 32, 74}, 1, "a blank there parts them"},
      // The caret.
      {"fff{left}", {75, 76, 77}, 0, "Left at the left end stays"},
      {"fff{right}{right}", {75, 76, 77}, 2, "Right moves towards the right end"},
      {"fff{home}{right}", {75, 76, 77}, 3, "Right at the right end stays"},
      {"fff{home}{end}", {75, 76, 77}, 0, "End is the left end"},
      // Keys that insert nothing.
      {"fQ", {74}, 0, "a letter of three rows"},
      {"fV", {74}, 0, "a letter whose last row lies before its first"},
      {"fW", {74}, 0, "a letter whose first row is 0"},
      {"f\x08", {74}, 0, "Ctrl+H's code 8 without Backspace: an unmapped key"},
      {"fk", {74}, 0, "an unmapped key"},
  };
  // Each case gets a new Buffer but reuses the fixture's shaper, so each case must also end with
  // no pending erase and no selection, or the next case would start from a changed state.
  for (const Sequence& c : cases) {
    SCOPED_TRACE(std::string(c.keys) + ": " + c.what);
    GlyphShaper::Buffer b;
    run(b, c.keys);
    EXPECT_EQ(bytes(b.text), c.glyphs);
    EXPECT_EQ(b.caret, c.caret);
    EXPECT_EQ(b.selection, 0);
    EXPECT_EQ(shaper.pending(), GlyphShaper::Erase::None);
  }
}

// Every failing press must leave text, caret, selection and pending erase as they were before it.
TEST_F(GlyphShaperTest, AFailingKeyPressChangesNothing) {
  struct Bad {
    int code;
    bool range;  // a range error, else the conversion error
    const char* what;
  };
  // 'E' covers rows 41 to 45, so it counts as a range error. 'R' needs rows 46 to 49, but the form
  // list ends at row 45, which gives the conversion error. Code 200 is beyond the 127 key entries.
  const std::vector<Bad> cases = {
      {'E', true, "a letter of five rows"},
      {200, true, "a code outside the key table"},
      {0, true, "code 0 without a pending erase"},
      {'R', false, "rows past the end of the form list"},
      {'P', false, "a letter past the end of the range table"},
  };
  for (const Bad& c : cases) {
    SCOPED_TRACE(c.what);
    // The fields are text, caret and selection. The two bytes are the ones "ff" produces, with one
    // byte selected from caret 1.
    GlyphShaper::Buffer b{"\x4B\x4D", 1, 1};
    // Only RangeError and ConvertError are caught, so any other exception escapes and fails the
    // test.
    try {
      shaper.press(b, c.code);
      ADD_FAILURE() << "no error";
    } catch (const tk::RangeError&) {
      EXPECT_TRUE(c.range);
    } catch (const tk::ConvertError&) {
      EXPECT_FALSE(c.range);
    }
    EXPECT_EQ(b.text, "\x4B\x4D");
    EXPECT_EQ(b.caret, 1);
    EXPECT_EQ(b.selection, 1);
    EXPECT_EQ(shaper.pending(), GlyphShaper::Erase::None);
  }
}

// Each block builds a new folder and shaper, then damages one table before load().
TEST(GlyphShaperFiles, MissingShortAndGarbledTables) {
  {
    testkit::ContentFolder fx;
    writeTables(fx);
    fx.remove("data\\1c1.txt");
    auto here = fx.enter();
    GlyphShaper s;
    // With the form list missing, load() throws. The later press finds no record, throws the
    // conversion error and leaves the text empty.
    EXPECT_THROW(s.load(), tk::FileOpenError);
    // Nothing was loaded: a key finds no record and fails, the query stays.
    GlyphShaper::Buffer b;
    EXPECT_THROW(s.press(b, 'f'), tk::ConvertError);
    EXPECT_EQ(b.text, "");
  }
  {
    testkit::ContentFolder fx;
    writeTables(fx);
    // Each key entry is 8 bytes wide, so 400 bytes keep entries 0 to 49. ' ' (code 32) uses entry
    // 31 and still maps, while 'f' (code 102) would need entry 101.
    fx.truncate("data\\13.txt", 8 * 50);  // fifty keys
    auto here = fx.enter();
    GlyphShaper s;
    EXPECT_THROW(s.load(), tk::ConvertError);
    // The keys parsed before the short end work.
    GlyphShaper::Buffer b;
    s.press(b, ' ');
    EXPECT_EQ(b.text, " ");
  }
  {
    testkit::ContentFolder fx;
    writeTables(fx);
    // Each range record has two 8-byte fields, so offset 16 is the first field of letter 1. load()
    // does not throw here.
    fx.garble("data\\1c2.txt", 16, "   x    ");  // letter 1's first row
    auto here = fx.enter();
    GlyphShaper s;
    s.load();
    GlyphShaper::Buffer b;
    // 'h' is letter 2, so it still reads its record and inserts 65. 'f' reads letter 1's garbled
    // record and throws, and the 65 stays.
    s.press(b, 'h');
    EXPECT_THROW(s.press(b, 'f'), tk::ConvertError);
    EXPECT_EQ(bytes(b.text), std::vector<int>{65});
  }
  {
    testkit::ContentFolder fx;
    writeTables(fx);
    // An empty range table loads without error, but any letter's lookup then throws the conversion
    // error.
    fx.empty("data\\1c2.txt");
    auto here = fx.enter();
    GlyphShaper s;
    s.load();
    GlyphShaper::Buffer b;
    EXPECT_THROW(s.press(b, 'f'), tk::ConvertError);
  }
}

}  // namespace
}  // namespace readers
