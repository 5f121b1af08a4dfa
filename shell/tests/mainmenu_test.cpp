// The main menu: its ring, its highlights, its tiles and its music.

#include <ostream>

#include "shell/menus/Kova1.h"
#include "shell/info/about.h"
#include "shell/menus/sections.h"
#include "shell/tests/fixture.h"
#include "shell/un1.h"

namespace shelltest {
namespace {

using MainMenuTest = ShellTest;

// Each centre is left + width / 2, top + height / 2 in integer division: exit (55, 36), title
// (323, 43), about (560, 39), tile 9 (542, 407).
constexpr tk::Point kExitCentre{23 + 65 / 2, 4 + 64 / 2};
constexpr tk::Point kTitleCentre{169 + 309 / 2, 12 + 63 / 2};
constexpr tk::Point kAboutCentre{500 + 121 / 2, 0 + 78 / 2};
constexpr tk::Point kTile9Centre{477 + 131 / 2, 357 + 100 / 2};

// Ring positions: 0 on a fresh menu, 1 the exit picture, 2 the title, 3 the about picture, 4 to 12
// the tiles by tag; every step moves the pointer to the member's centre.
TEST_F(MainMenuTest, RingStepsThroughItsTwelveMembersAndWraps) {
  prepare();
  toMainMenu();
  // Fresh menu: Up goes to the last tile.
  d->key(tk::keys::Up);
  EXPECT_EQ(fkova1->ring().position(), 12);
  EXPECT_EQ(d->pointer(), kTile9Centre);
  // Down from the last wraps to the exit picture, then goes through the
  // title, the about picture and the tiles in tag order.
  std::vector<tk::Point> centres{kExitCentre, kTitleCentre, kAboutCentre};
  // Tags run down each column: tags 1 to 3 at x 64, 4 to 6 at x 267, 7 to 9 at x 477; + 65 and +
  // 50 reach a tile's centre.
  const int lefts[] = {64, 64, 64, 267, 267, 267, 477, 477, 477};
  const int tops[] = {88, 222, 357, 88, 222, 357, 88, 222, 357};
  for (int k = 0; k < 9; ++k) centres.push_back({lefts[k] + 65, tops[k] + 50});
  for (int p = 1; p <= 12; ++p) {
    d->key(tk::keys::Down);
    EXPECT_EQ(fkova1->ring().position(), p);
    EXPECT_EQ(d->pointer(), centres[size_t(p - 1)]) << "position " << p;
  }
  d->key(tk::keys::Down);
  EXPECT_EQ(fkova1->ring().position(), 1);
  // The pointer's move onto the exit picture raises its highlight, and the move away lowers it.
  EXPECT_TRUE(fkova1->exitRaised()) << "the pointer's move raises the exit highlight";
  d->key(tk::keys::Up);
  EXPECT_EQ(fkova1->ring().position(), 12);
  EXPECT_FALSE(fkova1->exitRaised());
  // From 12, Tab wraps to 1; Shift+Tab still steps forward, to 2.
  d->key(tk::keys::Tab);
  EXPECT_EQ(fkova1->ring().position(), 1);
  d->key(tk::keys::Tab, tk::ssShift);
  EXPECT_EQ(fkova1->ring().position(), 2) << "Tab steps on, with Shift too";
  EXPECT_EQ(d->pointer(), kTitleCentre);
  EXPECT_TRUE(fkova1->titleRaised());
}

// On tile 1's left edge pixel the pointer counts as outside it: Enter clicks the background, the
// position goes back to 0 and no section opens; one pixel in, Enter opens frm41, tile 1's section,
// and the ring takes position 4.
TEST_F(MainMenuTest, EnterClicksOnlyAMemberThatStrictlyContainsThePointer) {
  prepare();
  toMainMenu();
  const tk::Label* tile1 = fkova1->tiles[0];
  // On the tile's left edge pixel: the background is found, the tile is not.
  d->moveTo({tile1->left(), tile1->top() + 50});
  d->key(tk::keys::Return);
  EXPECT_EQ(d->activeName(), "fkova1");
  EXPECT_EQ(fkova1->ring().position(), 0);
  d->moveTo({tile1->left() + 1, tile1->top() + 50});
  d->key(tk::keys::Return);
  EXPECT_EQ(fkova1->ring().position(), 4);
  EXPECT_EQ(d->activeName(), "frm41");
}

// With the pointer at (230, 200) between the tiles, Enter opens nothing and clears the position to
// 0, so the next Down starts again at 1 rather than 3.
TEST_F(MainMenuTest, EnterOverTheBackgroundClicksNothingAndClearsThePosition) {
  prepare();
  toMainMenu();
  d->key(tk::keys::Down);
  d->key(tk::keys::Down);
  ASSERT_EQ(fkova1->ring().position(), 2);
  d->moveTo({230, 200});  // between the tiles
  d->key(tk::keys::Return);
  EXPECT_EQ(fkova1->ring().position(), 0);
  EXPECT_EQ(d->stackNames().back(), "fkova1");
  EXPECT_FALSE(d->finished());
  d->key(tk::keys::Down);
  EXPECT_EQ(fkova1->ring().position(), 1);
}

// Hovering raises the about picture while the ring stays at 0; the next key of any kind lowers it,
// as 0 is not the about picture's position.
TEST_F(MainMenuTest, TailLowersAHighlightNotAtTheRingPosition) {
  prepare();
  toMainMenu();
  d->moveTo({550, 30});  // the about hover area
  ASSERT_TRUE(fkova1->aboutRaised());
  d->key(tk::keys::Space);  // any key: the position is 0, not the about picture's
  EXPECT_FALSE(fkova1->aboutRaised());
  // Onto a member by the ring: its highlight stays while the ring is on it.
  d->key(tk::keys::Down);
  d->key(tk::keys::Down);
  d->key(tk::keys::Down);
  EXPECT_TRUE(fkova1->aboutRaised());
  d->key(tk::keys::Space);
  EXPECT_TRUE(fkova1->aboutRaised());
}

TEST_F(MainMenuTest, HoverRaisesAndTheBackgroundLowers) {
  prepare();
  toMainMenu();
  d->moveTo(kTitleCentre);
  EXPECT_TRUE(fkova1->titleRaised());
  // The title label stays above its highlight and still takes the click.
  const auto& order = fkova1->paintOrder();
  // Label2, the title, is last in the paint order, so it is drawn above its highlight.
  EXPECT_EQ(order.back(), fkova1->Label2);
  d->moveTo({230, 200});
  EXPECT_FALSE(fkova1->titleRaised());
  // A tile counts as background.
  d->moveTo({50, 30});
  ASSERT_TRUE(fkova1->exitRaised());
  // (130, 140) lies inside tile 1 (64..195 by 88..188), which counts as background and lowers the
  // exit highlight.
  d->moveTo({130, 140});
  EXPECT_FALSE(fkova1->exitRaised());
}

TEST_F(MainMenuTest, ExitStripOutsideThePictureDoesNothing) {
  prepare();
  toMainMenu();
  d->moveTo({50, 30});
  ASSERT_TRUE(fkova1->exitRaised());
  // x 21 is left of Image5, which starts at 23: the click lands on Label4 alone and does not end
  // the program.
  d->click({21, 30});  // Label4's strip left of Image5
  EXPECT_FALSE(d->finished());
}

TEST_F(MainMenuTest, AboutAreaOpensTheAboutScreenThroughItsRaisedPicture) {
  prepare();
  toMainMenu();
  d->click({550, 30});
  EXPECT_EQ(d->activeName(), "fabout");
  EXPECT_NE(fabout, nullptr);
}

TEST_F(MainMenuTest, TileOpensItsSectionAndStripsRestartWhenItIsLeft) {
  prepare();
  toMainMenu();
  d->advance(1000);
  // After a second of ticks no strip is still at its starting counter of 25.
  for (int k = 1; k <= 9; ++k) ASSERT_NE(fkova1->strip(k).counter(), 25);
  openTile(6);
  EXPECT_EQ(d->activeName(), "frm11");
  d->advance(3000);
  tk::Timer* t1 = fkova1->get<tk::Timer>("Timer1");
  EXPECT_FALSE(t1->enabled()) << "the strips stop under a section menu";
  EXPECT_TRUE(fkova1->Timer12->enabled()) << "the music goes on";
  d->key(tk::keys::Escape);
  EXPECT_EQ(d->activeName(), "fkova1");
  EXPECT_EQ(frm11, nullptr);
  // Leaving the section restarts every strip: counter back at 25, first tick due after 1 ms, then
  // the 500 ms period from that tick on.
  for (int k = 1; k <= 9; ++k) EXPECT_EQ(fkova1->strip(k).counter(), 25) << "tile " << k;
  EXPECT_TRUE(t1->enabled());
  EXPECT_EQ(t1->interval(), 1);
  d->advance(1);
  EXPECT_EQ(t1->interval(), 500);
}

struct TileCase {
  int tag;
  const char* opens;
  // Used by gtest to print a case; the generator below names each case by its opens class name
  // too.
  friend void PrintTo(const TileCase& c, std::ostream* os) { *os << c.opens; }
};

class TileTest : public ShellTest, public ::testing::WithParamInterface<TileCase> {};

TEST_P(TileTest, OpensItsSectionMenu) {
  prepare();
  toMainMenu();
  // A value nothing else sets, so that any write to TopicSet by the tile shows.
  un1::TopicSet = -7;
  openTile(GetParam().tag);
  EXPECT_EQ(d->activeName(), formName(GetParam().opens));
  EXPECT_EQ(un1::TopicSet, -7) << "a tile hands nothing over";
}

INSTANTIATE_TEST_SUITE_P(Tiles, TileTest,
                         ::testing::Values(TileCase{1, "Tfrm41"}, TileCase{2, "Tfrm51"}, TileCase{3, "Tfrm01"},
                                           TileCase{4, "Tfrm31"}, TileCase{5, "Tfrm21"}, TileCase{6, "Tfrm11"},
                                           TileCase{7, "Tfrm61"}, TileCase{8, "Tfrm71"}, TileCase{9, "Tfrm81"}),
                         [](const auto& info) { return std::string(info.param.opens); });

// The main menu is shown at t = 100 ms, the music opened at its second tick.
TEST_F(MainMenuTest, MusicStartsAtTheSecondTickAndLoopsAtItsEnd) {
  prepare();
  toMainMenu();
  // The music's switch ms1 stays hidden until the music has been opened.
  EXPECT_FALSE(fkova1->ms1->visible());
  EXPECT_EQ(fkova1->med1->fileName, "data1\\veram.wav");
  d->advance(400);
  ASSERT_TRUE(fkova1->med1->isOpen());
  EXPECT_EQ(fkova1->med1->mode(), tk::MediaMode::Playing);
  EXPECT_TRUE(fkova1->ms1->visible());
  const int64_t length = fkova1->med1->length();
  // Past the end of the one-second music: restarted within one loop tick.
  d->advance(int(length) + 200);
  EXPECT_EQ(fkova1->med1->mode(), tk::MediaMode::Playing);
  EXPECT_LT(fkova1->med1->position(), 400);
  EXPECT_TRUE(d->boxLog().empty());
}

TEST_F(MainMenuTest, MusicOffPausesAndOnResumesWhereItWas) {
  prepare();
  toMainMenu();
  d->advance(400);
  d->advance(300);
  d->click("fkova1", "ms1");
  EXPECT_FALSE(fkova1->ms1->visible());
  EXPECT_TRUE(fkova1->ms2->visible());
  // ms1 pauses the music and swaps itself for ms2; the loop must not restart a paused player.
  EXPECT_EQ(fkova1->med1->mode(), tk::MediaMode::Paused);
  const int64_t pausedAt = fkova1->med1->position();
  d->advance(2000);
  EXPECT_EQ(fkova1->med1->position(), pausedAt) << "the loop leaves a paused player alone";
  d->click("fkova1", "ms2");
  EXPECT_TRUE(fkova1->ms1->visible());
  EXPECT_FALSE(fkova1->ms2->visible());
  EXPECT_EQ(fkova1->med1->mode(), tk::MediaMode::Playing);
  d->advance(100);
  EXPECT_GT(fkova1->med1->position(), pausedAt);
  // Resuming goes on from the paused position: after 100 ms it has moved by at most 100.
  EXPECT_LE(fkova1->med1->position(), pausedAt + 100);
}

// The audio topic browser's two calls, as it makes them.
void borrowMusic() {
  // The loop's timer goes off before the close, so no tick can reopen the music while it is lent.
  fkova1->Timer12->setEnabled(false);
  fkova1->med1->close();
}
void handBackMusic() {
  fkova1->med1->open();
  // Play only while ms1 shows, that is while the music is switched on; otherwise it is just
  // reopened.
  if (fkova1->ms1->visible()) fkova1->med1->play();
  fkova1->Timer12->setEnabled(true);
}

// Handed back after 700 ms, the music plays from position 0, and the loop then runs on without
// error.
TEST_F(MainMenuTest, MusicLentAndHandedBackPlaysFromTheStartWhenOn) {
  prepare();
  toMainMenu();
  d->advance(700);
  d->run(borrowMusic);
  EXPECT_FALSE(fkova1->med1->isOpen());
  d->advance(1000);
  EXPECT_FALSE(fkova1->med1->isOpen()) << "the loop does not reopen the music while it is lent";
  d->run(handBackMusic);
  EXPECT_EQ(fkova1->med1->mode(), tk::MediaMode::Playing);
  EXPECT_EQ(fkova1->med1->position(), 0);
  d->advance(2000);
  EXPECT_EQ(fkova1->med1->mode(), tk::MediaMode::Playing) << "the loop goes on";
  EXPECT_TRUE(d->boxLog().empty());
}

// Lent while switched off, the music is reopened but not played, and stays silent until ms2
// switches it on.
TEST_F(MainMenuTest, MusicLentWhileOffStaysOffUntilSwitchedOn) {
  prepare();
  toMainMenu();
  d->advance(700);
  d->click("fkova1", "ms1");
  d->run(borrowMusic);
  d->run(handBackMusic);
  d->advance(1500);
  EXPECT_NE(fkova1->med1->mode(), tk::MediaMode::Playing);
  d->click("fkova1", "ms2");
  EXPECT_EQ(fkova1->med1->mode(), tk::MediaMode::Playing);
}

// Lent and handed back before the loop's second tick: no error, ms1 still hidden, and that tick
// later opens the music, shows ms1 and plays.
TEST_F(MainMenuTest, MusicBorrowedBeforeItsFirstOpeningCanBeHandedBack) {
  prepare();
  toMainMenu();
  d->run(borrowMusic);
  d->run(handBackMusic);
  EXPECT_TRUE(d->boxLog().empty());
  EXPECT_FALSE(fkova1->ms1->visible());
  d->advance(400);
  EXPECT_TRUE(fkova1->ms1->visible());
  EXPECT_EQ(fkova1->med1->mode(), tk::MediaMode::Playing);
}

// Without the music file, the one error box names veram.wav; no further box follows in three more
// seconds, both switches stay hidden, and the tiles still open their sections.
TEST_F(MainMenuTest, MusicThatCannotBeOpenedIsGivenUpAfterOneError) {
  prepare({.music = false});
  toMainMenu();
  d->advance(400);
  ASSERT_EQ(d->boxes().size(), 1u);
  EXPECT_NE(d->boxes()[0].find("veram.wav"), std::string::npos) << d->boxes()[0];
  d->dismissBox();
  d->advance(3000);
  EXPECT_EQ(d->boxLog().size(), 1u);
  EXPECT_FALSE(fkova1->ms1->visible());
  EXPECT_FALSE(fkova1->ms2->visible());
  // The menu works on.
  openTile(2);
  EXPECT_EQ(d->activeName(), "frm51");
}

}  // namespace
}  // namespace shelltest
