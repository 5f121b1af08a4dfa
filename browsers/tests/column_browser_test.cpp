// The column engine through the article-list browser Tfrm14: columns, rows
// and icons, selections, the breadcrumb, row moves, the strip shifts, the
// held arrows and the overflow label.

#include <gtest/gtest.h>

#include "browsers/article_lists/uni14.h"
#include "browsers/tests/browser_fixture.h"
#include "toolkit/text.h"

namespace browsers {
namespace {

using testing::levels;
using testing::Topic;

class ColumnBrowserTest : public testing::BrowserTest {
 protected:
  // Tfrm14 on a tree; every topic without articles.
  void openOn(const std::vector<Topic>& topics) {
    writeTree32("data\\1veram117", "data\\veram116", topics);
    writeArticles("data\\1veram111", {{0, 0}}, "data\\1veram110", {1}, "data\\1veram115", 24, 2, "data\\veram114",
                  {"a1"});
    writeIcons();
    open("Tfrm14");
    ASSERT_EQ(top(), "frm14");
    b = browser("frm14");
  }
  const ColumnBrowser::Column& col(int k) const { return b->column(k); }
  std::string icon(int k, int r) const { return col(k).icons[size_t(r - 1)]->pictureName(); }
  bool trackShown(int k) const { return col(k).track->visible() && col(k).up->visible() && col(k).down->visible(); }
  void down(int k) { act([&] { b->rowDown(k); }); }
  void up(int k) { act([&] { b->rowUp(k); }); }

