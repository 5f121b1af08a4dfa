#pragma once
// The volume shelf: twelve books that light up under the pointer; a click
// opens the book reader on that volume.

#include <array>

#include "shell/focusring.h"
#include "shell/kit.h"

namespace uni49 {
// Module state, zero at program start and kept from one visit to the next:
// the ring position (also cleared by a pointer move over the background) and
// the back highlight's flag.
inline int ringPos = 0;
inline bool backRaised = false;
}  // namespace uni49

class Tfrm49 : public shell::Screen {
 public:
  Tfrm49();

  tk::Image* Image1 = nullptr;  // the lit copy of the shelf
  tk::Image* m1 = nullptr;      // the background
  tk::Image* m2 = nullptr;      // the back highlight
  tk::Label* l2 = nullptr;      // the back hotspot
  std::array<tk::Image*, 12> books{};  // Image2 to Image13, left to right

  const shell::FocusRing& ring() const { return ring_; }
  tk::Image* litBook() const { return light_.lit(); }

  void FormCreate(tk::Component* sender);
  void FormShow(tk::Component* sender);
  void FormActivate(tk::Component* sender);
  void Image2MouseMove(tk::Component* sender, tk::ShiftState shift, int x, int y);
  void Image2Click(tk::Component* sender);
  void l2MouseMove(tk::Component* sender, tk::ShiftState shift, int x, int y);
  void l2Click(tk::Component* sender);
  void m1MouseMove(tk::Component* sender, tk::ShiftState shift, int x, int y);
  void FormKeyDown(tk::Component* sender, int& key, tk::ShiftState shift);
  void FormClose(tk::Component* sender, tk::CloseAction& action);

 private:
  shell::SpotLight light_;
  shell::RaisedHighlight back_;
  shell::FocusRing ring_;
};

DECLARE_SCREEN(Tfrm49, frm49);
