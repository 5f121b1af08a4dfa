#pragma once
// Tfrm48: the question summary page: the question and its three answers at
// once, copied from the question page when it is created. It has no key
// handling: only its back hotspot leaves it.

#include <array>
#include <string>

#include "shell/kit.h"

namespace uni48 {
// The three answers of the question last loaded, without their reference
// lists; written by the question page, read by both pages.
inline std::array<std::string, 3> AnswerTexts;
// Whether each answer counts as absent (empty, or holding the byte 39
// anywhere in its whole text); the summary leaves an absent answer empty,
// as the question page does.
inline std::array<bool, 3> AnswerAbsent{true, true, true};
}  // namespace uni48

class Tfrm48 : public shell::Screen {
 public:
  Tfrm48();

  void FormShow(tk::Component* sender);
  void FormClose(tk::Component* sender, tk::CloseAction& action);
  void l1Click(tk::Component* sender);
  void l1MouseMove(tk::Component* sender, tk::ShiftState shift, int x, int y);
  void m1MouseMove(tk::Component* sender, tk::ShiftState shift, int x, int y);

  bool backRaised() const { return backRaised_; }

 private:
  bool backRaised_ = false;
  shell::RaisedHighlight back_;
};

DECLARE_SCREEN(Tfrm48, frm48);
