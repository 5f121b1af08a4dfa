// Tfrm22: the credits card, shown modally by the main menu.
#include "shell/info/about1.h"

Tfrm22::Tfrm22() : Screen("Tfrm22") {
  BIND_HANDLERS(Tfrm22, Image1Click, FormKeyDown);
  load();
  Image1 = get<tk::Image>("Image1");
}

// Ends the modal display; the main menu goes on.
void Tfrm22::Image1Click(tk::Component*) { close(); }

void Tfrm22::FormKeyDown(tk::Component*, int& key, tk::ShiftState) {
  if (key == tk::keys::Escape) close();
}