  ColumnBrowser* b = nullptr;
};

// Column 1: t1 (six children t2..t7), t8 (five children t9, t11..t14, t9
// with a child t10), t15 (no children), t16 (one child t17).
std::vector<int> shapeLevels() { return {1, 2, 2, 2, 2, 2, 2, 1, 2, 3, 2, 2, 2, 2, 1, 1, 2}; }

TEST_F(ColumnBrowserTest, ShowBuildsColumnOneOnly) {
  openOn(levels(shapeLevels()));
  EXPECT_EQ(b->tree().count(), 17);
  EXPECT_EQ(shown("frm14", 1), (std::vector<std::string>{"t1", "t8", "t15", "t16"}));
  EXPECT_EQ(icon(1, 1), kIconClosed);
  EXPECT_EQ(icon(1, 3), kIconLeaf);
  EXPECT_FALSE(trackShown(1));
  for (int k = 2; k <= 10; ++k) EXPECT_TRUE(shown("frm14", k).empty()) << k;
  EXPECT_EQ(b->depth(), 1);
  EXPECT_EQ(b->stripPosition(), 3);
  EXPECT_EQ(b->Panel2->left(), -1110);
  EXPECT_EQ(b->Panel1->bounds(), (tk::Rect{20, 105, 600, 155}));
  EXPECT_EQ(b->Label4->caption(), "T101");
  EXPECT_EQ(b->lcap->caption(), "");
  // Rows lie right to left: column 1 at the strip's right edge.
  EXPECT_EQ(row("frm14", 1, 1)->left(), 1710 - 21 - 145);
  EXPECT_EQ(row("frm14", 2, 1)->left(), 1710 - 171 - 21 - 145);
  EXPECT_EQ(col(1).icons[0]->left(), row("frm14", 1, 1)->left() + 130);
  EXPECT_EQ(col(3).track->left(), 1710 - 2 * 171 - 21);
  EXPECT_EQ(d->boxLog(), std::vector<std::string>{});
}

TEST_F(ColumnBrowserTest, SelectOpensFillsAndColours) {
  openOn(levels(shapeLevels()));
  clickRow("frm14", 1, 2);  // t8
  EXPECT_EQ(icon(1, 2), kIconOpened);
  EXPECT_EQ(col(1).opened.get(), row("frm14", 1, 2));
  EXPECT_EQ(row("frm14", 1, 2)->font().color, tk::colors::red);
  EXPECT_EQ(shown("frm14", 2), (std::vector<std::string>{"t9", "t11", "t12", "t13", "t14"}));
  EXPECT_FALSE(trackShown(2));  // five children: no track
  EXPECT_EQ(icon(2, 1), kIconClosed);
  EXPECT_EQ(icon(2, 2), kIconLeaf);
  EXPECT_EQ(b->lcap->caption(), "t8");
  EXPECT_EQ(b->depth(), 2);

  // Another topic with children: the former one's icon and colour go back.
  clickRow("frm14", 1, 1);  // t1, six children
  EXPECT_EQ(icon(1, 2), kIconClosed);
  EXPECT_EQ(row("frm14", 1, 2)->font().color, tk::colors::blue);
  EXPECT_EQ(icon(1, 1), kIconOpened);
  EXPECT_TRUE(trackShown(2));
  EXPECT_EQ(shown("frm14", 2).size(), 5u);

  // A leaf after it: nothing opened, the next column empty and hidden.
  clickRow("frm14", 1, 4);  // t16, one child
  EXPECT_EQ(shown("frm14", 2), std::vector<std::string>{"t17"});
  clickRow("frm14", 1, 3);  // t15, no children
  EXPECT_EQ(icon(1, 4), kIconClosed);
  EXPECT_EQ(icon(1, 3), kIconLeaf);
  EXPECT_EQ(col(1).opened.get(), nullptr);
  EXPECT_EQ(col(1).selected(), row("frm14", 1, 3));
  EXPECT_EQ(row("frm14", 1, 4)->font().color, tk::colors::blue);
  EXPECT_TRUE(shown("frm14", 2).empty());
  EXPECT_FALSE(trackShown(2));
  EXPECT_EQ(b->lcap->caption(), "t15");
  EXPECT_EQ(b->depth(), 1);  // the empty column does not count
  EXPECT_EQ(d->boxLog(), std::vector<std::string>{});
}

TEST_F(ColumnBrowserTest, ReclickChangesNothing) {
  openOn(levels(shapeLevels()));
  // The opened topic: the path below it stays as it is.
  clickRow("frm14", 1, 2);  // t8
  clickRow("frm14", 2, 1);  // t9
  clickRow("frm14", 1, 2);
  EXPECT_EQ(col(2).selected(), row("frm14", 2, 1));
  EXPECT_EQ(shown("frm14", 3), std::vector<std::string>{"t10"});
  EXPECT_EQ(b->lcap->caption(), "t9 // t8");
  EXPECT_EQ(icon(1, 2), kIconOpened);
  // The selected topic without children, after the pointer moved the rows
  // of the next column: nothing is rendered again.
  clickRow("frm14", 2, 2);  // t11, no children
  clickRow("frm14", 1, 3);  // t15, no children
  const std::string crumb = b->lcap->caption();
  b->lcap->setCaption("kept");
  clickRow("frm14", 1, 3);
  EXPECT_EQ(b->lcap->caption(), "kept");
  EXPECT_EQ(crumb, "t15");
  EXPECT_EQ(row("frm14", 1, 3)->font().color, tk::colors::red);
  EXPECT_EQ(icon(1, 3), kIconLeaf);
}

TEST_F(ColumnBrowserTest, SixItemsScrollOnceEachWay) {
  openOn(levels(shapeLevels()));
  clickRow("frm14", 1, 1);
  EXPECT_EQ(col(2).count(), 6);
  EXPECT_EQ(col(2).bound(), 0);
  up(2);  // at the top: nothing
  EXPECT_EQ(col(2).top, 0);
  down(2);
  EXPECT_EQ(col(2).top, 1);
  EXPECT_EQ(shown("frm14", 2), (std::vector<std::string>{"t3", "t4", "t5", "t6", "t7"}));
  down(2);  // the last item stands in row 5: nothing
  EXPECT_EQ(col(2).top, 1);
  up(2);
  EXPECT_EQ(col(2).top, 0);
  // A column of five does not move at all.
  clickRow("frm14", 1, 2);
  down(2);
  EXPECT_EQ(col(2).top, 0);
}

TEST_F(ColumnBrowserTest, RowMoveCollapsesThePathButKeepsTheBreadcrumb) {
  // Eight level-1 topics, the first with a chain three deep.
  openOn(levels({1, 2, 3, 4, 1, 1, 1, 1, 1, 1, 1}));
  clickRow("frm14", 1, 1);
  clickRow("frm14", 2, 1);
  clickRow("frm14", 3, 1);
  EXPECT_EQ(b->lcap->caption(), "t3 // t2 // t1");
  EXPECT_EQ(b->depth(), 4);
  down(1);
  for (int k = 2; k <= 10; ++k) EXPECT_TRUE(shown("frm14", k).empty()) << k;
  EXPECT_EQ(col(1).selected(), nullptr);
  EXPECT_EQ(row("frm14", 1, 1)->font().color, tk::colors::blue);
  EXPECT_EQ(icon(1, 1), kIconLeaf);  // now t5
  EXPECT_EQ(col(1).opened.get(), nullptr);
  // Tfrm14 keeps the old path in the breadcrumb.
  EXPECT_EQ(b->lcap->caption(), "t3 // t2 // t1");
  EXPECT_EQ(b->depth(), 1);
}

TEST_F(ColumnBrowserTest, TenLevelsDeep) {
  openOn(levels({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10}));
  for (int k = 1; k <= 9; ++k) clickRow("frm14", k, 1);
  EXPECT_EQ(shown("frm14", 10), (std::vector<std::string>{"t10", "t11"}));
  EXPECT_EQ(icon(10, 1), kIconLeaf);
  EXPECT_EQ(b->lcap->caption(), "t9 // t8 // t7 // t6 // t5 // t4 // t3 // t2 // t1");
  EXPECT_EQ(b->depth(), 10);
  clickRow("frm14", 10, 1);  // does nothing
  EXPECT_EQ(col(10).selected(), nullptr);
  EXPECT_EQ(row("frm14", 10, 1)->font().color, tk::colors::blue);
  EXPECT_EQ(d->boxLog(), std::vector<std::string>{});
}

TEST_F(ColumnBrowserTest, StripShiftsOnlyTowardsShownColumns) {
  openOn(levels({1, 2, 3, 4, 1}));
  clickRow("frm14", 1, 1);  // depth 2
  act([&] { b->shiftLeft(); });
  EXPECT_EQ(b->stripPosition(), 3);
  act([&] { b->shiftRight(); });
  EXPECT_EQ(b->stripPosition(), 3);
  clickRow("frm14", 2, 1);
  clickRow("frm14", 3, 1);  // depth 4
  act([&] { b->shiftLeft(); });
  EXPECT_EQ(b->stripPosition(), 4);
  EXPECT_EQ(b->Panel2->left(), -1110 + 171);
  act([&] { b->shiftLeft(); });  // column 5 holds nothing
  EXPECT_EQ(b->stripPosition(), 4);
  // A render that empties columns lowers the depth with them.
  act([&] { b->render(3); });
  EXPECT_EQ(b->depth(), 3);
  act([&] { b->shiftLeft(); });
  EXPECT_EQ(b->stripPosition(), 4);
  act([&] { b->shiftRight(); });
  EXPECT_EQ(b->stripPosition(), 3);
  EXPECT_EQ(b->Panel2->left(), -1110);
  // Through the hotspots too.
  d->click("frm14", "m3");
  EXPECT_EQ(b->stripPosition(), 3);
}

TEST_F(ColumnBrowserTest, HeldArrowRepeatsUntilTheTop) {
  std::vector<int> ls{1};
  for (int i = 0; i < 9; ++i) ls.push_back(2);
  openOn(levels(ls));
  clickRow("frm14", 1, 1);
  ASSERT_TRUE(trackShown(2));
  for (int i = 0; i < 6; ++i) down(2);
  EXPECT_EQ(col(2).top, 4);  // nine items: the last in row 5
  tk::Image* arrow = col(2).up;
  // Pressed as the user presses it: the repeat runs while the button is
  // held on the arrow.
  const tk::Point at = arrow->clientToScreen({arrow->width() / 2, arrow->height() / 2});
  d->press(at, tk::MouseButton::Right);
  d->release(at, tk::MouseButton::Right);
  EXPECT_FALSE(b->t1->enabled());
  EXPECT_EQ(arrow->picture(), nullptr);
  d->press(at);
  EXPECT_TRUE(b->t1->enabled());
  EXPECT_EQ(arrow->picture(), b->Image1->picture());
  EXPECT_EQ(b->repeatCode(), 2);
  d->advance(100);
  EXPECT_EQ(col(2).top, 3);
  d->advance(300);
  EXPECT_EQ(col(2).top, 0);
  d->advance(200);
  EXPECT_EQ(col(2).top, 0);
  d->release(at);
  EXPECT_FALSE(b->t1->enabled());
  EXPECT_EQ(arrow->picture(), nullptr);
  // A down arrow shows the other picture and carries code k + 10.
  tk::Image* downArrow = col(2).down;
  const tk::Point downAt = downArrow->clientToScreen({downArrow->width() / 2, downArrow->height() / 2});
  d->press(downAt);
  EXPECT_EQ(downArrow->picture(), b->Image2->picture());
  EXPECT_EQ(b->repeatCode(), 12);
  d->advance(1000);
  EXPECT_EQ(col(2).top, 4);
  d->release(downAt);
  EXPECT_EQ(col(2).top, 4);
  EXPECT_FALSE(b->t1->enabled());
}

TEST_F(ColumnBrowserTest, OverflowLabelShowsLongTitles) {
  std::vector<Topic> topics = {{1, std::string(60, 'w')}, {1, "short"}, {1, std::string(50, 'v')}, {2, "c"}};
  openOn(topics);
  tk::Label* longRow = row("frm14", 1, 1);
  tk::Label* label = b->labcamov;
  act([&] { longRow->onMouseMove(longRow, 0, 3, 3); });
  EXPECT_TRUE(b->overflowShowing());
  EXPECT_EQ(label->caption(), topics[0].title);
  EXPECT_EQ(label->left() + label->width(), longRow->left() + longRow->width());
  EXPECT_EQ(label->top(), longRow->top());
  EXPECT_GT(label->width(), 130);
  EXPECT_FALSE(label->transparent());
  // Straight onto another long title: replaced at once.
  tk::Label* other = row("frm14", 1, 3);
  act([&] { other->onMouseMove(other, 0, 3, 3); });
  EXPECT_EQ(label->caption(), topics[2].title);
  // Selecting it turns the overflow text red too.
  clickRow("frm14", 1, 3);
  EXPECT_EQ(label->font().color, tk::colors::red);
  // A title that fits hides it, and so do the strip, the background, the
  // breadcrumb, an icon and a track: caption empty, parked at -100.
  const std::pair<const char*, tk::Control*> hiders[] = {
      {"a row that fits", row("frm14", 1, 2)}, {"the strip", b->Panel2}, {"the background", b->m1},
      {"the breadcrumb", b->lcap}, {"an icon", col(1).icons[0]}, {"a track", col(2).track}};
  for (auto [what, c] : hiders) {
    SCOPED_TRACE(what);
    act([&] { other->onMouseMove(other, 0, 3, 3); });
    ASSERT_TRUE(b->overflowShowing());
    ASSERT_EQ(label->top(), other->top());
    act([&] { c->onMouseMove(c, 0, 1, 1); });
    EXPECT_FALSE(b->overflowShowing());
    EXPECT_EQ(label->caption(), "");
    EXPECT_EQ(label->top(), -100);
  }
}

TEST_F(ColumnBrowserTest, BreadcrumbWrapsToDepthSeven) {
  // Long titles with blanks: at column 3 the path is wider than lcap.
  std::vector<Topic> topics;
  for (int l = 1; l <= 9; ++l) topics.push_back({l, "word word word word " + std::to_string(l)});
  openOn(topics);
  clickRow("frm14", 1, 1);
  clickRow("frm14", 2, 1);
  clickRow("frm14", 3, 1);
  EXPECT_NE(b->lcap->caption().find("\r\n"), std::string::npos);
  // Past Tfrm14's wrap depth the path stands on one line.
  for (int k = 4; k <= 7; ++k) clickRow("frm14", k, 1);
  EXPECT_EQ(b->lcap->caption().find("\r\n"), std::string::npos);
}

TEST_F(ColumnBrowserTest, ABreadcrumbWithNoBlankStaysWholeOverAnEmptySecondLine) {
  const std::string solid(80, 'x');
  openOn({{1, solid}, {2, "c"}});
  ASSERT_GT(tk::TextEngine::instance().textWidth(b->lcap->font(), solid), b->lcap->width());
  clickRow("frm14", 1, 1);
  EXPECT_EQ(b->lcap->caption(), solid + "\r\n");
}

TEST_F(ColumnBrowserTest, BackAndCloseRequest) {
  openOn(levels({1, 2}));
  d->closeRequest();
  EXPECT_EQ(top(), "frm14");
  d->key(tk::keys::Escape);
  EXPECT_EQ(d->form("frm14"), nullptr);
  EXPECT_EQ(frm14, nullptr);
  open("Tfrm14");
  d->moveTo("frm14", "Label1");
  EXPECT_TRUE(browser("frm14")->backRaised());
  d->moveTo("frm14", "m1");
  EXPECT_FALSE(browser("frm14")->backRaised());
  d->click("frm14", "Label1");
  EXPECT_EQ(d->form("frm14"), nullptr);
}

TEST_F(ColumnBrowserTest, MissingIconIsReportedAndTheScreenStays) {
  writeTree32("data\\1veram117", "data\\veram116", levels({1, 2}));
  writeArticles("data\\1veram111", {{0, 0}}, "data\\1veram110", {1}, "data\\1veram115", 24, 2, "data\\veram114",
                {"a1"});
  open("Tfrm14");
  ASSERT_NE(d->form("frm14"), nullptr);
  ASSERT_FALSE(d->boxes().empty());
  EXPECT_NE(d->boxes()[0].find("Cannot open file \"data1\\1\\1.bmp\""), std::string::npos) << d->boxes()[0];
  while (!d->boxes().empty()) d->dismissBox();
  d->key(tk::keys::Escape);
  EXPECT_EQ(d->form("frm14"), nullptr);
}

}  // namespace
}  // namespace browsers
