// SelectionColour: the clicked row takes the list's selection colour.
#include "readers/selection_colour.h"

namespace readers {

void SelectionColour::select(tk::Label* row, const std::function<void(tk::Label*)>& action) {
  if (!repeat_ && row_.get() == row) return;
  if (tk::Label* before = row_.get()) before->setFontColor(normal_);
  row->setFontColor(selected_);
  row_ = row;
  if (action) action(row);
}

void SelectionColour::forget() {
  if (tk::Label* before = row_.get()) before->setFontColor(normal_);
  row_ = nullptr;
}

}  // namespace readers
