#pragma once
// Tfrm12: the paged name list of the Tfrm11 menu, in one of three data sets
// (TopicSet 1, 2 or 3), with a letter panel that jumps to the first title of
// a letter and a scroll track with a draggable thumb; a row opens Tfrm13.

#include <array>

#include "readers/title_lists/title_list.h"
#include "shell/screens.h"

class Tfrm12 : public readers::TitleList {
 public:
  static constexpr int kLetters = 28;
  // The first row (from 1) of each letter in sets 1 and 2; 0 = none.
  static const std::array<std::array<int, kLetters>, 2> kLetterRows;

  Tfrm12();

  tk::Image* mm = nullptr;       // the thumb
  tk::Label* Label5 = nullptr;   // the scroll track hotspot
  tk::Image* Image3 = nullptr;   // the letter panel
  tk::Image* Image1 = nullptr;   // the letter panel lit
  std::array<tk::Image*, kLetters> letters{};  // ml1 .. ml28

  int thumbBase() const { return thumbBase_; }
  int thumbBottom() const { return thumbBottom_; }
  int thumbRatio() const { return ratio_; }
  tk::Image* litLetter() const { return light_.lit(); }

  void ml1Click(tk::Component* sender);
  void mmMouseDown(tk::Component* sender, tk::MouseButton button, tk::ShiftState shift, int x, int y);
  void mmMouseMove(tk::Component* sender, tk::ShiftState shift, int x, int y);
  void mmMouseUp(tk::Component* sender, tk::MouseButton button, tk::ShiftState shift, int x, int y);
  void Label5MouseDown(tk::Component* sender, tk::MouseButton button, tk::ShiftState shift, int x, int y);
  void Label5MouseUp(tk::Component* sender, tk::MouseButton button, tk::ShiftState shift, int x, int y);

 protected:
  std::pair<std::string, std::string> files() const override;
  void prepare() override;
  void listLoaded() override;
  void refreshed() override;
  tk::Control* thumb() const override { return mm; }

 private:
  // TopicSet as this screen reads it: 1, 2 or 3 (any other value reads as 1).
  static int topicSet();
  shell::SpotLight light_;
  int thumbBase_ = 0;
  int thumbBottom_ = 0;
  int ratio_ = 1;
  bool dragging_ = false;
};

DECLARE_SCREEN(Tfrm12, frm12);
