// The whole road from the main menu: every section menu hotspot that opens a
// paged title list opens it on the content with its hand-over value; the list
// pages, opens its viewer on a clicked title, and back returns all the way.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "readers/tests/screen_fixture.h"
#include "readers/title_lists/title_list.h"
#include "readers/viewers/section_viewer.h"
#include "shell/menus/Kova1.h"
#include "shell/main.h"
#include "shell/un1.h"

namespace readers {
namespace {

using testing::Entry;
using testing::Topic;

// Each Road is one path through the program: main menu tile, section menu hotspot, the list it
// opens and the viewer that list opens, plus what the list must show first.
struct Road {
  int tile;               // main menu hotspot
  const char* menu;       // section menu form
  const char* hotspot;    // image in the menu
  const char* list;       // list form
  int topicSet, category; // the hand-over the list must see (0: not checked)
  const char* firstTitle; // its first row
  const char* viewer;
};

// The three tile 6 rows differ only by topic set, and their first titles come from lists keyed
// from 1, 21 and 41; the tile 3 rows cover categories 1 to 8 of the common list.
const Road kRoads[] = {
    {6, "frm11", "Image2", "frm12", 1, 0, "set1 001", "frm13"},
    {6, "frm11", "Image7", "frm12", 2, 0, "set2 001", "frm13"},
    {6, "frm11", "Image1", "frm12", 3, 0, "set3 001", "frm13"},
    {9, "frm81", "Image2", "frm82", 0, 0, "b82 001", "frm83"},
    {1, "frm41", "Image14", "frm45", 0, 0, "f45 001", "frm46"},
    {3, "frm01", "Image8", "frm02", 0, 1, "c1 001", "frm03"},
    {3, "frm01", "Image7", "frm02", 0, 2, "c2 001", "frm03"},
    {3, "frm01", "Image2", "frm02", 0, 3, "c3 001", "frm03"},
    {3, "frm01", "Image4", "frm02", 0, 4, "c4 001", "frm03"},
    {3, "frm01", "Image6", "frm02", 0, 5, "c5 001", "frm03"},
    {3, "frm01", "Image9", "frm02", 0, 6, "c6 001", "frm03"},
    {3, "frm01", "Image11", "frm02", 0, 7, "c7 001", "frm03"},
    {3, "frm01", "Image12", "frm02", 0, 8, "c8 001", "frm03"},
};

// Builds n entries captioned with a three-digit counter and keyed consecutively, e.g.
// titles("set2", 20, 21) gives "set2 001" with key 21 through "set2 020" with key 40.
std::vector<Entry> titles(const std::string& tag, int n, int firstKey, int category = 0) {
  std::vector<Entry> out;
  for (int i = 1; i <= n; ++i) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%03d", i);
    out.push_back({tag + " " + buf, firstKey + i - 1, category});
  }
  return out;
}

class NavigationTest : public testing::ScreenTest {
 protected:
  void content() {
    std::string titlesFile;
    // 101 CRLF-terminated lines, so the check that un1::Titles[17] is "line17" needs this file to
    // have been loaded at startup.
    for (int i = 1; i <= 101; ++i) titlesFile += "line" + std::to_string(i) + "\r\n";
    ScreenTest::content().write("data\\veram002", titlesFile);
    writeList("data\\1veram12", "data\\veram11", "kol", titles("set1", 20, 1));
    writeList("data\\1veram14", "data\\veram13", "kol", titles("set2", 20, 21));
    writeList("data\\1veram16", "data\\veram15", "kol", titles("set3", 20, 41));
    writeList("data\\1veram84", "data\\veram88", "olk", titles("b82", 20, 1));
    writeList("data\\1veram49", "data\\veram490", "olk", titles("f45", 20, 1));
    // Categories 1 to 6 and 8 share one file, twelve titles each, keyed 1 + 12 * (c - 1); category
    // 7 gets its own file with keys 73 to 84, the block that numbering leaves for it.
    std::vector<Entry> common;
    for (int c : {1, 2, 3, 4, 5, 6, 8}) {
      auto e = titles("c" + std::to_string(c), 12, 1 + 12 * (c - 1), c);
      common.insert(common.end(), e.begin(), e.end());
    }
    writeList("data\\1veram01", "data\\veram02", "olck", common);
    writeList("data\\1veram022", "data\\veram023", "olck", titles("c7", 12, 73, 7));
    const Topic topic{testing::lines("text", 20), std::string("more")};
    // Every viewer gets identical topics of twenty text lines each, so the window checks below
    // hold the same for every road.
    writeViewer("data\\1veram17", "data\\1veram18", "data\\veram19", 4, std::vector<Topic>(60, topic));
    writeViewer("data\\1veram86", "data\\1veram85", "data\\veram87", 10, std::vector<Topic>(20, topic));
    writeViewer("data\\1veram410", "data\\1veram411", "data\\veram48", 7, std::vector<Topic>(20, topic));
    writeViewer("data\\1veram010", "data\\1veram011", "data\\veram09", 7, std::vector<Topic>(96, topic));
  }
};

TEST_F(NavigationTest, EverySectionMenuHotspotOpensItsListAndBackReturnsAllTheWay) {
  content();
  startProgram();
  ASSERT_NE(fkova1, nullptr);
  ASSERT_EQ(d->activeName(), "fkova1");
  EXPECT_EQ(un1::Titles[17], "line17");

  // Each road must end back on fkova1, because the next road starts by clicking a tile there.
  for (const Road& r : kRoads) {
    SCOPED_TRACE(std::string(r.menu) + " " + r.hotspot);
    clickTile(r.tile);
    // ourBoxes() must stay empty after every step, so any box raised along the way fails the road.
    EXPECT_EQ(ourBoxes(), std::vector<std::string>{});
    ASSERT_EQ(top(), r.menu);
    tap(r.menu, r.hotspot);
    ASSERT_EQ(top(), r.list);
    auto* list = dynamic_cast<TitleList*>(d->form(r.list));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(ourBoxes(), std::vector<std::string>{});
    if (r.topicSet) {
      EXPECT_EQ(un1::TopicSet, r.topicSet);
    }
    if (r.category) {
      // The common file holds 84 titles, but a category list must show only the twelve of its
      // category.
      EXPECT_EQ(list->count(), 12);
    }
    EXPECT_EQ(list->rows[0]->caption(), r.firstTitle);
    // Page it by line and page, then open the title in the second row.
    tap(r.list, "l4");
    tap(r.list, "l8");
    EXPECT_EQ(un1::ListPos, r.category ? 3 : 9);
    const std::string title = list->rows[1]->caption();
    tap(r.list, "ls2");
    ASSERT_EQ(top(), r.viewer);
    auto* viewer = dynamic_cast<SectionViewer*>(d->form(r.viewer));
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(ourBoxes(), std::vector<std::string>{});
    // The title is read from the second row before tapping ls2, so the viewer must name the row
    // that was actually clicked.
    EXPECT_EQ(viewer->lname->caption(), title);
    EXPECT_EQ(viewer->co1->item(0), "line" + std::to_string(viewer->viewerKind().wholeTextLine));
    EXPECT_EQ(viewer->window().lineCount(), 22);
    tap(r.viewer, "l13");
    EXPECT_EQ(viewer->window().top(), 8);
    // Back, back, back.
    tap(r.viewer, "l9");
    EXPECT_EQ(ourBoxes(), std::vector<std::string>{});
    ASSERT_EQ(top(), r.list);
    // Escape closes the top form, and the driver is advanced by 600 before the top form is checked
    // again.
    d->key(tk::keys::Escape);
    d->advance(600);
    EXPECT_EQ(ourBoxes(), std::vector<std::string>{});
    ASSERT_EQ(top(), r.menu);
    d->key(tk::keys::Escape);
    d->advance(600);
    EXPECT_EQ(ourBoxes(), std::vector<std::string>{});
    ASSERT_EQ(top(), "fkova1");
  }
}

}  // namespace
}  // namespace readers
