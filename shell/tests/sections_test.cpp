// The nine section menus: their rings, their hotspots' hand-over, the back
// button and the animation.

#include <ostream>

#include "shell/menus/Kova1.h"
#include "shell/info/about2.h"
#include "shell/menus/sections.h"
#include "shell/tests/fixture.h"
#include "shell/un1.h"
#include "shell/menus/uni49.h"

namespace shelltest {
namespace {

// A section menu and the main menu tile that opens it.
struct RingCase {
  const char* cls;
  int tile;
  friend void PrintTo(const RingCase& c, std::ostream* os) { *os << c.cls; }
};

// The hotspots a section menu shows, in the order its stored form lists
// them: every panel holding an image that takes clicks.
std::vector<tk::Panel*> hotspotPanels(const tk::Form* menu) {
  std::vector<tk::Panel*> out;
  for (const auto& c : menu->components()) {
    auto* panel = dynamic_cast<tk::Panel*>(c.get());
    if (!panel) continue;
    for (tk::Control* child : panel->children())
      if (dynamic_cast<tk::Image*>(child) && child->onClick) {
        out.push_back(panel);
        break;
      }
  }
  return out;
}

class SectionRingTest : public ShellTest, public ::testing::WithParamInterface<RingCase> {
 protected:
  // The hotspot under the pointer ("" when none is, "?" when more are).
  std::string pointedAt(const std::vector<tk::Panel*>& hotspots) {
    std::string found;
    for (tk::Panel* p : hotspots) {
      const tk::Point o = p->clientToScreen({0, 0});
      const tk::Point at = d->pointer();
      if (at.x < o.x || at.y < o.y || at.x >= o.x + p->width() || at.y >= o.y + p->height()) continue;
      found = found.empty() ? p->name() : "?";
    }
    return found;
  }
};

// Down walks the pointer over every hotspot once, in the form's order from
// the title strip to the back button, and comes back to the first; Up walks
// the other way.
TEST_P(SectionRingTest, VisitsEveryHotspotOnceInTheFormsOrderAndComesBack) {
  const RingCase& c = GetParam();
  prepare();
  toMainMenu();
  openTile(c.tile);
  const std::string name = formName(c.cls);
  ASSERT_EQ(d->activeName(), name);
  auto* menu = dynamic_cast<shell::SectionMenu*>(d->form(name));
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->width(), 640);
  EXPECT_EQ(menu->height(), 480);
  EXPECT_EQ(menu->caption, "tulm");
  const std::vector<tk::Panel*> hotspots = hotspotPanels(menu);
  ASSERT_GE(hotspots.size(), 3u);
  // The back button closes the ring.
  EXPECT_EQ(hotspots.back(), menu->Image5->parent());
  std::vector<std::string> expected, visited;
  for (tk::Panel* p : hotspots) expected.push_back(p->name());
  const int k = int(hotspots.size());
  EXPECT_EQ(menu->ring().size(), k);
  // Up from a fresh ring: the back button.
  d->key(tk::keys::Up);
  EXPECT_EQ(menu->ring().position(), k);
  const tk::Rect back = menu->Image5->parent()->bounds();
  EXPECT_EQ(d->pointer(), onForm(name, {back.left + back.width / 2, back.top + back.height / 2}));
  for (int p = 1; p <= k; ++p) {
    d->key(tk::keys::Down);
    visited.push_back(pointedAt(hotspots));
    ASSERT_EQ(menu->ring().position(), p);
    // Enter clicks the image inside the hotspot the pointer is on.
    EXPECT_EQ(menu->ring().member(p).control->name(), expected[size_t(p - 1)]) << "position " << p;
    EXPECT_EQ(menu->ring().member(p).clicked->parent(), menu->ring().member(p).control) << "position " << p;
  }
  EXPECT_EQ(visited, expected);
  d->key(tk::keys::Down);
  EXPECT_EQ(pointedAt(hotspots), expected.front());
  EXPECT_EQ(menu->ring().position(), 1);
  for (int p = k; p >= 1; --p) {
    d->key(tk::keys::Up);
    EXPECT_EQ(pointedAt(hotspots), expected[size_t(p - 1)]) << "position " << p;
    EXPECT_EQ(menu->ring().position(), p);
  }
  d->key(tk::keys::Up);
  d->key(tk::keys::Tab);
  EXPECT_EQ(menu->ring().position(), 1);
  // Alt+F4 is refused; Esc goes back to the main menu.
  d->closeRequest();
  EXPECT_EQ(d->activeName(), name);
  d->key(tk::keys::Escape);
  EXPECT_EQ(d->activeName(), "fkova1");
  EXPECT_EQ(d->form(name), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Menus, SectionRingTest,
                         ::testing::Values(RingCase{"Tfrm01", 3}, RingCase{"Tfrm11", 6}, RingCase{"Tfrm21", 5},
                                           RingCase{"Tfrm31", 4}, RingCase{"Tfrm41", 1}, RingCase{"Tfrm51", 2},
                                           RingCase{"Tfrm61", 7}, RingCase{"Tfrm71", 8}, RingCase{"Tfrm81", 9}),
                         [](const auto& info) { return std::string(info.param.cls); });

// What each hotspot writes and opens. TS and SR are TopicSet and
// SelectedRecord; a hotspot writing neither leaves both as they were.
enum Writes { Nothing, TS, SR };
struct HotspotCase {
  const char* cls;
  int tile;
  const char* image;
  Writes writes;
  int value;
  const char* opens;  // a screen of a later subsystem opens nothing here
  friend void PrintTo(const HotspotCase& c, std::ostream* os) { *os << c.cls << "." << c.image; }
};

class SectionHotspotTest : public ShellTest, public ::testing::WithParamInterface<HotspotCase> {};

TEST_P(SectionHotspotTest, WritesItsValueAndOpensItsScreen) {
  const HotspotCase& c = GetParam();
  prepare();
  toMainMenu();
  openTile(c.tile);
  const std::string name = formName(c.cls);
  un1::TopicSet = -1;
  un1::SelectedRecord = -1;
  d->click(name, c.image);
  EXPECT_EQ(un1::TopicSet, c.writes == TS ? c.value : -1);
  EXPECT_EQ(un1::SelectedRecord, c.writes == SR ? c.value : -1);
  const bool built = shell::hasScreen(c.opens);
  EXPECT_EQ(d->activeName(), built ? formName(c.opens) : name);
  EXPECT_TRUE(d->boxLog().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Hotspots, SectionHotspotTest,
    ::testing::Values(
        HotspotCase{"Tfrm01", 3, "Image10", Nothing, 0, "Tfrm24"}, HotspotCase{"Tfrm01", 3, "Image13", SR, 2, "Tfrm05"},
        HotspotCase{"Tfrm01", 3, "Image11", SR, 7, "Tfrm02"}, HotspotCase{"Tfrm01", 3, "Image12", SR, 8, "Tfrm02"},
        HotspotCase{"Tfrm01", 3, "Image2", SR, 3, "Tfrm02"}, HotspotCase{"Tfrm01", 3, "Image9", SR, 6, "Tfrm02"},
        HotspotCase{"Tfrm01", 3, "Image6", SR, 5, "Tfrm02"}, HotspotCase{"Tfrm01", 3, "Image7", SR, 2, "Tfrm02"},
        HotspotCase{"Tfrm01", 3, "Image4", SR, 4, "Tfrm02"}, HotspotCase{"Tfrm01", 3, "Image8", SR, 1, "Tfrm02"},
        HotspotCase{"Tfrm01", 3, "Image1", Nothing, 0, "Tfrm04"}, HotspotCase{"Tfrm01", 3, "Image3", SR, 1, "Tfrm05"},
        HotspotCase{"Tfrm11", 6, "Image3", Nothing, 0, "Tfrm24"}, HotspotCase{"Tfrm11", 6, "Image2", TS, 1, "Tfrm12"},
        HotspotCase{"Tfrm11", 6, "Image7", TS, 2, "Tfrm12"}, HotspotCase{"Tfrm11", 6, "Image1", TS, 3, "Tfrm12"},
        HotspotCase{"Tfrm11", 6, "Image4", Nothing, 0, "Tfrm14"},
        HotspotCase{"Tfrm21", 5, "Image3", Nothing, 0, "Tfrm24"}, HotspotCase{"Tfrm21", 5, "Image2", TS, 8, "Tfrm7"},
        HotspotCase{"Tfrm21", 5, "Image8", TS, 9, "Tfrm7"}, HotspotCase{"Tfrm21", 5, "Image9", TS, 10, "Tfrm7"},
        HotspotCase{"Tfrm21", 5, "Image1", TS, 11, "Tfrm7"}, HotspotCase{"Tfrm21", 5, "Image4", TS, 12, "Tfrm7"},
        HotspotCase{"Tfrm31", 4, "Image12", Nothing, 0, "Tfrm24"}, HotspotCase{"Tfrm31", 4, "Image4", TS, 5, "Tfrm7"},
        HotspotCase{"Tfrm31", 4, "Image7", TS, 1, "Tfrm7"}, HotspotCase{"Tfrm31", 4, "Image6", TS, 4, "Tfrm7"},
        HotspotCase{"Tfrm31", 4, "Image2", TS, 2, "Tfrm7"}, HotspotCase{"Tfrm31", 4, "Image1", TS, 3, "Tfrm7"},
        HotspotCase{"Tfrm31", 4, "Image11", SR, 4, "Tfrm33"}, HotspotCase{"Tfrm31", 4, "Image8", SR, 1, "Tfrm33"},
        HotspotCase{"Tfrm31", 4, "Image10", SR, 3, "Tfrm33"}, HotspotCase{"Tfrm31", 4, "Image13", SR, 5, "Tfrm33"},
        HotspotCase{"Tfrm31", 4, "Image9", SR, 2, "Tfrm33"}, HotspotCase{"Tfrm31", 4, "Image3", Nothing, 0, "Tfrm34"},
        HotspotCase{"Tfrm41", 1, "Image16", Nothing, 0, "Tfrm24"},
        HotspotCase{"Tfrm41", 1, "Image12", Nothing, 0, "Tfrm47"},
        HotspotCase{"Tfrm41", 1, "Image14", Nothing, 0, "Tfrm45"}, HotspotCase{"Tfrm41", 1, "Image2", TS, 2, "Tfrm43"},
        HotspotCase{"Tfrm41", 1, "Image9", TS, 7, "Tfrm43"}, HotspotCase{"Tfrm41", 1, "Image8", TS, 9, "Tfrm43"},
        HotspotCase{"Tfrm41", 1, "Image1", TS, 4, "Tfrm43"}, HotspotCase{"Tfrm41", 1, "Image7", TS, 10, "Tfrm43"},
        HotspotCase{"Tfrm41", 1, "Image4", TS, 6, "Tfrm43"}, HotspotCase{"Tfrm41", 1, "Image6", TS, 3, "Tfrm43"},
        HotspotCase{"Tfrm41", 1, "Image11", TS, 8, "Tfrm43"}, HotspotCase{"Tfrm41", 1, "Image3", TS, 1, "Tfrm43"},
        HotspotCase{"Tfrm41", 1, "Image10", TS, 5, "Tfrm43"},
        HotspotCase{"Tfrm41", 1, "Image15", Nothing, 0, "Tfrm49"},
        HotspotCase{"Tfrm51", 2, "Image3", Nothing, 0, "Tfrm24"}, HotspotCase{"Tfrm51", 2, "Image9", TS, 6, "Tfrm7"},
        HotspotCase{"Tfrm51", 2, "Image2", TS, 7, "Tfrm7"},
        HotspotCase{"Tfrm61", 7, "Image3", Nothing, 0, "Tfrm24"}, HotspotCase{"Tfrm61", 7, "Image2", TS, 13, "Tfrm7"},
        HotspotCase{"Tfrm61", 7, "Image4", Nothing, 0, "Tfrm64"},
        HotspotCase{"Tfrm61", 7, "Image1", Nothing, 0, "Tfrm62"}, HotspotCase{"Tfrm61", 7, "Image8", SR, 6, "Tfrm33"},
        HotspotCase{"Tfrm61", 7, "Image6", Nothing, 0, "Tfrm63"},
        HotspotCase{"Tfrm71", 8, "Image3", Nothing, 0, "Tfrm24"}, HotspotCase{"Tfrm71", 8, "Image2", TS, 14, "Tfrm7"},
        HotspotCase{"Tfrm71", 8, "Image9", TS, 15, "Tfrm7"}, HotspotCase{"Tfrm71", 8, "Image8", TS, 16, "Tfrm7"},
        HotspotCase{"Tfrm81", 9, "Image3", Nothing, 0, "Tfrm24"},
        HotspotCase{"Tfrm81", 9, "Image2", Nothing, 0, "Tfrm82"}, HotspotCase{"Tfrm81", 9, "Image9", TS, 17, "Tfrm7"}),
    [](const auto& info) { return std::string(info.param.cls) + "_" + info.param.image; });

using SectionMenuTest = ShellTest;

TEST_F(SectionMenuTest, RingPositionFourThenEnterInTfrm01HandsOverCategoryEight) {
  prepare();
  toMainMenu();
  openTile(3);
  for (int i = 0; i < 4; ++i) d->key(tk::keys::Down);
  un1::SelectedRecord = -1;
  d->key(tk::keys::Return);
  EXPECT_EQ(un1::SelectedRecord, 8);
  EXPECT_EQ(frm01->ring().position(), 4);
}

TEST_F(SectionMenuTest, EnterOverTheBareSurfaceClicksTheMemberAtThePosition) {
  prepare();
  toMainMenu();
  openTile(6);
  d->key(tk::keys::Down);
  d->key(tk::keys::Down);  // Image2 of Tfrm11: TopicSet 1
  d->moveTo({600, 20});    // no control there
  un1::TopicSet = -1;
  d->key(tk::keys::Return);
  EXPECT_EQ(un1::TopicSet, 1);
}

TEST_F(SectionMenuTest, BackButtonShowsItsHoveredPictureWhileThePointerIsOnIt) {
  prepare();
  toMainMenu();
  openTile(6);
  d->moveTo({300, 20});  // the bare surface: the normal look
  tk::Image* back = frm11->Image5;
  EXPECT_EQ(back->cursor(), 2);
  d->moveTo("frm11", "Image5");
  EXPECT_EQ(back->pictureName(), "data1\\veram001.bmp");
  EXPECT_EQ(back->picture()->colorAt(5, 5), tk::colors::yellow);
  d->moveTo({300, 20});
  EXPECT_EQ(back->pictureName(), "data1\\veram002.bmp");
  // A ring key that moves away restores the normal look at once.
  d->moveTo("frm11", "Image5");
  d->key(tk::keys::Down);
  EXPECT_EQ(back->pictureName(), "data1\\veram002.bmp");
  // On the back button by the ring, the hovered look stays.
  d->key(tk::keys::Up);
  d->key(tk::keys::Space);
  EXPECT_EQ(back->pictureName(), "data1\\veram001.bmp");
}

// Left by its back button, a section menu's hover flag would stay set in its
// module; the next visit's first hover must light the button all the same.
TEST_F(SectionMenuTest, BackButtonLightsOnTheFirstHoverOfTheNextVisit) {
  prepare();
  toMainMenu();
  for (int visit = 1; visit <= 2; ++visit) {
    SCOPED_TRACE(visit);
    openTile(6);
    ASSERT_NE(frm11, nullptr);
    d->moveTo("frm11", "Image5");
    EXPECT_EQ(frm11->Image5->pictureName(), "data1\\veram001.bmp");
    d->click("frm11", "Image5");
    d->advance(600);
    ASSERT_EQ(d->activeName(), "fkova1");
  }
}

TEST_F(SectionMenuTest, MissingBackPictureShowsTheFileErrorOnceAndTheButtonStaysUsable) {
  prepare({.backPictures = false});
  toMainMenu();
  openTile(2);
  d->moveTo("frm51", "Image5");
  ASSERT_EQ(d->boxes().size(), 1u);
  EXPECT_NE(d->boxes()[0].find("veram001.bmp"), std::string::npos) << d->boxes()[0];
  d->dismissBox();
  // The failed picture is not tried again on this screen: moving over the
  // button, off it and back shows no second box, and the highlight stays off.
  const tk::Point centre = d->centreOf("frm51", "Image5");
  d->moveTo({centre.x + 2, centre.y + 1});
  d->moveTo({300, 20});
  d->moveTo(centre);
  EXPECT_EQ(d->boxLog().size(), 1u);
  EXPECT_FALSE(frm51->Image5->picture() && frm51->Image5->pictureName() == "data1\\veram001.bmp");
  // So the mouse still reaches the button.
  d->click("frm51", "Image5");
  EXPECT_TRUE(d->boxes().empty());
  EXPECT_EQ(d->activeName(), "fkova1");
  EXPECT_EQ(d->form("frm51"), nullptr);
}

// The sheet glides behind the panels, one cell per second, from its first
// frame at every activation.
TEST_F(SectionMenuTest, AnimationCoversTheSurfaceBelowThePanelsAndRestartsOnReturn) {
  prepare();
  addArt("Tfrm11", "m1.bmp", cellSheet(25, 64, 480));
  toMainMenu();
  openTile(6);
  auto slotColour = [&](int v) { return d->frame().colorAt(64 * (v - 1) + 32, v == 1 ? 350 : 470); };
  auto expectFrame = [&](int first) {
    for (int v = 1; v <= 10; ++v) EXPECT_EQ(slotColour(v), cellColor(first + v - 1)) << "slot " << v;
  };
  d->advance(1);
  expectFrame(15);
  // The icon panels stay above the animation.
  EXPECT_EQ(d->frame().colorAt(448 + 32, 96 + 32), tk::colors::black);
  d->advance(1000);
  expectFrame(14);
  // The introduction page over it stops the animation; back, it restarts.
  d->click("frm11", "Image3");
  ASSERT_EQ(d->activeName(), "frm24");
  d->advance(5000);
  d->key(tk::keys::Escape);
  ASSERT_EQ(d->activeName(), "frm11");
  d->advance(1);
  expectFrame(15);
}

TEST_F(SectionMenuTest, ShelfHotspotOpensTheShelfAndGoingBackLeavesTheValues) {
  prepare();
  toMainMenu();
  openTile(1);
  d->click("frm41", "Image2");  // TopicSet 2, the question browser is not built
  EXPECT_EQ(un1::TopicSet, 2);
  d->click("frm41", "Image15");
  EXPECT_EQ(d->activeName(), "frm49");
  d->key(tk::keys::Escape);
  EXPECT_EQ(d->activeName(), "frm41");
  EXPECT_EQ(un1::TopicSet, 2);
}

}  // namespace
}  // namespace shelltest
