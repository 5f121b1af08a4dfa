#pragma once
// The introduction page, opened by the title strip of every section menu.

#include "shell/kit.h"

class Tfrm24 : public shell::Screen {
 public:
  Tfrm24();

  tk::Image* m1 = nullptr;
  tk::Label* l1 = nullptr;  // the back hotspot
  tk::Image* m2 = nullptr;  // its highlight

  void FormShow(tk::Component* sender);
  void l1MouseMove(tk::Component* sender, tk::ShiftState shift, int x, int y);
  void m1MouseMove(tk::Component* sender, tk::ShiftState shift, int x, int y);
  void l1DblClick(tk::Component* sender);
  void FormKeyDown(tk::Component* sender, int& key, tk::ShiftState shift);
  void FormClose(tk::Component* sender, tk::CloseAction& action);

 private:
  // Raised and lowered on every move: this highlight keeps no flag.
  shell::RaisedHighlight back_;
};

DECLARE_SCREEN(Tfrm24, frm24);
