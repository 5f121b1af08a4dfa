// Draws a list box item with its text against the box's right edge.
#include "readers/right_aligned_item.h"

namespace readers {

void RightAlignedItem::draw(tk::ListBox& box, int index, tk::Rect rect) const {
  tk::Canvas& c = box.canvas();
  c.fillRect(rect);
  const std::string& text = box.item(index);
  c.textOut(box.width() + rect.left - c.textWidth(text) - margin, rect.top, text);
}

}  // namespace readers
