// The topic tree index: record layouts, columns, children and the
// has-children test, and what a damaged index does to the load.

#include <gtest/gtest.h>

#include "browsers/topic_tree.h"
#include "readers/tests/screen_fixture.h"
#include "toolkit/errors.h"

namespace browsers {
namespace {

using readers::testing::f8;

// A layout-32 index of the given levels, titles "t<record>".
std::string tree32(const std::vector<int>& levels, std::string* titles) {
  std::string idx;
  for (size_t i = 0; i < levels.size(); ++i) {
    const std::string t = "t" + std::to_string(i + 1);
    idx += f8(int(titles->size())) + f8(int(t.size())) + f8(levels[i]) + f8(0);
    *titles += t;
  }
  return idx;
}

std::vector<int> records(const std::vector<TopicItem>& items) {
  std::vector<int> out;
  for (const TopicItem& i : items) out.push_back(i.record);
  return out;
}

class TopicTreeTest : public ::testing::Test {
 protected:
  TopicTree load(const std::vector<int>& levels, TreeLimits limits = {}, std::string prefix = "") {
    std::string titles;
    dir.write("data\\tree", tree32(levels, &titles) + "\r\n");
    dir.write("data\\titles", titles);
    auto here = dir.enter();
    TopicTree t;
    t.openIndex("data\\tree", kLayout32);
    t.openTitles("data\\titles");
    t.load(prefix, limits);
    return t;
  }
  testkit::ContentFolder dir;
};

TEST_F(TopicTreeTest, ChildrenAndIconsFollowTheLevels) {
  //                      1  2  3  4  5  6  7  8  9
  TopicTree t = load({1, 2, 3, 3, 2, 1, 1, 2, 4});
  EXPECT_EQ(t.count(), 9);
  EXPECT_EQ(records(t.firstColumn()), (std::vector<int>{1, 6, 7}));
  EXPECT_EQ(t.title(3), "t3");
  EXPECT_EQ(t.level(9), 4);

  struct Case {
    int record, column;
    std::vector<int> children;
    bool has;
  };
  const Case cases[] = {
      {1, 1, {2, 5}, true},   // deeper records are passed over
      {2, 2, {3, 4}, true},   // stops at the next level-2 record
      {5, 2, {}, false},      // followed by a level-1 record: stops at once
      {6, 1, {}, false},      // a level-1 topic without children
      {8, 2, {}, false},      // a jump of two levels: no icon, and level 3 is never found
      {9, 4, {}, false},      // the last record has no children
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record);
    EXPECT_EQ(records(t.children(c.record, c.column, 50)), c.children);
    EXPECT_EQ(t.hasChildren(c.record, c.column), c.has);
  }
  // The icon test looks at the next record only, the scan further on.
  TopicTree jump = load({1, 3, 2});
  EXPECT_FALSE(jump.hasChildren(1, 1));
  EXPECT_EQ(records(jump.children(1, 1, 50)), (std::vector<int>{3}));
}

TEST_F(TopicTreeTest, ColumnTenNeverHasChildren) {
  TopicTree t = load({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10});
  EXPECT_TRUE(t.hasChildren(9, 9));
  EXPECT_FALSE(t.hasChildren(10, 10));
  EXPECT_EQ(records(t.children(9, 9, 50)), (std::vector<int>{10, 11}));
}

TEST_F(TopicTreeTest, CapacitiesHoldWhatFits) {
  // Records past the record limit are not held, and the last one held has
  // no children even though the file goes on.
  TopicTree t = load({1, 2, 2, 2, 1, 1}, {.records = 2, .firstColumn = 50, .column = 50});
  EXPECT_EQ(t.count(), 2);
  EXPECT_EQ(t.recordsInFile(), 6);
  EXPECT_FALSE(t.hasChildren(2, 2));
  EXPECT_TRUE(t.overCapacity());

  TopicTree wide = load({1, 1, 1, 2, 2, 2}, {.records = 500, .firstColumn = 2, .column = 50});
  EXPECT_EQ(records(wide.firstColumn()), (std::vector<int>{1, 2}));
  EXPECT_TRUE(wide.overCapacity());
  bool more = false;
  EXPECT_EQ(records(wide.children(3, 1, 2, &more)), (std::vector<int>{4, 5}));
  EXPECT_TRUE(more);
  EXPECT_FALSE(load({1, 2}).overCapacity());
}

TEST_F(TopicTreeTest, PrefixGoesInFrontOfEveryTitle) {
  TopicTree t = load({1, 2}, {}, " ");
  EXPECT_EQ(t.title(1), " t1");
  EXPECT_EQ(t.children(1, 1, 50)[0].title, " t2");
}

TEST_F(TopicTreeTest, EmptyIndexHasNoTopics) {
  TopicTree t = load({});
  EXPECT_EQ(t.count(), 0);
  EXPECT_TRUE(t.firstColumn().empty());
  EXPECT_TRUE(t.children(1, 1, 50).empty());
  EXPECT_EQ(t.title(1), "");
}

TEST_F(TopicTreeTest, TheFourLayouts) {
  // Every layout finds its title and level, and converts all its fields.
  struct Case {
    const TreeLayout* layout;
    std::vector<int> fields;  // one record, title "abc" at 0
  };
  const Case cases[] = {
      {&kLayout32, {0, 3, 1, 0}},
      {&kLayout40, {0, 3, 1, 5, 9}},
      {&kLayout48, {7, 0, 3, 0, 0, 1}},
      {&kLayout64, {7, 0, 3, 0, 0, 1, 0, 0}},
  };
  auto here = dir.enter();
  dir.write("data\\titles", "abc");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layout->width);
    std::string rec;
    for (int f : c.fields) rec += f8(f);
    dir.write("data\\tree", rec + rec);
    TopicTree t;
    t.openIndex("data\\tree", *c.layout);
    t.openTitles("data\\titles");
    t.load("", {});
    EXPECT_EQ(t.count(), 2);
    EXPECT_EQ(t.title(2), "abc");
    EXPECT_EQ(t.level(1), 1);
    // A non-number in a converted field fails the load, in a reserved one too.
    std::string bad = rec;
    bad.replace(size_t(8 * (c.layout->converted - 1)), 8, "   x    ");
    dir.write("data\\tree", rec + bad);
    t.openIndex("data\\tree", *c.layout);
    EXPECT_THROW(t.load("", {}), tk::ConvertError);
    EXPECT_EQ(t.count(), 1);
  }
}

