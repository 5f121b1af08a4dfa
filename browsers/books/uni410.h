#pragma once
// Tfrm410: the book reader: one of the books 0 to 11 chosen on the volume
// shelf, its table of contents in the column browser and, below it, the
// pages of the entry selected last, nine lines at a time, with previous and
// next page and line and page steps.

#include <cstdint>
#include <memory>
#include <vector>

#include "browsers/book_pages.h"
#include "browsers/column_browser.h"
#include "readers/text_window.h"

class Tfrm410 : public browsers::ColumnBrowser {
 public:
  static constexpr int kBooks = 12;
  static constexpr int kPageSlots = 2000;
  static constexpr int kShownLines = 9;
  static constexpr int kPageStep = 5;
  // The bound leaves the page's last line on the sixth of the nine rows.
  static constexpr int kBoundLines = 6;

  Tfrm410();

  // The page list of the entry selected last: slot c (1..n) is shown.
  int pageCount() const { return int(pageList_.size()); }
  int currentSlot() const { return slot_; }
  int currentPage() const { return slot_ >= 1 ? pageList_[size_t(slot_ - 1)] : 0; }
  int32_t bookBase() const { return base_; }
  const readers::TextWindow& window() const { return *window_; }

  // The pane: the pages first..last of an entry, its first one shown (none
  // unless both are above 0); the empty pane.
  void paneFill(int32_t first, int32_t last);
  void paneClear();

  void FormCreate(tk::Component* sender);
  void FormShow(tk::Component* sender);
  void lablstClick(tk::Component* sender);
  void Label7Click(tk::Component* sender);
  void Label8Click(tk::Component* sender);
  void memo1KeyDown(tk::Component* sender, int& key, tk::ShiftState shift);

 private:
  // Loads page p of the book into the line breaker; the window goes to its
  // first line with this reader's bound.
  void loadPage(int32_t page);
  // Previous or next page: one slot in the direction, passing over empty
  // pages within the one click.
  void turn(int direction);

  browsers::BookPages pages_;
  std::vector<int32_t> pageList_;
  int slot_ = 0;
  int32_t base_ = 0;
  int book_ = -1;
  tk::Memo* memo1 = nullptr;
  std::unique_ptr<readers::TextWindow> window_;
};

DECLARE_SCREEN(Tfrm410, frm410);
