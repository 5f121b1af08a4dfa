#pragma once
// The backdrop: a black, maximised, disabled window behind every screen for
// the whole run. It is the main form; its first activation shows the
// introductory screen.

#include "shell/kit.h"

class TForm6 : public shell::Screen {
 public:
  TForm6();
  void FormActivate(tk::Component* sender);
};

inline TForm6* Form6 = nullptr;
