#pragma once
// The credits card, shown modally by the main menu's title hotspot; a click
// on it or Esc closes it.

#include "shell/kit.h"

class Tfrm22 : public shell::Screen {
 public:
  Tfrm22();

  tk::Image* Image1 = nullptr;

  void Image1Click(tk::Component* sender);
  void FormKeyDown(tk::Component* sender, int& key, tk::ShiftState shift);
};

DECLARE_MODAL_SCREEN(Tfrm22, frm22);
