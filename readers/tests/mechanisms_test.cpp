// The small mechanisms on their own: the two-line wrap of a visual-order
// caption, the hover frame over a table of targets, the selection colour.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "readers/hover_frame.h"
#include "readers/selection_colour.h"
#include "readers/visual_wrap.h"
#include "toolkit/driver.h"
#include "toolkit/form.h"
#include "toolkit/text.h"

namespace readers {
namespace {

// Ten pixels a byte.
int fixed(std::string_view s) { return int(s.size()) * 10; }

struct WrapCase {
  const char* what;
  std::string caption;
  int width;
  std::string expected;
};

TEST(VisualWrapTest, MovesWordsFromTheFrontToASecondLine) {
  const WrapCase cases[] = {
      {"fits", "aaa bbb", 70, "aaa bbb"},
      {"one word moved", "aaa bbb ccc", 80, "bbb ccc\r\naaa "},
      {"two words moved", "aaa bbb ccc ddd", 80, "ccc ddd\r\naaa bbb "},
      // The rest must be narrower than the label, not just as wide.
      {"rest exactly as wide moves on", "aaa bbb ccc", 70, "ccc\r\naaa bbb "},
      // Nothing to move: the caption still takes the line break, so the
      // over-wide word stands alone on the first line, the second empty.
      {"one long word, second line empty", "abcdefghijkl", 50, "abcdefghijkl\r\n"},
      {"blanks run out", "aa bbbbbbbbbb", 50, "bbbbbbbbbb\r\naa "},
  };
  for (const WrapCase& c : cases) EXPECT_EQ(visualWrap(c.caption, c.width, fixed), c.expected) << c.what;
}

class DriverTest : public ::testing::Test {
 protected:
  tk::TestDriver d;
  std::unique_ptr<tk::Form> form = std::make_unique<tk::Form>("Tmech");
  ~DriverTest() override {
    d.run([this] { form.reset(); });
  }
};

TEST_F(DriverTest, WrapsALabelMeasuredInItsOwnFont) {
  d.run([this] {
    auto* l = form->create<tk::Label>("lcap");
    tk::Font f;
    f.name = "rulo01";
    f.height = 19;
    f.bold = true;
    f.charset = tk::Charset::Symbol;
    l->setFont(f);
    tk::TextEngine& te = tk::TextEngine::instance();
    const std::string caption = "ABCD EFGH IJKL";
    // Wide enough for "IJKL" but not for "EFGH IJKL".
    const int w = te.textWidth(f, "IJKL") + 1;
    ASSERT_GE(te.textWidth(f, "EFGH IJKL"), w);
    l->setBounds({0, 0, w, 40});
    l->setCaption(caption);
    visualWrap(*l);
    EXPECT_EQ(l->caption(), "IJKL\r\nABCD EFGH ");
    // A caption that fits is left alone.
    l->setWidth(te.textWidth(f, caption));
    l->setCaption(caption);
    visualWrap(*l);
    EXPECT_EQ(l->caption(), caption);
  });
}

TEST_F(DriverTest, TheHoverFrameFramesTheFirstTargetHoldingThePointer) {
  d.run([this] {
    auto* pic = form->create<tk::Image>("m2");
    auto* shp = form->create<tk::Shape>("shp1");
    shp->setBounds({484, 78, 126, 19});
    HoverFrame frame(shp, pic, 2);
    frame.setTargets({{10, 10, 100, 30}, {50, 20, 200, 60}, {10, 30, 100, 50}});
    frame.pointerMoved(60, 25);  // in both 1 and 2: the first wins
    EXPECT_EQ(frame.hovered(), 1);
    EXPECT_EQ(shp->bounds(), (tk::Rect{10, 10, 126, 20}));
    EXPECT_EQ(pic->cursor(), 2);
    frame.pointerMoved(150, 40);
    EXPECT_EQ(frame.hovered(), 2);
    EXPECT_EQ(shp->bounds(), (tk::Rect{50, 20, 126, 40}));
    // An edge is outside (the shared border of 1 and 3 selects nothing).
    EXPECT_EQ(frame.targetAt(40, 30), 0);
    EXPECT_EQ(frame.targetAt(10, 40), 0);
    EXPECT_EQ(frame.targetAt(11, 40), 3);
    frame.pointerMoved(5, 5);
    EXPECT_EQ(shp->top(), 1000);
    EXPECT_EQ(pic->cursor(), tk::cursors::Default);
    EXPECT_EQ(frame.hovered(), 2);
  });
}

TEST_F(DriverTest, SelectionColourMarksOneRowAtATime) {
  d.run([this] {
    auto* a = form->create<tk::Label>("a");
    auto* b = form->create<tk::Label>("b");
    for (tk::Label* l : {a, b}) l->setFontColor(tk::colors::yellow);
    int runs = 0;
    auto action = [&](tk::Label*) { ++runs; };
    SelectionColour once(tk::colors::yellow, tk::colors::red);
    once.select(a, action);
    EXPECT_EQ(a->font().color, tk::colors::red);
    once.select(b, action);
    EXPECT_EQ(a->font().color, tk::colors::yellow);
    EXPECT_EQ(b->font().color, tk::colors::red);
    once.select(b, action);
    EXPECT_EQ(runs, 2);
    once.forget();
    EXPECT_EQ(b->font().color, tk::colors::yellow);
    EXPECT_EQ(once.selected(), nullptr);
    // Without the test, the same row runs its action again.
    SelectionColour again(tk::colors::yellow, tk::colors::red, true);
    again.select(a, action);
    again.select(a, action);
    EXPECT_EQ(runs, 4);
    EXPECT_EQ(a->font().color, tk::colors::red);
  });
}

}  // namespace
}  // namespace readers
