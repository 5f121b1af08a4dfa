#pragma once
// The item drawing of the owner-drawn list boxes that list right-to-left
// text: the item's rectangle filled with the canvas's current brush (the
// list box sets the selected colours), then its text ending a set margin
// short of the box's right edge.

#include "toolkit/controls.h"

namespace readers {

struct RightAlignedItem {
  int margin = 25;  // pixels between the text's end and the box's right edge
  void draw(tk::ListBox& box, int index, tk::Rect rect) const;
};

}  // namespace readers