TEST_F(TopicTreeTest, DamagedIndexes) {
  auto here = dir.enter();
  dir.write("data\\titles", "abcdef");
  struct Case {
    const char* name;
    std::string index;
    bool throws;  // the load raises
    int count;    // records held afterwards
  };
  const Case cases[] = {
      {"level 0", f8(0) + f8(1) + f8(1) + f8(0) + f8(0) + f8(1) + f8(0) + f8(0), true, 1},
      {"level 11", f8(0) + f8(1) + f8(11) + f8(0), true, 0},
      {"negative length", f8(0) + f8(-1) + f8(1) + f8(0), true, 0},
      {"huge offset", f8(99999999) + f8(5) + f8(1) + f8(0), false, 1},
      {"negative offset", f8(-5) + f8(5) + f8(1) + f8(0), false, 1},
      {"huge length", f8(2) + f8(99999999) + f8(1) + f8(0), false, 1},
      {"truncated record", f8(0) + f8(1) + f8(1) + f8(0) + f8(0) + "  ", false, 1},
      {"garbage", std::string(40, 'z'), true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dir.write("data\\tree", c.index);
    TopicTree t;
    t.openIndex("data\\tree", kLayout32);
    t.openTitles("data\\titles");
    if (c.throws) {
      EXPECT_THROW(t.load("", {}), tk::Error);
    } else {
      EXPECT_NO_THROW(t.load("", {}));
    }
    EXPECT_EQ(t.count(), c.count);
  }
  // Titles past the end of their file are empty, those before it are cut at the end.
  dir.write("data\\tree", f8(99999999) + f8(5) + f8(1) + f8(0) + f8(2) + f8(99999999) + f8(1) + f8(0));
  TopicTree t;
  t.openIndex("data\\tree", kLayout32);
  t.openTitles("data\\titles");
  t.load("", {});
  EXPECT_EQ(t.title(1), "");
  EXPECT_EQ(t.title(2), "cdef");
  // A missing index raises the file error; a missing title file gives empty titles.
  EXPECT_THROW(t.openIndex("data\\none", kLayout32), tk::FileOpenError);
  EXPECT_EQ(t.recordsInFile(), 0);
  dir.write("data\\tree", f8(0) + f8(3) + f8(1) + f8(0));
  t.openIndex("data\\tree", kLayout32);
  t.openTitles("data\\none");
  t.load("", {});
  EXPECT_EQ(t.count(), 1);
  EXPECT_EQ(t.title(1), "");
  // Fields of a record outside the file never read outside it.
  EXPECT_THROW(t.field(2, 1), tk::ConvertError);
  EXPECT_THROW(t.field(0, 1), tk::ConvertError);
  EXPECT_THROW(t.field(-7, 1), tk::ConvertError);
  EXPECT_EQ(t.field(1, 3), 1);
}

}  // namespace
}  // namespace browsers
