// BookPages: (book, page) to its record of the page index and its text.
#include "browsers/book_pages.h"

#include <limits>

#include "toolkit/errors.h"

namespace browsers {

void BookPages::open(std::string_view indexName, std::string_view pageFile) {
  index_.load(indexName, kRecordWidth);
  pages_.open(pageFile);
}

std::pair<int32_t, int32_t> BookPages::pageRecord(int book, int64_t page) const {
  if (book < 0 || book >= kBooks) throw tk::RangeError();
  // Record n, counted from 1, is IndexFile record n - 1; a page number so
  // large that it names no record reads as a record past the end.
  const int64_t n = int64_t(kBase[size_t(book)]) + page;
  const int r = (n < 1 || n > std::numeric_limits<int>::max()) ? -1 : int(n - 1);
  const int32_t offset = index_.field(r, 1);
  return {offset, index_.field(r, 2)};
}

std::string BookPages::pageText(int book, int64_t page) const {
  const auto [offset, length] = pageRecord(book, page);
  return pages_.read(offset, length);
}

}  // namespace browsers
