// The strip scroller on a form of the test's own: the frames it draws, tick
// by tick, and its timer.

#include <ostream>

#include "shell/strip.h"
#include "shell/tests/fixture.h"
#include "toolkit/application.h"
#include "toolkit/controls.h"

namespace shelltest {
namespace {

class StripForm : public tk::Form {
 public:
  StripForm() : Form("StripForm") {
    setBounds({0, 0, 640, 480});
    setColor(tk::colors::black);
    target = create<tk::Label>("target");
    target->setParent(this);
    target->setColor(tk::colors::black);
    timer = create<tk::Timer>("timer");
    timer->setEnabled(false);
    sheet = create<tk::Image>("sheet");  // not shown: the cells' source
  }
  tk::Label* target = nullptr;
  tk::Image* sheet = nullptr;
  tk::Timer* timer = nullptr;
};
StripForm* stripForm = nullptr;

// Shows the test form with its target at (left, top) and the scroller on it,
// started as an activation starts it.
void showStrip(tk::TestDriver& d, shell::StripScroller& strip, tk::Rect target, tk::PicturePtr sheet, int cells,
               int window, int periodMs) {
  d.run([&] {
    tk::app().createForm(stripForm);
    stripForm->target->setBounds(target);
    stripForm->sheet->setPicture(sheet);
    strip = shell::StripScroller(stripForm->timer, stripForm->target, stripForm->sheet, cells, window, periodMs);
    stripForm->timer->onTimer = [&strip](tk::Component*) { strip.tick(); };
    stripForm->show();
    strip.start();
  });
}

struct StripCase {
  const char* name;
  int cells, window, cellWidth, targetWidth, periodMs;
  friend void PrintTo(const StripCase& c, std::ostream* os) { *os << c.name; }
};

class StripTest : public ::testing::TestWithParam<StripCase> {
 protected:
  tk::TestDriver d;
  shell::StripScroller strip;
};

// The cell expected in slot v when the run of the tick starts at cell a:
// cells 1 to N - 1 in a ring.
int ringCell(int a, int v, int n) { return (a - 1 + v - 1) % (n - 1) + 1; }

TEST_P(StripTest, GlidesOneCellPerTickThroughTheRingWithoutCellZero) {
  const StripCase& c = GetParam();
  const int top = 20, left = 8;
  showStrip(d, strip, {left, top, c.targetWidth, 100},
            std::make_shared<tk::Bitmap>(cellSheet(c.cells, c.cellWidth, 100)), c.cells, c.window, c.periodMs);
  EXPECT_EQ(stripForm->timer->interval(), 1);
  EXPECT_EQ(strip.counter(), c.cells);
  auto shown = [&](int v) { return d.frame().colorAt(left + c.cellWidth * (v - 1) + c.cellWidth / 2, top + 50); };
  const int visibleSlots = std::min(c.window, (c.targetWidth + c.cellWidth - 1) / c.cellWidth);
  std::vector<tk::Color> firstFrame;
  for (int tick = 1; tick <= c.cells; ++tick) {
    d.advance(tick == 1 ? 1 : c.periodMs);
    ASSERT_EQ(stripForm->timer->interval(), c.periodMs);
    // The first tick starts at N - V, each later one a cell lower, and
    // after cell 1 comes cell N - 1.
    const int ring = c.cells - 1;
    const int a = ((c.cells - c.window - 1 - (tick - 1)) % ring + ring) % ring + 1;
    for (int v = 1; v <= visibleSlots; ++v) {
      if (c.cellWidth * (v - 1) + c.cellWidth / 2 >= c.targetWidth) break;
      ASSERT_EQ(shown(v), cellColor(ringCell(a, v, c.cells))) << "tick " << tick << " slot " << v;
      ASSERT_NE(shown(v), cellColor(0));
    }
    if (tick == 1)
      for (int v = 1; v <= visibleSlots; ++v) firstFrame.push_back(shown(v));
  }
  // A whole turn later the first frame comes back.
  for (int v = 1; v <= visibleSlots; ++v) EXPECT_EQ(shown(v), firstFrame[size_t(v - 1)]);
  // Nothing is drawn beside the target.
  EXPECT_EQ(d.frame().colorAt(left + c.targetWidth, top + 50), tk::colors::black);
  EXPECT_EQ(d.frame().colorAt(left - 1, top + 50), tk::colors::black);
}

INSTANTIATE_TEST_SUITE_P(Uses, StripTest,
                         ::testing::Values(StripCase{"MainMenuTile", 25, 10, 13, 131, 500},
                                           StripCase{"SectionMenu", 25, 10, 64, 632, 1000},
                                           StripCase{"AboutBand", 230, 25, 13, 311, 200}),
                         [](const auto& info) { return std::string(info.param.name); });

// The example of the main menu: ticks 1, 2, 15 and 16 after a start.
TEST(StripExample, MainMenuFrames) {
  tk::TestDriver d;
  shell::StripScroller strip;
  showStrip(d, strip, {0, 0, 131, 100}, std::make_shared<tk::Bitmap>(cellSheet(25, 13, 100)), 25, 10, 500);
  auto frameCells = [&] {
    std::vector<int> cells;
    for (int v = 1; v <= 10; ++v) cells.push_back(d.frame().colorAt(13 * (v - 1) + 6, 50).r - cellColor(0).r);
    return cells;
  };
  std::vector<std::vector<int>> frames;
  for (int t = 1; t <= 16; ++t) {
    d.run([&] { strip.step(); });
    frames.push_back(frameCells());
  }
  EXPECT_EQ(frames[0], (std::vector<int>{15, 16, 17, 18, 19, 20, 21, 22, 23, 24}));
  EXPECT_EQ(frames[1], (std::vector<int>{14, 15, 16, 17, 18, 19, 20, 21, 22, 23}));
  EXPECT_EQ(frames[14], (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_EQ(frames[15], (std::vector<int>{24, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  // Started again, it shows the first frame again.
  d.run([&] {
    strip.start();
    strip.step();
  });
  EXPECT_EQ(frameCells(), frames[0]);
}

TEST(StripExample, NoSheetDrawsNothing) {
  tk::TestDriver d;
  shell::StripScroller strip;
  showStrip(d, strip, {0, 0, 131, 100}, nullptr, 25, 10, 500);
  d.advance(1);
  EXPECT_EQ(strip.counter(), 24) << "the counter moves on all the same";
  EXPECT_EQ(d.frame().colorAt(50, 50), tk::colors::black);
}

}  // namespace
}  // namespace shelltest
