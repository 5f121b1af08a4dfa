// The titles file, loaded by the main menu at start-up.

#include <ostream>

#include "shell/menus/Kova1.h"
#include "shell/tests/fixture.h"
#include "shell/un1.h"

namespace shelltest {
namespace {

// One start-up scenario: whether the titles file is written and with what bytes, how many Titles
// lines must then hold text, the text of the last of them, and the text of the only error box
// expected, or null when none may appear.
struct TitlesCase {
  const char* name;
  bool present;
  std::string text;
  int loaded;             // lines expected in Titles
  std::string lastLine;   // Titles[loaded]
  const char* error;      // the one error box at start-up, or null
  friend void PrintTo(const TitlesCase& c, std::ostream* os) { *os << c.name; }
};

class TitlesTest : public ShellTest, public ::testing::WithParamInterface<TitlesCase> {};

TEST_P(TitlesTest, LoadsAtStartUp) {
  const TitlesCase& c = GetParam();
  // The fixture is prepared without its own titles file, so the case alone decides whether
  // data\veram002 exists and what it holds.
  prepare({.titles = false});
  if (c.present) writeFile(contentDir() / "data" / "veram002", c.text);
  start();
  if (c.error) {
    ASSERT_EQ(d->boxLog().size(), 1u);
    EXPECT_EQ(d->boxLog()[0], c.error);
  } else {
    EXPECT_EQ(d->boxLog(), std::vector<std::string>{});
  }
  // Titles is counted from 1, slot 0 being unused, so the filled lines are 1 to loaded.
  for (int i = 1; i <= c.loaded; ++i) EXPECT_FALSE(un1::Titles[size_t(i)].empty()) << "line " << i;
  if (c.loaded > 0) {
    EXPECT_EQ(un1::Titles[size_t(c.loaded)], c.lastLine);
  }
  // Every slot past the last line read must be empty, because loadTitles clears the whole table
  // before it reads.
  for (int i = c.loaded + 1; i <= 120; ++i) EXPECT_TRUE(un1::Titles[size_t(i)].empty()) << "line " << i;
  // The menu still offers every hotspot.
  for (tk::Label* tile : fkova1->tiles) EXPECT_NE(tile, nullptr);
  while (!d->boxes().empty()) d->dismissBox();
  // Only after every box is dismissed are Escape and 100 ms of time sent; the main menu must then
  // still be visible.
  d->key(tk::keys::Escape);
  d->advance(100);
  EXPECT_TRUE(fkova1->visible());
}

// Lines121 fails on the 121st pass of the read loop, so 120 lines stay loaded beside the box.
// LastLineWithoutLineEnd mixes CRLF and LF and leaves the last line unterminated, yet all three
// lines load. In EndOfFileByte, nothing after the 0x1A byte is read, so two lines load. Empty
// loads nothing and shows no box.
INSTANTIATE_TEST_SUITE_P(
    Files, TitlesTest,
    ::testing::Values(TitlesCase{"Exactly120", true, numberedLines(120), 120, "line 120", nullptr},
                      TitlesCase{"Lines121", true, numberedLines(121), 120, "line 120", "Range check error"},
                      TitlesCase{"Empty", true, "", 0, "", nullptr},
                      TitlesCase{"Missing", false, "", 0, "", "File not found"},
                      TitlesCase{"LastLineWithoutLineEnd", true, "one\r\ntwo\nthree", 3, "three", nullptr},
                      TitlesCase{"EndOfFileByte", true, "one\r\ntwo\r\n\x1a" "after\r\n", 2, "two", nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace shelltest
