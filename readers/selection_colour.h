#pragma once
// The colour of the chosen row: a click gives the row the list's selection
// colour and gives the row chosen before its normal colour back.

#include <functional>

#include "toolkit/color.h"
#include "toolkit/controls.h"

namespace readers {

class SelectionColour {
 public:
  // With repeatAction, a click on the row already selected runs the action
  // again; otherwise it does nothing.
  SelectionColour(tk::Color normal, tk::Color selected, bool repeatAction = false)
      : normal_(normal), selected_(selected), repeat_(repeatAction) {}

  // Colours the row and runs the screen's action for it.
  void select(tk::Label* row, const std::function<void(tk::Label*)>& action);
  // The rows are drawn again from another top: none is selected.
  void forget();
  tk::Label* selected() const { return row_.get(); }

 private:
  tk::Color normal_, selected_;
  bool repeat_;
  tk::Weak<tk::Label> row_;
};

}  // namespace readers
