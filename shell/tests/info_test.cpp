// The introduction page, the about screen with its band and rolling
// credits, and the credits card.

#include <algorithm>

#include "shell/menus/Kova1.h"
#include "shell/info/about.h"
#include "shell/info/about1.h"
#include "shell/info/about2.h"
#include "shell/menus/sections.h"
#include "shell/tests/fixture.h"

namespace shelltest {
namespace {

using InfoTest = ShellTest;

// Tile 9 opens frm81, whose Image3 opens frm24; m2 is its back picture, lowest in the paint order
// until the pointer is over its area at (40, 420).
TEST_F(InfoTest, IntroductionPageRaisesItsBackPictureAndLeavesByClickOrEsc) {
  prepare();
  toMainMenu();
  openTile(9);
  d->click("frm81", "Image3");
  ASSERT_EQ(d->activeName(), "frm24");
  EXPECT_NE(frm24->caption, "tulm");
  EXPECT_EQ(frm24->width(), 640);
  // Read anew at each call; front is drawn first, that is beneath every other control.
  auto order = [] { return frm24->paintOrder(); };
  EXPECT_EQ(order().front(), frm24->m2);
  d->moveTo({40, 420});
  EXPECT_EQ(order().back(), frm24->m2);
  d->moveTo({300, 200});
  EXPECT_EQ(order().front(), frm24->m2);
  // A close request is refused: only Escape or the raised picture leave the page.
  d->closeRequest();
  EXPECT_EQ(d->activeName(), "frm24");
  d->key(tk::keys::Escape);
  EXPECT_EQ(d->activeName(), "frm81");
  // Leaving releases the page and clears its global pointer, so the next opening builds it afresh.
  EXPECT_EQ(frm24, nullptr);
  // By the raised picture's click, and a double click does not reach the menu
  // beneath. (Time passes first, so that this click is not a double click.)
  d->advance(1000);
  d->click("frm81", "Image3");
  ASSERT_EQ(d->activeName(), "frm24");
  d->moveTo({40, 420});
  // The double click's first click leaves the page; its second must not reach frm81, which stays
  // the active screen.
  d->doubleClick({40, 420});
  EXPECT_EQ(d->activeName(), "frm81");
  EXPECT_EQ(frm24, nullptr);
}

// Starts the program on a credits file of the test's own text, written before the program reads
// it, then opens the about screen through its hover area at (550, 30).
class CreditsTest : public ShellTest {
 protected:
  void openAbout(const std::string& credits) {
    prepare({.credits = false});
    writeFile(contentDir() / "data" / "veram001", credits);
    toMainMenu();
    d->click({550, 30});
    ASSERT_EQ(d->activeName(), "fabout");
  }
  std::vector<std::string> captions() {
    std::vector<std::string> c;
    // The five slots' captions, top slot first.
    for (tk::Label* s : fabout->slots) c.push_back(s->caption());
    return c;
  }
};

// The first tick, about 10 ms in, fills the slots from the top; each 1300 ms everything moves up
// one slot, and once the last line has left the top slot the roll starts again from the first
// line.
TEST_F(CreditsTest, ThreeLinesRollUpAndStartAgain) {
  openAbout("one\r\ntwo\r\nthree\r\n");
  d->advance(10);
  EXPECT_EQ(captions(), (std::vector<std::string>{"one", "two", "three", "", ""}));
  d->advance(1300);
  EXPECT_EQ(captions(), (std::vector<std::string>{"two", "three", "", "", ""}));
  d->advance(1300);
  EXPECT_EQ(captions(), (std::vector<std::string>{"three", "", "", "", ""}));
  d->advance(1300);
  EXPECT_EQ(captions(), (std::vector<std::string>{"one", "two", "three", "", ""}));
}

// An empty file is not an error: unlike a missing file, no box comes up and the slots stay blank
// at every tick.
TEST_F(CreditsTest, EmptyFileClearsEverySlotAtEveryTick) {
  openAbout("");
  for (int t = 0; t < 3; ++t) {
    d->advance(t == 0 ? 10 : 1300);
    EXPECT_EQ(captions(), (std::vector<std::string>(5, "")));
  }
  EXPECT_TRUE(d->boxLog().empty());
}

TEST_F(CreditsTest, SevenLinesShowFiveAtATime) {
  openAbout(numberedLines(7));
  d->advance(10);
  d->advance(1300 * 3);
  EXPECT_EQ(captions(), (std::vector<std::string>{"line 4", "line 5", "line 6", "line 7", ""}));
}

// A missing credits file gives exactly one box naming the file; once it is dismissed the roll's
// timer stays off while the band's goes on, and the back picture at (80, 150) still returns to the
// main menu.
TEST_F(InfoTest, MissingCreditsFileShowsTheErrorAndTheScreenStillWorks) {
  prepare({.credits = false});
  toMainMenu();
  d->click({550, 30});
  ASSERT_EQ(d->boxes().size(), 1u);
  EXPECT_NE(d->boxes()[0].find("veram001"), std::string::npos) << d->boxes()[0];
  d->dismissBox();
  ASSERT_EQ(d->activeName(), "fabout");
  EXPECT_FALSE(fabout->Timer1->enabled());
  EXPECT_TRUE(fabout->Timer2->enabled()) << "the band animates";
  d->moveTo({80, 150});
  d->click({80, 150});
  EXPECT_EQ(d->activeName(), "fkova1");
}

TEST_F(InfoTest, AboutBandAnimatesIntoItsBandOnly) {
  prepare();
  // The band's sheet: cells 13 pixels wide, so each probe below sits at x = left + 13 * (v - 1) +
  // 6, the middle of slot v.
  addArt("Tfabout", "m1.bmp", cellSheet(230, 13, 100));
  toMainMenu();
  d->click({550, 30});
  ASSERT_EQ(d->activeName(), "fabout");
  EXPECT_TRUE(fabout->stayOnTop);
  d->advance(1);
  const tk::Bitmap& f = d->frame();
  const int left = 164, y = 44 + 50;
  // Slots 1 to 24 show cells 205 to 228; slot 24 shows 12 of its 13 pixels.
  for (int v = 1; v <= 24; ++v) EXPECT_EQ(f.colorAt(left + 13 * (v - 1) + 6, y), cellColor(205 + v - 1)) << v;
  // Slot 24 spans left + 299 .. left + 311, and the band ends before left + 311: left + 310 is the
  // last pixel drawn, the 12th of that slot.
  EXPECT_EQ(f.colorAt(left + 310, y), cellColor(228));
  EXPECT_NE(f.colorAt(left + 311, y), cellColor(228)) << "nothing is drawn beyond the band";
  EXPECT_NE(f.colorAt(left + 311, y), cellColor(229));
  // One tick later every cell has moved one lower, so slot 1 now shows cell 204.
  d->advance(200);
  EXPECT_EQ(d->frame().colorAt(left + 6, y), cellColor(204));
  // Esc leaves, the main menu's strips restart.
  d->key(tk::keys::Escape);
  EXPECT_EQ(d->activeName(), "fkova1");
  EXPECT_EQ(fabout, nullptr);
  // 25 is the value the main menu's strips hold after start() and before their first tick, so the
  // strips restarted on the way back.
  EXPECT_EQ(fkova1->strip(1).counter(), 25);
}

TEST_F(InfoTest, AboutBackHighlightAndCloseRequest) {
  prepare();
  toMainMenu();
  d->click({550, 30});
  // Raised means above the background picture.
  auto raised = [] {
    // Raised is judged by paint order: Image2 later than Image1 means drawn above it.
    auto order = fabout->paintOrder();
    auto at = [&](tk::Control* c) { return std::find(order.begin(), order.end(), c) - order.begin(); };
    return at(fabout->Image2) > at(fabout->Image1);
  };
  EXPECT_FALSE(raised());
  d->moveTo({80, 150});
  EXPECT_TRUE(raised());
  d->moveTo({300, 420});
  EXPECT_FALSE(raised());
  d->closeRequest();
  EXPECT_EQ(d->activeName(), "fabout");
}

// The card is 349 by 268 and centred on the 640 by 480 screen: origin ((640 - 349) / 2, (480 -
// 268) / 2) = (145, 106).
TEST_F(InfoTest, CreditsCardIsModalAndClosesByClickOrEsc) {
  prepare();
  toMainMenu();
  d->click({320, 40});  // the title hotspot
  ASSERT_EQ(d->activeName(), "frm22");
  tk::Form* card = d->form("frm22");
  EXPECT_EQ(card->width(), 349);
  EXPECT_EQ(card->height(), 268);
  EXPECT_EQ(card->clientOrigin(), (tk::Point{(640 - 349) / 2, (480 - 268) / 2}));
  // The menu beneath takes no input and its music goes on.
  d->advance(400);
  EXPECT_TRUE(fkova1->ms1->visible());
  // A click on the card at (320, 200) closes it and clears frm22.
  d->click({320, 200});
  EXPECT_EQ(d->activeName(), "fkova1");
  EXPECT_EQ(frm22, nullptr);
  d->click({320, 40});
  ASSERT_EQ(d->activeName(), "frm22");
  d->key(tk::keys::Escape);
  EXPECT_EQ(d->activeName(), "fkova1");
  // Escape closes only the card; the program goes on running.
  EXPECT_FALSE(d->finished());
}

}  // namespace
}  // namespace shelltest
