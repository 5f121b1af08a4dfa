#include "shell/about1.h"

Tfrm22::Tfrm22() : Screen("Tfrm22") {
  on("Image1Click", &Tfrm22::Image1Click);
  on("FormKeyDown", &Tfrm22::FormKeyDown);
  load();
  Image1 = get<tk::Image>("Image1");
}

Tfrm22::~Tfrm22() { shell::forget(frm22, this); }

// Ends the modal display; the main menu goes on.
void Tfrm22::Image1Click(tk::Component*) { close(); }

void Tfrm22::FormKeyDown(tk::Component*, int& key, tk::ShiftState) {
  if (key == tk::keys::Escape) close();
}
