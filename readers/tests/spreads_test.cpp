// The page-spread viewer through the headless driver: the sura index's frame
// and clicks, the steps over spreads and suras at their bounds, the steps
// that never leave 1..603, and its errors.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "readers/spreads/uni62.h"
#include "readers/tests/screen_fixture.h"
#include "testing/bitmaps.h"
#include "toolkit/errors.h"

namespace readers {
namespace {

using testing::f8;
using testing::ScreenTest;

std::string spreadName(int n) {
  char name[32];
  std::snprintf(name, sizeof name, "data1\\page%03d.bmp", n);
  return name;
}

// Sura k's frame: five columns of 23 rows of 17 pixels, as the index shows them.
std::vector<int> frame(int k) {
  const int lefts[] = {508, 382, 256, 130, 4};
  const int col = (k - 1) / 23, row = (k - 1) % 23;
  const int left = lefts[col], top = 66 + 17 * row;
  return {left, top, left + 126, top + 17};
}

class SpreadTest : public ScreenTest {
 protected:
  // Suras 1 and 2 on spread 1, then every sura two spreads on, sura 114 on
  // 603 (the real list's shape: several suras share the last spreads).
  void writeTables(std::vector<int> starts = {}) {
    if (starts.empty()) {
      starts.push_back(1);
      for (int k = 2; k <= 114; ++k) starts.push_back(std::min(603, 1 + 2 * (k - 2) * 3));
      starts[113] = 603;
    }
    std::string frames, list;
    for (int k = 1; k <= 114; ++k) {
      for (int v : frame(k)) frames += f8(v);
      list += f8(starts[size_t(k - 1)]);
    }
    content().write("data\\1veram67", frames + "\r\n");
    content().write("data\\1veram68", list + "\r\n");
    starts_ = starts;
  }
  void writeSpreads() {
    // A one-colour 4 by 4 picture each, its colour telling the spread.
    for (int n = 1; n <= 604; ++n) {
      const tk::Color c{uint8_t(n % 256), uint8_t(n / 256), 7};
      content().write(spreadName(n), testkit::bmpBytes(tk::Bitmap(4, 4, c)));
    }
  }
  void openViewer() {
    open("Tfrm62");
    v = dynamic_cast<Tfrm62*>(d->form("frm62"));
    ASSERT_NE(v, nullptr);
  }
  // A point strictly inside sura k's frame, in the index picture.
  tk::Point inside(int k) { auto f = frame(k); return {f[0] + 40, f[1] + 8}; }
  // Clicks apart by more than the double-click time, each a click of its own.
  void openSura(int k) {
    d->click("frm62", "m2", inside(k));
    d->advance(600);
  }
  void step(const char* hotspot) {
    d->click("frm62", hotspot);
    d->advance(600);
  }
  std::string shown() { return d->control<tk::Image>("frm62", "m1")->pictureName(); }
  bool barShown() { return d->control<tk::Panel>("frm62", "p1")->visible(); }

