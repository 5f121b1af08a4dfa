// The test-support library's content folders.
#include "testing/content_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

namespace fs = std::filesystem;
using Fixture = testkit::ContentFolder;
using testkit::LineEnd;

// The path is copied out so it can still be checked after the fixture's destructor has removed the
// folder and the file inside it.
TEST(ContentFolder, MakesAndRemovesItsDirectory) {
  std::string dir;
  {
    Fixture fx;
    dir = fx.dir();
    fx.textFile("data\\veram11", "abc");
    EXPECT_TRUE(fs::exists(dir + "/data/veram11"));
  }
  EXPECT_FALSE(fs::exists(dir));
}

TEST(ContentFolder, IndexFilesHoldRightAlignedFieldsInOneLine) {
  Fixture fx;
  fx.indexFile("data\\1veram17", {{0, 12}, {-1, 12345678}});
  // Fields are 8 wide with no separator: -1 becomes "      -1", and 12345678 fills its field
  // exactly, so it runs straight on from it; the default end is CR LF.
  EXPECT_EQ(fx.read("data\\1veram17"), "       0      12      -112345678\r\n");
  // A second write to the same name replaces the file.
  fx.indexFile("data\\1veram17", {{7}}, LineEnd::None);
  EXPECT_EQ(fx.read("data\\1veram17"), "       7");
  fx.numberList("data\\13.txt", {1, 22}, LineEnd::Lf);
  EXPECT_EQ(fx.read("data\\13.txt"), "       1      22\n");
  // 123456789 has nine digits, and -12345678 is nine characters with its sign; -1234567 fits in
  // eight, so in the second call only the second record is too wide.
  EXPECT_THROW(fx.indexFile("data\\x", {{123456789}}), std::invalid_argument);
  EXPECT_THROW(fx.indexFile("data\\x", {{-1234567}, {-12345678}}), std::invalid_argument);
}

TEST(ContentFolder, LineAndTextFiles) {
  Fixture fx;
  fx.lineFile("data\\veram002", {"a", "", "bc"});
  EXPECT_EQ(fx.read("data\\veram002"), "a\r\n\r\nbc\r\n");
  fx.lineFile("data\\veram002", {"a", "bc"}, LineEnd::Lf, false);
  EXPECT_EQ(fx.read("data\\veram002"), "a\nbc");
  auto first = fx.appendText("data\\veram11", "\xA1\xA2");
  // The string is built with an explicit length so that its NUL is kept; the offset 2 is the
  // file's size before this append.
  auto second = fx.appendText("data\\veram11", std::string("x\0y", 3));
  EXPECT_EQ(first, (std::pair<int64_t, int64_t>{0, 2}));
  EXPECT_EQ(second, (std::pair<int64_t, int64_t>{2, 3}));
  EXPECT_EQ(fx.read("data\\veram11"), std::string("\xA1\xA2x\0y", 5));
}

TEST(ContentFolder, SpoilsFiles) {
  Fixture fx;
  fx.indexFile("data\\1veram17", {{1, 2}, {3, 4}});
  // Width 16 means two fields per record, so record 1, field 2 starts at 16 + 8 = 24 and replaces
  // "       4".
  fx.setField("data\\1veram17", 16, 1, 2, "  12ab  ");
  EXPECT_EQ(fx.read("data\\1veram17"), "       1       2       3  12ab  \r\n");
  fx.truncate("data\\1veram17", 20);
  EXPECT_EQ(fx.read("data\\1veram17").size(), 20u);
  // Offset 18 is inside the 20 bytes kept, and "xyz" runs one byte past the end, so the file grows
  // to 21 bytes.
  fx.garble("data\\1veram17", 18, "xyz");
  EXPECT_EQ(fx.read("data\\1veram17"), "       1       2  xyz");
  fx.empty("data\\1veram17");
  EXPECT_EQ(fx.read("data\\1veram17"), "");
  fx.remove("data\\1veram17");
  EXPECT_FALSE(fx.exists("data\\1veram17"));
}

TEST(ContentFolder, CopiesTheGeneratedContentByName) {
  Fixture fx;
  fx.copyFonts();
  fx.copyDemo("data\\veram002");
  fx.copyDemo("data1\\veram002.bmp");
  EXPECT_EQ(fx.read("rulo01.ttf").substr(0, 4), std::string("\0\1\0\0", 4));
  EXPECT_EQ(fx.read("rulo01b.ttf").substr(0, 4), std::string("\0\1\0\0", 4));
  EXPECT_EQ(fx.read("data1\\veram002.bmp").substr(0, 2), "BM");
  EXPECT_GE(fx.read("data\\veram002").size(), 101u * 2);
  EXPECT_THROW(fx.copyDemo("data\\no such file"), std::runtime_error);
}

TEST(ContentFolder, EntersItsDirectory) {
  Fixture fx;
  fx.textFile("data\\veram11", "abc");
  fs::path before = fs::current_path();
  {
    auto here = fx.enter();
    // Both paths are made canonical so that two spellings of the same folder still compare equal;
    // the relative path data/veram11 resolves only while the fixture's folder is current.
    EXPECT_EQ(fs::canonical(fs::current_path()), fs::canonical(fx.dir()));
    EXPECT_TRUE(fs::exists("data/veram11"));
  }
  // The guard's destructor at the end of the scope puts back the previous directory before fx
  // removes its folder.
  EXPECT_EQ(fs::current_path(), before);
}
