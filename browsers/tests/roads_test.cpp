// The roads through the program on the generated demonstration content, by
// clicks and keys as a user goes: main menu -> the fiqh menu -> a question
// set -> a question -> a reference -> the summary and back; the volume shelf
// -> every volume -> its pages; the Quran menu -> the audio browser -> a
// clip; the Quran menu -> the spreads -> sura steps.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "browsers/audio/uni63.h"
#include "browsers/books/uni410.h"
#include "browsers/questions/uni42.h"
#include "browsers/questions/uni43.h"
#include "browsers/tests/browser_fixture.h"
#include "testing/content_folder.h"
#include "readers/spreads/uni62.h"
#include "shell/main.h"
#include "shell/menus/Kova1.h"
#include "shell/un1.h"

namespace browsers {
namespace {

class RoadsTest : public testing::BrowserTest {
 protected:
  void SetUp() override {
    const std::string demo = testkit::ContentFolder::demoDir();
    if (!std::filesystem::exists(std::filesystem::path(demo) / "data" / "1veram44"))
      GTEST_SKIP() << "no generated content";
    // Each test needs the generated demonstration content, and the program must stand on the main
    // menu fkova1 before it begins; Escape followed by 800 ms of advance is expected to get there,
    // and the two assertions below check it.
    d = std::make_unique<tk::TestDriver>(demo);
    d->start(tulmaMain);
    d->key(tk::keys::Escape);
    d->advance(800);
    ASSERT_NE(fkova1, nullptr);
    ASSERT_EQ(d->activeName(), "fkova1");
  }
  // Fails if any message box is open and reports the first one's text, then dismisses every box so
  // the next step starts with none open.
  void noBoxes() {
    EXPECT_TRUE(d->boxes().empty()) << (d->boxes().empty() ? "" : d->boxes()[0]);
    while (!d->boxes().empty()) d->dismissBox();
  }
};

TEST_F(RoadsTest, MainMenuToAQuestionItsReferenceAndTheSummaryAndBack) {
  clickTile(1);
  ASSERT_EQ(top(), "frm41");
  tap("frm41", "Image2");  // the second question set
  // If the set did not open, the failure message shows the text of the first open box.
  ASSERT_EQ(top(), "frm43") << (d->boxes().empty() ? "" : d->boxes()[0]);
  EXPECT_EQ(un1::TopicSet, frm43->topicSet());
  noBoxes();
  clickRow("frm43", 1, 1);
  d->advance(600);
  auto* list = d->control<tk::ListBox>("frm43", "ls2");
  ASSERT_GT(list->count(), 0);
  // A topic click leaves no row selected: Enter opens nothing.
  d->run([&] { frm43->setFocus(list); });
  d->key(tk::keys::Return);
  EXPECT_EQ(top(), "frm43");
  // Once row 0 is selected, Return is expected to open the question screen frm42.
  d->run([&] { list->setItemIndex(0); });
  d->key(tk::keys::Return);
  ASSERT_EQ(top(), "frm42");
  EXPECT_GT(d->control<tk::ListBox>("frm42", "List1")->count(), 0);
  // The first answer that is there shows its reference with the book's name.
  for (const char* tab : {"Label2", "Label1", "Label3"}) {
    tap("frm42", tab);
    if (!d->control<tk::ListBox>("frm42", "List3")->items().empty()) break;
  }
  auto* refs = d->control<tk::ListBox>("frm42", "List3");
  ASSERT_GE(refs->count(), 2);
  // The reference step is checked only when m3 shows; after the tap, reference 2 is expected to be
  // current.
  if (d->control<tk::Image>("frm42", "m3")->visible()) {
    const std::string first = refs->item(1);
    tap("frm42", "m3");
    EXPECT_EQ(frm42->currentReference(), 2);
  }
  tap("frm42", "Label7");
  // Label7 moves to position 1 when the list holds more than one question; with a single question
  // the position stays at 0.
  EXPECT_EQ(frm42->position(), list->count() > 1 ? 1 : 0);
  // Label5 opens the summary frm48, and its l1 returns to frm42.
  tap("frm42", "Label5");
  ASSERT_EQ(top(), "frm48");
  EXPECT_GT(d->control<tk::ListBox>("frm48", "List1")->count(), 0);
  tap("frm48", "l1");
  ASSERT_EQ(top(), "frm42");
  // Escape leads back to frm43, and that screen's Label1 leads back to frm41.
  d->key(tk::keys::Escape);
  ASSERT_EQ(top(), "frm43");
  tap("frm43", "Label1");
  EXPECT_EQ(top(), "frm41");
  noBoxes();
}

TEST_F(RoadsTest, TheShelfOpensEveryVolumeOnItsPages) {
  clickTile(1);
  tap("frm41", "Image15");
  ASSERT_EQ(top(), "frm49");
  // Image2 through Image13 are the twelve volumes; SCOPED_TRACE names the volume that failed.
  for (int i = 2; i <= 13; ++i) {
    const std::string book = "Image" + std::to_string(i);
    SCOPED_TRACE(book);
    tap("frm49", book);
    ASSERT_EQ(top(), "frm410");
    // The tap on the volume sets un1::SelectedRecord, which picks the expected base in
    // BookPages::kBase.
    EXPECT_EQ(frm410->bookBase(), BookPages::kBase[size_t(un1::SelectedRecord)]);
    EXPECT_FALSE(d->control<tk::Label>("frm410", "Label4")->caption().empty());
    clickRow("frm410", 1, 1);
    d->advance(600);
    ASSERT_GT(frm410->pageCount(), 0);
    const std::string first = d->control<tk::Label>("frm410", "lmtn")->caption();
    EXPECT_FALSE(first.empty());
    // A page step is tested only when there is more than one page: Label8 must change the text and
    // Label7 must bring the first page back.
    if (frm410->pageCount() > 1) {
      tap("frm410", "Label8");
      EXPECT_NE(d->control<tk::Label>("frm410", "lmtn")->caption(), first);
      tap("frm410", "Label7");
      EXPECT_EQ(d->control<tk::Label>("frm410", "lmtn")->caption(), first);
    }
    noBoxes();
    tap("frm410", "Label1");
    ASSERT_EQ(top(), "frm49");
  }
}

TEST_F(RoadsTest, TheAudioBrowserPlaysAClipWithTheMusicLent) {
  clickTile(7);
  ASSERT_EQ(top(), "frm61");
  d->advance(1000);
  // After 1000 ms on frm61, the main menu's player is expected to be playing.
  ASSERT_EQ(fkova1->med1->mode(), tk::MediaMode::Playing);
  tap("frm61", "Image6");
  ASSERT_EQ(top(), "frm63");
  // Opening frm63 expects the main menu's player to be closed.
  EXPECT_FALSE(fkova1->med1->isOpen());
  clickRow("frm63", 1, 1);
  d->advance(600);
  ASSERT_GT(frm63->clipCount(), 0);
  auto* co1 = d->control<tk::ComboBox>("frm63", "co1");
  d->click(co1->clientToScreen({8, co1->height() / 2}));
  const tk::Rect r = co1->dropRect();
  // Clicks the middle of the first dropped item, at r.top + 1 + half the item height; with
  // 16-pixel items that is r.top + 9.
  d->click(frm63->clientToScreen({r.left + r.width / 2, r.top + 1 + co1->itemHeight() / 2}));
  d->advance(100);
  EXPECT_EQ(d->control<tk::MediaPlayer>("frm63", "med1")->mode(), tk::MediaMode::Playing);
  noBoxes();
  tap("frm63", "Label1");
  ASSERT_EQ(top(), "frm61");
  // Back on frm61, the main menu's player is expected to be playing again.
  EXPECT_EQ(fkova1->med1->mode(), tk::MediaMode::Playing);
}

TEST_F(RoadsTest, TheSpreadsFromTheIndexWithSuraSteps) {
  clickTile(7);
  tap("frm61", "Image1");
  ASSERT_EQ(top(), "frm62");
  auto* v = dynamic_cast<Tfrm62*>(d->form("frm62"));
  // Sura 3's name on the index.
  d->click("frm62", "m2", {508 + 60, 66 + 2 * 17 + 8});
  d->advance(600);
  EXPECT_EQ(v->sura(), 3);
  EXPECT_EQ(v->spread(), v->startOf(3));
  // lg5 steps to the next sura. lg4 and then lg3 are expected to bring the spread back to the
  // start of sura 4, and one more lg3 goes to sura 3.
  tap("frm62", "lg5");
  EXPECT_EQ(v->sura(), 4);
  tap("frm62", "lg4");
  tap("frm62", "lg3");
  EXPECT_EQ(v->spread(), v->startOf(4));
  tap("frm62", "lg3");
  EXPECT_EQ(v->sura(), 3);
  tap("frm62", "lg2");
  EXPECT_EQ(v->sura(), 2);
  // Sura 2 is expected to start on spread 1.
  EXPECT_EQ(v->spread(), 1);
  tap("frm62", "lg6");
  // lg6 is expected to hide the panel p1.
  EXPECT_FALSE(d->control<tk::Panel>("frm62", "p1")->visible());
  noBoxes();
  d->key(tk::keys::Escape);
  EXPECT_EQ(top(), "frm61");
}

}  // namespace
}  // namespace browsers
