// Tfrm24: the introduction page of the section menus.
#include "shell/info/about2.h"

#include "shell/screens.h"

Tfrm24::Tfrm24() : Screen("Tfrm24") {
  BIND_HANDLERS(Tfrm24, FormShow, l1MouseMove, m1MouseMove, l1DblClick, FormKeyDown, FormClose);
  load();
  m1 = get<tk::Image>("m1");
  l1 = get<tk::Label>("l1");
  m2 = get<tk::Image>("m2");
  // No flag, so each move raises or lowers the picture again.
  back_ = shell::RaisedHighlight(m2, nullptr);
}

void Tfrm24::FormShow(tk::Component*) {
  frameShow();
  // After the frame step, so the highlight starts hidden behind the page.
  m2->sendToBack();
}

void Tfrm24::l1MouseMove(tk::Component*, tk::ShiftState, int, int) { back_.raise(); }
void Tfrm24::m1MouseMove(tk::Component*, tk::ShiftState, int, int) { back_.lower(); }
// Leaving needs a double-click on the hotspot.
void Tfrm24::l1DblClick(tk::Component*) { leave(); }

void Tfrm24::FormKeyDown(tk::Component*, int& key, tk::ShiftState) {
  if (key == tk::keys::Escape) shell::runClick(l1);
}

// The window system's close request is refused; leaving goes through the back hotspot.
void Tfrm24::FormClose(tk::Component*, tk::CloseAction& action) { refuseClose(action); }
