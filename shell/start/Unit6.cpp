// TForm6: the black backdrop, the program's main window.
#include "shell/start/Unit6.h"

#include "shell/start/first.h"

TForm6::TForm6() : Screen("TForm6") {
  on("FormActivate", &TForm6::FormActivate);
  load();
}

void TForm6::FormActivate(tk::Component*) {
  // Only while the introductory screen exists: once it has been released,
  // an activation sets the caption and shows nothing.
  if (firstflc) firstflc->show();
  frameActivate();
}
