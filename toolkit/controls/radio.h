#pragma once
// The radio button: one of a group, the other buttons of its parent.

#include <string>

#include "toolkit/control.h"

namespace tk {

class RadioButton : public Control {
 public:
  RadioButton(Form* owner, std::string name = {});
  const char* kind() const override { return "radio"; }
  bool windowed() const override { return true; }
  static void registerKind();

  bool checked() const { return checked_; }
  // Checking one unchecks the others of the same parent.
  void setChecked(bool c);
  void click() override;
  void paint(Painter& p) override;

 private:
  bool checked_ = false;
};

}  // namespace tk
