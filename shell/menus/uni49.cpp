// Tfrm49: the volume shelf that opens the book reader.
#include "shell/menus/uni49.h"

#include <string>

#include "shell/screens.h"
#include "shell/un1.h"

namespace {
// The twelve books take ring positions 1 to 12 and l2 takes 13, so the tail lowers the back
// highlight whenever the ring stands on a book.
constexpr int kBackPos = 13;
}  // namespace

Tfrm49::Tfrm49() : Screen("Tfrm49") {
  BIND_HANDLERS(Tfrm49,
                FormCreate, FormShow, FormActivate, Image2MouseMove, Image2Click, l2MouseMove, l2Click,
                m1MouseMove, FormKeyDown, FormClose);
  load();
  Image1 = get<tk::Image>("Image1");
  m1 = get<tk::Image>("m1");
  m2 = get<tk::Image>("m2");
  l2 = get<tk::Label>("l2");
  // Index 0 maps to Image2, so the array runs from Image2 to Image13.
  for (int i = 0; i < 12; ++i) books[size_t(i)] = get<tk::Image>("Image" + std::to_string(i + 2));
  back_ = shell::RaisedHighlight(m2, &uni49::backRaised, l2);
  // The ring position is the module's: not reset when the shelf is created.
  ring_ = shell::FocusRing(this, &uni49::ringPos);
  for (tk::Image* b : books) ring_.add(b);
  ring_.add(l2);
  ring_.back = [this] { shell::runClick(l2); };
  ring_.tail = [this] {
    if (uni49::ringPos != kBackPos) back_.lower();
  };
}

void Tfrm49::FormCreate(tk::Component*) { light_ = shell::SpotLight(Image1); }

void Tfrm49::FormShow(tk::Component*) { frameShow(); }

void Tfrm49::FormActivate(tk::Component*) {
  frameActivate();
  // Sent back on every activation, so the back highlight starts hidden behind the background.
  m2->sendToBack();
}

void Tfrm49::Image2MouseMove(tk::Component* sender, tk::ShiftState, int, int) {
  if (auto* book = dynamic_cast<tk::Image*>(sender)) light_.light(book);
}

// The volume is the clicked book's tag, written before Tfrm410 opens so that the reader finds it;
// SelectedRecord changes even if no Tfrm410 is registered.
void Tfrm49::Image2Click(tk::Component* sender) {
  un1::SelectedRecord = sender->tag;
  shell::openScreen("Tfrm410");
}

void Tfrm49::l2MouseMove(tk::Component*, tk::ShiftState, int, int) { back_.raise(); }

void Tfrm49::l2Click(tk::Component*) { leave(); }

void Tfrm49::m1MouseMove(tk::Component*, tk::ShiftState, int, int) {
  light_.unlightAll();
  // Position 0 is none of the thirteen ring members.
  uni49::ringPos = 0;
  back_.lower();
}

void Tfrm49::FormKeyDown(tk::Component*, int& key, tk::ShiftState) { ring_.keyDown(key); }

void Tfrm49::FormClose(tk::Component*, tk::CloseAction& action) { refuseClose(action); }
