#pragma once
// QuestionStore: what the question browser keeps open for the question page
// while it stays beneath it: its question list (rows and selection), the map
// from rows to question records, the question index, the question file and
// the book page store.

#include <array>
#include <cstdint>
#include <string>

#include "browsers/book_pages.h"
#include "readers/index_file.h"
#include "readers/text_source.h"
#include "toolkit/controls.h"

namespace browsers {

struct QuestionStore {
  static constexpr int kRows = 101;
  static constexpr int kRecordWidth = 64;
  static constexpr const char* kIndexFile = "data\\1veram47";
  static constexpr const char* kQuestionFile = "data\\veram46";

  // The question list of the browser.
  tk::ListBox* list = nullptr;
  // The question index record (from 1) of each row.
  std::array<int32_t, kRows> map{};
  readers::IndexFile index;
  readers::TextSource questions;
  BookPages pages;

  int rowCount() const { return list ? list->count() : 0; }
  std::string row(int i) const { return list ? list->item(i) : std::string(); }
  int selectedRow() const { return list ? list->itemIndex() : -1; }
  // The record of row i; RangeError outside 0..100.
  int32_t record(int i) const;
  // Field k (1..8) of question record q (from 1).
  int32_t field(int32_t q, int k) const { return index.field(q - 1, k); }
  std::string text(int64_t offset, int64_t length) const { return questions.read(offset, length); }
};

}  // namespace browsers
