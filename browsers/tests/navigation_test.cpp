// The main road through the browsers: from the main menu through both
// article-list browsers to an article's text and back, and every topic set
// of Tfrm7 from its section menu's hotspot.

#include <gtest/gtest.h>

#include "browsers/article_lists/article_browser.h"
#include "browsers/tests/browser_fixture.h"
#include "browsers/text_pane/u7.h"
#include "readers/viewers/section_viewer.h"
#include "shell/main.h"
#include "shell/menus/Kova1.h"
#include "shell/un1.h"

namespace browsers {
namespace {

using testing::Topic;

// TopicSet, the main menu tile of its section menu, the menu and its hotspot.
struct SetRoad {
  int set;
  int tile;
  const char* menu;
  const char* hotspot;
};

// Each entry is a topic set (1 to 17), the main menu tile that opens its section menu, that menu's
// form and the hotspot on it that leads to frm7. One tile serves several sets, for example tile 5
// for sets 8 to 12.
const SetRoad kSetRoads[] = {
    {1, 4, "frm31", "Image7"},  {2, 4, "frm31", "Image2"},  {3, 4, "frm31", "Image1"},
    {4, 4, "frm31", "Image6"},  {5, 4, "frm31", "Image4"},  {6, 2, "frm51", "Image9"},
    {7, 2, "frm51", "Image2"},  {8, 5, "frm21", "Image2"},  {9, 5, "frm21", "Image8"},
    {10, 5, "frm21", "Image9"}, {11, 5, "frm21", "Image1"}, {12, 5, "frm21", "Image4"},
    {13, 7, "frm61", "Image2"}, {14, 8, "frm71", "Image2"}, {15, 8, "frm71", "Image9"},
    {16, 8, "frm71", "Image8"}, {17, 9, "frm81", "Image9"},
};

class RoadTest : public testing::BrowserTest {
 protected:
  // This hides BrowserTest::content(), so the file writes inside it name the base class. The
  // heading file gets 101 lines, "line1" to "line101", and the headings are checked against these.
  void content() {
    std::string titles;
    for (int i = 1; i <= 101; ++i) titles += "line" + std::to_string(i) + "\r\n";
    BrowserTest::content().write("data\\veram002", titles);
    writeIcons();
    // Both article-list trees: a topic with a child whose range holds three
    // articles; articles 2..4 of twelve.
    std::vector<std::string> articles;
    for (int i = 1; i <= 12; ++i) articles.push_back("art" + std::to_string(i));
    // Only sub14 carries range row 1; top14 and leaf14 have range 0.
    writeTree32("data\\1veram117", "data\\veram116", {{1, "top14", 0}, {2, "sub14", 1}, {1, "leaf14", 0}});
    // The single range row {1, 3} points into a number list of four entries, and the catalogue
    // holds twelve titles "art1" to "art12"; the browser is later expected to list three articles.
    writeArticles("data\\1veram111", {{1, 3}}, "data\\1veram110", {1, 2, 3, 4}, "data\\1veram115", 24, 2,
                  "data\\veram114", articles);
    writeTree32("data\\1veram614", "data\\veram613", {{1, "top64", 0}, {2, "sub64", 1}});
    // Same data as for frm14, but in 16-character catalogue records with the title offset at field
    // 1.
    writeArticles("data\\1veram616", {{1, 3}}, "data\\1veram615", {1, 2, 3, 4}, "data\\1veram621", 16, 1,
                  "data\\veram617", articles);
    const readers::testing::Topic topic{readers::testing::lines("text", 12)};
    // Twelve identical topics of twelve lines each, so whichever article opens, its viewer shows
    // 12 lines.
    writeViewer("data\\1veram17", "data\\1veram18", "data\\veram19", 4, std::vector<readers::testing::Topic>(12, topic));
    writeViewer("data\\1veram618", "data\\1veram619", "data\\veram620", 5,
                std::vector<readers::testing::Topic>(12, topic));
    // Every topic set: a topic with a child, each with a body of its own.
    for (int s = 1; s <= Tfrm7::kSets; ++s) {
      const TopicSetFiles& f = Tfrm7::kSetFiles[s - 1];
      const std::string n = std::to_string(s);
      writeTree48(f.treeIndex, f.treeTitles, f.bodies,
                  {{1, "set" + n, 0, "body of set " + n}, {2, "child" + n, 0, readers::testing::lines("line", 10)}});
    }
  }
  // A row of a browser's visible columns, clicked where it shows.
  void tapRow(const std::string& form, int column, int r) {
    tk::Label* l = row(form, column, r);
    ASSERT_NE(l, nullptr);
    ASSERT_TRUE(l->showing());
    // The click lands 4 pixels in from the row's right edge, halfway down. The 600 ms advance lets
    // any timed work finish before the next check.
    d->click(l->clientToScreen({l->width() - 4, l->height() / 2}));
    d->advance(600);
  }
  void back() {
    d->key(tk::keys::Escape);
    d->advance(600);
  }
  void startProgram() {
    // The files are written before the program starts, so it finds them from its first screen; the
    // main menu fkova1 must then be active.
    content();
    BrowserTest::startProgram();
    ASSERT_NE(fkova1, nullptr);
    ASSERT_EQ(d->activeName(), "fkova1");
  }
};

TEST_F(RoadTest, ArticleListsToTheirArticlesAndBack) {
  startProgram();
  struct Road {
    int tile;
    const char *menu, *browser, *viewer, *prefix;
  };
  // Tile 6 leads to frm11, frm14 and viewer frm13. Tile 7 leads to frm61, frm64 and frm65, whose
  // titles are expected with a leading blank.
  for (const Road& r : {Road{6, "frm11", "frm14", "frm13", ""}, Road{7, "frm61", "frm64", "frm65", " "}}) {
    SCOPED_TRACE(r.browser);
    clickTile(r.tile);
    EXPECT_EQ(ourBoxes(), std::vector<std::string>{});
    ASSERT_EQ(top(), r.menu);
    tap(r.menu, "Image4");
    ASSERT_EQ(top(), r.browser);
    EXPECT_EQ(ourBoxes(), std::vector<std::string>{});
    auto* b = dynamic_cast<ArticleBrowser*>(d->form(r.browser));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->Label4->caption(), r.tile == 6 ? "line101" : "line100");
    tapRow(r.browser, 1, 1);
    tapRow(r.browser, 2, 1);
    ASSERT_EQ(b->articles().size(), 3u);
    // The breadcrumb names the deepest topic first, with " // " between levels.
    EXPECT_EQ(b->lcap->caption(), std::string(r.prefix) + "sub" + (r.tile == 6 ? "14" : "64") + " // " + r.prefix +
                                      "top" + (r.tile == 6 ? "14" : "64"));
    tap(r.browser, "lis2");
    ASSERT_EQ(top(), r.viewer);
    EXPECT_EQ(ourBoxes(), std::vector<std::string>{});
    EXPECT_EQ(un1::SelectedRecord, 2);  // article 3
    auto* v = dynamic_cast<readers::SectionViewer*>(d->form(r.viewer));
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->lname->caption(), std::string(r.prefix) + "art3");
    EXPECT_EQ(v->window().lineCount(), 12);
    tap(r.viewer, "l9");
    ASSERT_EQ(top(), r.browser);
    // Leaving the viewer by l9 returns to the same browser with its article list unchanged.
    EXPECT_EQ(b->articles().size(), 3u);  // as it was left
    back();
    // The first Escape closes the browser form entirely; the second goes from the section menu to
    // the main menu.
    ASSERT_EQ(top(), r.menu);
    EXPECT_EQ(d->form(r.browser), nullptr);
    back();
    EXPECT_EQ(ourBoxes(), std::vector<std::string>{});
    ASSERT_EQ(top(), "fkova1");
  }
}

