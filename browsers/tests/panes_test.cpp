// The lower panes: the article lists of Tfrm14 and Tfrm64 with their steps
// and the viewers they open, and the text window of Tfrm7; and what damaged
// files do to them.

#include <gtest/gtest.h>

#include "browsers/article_lists/Uni64.h"
#include "browsers/article_lists/uni14.h"
#include "browsers/tests/browser_fixture.h"
#include "browsers/text_pane/u7.h"
#include "readers/viewers/section_viewer.h"
#include "shell/un1.h"

namespace browsers {
namespace {

using testing::levels;
using testing::Topic;

// Builds tag1..tagn in order, so names(3) gives "a1", "a2", "a3", and n below 1 gives an empty
// list. Used as the catalogue titles, which makes catalogue entry k carry the title "ak".
std::vector<std::string> names(int n, const std::string& tag = "a") {
  std::vector<std::string> out;
  for (int i = 1; i <= n; ++i) out.push_back(tag + std::to_string(i));
  return out;
}

// Gives 1..n, or nothing when n is below 1. As the number list it makes entry i hold i, so a range
// over the list maps straight onto article numbers.
std::vector<int> upTo(int n) {
  std::vector<int> out;
  for (int i = 1; i <= n; ++i) out.push_back(i);
  return out;
}

// Each test calls openOn first, because it sets form and b. rows and step only read or drive that
// one open browser.
class ArticleListTest : public testing::BrowserTest {
 protected:
  // Tfrm14 or Tfrm64 on a tree whose topics carry the given range rows,
  // over ranges into a number list 1..20 of a catalogue of 20 articles.
  void openOn(const std::string& cls, const std::vector<Topic>& topics,
              const std::vector<std::pair<int, int>>& ranges) {
    // The two classes read separate file sets and take their own values for the two numeric
    // arguments of writeArticles, so one fixture serves both.
    const bool is64 = cls == "Tfrm64";
    writeTree32(is64 ? "data\\1veram614" : "data\\1veram117", is64 ? "data\\veram613" : "data\\veram116", topics);
    writeArticles(is64 ? "data\\1veram616" : "data\\1veram111", ranges, is64 ? "data\\1veram615" : "data\\1veram110",
                  upTo(20), is64 ? "data\\1veram621" : "data\\1veram115", is64 ? 16 : 24, is64 ? 1 : 2,
                  is64 ? "data\\veram617" : "data\\veram114", names(20));
    writeIcons();
    // An ASSERT inside this void helper returns only from openOn. If the top form is wrong, the
    // test body still runs, with form set but b unchanged.
    open(cls);
    form = is64 ? "frm64" : "frm14";
    ASSERT_EQ(top(), form);
    // dynamic_cast leaves b null if the form is not an ArticleBrowser.
    b = dynamic_cast<ArticleBrowser*>(d->form(form));
  }
  // Only visible labels are kept, in the order of lis. A list shorter than the labels, or a page
  // step that hides a label, gives a shorter vector.
  std::vector<std::string> rows() const {
    std::vector<std::string> out;
    for (tk::Label* l : b->lis)
      if (l->visible()) out.push_back(l->caption());
    return out;
  }
  // The 600 ms pause keeps two steps on the same hotspot from being read as a double click.
  void step(const char* hotspot) {
    d->click(form, hotspot);
    d->advance(600);  // not a double click
  }

