#pragma once
// BookPages: the pages of the fourteen source books, page p of book b being
// record base[b] + p (from 1) of one page index over one page file. Each
// screen that reads pages opens an instance of its own.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "readers/index_file.h"
#include "readers/text_source.h"

namespace browsers {

class BookPages {
 public:
  static constexpr int kBooks = 14;
  static constexpr int kRecordWidth = 16;
  static constexpr const char* kIndexFile = "data\\1veram44";
  static constexpr const char* kPageFile = "data\\veram45";
  // The page records that come before each book's first page.
  static constexpr std::array<int32_t, kBooks> kBase = {0,     5700,  7510,  8060,  12650, 18650, 20450,
                                                        21050, 21550, 24650, 30850, 35450, 35900, 36050};

  // Loads the page index whole (FileOpenError when it cannot be read; every
  // page read then fails with the conversion error) and opens the page file
  // (a file that cannot be opened reads as empty pages).
  void open(std::string_view indexName = kIndexFile, std::string_view pageFile = kPageFile);

  // The offset and length of page p of book b. RangeError for a book outside
  // 0..13; ConvertError for a record the index does not hold (page 0 of
  // book 0 included). Nothing is read then.
  std::pair<int32_t, int32_t> pageRecord(int book, int64_t page) const;
  // The page's text: at most its length, ending early at a zero byte.
  std::string pageText(int book, int64_t page) const;

  const readers::IndexFile& index() const { return index_; }

 private:
  readers::IndexFile index_;
  readers::TextSource pages_;
};

}  // namespace browsers