TEST_F(RoadTest, EveryTopicSetFromItsSectionMenu) {
  startProgram();
  for (const SetRoad& r : kSetRoads) {
    SCOPED_TRACE(r.set);
    clickTile(r.tile);
    EXPECT_EQ(ourBoxes(), std::vector<std::string>{});
    ASSERT_EQ(top(), r.menu);
    tap(r.menu, r.hotspot);
    ASSERT_EQ(top(), "frm7");
    EXPECT_EQ(un1::TopicSet, r.set);
    EXPECT_EQ(ourBoxes(), std::vector<std::string>{});
    auto* b = dynamic_cast<Tfrm7*>(d->form("frm7"));
    ASSERT_NE(b, nullptr);
    // Each set's heading is the line of veram002 named by its headingLine.
    EXPECT_EQ(b->Label4->caption(), "line" + std::to_string(Tfrm7::kSetFiles[r.set - 1].headingLine));
    EXPECT_EQ(shown("frm7", 1), std::vector<std::string>{"set" + std::to_string(r.set)});
    tapRow("frm7", 1, 1);
    EXPECT_EQ(b->lmtn->caption(), "body of set " + std::to_string(r.set));
    tapRow("frm7", 2, 1);
    EXPECT_EQ(b->window().lineCount(), 10);
    // Ten body lines let ldnmtp move the window's top line from 0 to 3.
    tap("frm7", "ldnmtp");
    EXPECT_EQ(b->window().top(), 3);
    back();
    ASSERT_EQ(top(), r.menu);
    back();
    EXPECT_EQ(ourBoxes(), std::vector<std::string>{});
    ASSERT_EQ(top(), "fkova1");
  }
}

}  // namespace
}  // namespace browsers
