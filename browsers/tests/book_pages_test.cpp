// The book page store on a small page index: (book, page) to its record
// through the built-in bases, the books' bounds, pages that run past their
// book, empty and cut texts, and the errors of a record the index lacks.

#include <gtest/gtest.h>

#include <string>

#include "browsers/book_pages.h"
#include "readers/tests/screen_fixture.h"
#include "toolkit/errors.h"

namespace browsers {
namespace {

using readers::testing::f8;

// Record n (from 1) of the index points at the text "<n>" of the page file;
// record 7 has length 0, record 9 a text with a zero byte.
class BookPagesTest : public ::testing::Test {
 protected:
  explicit BookPagesTest(int records = 36060) {
    std::string index, text;
    for (int n = 1; n <= records; ++n) {
      std::string page = "p" + std::to_string(n);
      if (n == 9) page = std::string("ab\0cd", 5);
      index += f8(int(text.size())) + f8(n == 7 ? 0 : int(page.size()));
      text += page;
    }
    dir_.write("data\\1veram44", index + "\r\n");
    dir_.write("data\\veram45", text);
  }
  testkit::ContentFolder dir_;
};

TEST_F(BookPagesTest, PagesNameTheirRecordsThroughTheBases) {
  auto in = dir_.enter();
  BookPages pages;
  pages.open();
  struct Case {
    int book;
    int64_t page;
    std::string text;
  };
  for (const Case& c : {Case{0, 1, "p1"}, Case{13, 1, "p36051"}, Case{12, 150, "p36050"},
                        // Pages are not bounded by their book.
                        Case{0, 5701, "p5701"}, Case{1, 1, "p5701"}, Case{3, 0, "p8060"},
                        Case{11, 451, "p35901"}, Case{0, 7, ""}, Case{0, 9, "ab"}}) {
    SCOPED_TRACE(std::to_string(c.book) + "/" + std::to_string(c.page));
    EXPECT_EQ(pages.pageText(c.book, c.page), c.text);
  }
  EXPECT_EQ(pages.pageRecord(0, 7).second, 0);
}

TEST_F(BookPagesTest, BooksOutsideTheTableAndRecordsTheIndexLacksFail) {
  auto in = dir_.enter();
  BookPages pages;
  pages.open();
  for (int book : {-1, 14, 99}) EXPECT_THROW(pages.pageText(book, 1), tk::RangeError) << book;
  // Page 0 of book 0 names record 0; a page past the index's end; a page
  // number too large for any record.
  EXPECT_THROW(pages.pageText(0, 0), tk::ConvertError);
  EXPECT_THROW(pages.pageText(13, 11), tk::ConvertError);
  EXPECT_THROW(pages.pageText(13, int64_t(1) << 40), tk::ConvertError);
}

TEST(BookPagesFiles, AMissingIndexRaisesTheFileErrorAndEveryPageFailsAfter) {
  testkit::ContentFolder dir;
  auto in = dir.enter();
  BookPages pages;
  EXPECT_THROW(pages.open(), tk::FileOpenError);
  EXPECT_THROW(pages.pageText(0, 1), tk::ConvertError);
}

TEST(BookPagesFiles, AMissingPageFileReadsEveryPageAsEmpty) {
  testkit::ContentFolder dir;
  dir.write("data\\1veram44", f8(0) + f8(10) + "\r\n");
  auto in = dir.enter();
  BookPages pages;
  pages.open();
  EXPECT_EQ(pages.pageText(0, 1), "");
}

}  // namespace
}  // namespace browsers