  Tfrm62* v = nullptr;
  std::vector<int> starts_;
};

TEST_F(SpreadTest, HoverFramesTheNameStrictlyInsideAndTheLowerSuraWinsAnOverlap) {
  writeTables();
  writeSpreads();
  openViewer();
  auto* shp = d->control<tk::Shape>("frm62", "shp1");
  auto* m2 = d->control<tk::Image>("frm62", "m2");
  const tk::Point origin = d->centreOf("frm62", "m2");
  auto at = [&](tk::Point local) { d->moveTo({origin.x - 320 + local.x, origin.y - 240 + local.y}); };
  at(inside(30));
  EXPECT_EQ(shp->left(), frame(30)[0]);
  EXPECT_EQ(shp->top(), frame(30)[1]);
  EXPECT_EQ(shp->height(), 17);
  EXPECT_EQ(shp->width(), 126);
  EXPECT_EQ(m2->cursor(), shell::kHotspotCursor);
  // On a frame's edge (shared by suras 30 and 31): no frame, parked.
  at({frame(31)[0] + 40, frame(31)[1]});
  EXPECT_EQ(shp->top(), 1000);
  EXPECT_EQ(m2->cursor(), tk::cursors::Default);
  // A click on the edge opens nothing.
  d->click("frm62", "m2", {frame(31)[0] + 40, frame(31)[1]});
  EXPECT_FALSE(barShown());
  EXPECT_EQ(v->spread(), 1);
  EXPECT_TRUE(d->boxes().empty());
}

TEST_F(SpreadTest, OverlappingFramesGoToTheLowerSura) {
  writeTables();
  writeSpreads();
  // Sura 40's frame widened over sura 41's.
  content().write("data\\1veram67", [&] {
    std::string frames;
    for (int k = 1; k <= 114; ++k) {
      auto f = frame(k);
      if (k == 40) f[3] += 17;
      for (int x : f) frames += f8(x);
    }
    return frames;
  }());
  openViewer();
  openSura(41);
  EXPECT_EQ(v->sura(), 40);
  EXPECT_EQ(v->spread(), starts_[39]);
}

TEST_F(SpreadTest, OpeningASuraShowsItsStartWithTheBarAndTheIndexComesBack) {
  writeTables();
  writeSpreads();
  openViewer();
  EXPECT_EQ(shown(), "");
  openSura(3);
  EXPECT_EQ(v->sura(), 3);
  EXPECT_EQ(v->spread(), 7);
  EXPECT_EQ(shown(), "data1\\page007.bmp");
  EXPECT_TRUE(barShown());
  // The index lies behind the spread now: a click there opens nothing.
  openSura(1);
  EXPECT_EQ(v->sura(), 3);
  step("lg6");
  EXPECT_FALSE(barShown());
  // s and q kept while the index shows.
  EXPECT_EQ(v->spread(), 7);
  openSura(9);
  EXPECT_EQ(shown(), "data1\\page043.bmp");
  EXPECT_TRUE(d->boxes().empty());
}

TEST_F(SpreadTest, StepsAtTheirBounds) {
  writeTables();
  writeSpreads();
  openViewer();
  openSura(1);
  // At spread 1 the previous spread and sura do nothing.
  step("lg3");
  step("lg2");
  EXPECT_EQ(v->spread(), 1);
  EXPECT_EQ(v->sura(), 1);
  // Next spread from 1 to 3: sura 2 also starts on 1, so sura 2 becomes
  // current (one sura per step); sura 3 starts on 7.
  step("lg4");
  EXPECT_EQ(v->spread(), 3);
  EXPECT_EQ(v->sura(), 2);
  step("lg4");
  step("lg4");
  EXPECT_EQ(v->spread(), 7);
  EXPECT_EQ(v->sura(), 3);
  // Back from the first spread of sura 3 makes sura 2 current, and a
  // previous sura then goes to sura 1's start.
  step("lg3");
  EXPECT_EQ(v->spread(), 5);
  EXPECT_EQ(v->sura(), 2);
  step("lg2");
  EXPECT_EQ(v->sura(), 1);
  EXPECT_EQ(v->spread(), 1);
  // Next sura jumps to each start in turn.
  step("lg5");
  EXPECT_EQ(v->sura(), 2);
  EXPECT_EQ(v->spread(), 1);
  step("lg5");
  EXPECT_EQ(v->sura(), 3);
  EXPECT_EQ(shown(), "data1\\page007.bmp");
  EXPECT_TRUE(d->boxes().empty());
}

TEST_F(SpreadTest, AtTheLastSuraTheSpreadsGoOnTo603AndStop) {
  std::vector<int> starts(114);
  for (int k = 1; k <= 114; ++k) starts[size_t(k - 1)] = std::min(591, std::max(1, 1 + 6 * (k - 2)));
  writeTables(starts);
  writeSpreads();
  openViewer();
  openSura(114);
  EXPECT_EQ(v->spread(), 591);
  for (int i = 0; i < 10; ++i) step("lg4");
  EXPECT_EQ(v->spread(), 603);
  EXPECT_EQ(v->sura(), 114);
  EXPECT_EQ(shown(), "data1\\page603.bmp");
  // At 603 next spread and next sura do nothing; previous sura goes back.
  step("lg5");
  EXPECT_EQ(v->spread(), 603);
  step("lg2");
  EXPECT_EQ(v->sura(), 113);
  EXPECT_EQ(v->spread(), 591);
  EXPECT_TRUE(d->boxes().empty());
}

// A sura that starts on an even spread: the steps of two never reach 604 or 0.
TEST_F(SpreadTest, EvenStartsNeverLeadOutsideTheSpreads) {
  std::vector<int> starts(114);
  for (int k = 1; k <= 114; ++k) starts[size_t(k - 1)] = std::min(602, 2 * k);
  writeTables(starts);
  writeSpreads();
  openViewer();
  openSura(1);
  EXPECT_EQ(v->spread(), 2);
  step("lg3");
  EXPECT_EQ(v->spread(), 2);
  step("lg2");
  for (int i = 0; i < 320; ++i) step("lg4");
  EXPECT_EQ(v->spread(), 602);
  EXPECT_EQ(shown(), "data1\\page602.bmp");
  step("lg5");
  EXPECT_LE(v->spread(), 603);
  EXPECT_TRUE(d->boxes().empty());
  for (const std::string& m : d->boxLog()) EXPECT_EQ(m.find("page604"), std::string::npos) << m;
}

TEST_F(SpreadTest, AMissingSpreadPictureKeepsTheOldPictureWithTheSpreadMoved) {
  writeTables();
  writeSpreads();
  content().remove(spreadName(3));
  openViewer();
  openSura(1);
  step("lg4");
  ASSERT_EQ(d->boxes().size(), 1u);
  EXPECT_NE(d->boxes()[0].find("page003.bmp"), std::string::npos);
  d->dismissBox();
  EXPECT_EQ(v->spread(), 3);
  EXPECT_EQ(shown(), "data1\\page001.bmp");
  step("lg4");
  EXPECT_EQ(shown(), "data1\\page005.bmp");
}

TEST_F(SpreadTest, MissingOrShortTablesShowTheErrorAndTheScreenStillLeaves) {
  struct Case {
    const char* name;
    bool frames;  // spoil the frame table, else the start list
    bool remove;  // remove, else cut short
  };
  for (const Case& c : {Case{"frames missing", true, true}, Case{"frames short", true, false},
                        Case{"starts missing", false, true}, Case{"starts short", false, false}}) {
    SCOPED_TRACE(c.name);
    d.reset();
    writeTables();
    writeSpreads();
    const char* file = c.frames ? "data\\1veram67" : "data\\1veram68";
    if (c.remove)
      content().remove(file);
    else
      content().write(file, std::string(c.frames ? 32 * 50 : 8 * 50, '7'));
    openViewer();
    ASSERT_EQ(d->boxes().size(), 1u);
    EXPECT_NE(d->boxes()[0].find(c.remove ? "Cannot open file" : "is not a valid integer value"), std::string::npos)
        << d->boxes()[0];
    d->dismissBox();
    EXPECT_EQ(top(), "frm62");
    // A sura whose start was never read opens nothing.
    openSura(100);
    EXPECT_FALSE(barShown());
    EXPECT_TRUE(d->boxes().empty());
    d->key(tk::keys::Escape);
    EXPECT_EQ(d->form("frm62"), nullptr);
    // Prime the next round's content.
    content().remove("data\\1veram67");
    content().remove("data\\1veram68");
  }
}

TEST_F(SpreadTest, EscClosesAndTheCloseRequestIsRefused) {
  writeTables();
  writeSpreads();
  openViewer();
  d->closeRequest();
  EXPECT_NE(d->form("frm62"), nullptr);
  openSura(2);
  step("lg7");
  EXPECT_EQ(d->form("frm62"), nullptr);
  EXPECT_EQ(frm62, nullptr);
  openViewer();
  EXPECT_EQ(v->spread(), 1);
  d->key(tk::keys::Escape);
  EXPECT_EQ(d->form("frm62"), nullptr);
}

TEST_F(SpreadTest, HeldStepShowsItsPressedPicture) {
  writeTables();
  writeSpreads();
  openViewer();
  openSura(1);
  auto* p1 = d->control<tk::Panel>("frm62", "p1");
  auto z = [&](const char* name) {
    const auto& kids = p1->children();
    return int(std::find(kids.begin(), kids.end(), d->control<tk::Control>("frm62", name)) - kids.begin());
  };
  EXPECT_LT(z("mg4"), z("mg1"));
  const tk::Point c = d->centreOf("frm62", "lg4");
  d->press(c);
  EXPECT_GT(z("mg4"), z("mg1"));
  d->release(c);
  EXPECT_LT(z("mg4"), z("mg1"));
}

}  // namespace
}  // namespace readers