  std::string form;
  ArticleBrowser* b = nullptr;
};

TEST_F(ArticleListTest, RangesOfTheNumberList) {
  struct Case {
    const char* cls;
    int column;                // where the topic is selected
    std::pair<int, int> range;
    std::vector<std::string> listed;
  };
  const Case cases[] = {
      {"Tfrm14", 1, {2, 4}, {"a3", "a4", "a5"}},
      {"Tfrm14", 1, {0, 3}, {"a1", "a2", "a3", "a4"}},  // no zero test
      {"Tfrm14", 2, {3, 2}, {}},                        // last before first
      {"Tfrm64", 1, {0, 3}, {}},                        // zero test in columns 1..7
      {"Tfrm64", 7, {2, 0}, {}},
      {"Tfrm64", 8, {0, 1}, {" a1", " a2"}},             // none in columns 8 and 9
      {"Tfrm64", 2, {1, 1}, {" a2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.cls) + " column " + std::to_string(c.column));
    std::vector<Topic> topics;
    // Builds one topic per level down to the chosen column, and only the deepest carries range row
    // 1. For column 2 this gives {1,"t1",0}, {2,"t2",1}.
    for (int l = 1; l <= c.column; ++l) topics.push_back({l, "t" + std::to_string(l), l == c.column ? 1 : 0});
    topics.push_back({1, "other", 0});
    // The range values are zero-based positions in the number list 1..20. So {2, 4} reads numbers
    // 3..5 and lists a3..a5.
    openOn(c.cls, topics, {c.range});
    // Clicking row 1 of each column from 1 to column descends to the deepest topic, which is the
    // one that fills the list.
    for (int k = 1; k <= c.column; ++k) clickRow(form, k, 1);
    EXPECT_EQ(rows(), c.listed);
    // Even the empty lists must raise no message box.
    EXPECT_EQ(d->boxLog(), std::vector<std::string>{});
    // A topic without a range row lists nothing.
    clickRow(form, 1, 2);
    EXPECT_TRUE(rows().empty());
    // Resetting the driver closes everything, so the next case writes its files and opens afresh.
    d.reset();
  }
}

TEST_F(ArticleListTest, SevenArticlesStepAndPage) {
  // Range {0, 6} covers numbers 1..7, seven articles for six labels. The bound is therefore 7 - 6
  // = 1.
  openOn("Tfrm14", {{1, "t", 1}, {1, "u", 0}}, {{0, 6}});
  clickRow(form, 1, 1);
  EXPECT_EQ(rows(), names(6));
  EXPECT_EQ(b->articleBound(), 1);
  // A line step moves the top by one and stops at the bound, so the second step leaves it at 1.
  step("ldnmts");
  EXPECT_EQ(b->articleTop(), 1);
  EXPECT_EQ(rows().front(), "a2");
  step("ldnmts");
  EXPECT_EQ(b->articleTop(), 1);
  step("lupmtp");
  EXPECT_EQ(b->articleTop(), 0);
  // A page step from 0 lands on 2, one past the line-step bound. Only a3..a7 remain, so the sixth
  // label is hidden.
  step("ldnmtp");  // bound + 1: five rows shown, the sixth hidden
  EXPECT_EQ(b->articleTop(), 2);
  EXPECT_EQ(rows(), (std::vector<std::string>{"a3", "a4", "a5", "a6", "a7"}));
  EXPECT_FALSE(b->lis[5]->visible());
  step("ldnmtp");
  EXPECT_EQ(b->articleTop(), 2);
  // From 2, a line step up goes to 1.
  step("lupmts");
  EXPECT_EQ(b->articleTop(), 1);
  // Held, the line step repeats on the engine's timer with its pressed picture.
  d->press(d->centreOf(form, "ldnmts"));
  EXPECT_EQ(b->repeatCode(), 22);
  EXPECT_TRUE(b->t1->enabled());
  d->advance(300);
  d->release(d->centreOf(form, "ldnmts"));
  EXPECT_FALSE(b->t1->enabled());
  // The top already equals the bound of 1, so the repeated down steps change nothing.
  EXPECT_EQ(b->articleTop(), 1);  // the bound stops it
  d->press(d->centreOf(form, "lupmts"));
  d->advance(200);
  // Held for 200 ms, the up step brings the top from 1 to 0.
  EXPECT_EQ(b->articleTop(), 0);
  d->release(d->centreOf(form, "lupmts"));
}

TEST_F(ArticleListTest, ColumnRowMovesEmptyTheList) {
  std::vector<Topic> topics{{1, "t", 1}};
  // The seven children all share range row 1, so any of them lists the same three articles as
  // their parent.
  for (int i = 0; i < 7; ++i) topics.push_back({2, "c" + std::to_string(i), 1});
  openOn("Tfrm14", topics, {{0, 2}});
  clickRow(form, 1, 1);
  EXPECT_EQ(rows().size(), 3u);
  // Scrolling column 2 empties the article list. The selected column-1 topic turns red.
  act([&] { b->rowDown(2); });
  EXPECT_TRUE(rows().empty());
  EXPECT_EQ(row(form, 1, 1)->font().color, tk::colors::red);
  // The same list and limits from a selection in column 2.
  clickRow(form, 2, 1);
  EXPECT_EQ(rows().size(), 3u);
}

TEST_F(ArticleListTest, Tfrm64PutsABlankBeforeEveryTitle) {
  // The child c carries range 1 and its parent t carries none. Range {1, 2} gives numbers 2..3.
  openOn("Tfrm64", {{1, "t", 0}, {2, "c", 1}}, {{1, 2}});
  clickRow(form, 1, 1);
  clickRow(form, 2, 1);
  EXPECT_EQ(shown(form, 1), std::vector<std::string>{" t"});
  // The breadcrumb puts the deepest topic first and joins the titles, each with its leading blank,
  // by " // ".
  EXPECT_EQ(b->lcap->caption(), " c //  t");
  EXPECT_EQ(rows(), (std::vector<std::string>{" a2", " a3"}));
  EXPECT_EQ(b->lcap->font().color, kBreadcrumbBlue);
  EXPECT_EQ(b->Label4->caption(), "T100");
}

TEST_F(ArticleListTest, AnArticleOpensItsViewerAndTheListWaits) {
  for (const char* cls : {"Tfrm14", "Tfrm64"}) {
    SCOPED_TRACE(cls);
    const bool is64 = std::string(cls) == "Tfrm64";
    // The viewer files hold 20 topics of 12 lines each, one per catalogue entry, so any article
    // opened has a body.
    writeViewer(is64 ? "data\\1veram618" : "data\\1veram17", is64 ? "data\\1veram619" : "data\\1veram18",
                is64 ? "data\\veram620" : "data\\veram19", is64 ? 5 : 4,
                std::vector<readers::testing::Topic>(20, {readers::testing::lines("text", 12)}));
    // Range {3, 12} lists numbers 4..13. After one line step the top is 1: the first label shows
    // a5 and label lis2 shows a6.
    openOn(cls, {{1, "t", 1}}, {{3, 12}});
    clickRow(form, 1, 1);
    step("ldnmts");
    d->click(form, "lis2");
    const std::string viewer = is64 ? "frm65" : "frm13";
    ASSERT_EQ(top(), viewer);
    EXPECT_EQ(un1::SelectedRecord, 5 - 1 + 1);  // article 6 is catalogue entry 5
    EXPECT_EQ(un1::SelectedTitle, is64 ? " a6" : "a6");
    auto* v = dynamic_cast<readers::SectionViewer*>(d->form(viewer));
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->lname->caption(), un1::SelectedTitle);
    // l9 closes the viewer. The list comes back with its top still 1, not rebuilt from 0.
    d->click(viewer, "l9");
    ASSERT_EQ(top(), form);
    EXPECT_EQ(b->articleTop(), 1);
    EXPECT_EQ(rows().front(), is64 ? " a5" : "a5");
    d.reset();
  }
}

TEST_F(ArticleListTest, DamagedFilesShowTheirErrorAndTheScreenGoesBack) {
  struct Case {
    const char* name;
    std::function<void(testkit::ContentFolder&)> spoil;
    // An empty error means no message box is expected at all.
    const char* error;   // the first message shown (empty: none)
    bool atOpen;         // shown when the screen opens (else on the click)
  };
  using readers::testing::f8;
  const Case cases[] = {
      {"missing tree", [](auto& c) { c.remove("data\\1veram117"); }, "Cannot open file \"data\\1veram117\"", true},
      {"missing range table", [](auto& c) { c.remove("data\\1veram111"); }, "Cannot open file \"data\\1veram111\"",
       true},
      {"missing catalogue", [](auto& c) { c.remove("data\\1veram115"); }, "Cannot open file \"data\\1veram115\"",
       true},
      {"garbled tree", [](auto& c) { c.write("data\\1veram117", "x1234567" + std::string(24, '1')); },
       "'x1234567' is not a valid integer value", true},
      {"empty tree", [](auto& c) { c.write("data\\1veram117", ""); }, "", true},
      {"range row past the end", [](auto& c) { c.write("data\\1veram117", f8(0) + f8(1) + f8(1) + f8(9)); },
       "is not a valid integer value", false},
      {"number past the list",
       [](auto& c) { c.write("data\\1veram111", f8(18) + f8(30)); }, "is not a valid integer value", false},
      {"article outside the catalogue", [](auto& c) { c.write("data\\1veram110", f8(-4) + f8(99)); },
       "is not a valid integer value", false},
      {"negative title length",
       [](auto& c) { c.write("data\\1veram115", f8(0) + f8(0) + f8(-3)); }, "Range check error", false},
      {"huge offsets", [](auto& c) { c.write("data\\1veram115", f8(0) + f8(99999999) + f8(99999999) + f8(0) + f8(-99999) + f8(99999999)); }, "", false},
      {"missing titles", [](auto& c) { c.remove("data\\veram116"); }, "", false},
      {"truncated number list", [](auto& c) { c.write("data\\1veram110", "     1     "); },
       "is not a valid integer value", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case starts from a working set: topic t with range row 1, topic u without, range {0,
    // 1} over numbers {1, 2}, and two titles. Then one file is spoiled.
    writeTree32("data\\1veram117", "data\\veram116", {{1, "t", 1}, {1, "u", 0}});
    writeArticles("data\\1veram111", {{0, 1}}, "data\\1veram110", {1, 2}, "data\\1veram115", 24, 2,
                  "data\\veram114", names(2));
    writeIcons();
    c.spoil(content());
    open("Tfrm14");
    ASSERT_NE(d->form("frm14"), nullptr);
    auto* br = dynamic_cast<ArticleBrowser*>(d->form("frm14"));
    // Errors that do not show on opening are expected when row 1 is clicked and the list loads.
    // The visibility check covers trees that loaded no rows.
    if (!c.atOpen) {
      EXPECT_EQ(d->boxLog(), std::vector<std::string>{});
      if (br->column(1).rows[0]->visible()) clickRow("frm14", 1, 1);
    }
    expectFirstBox(c.error);
    // The screen still works and leaves by Esc.
    if (br->column(1).rows[1]->visible()) clickRow("frm14", 1, 2);
    d->key(tk::keys::Escape);
    EXPECT_EQ(d->form("frm14"), nullptr);
    d.reset();
  }
}

class TextPaneTest : public testing::BrowserTest {
 protected:
  void openSet(int set, const std::vector<Topic>& topics) {
    // kSetFiles is indexed by set - 1, so openSet needs a set inside that table.
    const TopicSetFiles& f = Tfrm7::kSetFiles[set - 1];
    writeTree48(f.treeIndex, f.treeTitles, f.bodies, topics);
    writeIcons();
    // TopicSet is set before open because the form chooses its files and heading from it when it
    // opens.
    un1::TopicSet = set;
    open("Tfrm7");
    ASSERT_EQ(top(), "frm7");
    b = dynamic_cast<Tfrm7*>(d->form("frm7"));
  }
  // t() is the first line shown in the text window, and shownLines() is its whole text.
  int32_t t() const { return b->window().top(); }
  std::string shownLines() const { return b->lmtn->caption(); }
  Tfrm7* b = nullptr;
};

TEST_F(TextPaneTest, SetsChooseTheirFilesAndHeading) {
  struct Case {
    int set;
    const char *index, *titles, *bodies;
    int heading;
  };
  const Case cases[] = {
      {2, "data\\1veram313", "data\\veram314", "data\\veram315", 57},
      {5, "data\\1veram34", "data\\veram35", "data\\veram36", 60},
      {17, "data\\1veram81", "data\\veram82", "data\\veram83", 72},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.set);
    // Each set gets its own index, title and body files. A single topic proves the form read that
    // set's files and picked its T heading.
    writeTree48(c.index, c.titles, c.bodies, {{1, "s" + std::to_string(c.set), 0, "body"}});
    writeIcons();
    un1::TopicSet = c.set;
    open("Tfrm7");
    ASSERT_EQ(top(), "frm7");
    b = dynamic_cast<Tfrm7*>(d->form("frm7"));
    clickRow("frm7", 1, 1);
    EXPECT_EQ(shownLines(), "body");
    EXPECT_EQ(b->Label4->caption(), "T" + std::to_string(c.heading));
    EXPECT_EQ(shown("frm7", 1), std::vector<std::string>{"s" + std::to_string(c.set)});
    d.reset();
  }
  // Outside the table nothing is loaded, and the screen still goes back.
  un1::TopicSet = 18;
  open("Tfrm7");
  ASSERT_EQ(top(), "frm7");
  EXPECT_EQ(browser("frm7")->Label4->caption(), "");
  EXPECT_TRUE(shown("frm7", 1).empty());
  EXPECT_EQ(d->boxLog(), std::vector<std::string>{});
  d->key(tk::keys::Escape);
  EXPECT_EQ(d->form("frm7"), nullptr);
}

TEST_F(TextPaneTest, BodiesPageByLineAndPage) {
  struct Case {
    int lines;
    int bound;
    std::vector<std::pair<const char*, int>> steps;  // hotspot, top after it
  };
  const Case cases[] = {
      {8, 0, {{"ldnmts", 0}, {"ldnmtp", 0}, {"lupmts", 0}, {"lupmtp", 0}}},
      {9, 1, {{"ldnmtp", 2}, {"ldnmtp", 2}, {"ldnmts", 2}, {"lupmts", 1}}},
      {20, 12, {{"ldnmtp", 7}, {"ldnmtp", 13}, {"ldnmts", 13}, {"lupmts", 12}, {"lupmtp", 5}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines);
    openSet(1, {{1, "t", 0, readers::testing::lines("line", c.lines)}, {1, "u", 0, "other"}});
    clickRow("frm7", 1, 1);
    EXPECT_EQ(b->window().lineCount(), c.lines);
    EXPECT_EQ(b->window().steps().bound(), c.bound);
    for (auto [hotspot, top] : c.steps) {
      d->click("frm7", hotspot);
      d->advance(600);  // not a double click
      EXPECT_EQ(t(), top) << hotspot;
    }
    d.reset();
  }
  // Lines after the first stand between blanks.
  openSet(1, {{1, "t", 0, "one\r\ntwo\r\nthree"}});
  clickRow("frm7", 1, 1);
  // The first line stays as it is. Each later line gets a blank before and after it.
  EXPECT_EQ(shownLines(), "one\r\n two \r\n three ");
}

TEST_F(TextPaneTest, SelectionShowsTheBodyAndRendersEmptyIt) {
  std::vector<Topic> topics{{1, "t", 0, "top body"}};
  for (int i = 0; i < 7; ++i) topics.push_back({2, "c" + std::to_string(i), 0, "child " + std::to_string(i)});
  // The leaf has 12 lines, a bound of 4, so its page step stops at 5.
  topics.push_back({1, "leaf", 0, readers::testing::lines("leaf", 12)});
  openSet(3, topics);
  EXPECT_EQ(shownLines(), "");
  EXPECT_EQ(b->lcap->caption(), "");
  clickRow("frm7", 1, 1);  // with children: its children and its body
  EXPECT_EQ(shownLines(), "top body");
  // Column 2 shows five of the seven children.
  EXPECT_EQ(shown("frm7", 2).size(), 5u);
  clickRow("frm7", 2, 2);
  // Row 2 is the child c1, whose body is "child 1".
  EXPECT_EQ(shownLines(), "child 1");
  // A column's arrow empties the window and the column's selection.
  act([&] { b->rowDown(2); });
  EXPECT_EQ(shownLines(), "");
  EXPECT_EQ(b->column(2).selected(), nullptr);
  // Another topic of column 1 replaces the body from its first line.
  clickRow("frm7", 1, 2);
  d->click("frm7", "ldnmtp");
  // The leaf's page step goes from 0 to 5, which is bound + 1.
  EXPECT_EQ(t(), 5);
  clickRow("frm7", 1, 1);
  // Choosing another topic resets the window to its first line.
  EXPECT_EQ(t(), 0);
  EXPECT_EQ(shownLines(), "top body");
  // Scrolling column 1 empties the breadcrumb too (it has six topics? no:
  // two), so render it as its arrow would.
  act([&] { b->render(1); });
  EXPECT_EQ(b->lcap->caption(), "");
  EXPECT_EQ(shownLines(), "");
  // Shifting the strip leaves the window alone.
  clickRow("frm7", 1, 2);
  // shiftLeft moves the columns but keeps the leaf's body in the window.
  act([&] { b->shiftLeft(); });
  EXPECT_EQ(shownLines().substr(0, 6), "leaf 1");
}

TEST_F(TextPaneTest, ColumnTenAndTheDeepestBreadcrumb) {
  std::vector<Topic> topics;
  for (int l = 1; l <= 10; ++l) topics.push_back({l, "t" + std::to_string(l), 0, "body " + std::to_string(l)});
  openSet(8, topics);
  // Selecting rows in columns 1..9 makes t10 the only topic of column 10.
  for (int k = 1; k <= 9; ++k) clickRow("frm7", k, 1);
  EXPECT_EQ(shownLines(), "body 9");
  EXPECT_EQ(shown("frm7", 10), std::vector<std::string>{"t10"});
  clickRow("frm7", 10, 1);
  EXPECT_EQ(shownLines(), "body 9");  // never the body of a column-10 topic
  // After the column-10 click the breadcrumb still begins with t9, so a column-10 selection
  // changes neither the body nor the breadcrumb head.
  EXPECT_EQ(b->lcap->caption().substr(0, 6), "t9 // ");
}

TEST_F(TextPaneTest, KeysAndThePointerOverTheText) {
  // A 60-character title is too wide for its row, so hovering the row brings up the overflow
  // label.
  openSet(4, {{1, std::string(60, 'w'), 0, "b"}});
  EXPECT_EQ(b->focused(), b->me3);
  // The close request is ignored; only Esc or the back hotspot leave.
  d->closeRequest();
  EXPECT_EQ(top(), "frm7");
  tk::Label* r = row("frm7", 1, 1);
  act([&] { r->onMouseMove(r, 0, 2, 2); });
  EXPECT_TRUE(b->overflowShowing());
  d->moveTo("frm7", "Label1");
  EXPECT_TRUE(b->backRaised());
  act([&] { b->lmtn->onMouseMove(b->lmtn, 0, 2, 2); });
  // The label is emptied, made 0 wide and hidden where it stands.
  EXPECT_FALSE(b->overflowShowing());
  EXPECT_EQ(b->labcamov->caption(), "");
  EXPECT_EQ(b->labcamov->width(), 0);
  EXPECT_FALSE(b->labcamov->visible());
  // The hidden label stays at the row's top, ready for the next hover.
  EXPECT_EQ(b->labcamov->top(), r->top());
  EXPECT_TRUE(b->backRaised());  // the text does not lower it
  // The same long row shows it again.
  act([&] { r->onMouseMove(r, 0, 2, 2); });
  EXPECT_TRUE(b->overflowShowing());
  EXPECT_TRUE(b->labcamov->visible());
  EXPECT_EQ(b->labcamov->caption(), std::string(60, 'w'));
  // A plain letter key does nothing.
  d->key('A');
  EXPECT_EQ(top(), "frm7");
  d->key(tk::keys::Escape);
  EXPECT_EQ(d->form("frm7"), nullptr);
}

TEST_F(TextPaneTest, DamagedSetsShowTheirErrorAndTheScreenGoesBack) {
  using readers::testing::f8;
  // A record is six 8-byte fields: the reserved field, a zero, the title length, the body offset,
  // the body length and the level. rec(0,1,0,2,1) reads 1 byte of "abc" as its title and 2 bytes
  // of "bodytext" as its body, at level 1.
  auto rec = [](int reserved, int tl, int bo, int bl, int level) {
    return f8(reserved) + f8(0) + f8(tl) + f8(bo) + f8(bl) + f8(level);
  };
  struct Case {
    const char* name;
    std::string index;
    bool removeText;
    const char* error;
    bool atOpen;
  };
  const Case cases[] = {
      {"missing index", "", false, "Cannot open file \"data\\1veram31\"", true},
      {"reserved field not a number", rec(0, 1, 0, 2, 1) + "       x" + rec(0, 1, 0, 2, 1).substr(8), false,
       "'       x' is not a valid integer value", true},
      {"negative body length", rec(0, 1, 0, -2, 1), false, "Range check error", false},
      {"huge body offset", rec(0, 1, 99999999, 5, 1), false, "", false},
      {"level eleven", rec(0, 1, 0, 2, 11), false, "Range check error", true},
      {"missing text files", rec(0, 1, 0, 2, 1), true, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    content().write("data\\veram32", "abc");
    content().write("data\\veram33", "bodytext");
    // An empty index stands for the "missing index" case, so the file is removed.
    if (c.index.empty()) {
      content().remove("data\\1veram31");
    } else {
      content().write("data\\1veram31", c.index);
    }
    if (c.removeText) {
      content().remove("data\\veram32");
      content().remove("data\\veram33");
    }
    writeIcons();
    un1::TopicSet = 1;
    open("Tfrm7");
    ASSERT_NE(d->form("frm7"), nullptr);
    auto* br = dynamic_cast<Tfrm7*>(d->form("frm7"));
    if (!c.atOpen) {
      EXPECT_EQ(d->boxLog(), std::vector<std::string>{});
      ASSERT_TRUE(br->column(1).rows[0]->visible());
      clickRow("frm7", 1, 1);
      // When loading the body fails, the text window must stay empty.
      if (*c.error) {
        EXPECT_EQ(br->lmtn->caption(), "");
      }
    }
    expectFirstBox(c.error);
    // Label1 is the back hotspot; the form has to close even after an error.
    d->click("frm7", "Label1");
    EXPECT_EQ(d->form("frm7"), nullptr);
    d.reset();
  }
}

}  // namespace
}  // namespace browsers
