#pragma once
// A red frame that follows the pointer over a picture of many targets: the
// first rectangle of the table that holds the pointer strictly is framed.

#include <utility>
#include <vector>

#include "toolkit/controls.h"

namespace readers {

struct HoverRect {
  int left, top, right, bottom;
  bool holds(int x, int y) const { return left < x && x < right && top < y && y < bottom; }
};

class HoverFrame {
 public:
  HoverFrame(tk::Shape* frame, tk::Control* picture, int hoverCursor, int parkTop = 1000)
      : frame_(frame), picture_(picture), cursor_(hoverCursor), parkTop_(parkTop) {}

  void setTargets(std::vector<HoverRect> rects) { rects_ = std::move(rects); }
  const std::vector<HoverRect>& targets() const { return rects_; }
  // The number (from 1) of the first target holding the point, 0 for none.
  int targetAt(int x, int y) const;
  // Frames the target under the pointer, or parks the frame.
  void pointerMoved(int x, int y);
  // The last target framed (0 before any).
  int hovered() const { return hovered_; }

 private:
  tk::Shape* frame_;
  tk::Control* picture_;
  int cursor_;
  int parkTop_;
  std::vector<HoverRect> rects_;
  int hovered_ = 0;
};

}  // namespace readers
