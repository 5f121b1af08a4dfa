#pragma once
// Line and page steps of a paged view: K rows or lines shown from the top
// index t, a page step P, and a bound B fixed when the content is loaded.
// Each step runs the view's redraw when its rule says so; no step leaves t
// below 0.

#include <cstdint>
#include <functional>

namespace readers {

enum class PagingKind {
  // Paged title lists and the category browser's columns: B = n − K − 1;
  // line down stops at B + 1; page down goes to at most B + 1.
  List,
  // The category title list: as List, except that page down at or past B
  // puts t on B without a redraw, and page up at the top does not redraw.
  ClampedList,
  // Lists with a text window: B = n − K; page down past B does nothing and
  // otherwise goes to at most B + 1.
  WindowList,
  // Text windows: B = max(n − K, 0); line down stops at B, page down at B + 1.
  Text,
  // The category browser's columns: as List, except that a page down that
  // leaves t where it was (a column that does not fill its rows) did
  // nothing and redraws nothing.
  ColumnList,
};

class PageSteps {
 public:
  // t is the view's top index (ListPos for the list screens).
  // Until its content is counted the view has none: B is that of n = 0, so
  // that the steps of a list that starts empty do nothing.
  PageSteps(PagingKind kind, int rows, int page, int32_t& top) : kind_(kind), rows_(rows), page_(page), t_(&top) {
    setCount(0);
  }

  // Fixes B for n items.
  void setCount(int n);
  void setBound(int b) { bound_ = b; }
  int bound() const { return bound_; }
  int rows() const { return rows_; }
  int page() const { return page_; }
  int32_t top() const { return *t_; }

  // Each returns whether it redrew.
  bool lineUp();
  bool lineDown();
  bool pageUp();
  bool pageDown();

  std::function<void()> redraw;

 private:
  bool done(bool redrawIt);
  PagingKind kind_;
  int rows_;
  int page_;
  int32_t* t_;
  int bound_ = 0;
};

}  // namespace readers
