// Index files and text files read exactly as the content conventions say,
// on byte-exact fixtures.

#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "readers/index_file.h"
#include "testing/content_folder.h"
#include "readers/text_source.h"
#include "toolkit/errors.h"

namespace readers {
namespace {


// Concatenates n copies of s; n of zero or less gives an empty string.
std::string repeat(std::string_view s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// The message of the error a call raises, or "" when it raises none.
template <class F>
std::string errorOf(F&& f) {
  // Only tk::Error is caught; any other exception leaves the test.
  try {
    f();
  } catch (const tk::Error& e) {
    return e.what();
  }
  return {};
}

// One fixture: a label for the failure message, the file's bytes, the record width and the
// expected record count.
struct CountCase {
  const char* what;
  std::string bytes;
  int width;
  int count;
};

TEST(IndexFileTest, RecordCountFollowsTheTextLength) {
  const std::string rec24 = testkit::field(1) + testkit::field(2) + testkit::field(3);
  // The counts follow the text after line-break normalisation divided by the width: 72 bytes plus
  // CR LF make 74, giving 3 records. "1234567" after one record makes 24+7+2=33, giving 1. A
  // joined LF becomes CR LF, making 52 bytes and 2 records. A lone CR LF is 2 bytes, fewer than 8.
  const CountCase cases[] = {
      {"empty file", "", 24, 0},
      {"three records, no line break", repeat(rec24, 3), 24, 3},
      {"three records, CR LF", repeat(rec24, 3) + "\r\n", 24, 3},
      {"three records, LF", repeat(rec24, 3) + "\n", 24, 3},
      {"a partial record is not counted", repeat(rec24, 1) + "1234567", 24, 1},
      {"a zero byte ends the data", rec24 + std::string("\0", 1) + rec24, 24, 1},
      {"a line break inside joins the lines with CR LF", rec24 + "\n" + rec24, 24, 2},
      {"a lone line break is one empty line", "\r\n", 8, 0},
      {"number list", testkit::field(4) + testkit::field(5) + testkit::field(6), 8, 3},
  };
  testkit::ContentFolder dir("readers");
  auto in = dir.enter();
  for (const CountCase& c : cases) {
    // The same name is rewritten for every case, and each IndexFile reads the bytes written just
    // before it.
    dir.write("data\\idx", c.bytes);
    IndexFile f("data\\idx", c.width);
    EXPECT_EQ(f.count(), c.count) << c.what;
    EXPECT_EQ(f.width(), c.width) << c.what;
  }
}

// A lone CR counts as a line break, an empty line keeps its own CR LF, and a zero byte ends the
// text before any line break is added.
TEST(IndexFileTest, TextIsEveryLineFollowedByCrLf) {
  EXPECT_EQ(indexText(""), "");
  EXPECT_EQ(indexText("abc"), "abc\r\n");
  EXPECT_EQ(indexText("abc\r\n"), "abc\r\n");
  EXPECT_EQ(indexText("abc\ndef"), "abc\r\ndef\r\n");
  EXPECT_EQ(indexText("abc\rdef\n\n"), "abc\r\ndef\r\n\r\n");
  EXPECT_EQ(indexText(std::string("ab\0cd", 5)), "ab\r\n");
}

struct FieldCase {
  std::string field;
  // The value, or the message of the conversion error.
  std::variant<int32_t, std::string> expected;
};

TEST(IndexFileTest, FieldsConvertAsDecimalIntegers) {
  // Leading spaces and an explicit sign are accepted; trailing or inner spaces, letters, a bare
  // sign or an all-blank field raise the conversion error quoting the eight characters.
  const FieldCase cases[] = {
      {"00000007", 7},
      {"       7", 7},
      {"+0000007", 7},
      {"00000012", 12},
      {"      12", 12},
      {"-0000001", -1},
      {"      -1", -1},
      {"99999999", 99999999},
      {"-9999999", -9999999},
      {"        ", std::string("'        ' is not a valid integer value")},
      {"7       ", std::string("'7       ' is not a valid integer value")},
      {"   1 2  ", std::string("'   1 2  ' is not a valid integer value")},
      {"0000000x", std::string("'0000000x' is not a valid integer value")},
      {"    +- 1", std::string("'    +- 1' is not a valid integer value")},
      {"       -", std::string("'       -' is not a valid integer value")},
  };
  testkit::ContentFolder dir("readers");
  auto in = dir.enter();
  for (const FieldCase& c : cases) {
    // The field under test is field 2 of record 1, between good fields.
    dir.write("data\\idx", testkit::field(1) + testkit::field(2) + testkit::field(3) + testkit::field(4) + c.field + testkit::field(6) + "\r\n");
    IndexFile f("data\\idx", 24);
    // Two records of 24 plus the closing CR LF, 50 bytes, give a count of 2; fields are numbered
    // from 1 within a record.
    ASSERT_EQ(f.count(), 2);
    // The neighbouring fields still convert, so a bad field fails only its own read.
    EXPECT_EQ(f.field(1, 1), 4);
    EXPECT_EQ(f.field(1, 3), 6);
    if (auto* v = std::get_if<int32_t>(&c.expected)) {
      EXPECT_EQ(f.field(1, 2), *v) << c.field;
    } else {
      EXPECT_EQ(errorOf([&] { f.field(1, 2); }), std::get<std::string>(c.expected));
    }
  }
}

TEST(IndexFileTest, FieldsAtOrPastTheEndFailWithTheCharactersTaken) {
  testkit::ContentFolder dir("readers");
  auto in = dir.enter();
  const std::string rec = testkit::field(10) + testkit::field(20) + testkit::field(30);
  dir.write("data\\closed", repeat(rec, 3) + "\r\n");
  dir.write("data\\open", repeat(rec, 3));
  dir.write("data\\empty", "");
  dir.write("data\\short", repeat(rec, 3) + "123");

  // The file without a line break reads the same, since the text always gains a closing CR LF.
  for (const char* name : {"data\\closed", "data\\open"}) {
    IndexFile f(name, 24);
    ASSERT_EQ(f.count(), 3);
    EXPECT_EQ(f.field(2, 3), 30);
    // Record 3 starts at byte 72, where only the CR LF is left: field 1 takes those two characters
    // and field 2 takes none. Records far past the end, or negative, also take nothing, and no
    // error arises before a field is read.
    EXPECT_EQ(errorOf([&] { f.field(f.count(), 1); }), "'\r\n' is not a valid integer value") << name;
    EXPECT_EQ(errorOf([&] { f.field(f.count(), 2); }), "'' is not a valid integer value") << name;
    EXPECT_EQ(errorOf([&] { f.field(1000000, 1); }), "'' is not a valid integer value") << name;
    EXPECT_EQ(errorOf([&] { f.field(-1, 1); }), "'' is not a valid integer value") << name;
  }
  IndexFile empty("data\\empty", 16);
  EXPECT_EQ(empty.count(), 0);
  EXPECT_EQ(errorOf([&] { empty.field(0, 1); }), "'' is not a valid integer value");
  // A partial last record: its characters run into the closing line break.
  IndexFile part("data\\short", 24);
  EXPECT_EQ(part.count(), 3);
  // 72+3+2=77 bytes still count 3 records, and field 1 of record 3 takes the five characters left.
  EXPECT_EQ(errorOf([&] { part.field(3, 1); }), "'123\r\n' is not a valid integer value");
}

TEST(IndexFileTest, NumberListsAndRangeTables) {
  testkit::ContentFolder dir("readers");
  auto in = dir.enter();
  dir.write("data\\numbers", testkit::field(100) + testkit::field(101) + testkit::field(102) + testkit::field(103) + testkit::field(104) + testkit::field(105) + testkit::field(106));
  dir.write("data\\ranges", testkit::field(5) + testkit::field(4) + testkit::field(5) + testkit::field(5) + testkit::field(1) + testkit::field(3));
  IndexFile numbers("data\\numbers", 8);
  IndexFile ranges("data\\ranges", 16);
  // A number list is read with width 8, one value per record, from index 0.
  EXPECT_EQ(numbers.number(0), 100);
  EXPECT_EQ(numbers.number(6), 106);
  // A range record holds a first and a last index into the number list, both included: (1,3) gives
  // 101..103, (5,5) gives 105, and (5,4), first past last, gives none.
  EXPECT_EQ(ranges.range(2), std::make_pair(1, 3));
  EXPECT_EQ(rangeEntries(ranges, 0, numbers), std::vector<int32_t>{});
  EXPECT_EQ(rangeEntries(ranges, 1, numbers), std::vector<int32_t>{105});
  EXPECT_EQ(rangeEntries(ranges, 2, numbers), (std::vector<int32_t>{101, 102, 103}));
}

TEST(IndexFileTest, MissingFileRaisesTheFileError) {
  testkit::ContentFolder dir("readers");
  auto in = dir.enter();
  IndexFile f;
  EXPECT_EQ(errorOf([&] { f.load("data\\1veram12", 24); }),
            "Cannot open file \"data\\1veram12\". The system cannot find the file specified.");
  // A failed load leaves the file with no records.
  EXPECT_EQ(f.count(), 0);
  // A folder in the way of the name cannot be read either.
  dir.write("data\\sub\\x", "");
  EXPECT_NE(errorOf([&] { f.load("data\\sub", 24); }), "");
}

struct ReadCase {
  const char* what;
  int64_t offset, length;
  std::string expected;
};

// A read stops at the first zero byte or at the file's end; an offset at or past the end, or a
// negative one, reads nothing.
TEST(TextSourceTest, ReadsByteRangesUpToAZeroByte) {
  testkit::ContentFolder dir("readers");
  auto in = dir.enter();
  // 20 bytes: a zero byte at offset 3 and one at 15.
  const std::string bytes = std::string("ABC\0EFGHIJKLMNO\0QRST", 20);
  dir.write("data\\text", bytes);
  TextSource src("data\\text");
  ASSERT_TRUE(src.isOpen());
  const ReadCase cases[] = {
      {"zero length", 5, 0, ""},
      {"fourth byte is zero", 0, 10, "ABC"},
      {"starting on a zero byte", 3, 5, ""},
      {"plain range", 4, 6, "EFGHIJ"},
      {"running past the end", 16, 10, "QRST"},
      {"four bytes before the end", 16, 4, "QRST"},
      {"offset at the end", 20, 5, ""},
      {"offset past the end", 400, 5, ""},
      {"negative offset", -3, 5, ""},
      {"a length far past the file", 17, int64_t(1) << 40, "RST"},
  };
  for (const ReadCase& c : cases) EXPECT_EQ(src.read(c.offset, c.length), c.expected) << c.what;
  // Only a negative length raises the range check error.
  EXPECT_EQ(errorOf([&] { src.read(0, -1); }), "Range check error");
}

TEST(TextSourceTest, BytesAreKeptExactly) {
  testkit::ContentFolder dir("readers");
  auto in = dir.enter();
  std::string all;
  // Every byte from 1 to 255 is kept exactly, CR and LF included: unlike indexText, no line break
  // is rewritten.
  for (int b = 1; b < 256; ++b) all += char(b);
  dir.write("data\\bytes", all);
  TextSource src("data\\bytes");
  EXPECT_EQ(src.read(0, 255), all);
  // Bytes 9 to 12 hold the codes 10 to 13.
  EXPECT_EQ(src.read(9, 4), "\n\x0b\x0c\r");
}

TEST(TextSourceTest, AFileThatDidNotOpenReadsAsEmpty) {
  testkit::ContentFolder dir("readers");
  auto in = dir.enter();
  TextSource src("data\\veram19");
  EXPECT_FALSE(src.isOpen());
  EXPECT_EQ(src.read(0, 10), "");
  EXPECT_EQ(src.read(100, 0), "");
  // The length check comes first, as for an open file.
  EXPECT_EQ(errorOf([&] { src.read(0, -5); }), "Range check error");
  // A closed source stays closed when the file appears later.
  dir.write("data\\veram19", "late");
  // The source never reopens, so the bytes written after construction read as empty.
  EXPECT_EQ(src.read(0, 4), "");
}

}  // namespace
}  // namespace readers
