#pragma once
// Tfrm62: the page-spread viewer: the sura index picture with a frame over the
// name under the pointer, and the spreads of two pages with a bar that steps
// to the previous or next spread or sura, goes back to the index or closes.

#include <array>
#include <cstdint>

#include "readers/auto_repeat.h"
#include "readers/hover_frame.h"
#include "shell/kit.h"

class Tfrm62 : public shell::Screen {
 public:
  static constexpr int kSuras = 114;
  static constexpr int kFirstSpread = 1;
  static constexpr int kLastSpread = 603;

  Tfrm62();

  // The current spread and sura.
  int spread() const { return s_; }
  int sura() const { return q_; }
  // The spread on which sura k (1..114) starts, as read (0 where the list
  // was not read).
  int startOf(int k) const { return starts_[size_t(k - 1)]; }
  const readers::HoverFrame& hoverFrame() const { return hover_; }

  void FormCreate(tk::Component* sender);
  void FormShow(tk::Component* sender);
  void FormClose(tk::Component* sender, tk::CloseAction& action);
  void FormKeyDown(tk::Component* sender, int& key, tk::ShiftState shift);
  void m2MouseMove(tk::Component* sender, tk::ShiftState shift, int x, int y);
  void m2MouseDown(tk::Component* sender, tk::MouseButton button, tk::ShiftState shift, int x, int y);
  void lg4Click(tk::Component* sender);
  void lg3Click(tk::Component* sender);
  void lg5Click(tk::Component* sender);
  void lg2Click(tk::Component* sender);
  void lg6Click(tk::Component* sender);
  void lg7Click(tk::Component* sender);
  void lg2MouseDown(tk::Component* sender, tk::MouseButton button, tk::ShiftState shift, int x, int y);
  void lg2MouseUp(tk::Component* sender, tk::MouseButton button, tk::ShiftState shift, int x, int y);

 private:
  // Loads spread n into m1 and brings it to the front; n is always 1..603.
  void showSpread(int n);
  // Whether n names a spread that exists.
  static bool inRange(int n) { return n >= kFirstSpread && n <= kLastSpread; }
  readers::PressPicture* pressed(tk::Component* hotspot);

  tk::Image* m1 = nullptr;
  tk::Image* m2 = nullptr;
  tk::Shape* shp1 = nullptr;
  tk::Panel* p1 = nullptr;
  readers::HoverFrame hover_{nullptr, nullptr, shell::kHotspotCursor};
  std::array<int32_t, kSuras> starts_{};
  std::array<std::pair<tk::Control*, readers::PressPicture>, 4> press_{};
  int s_ = 1;
  int q_ = 1;
};

DECLARE_SCREEN(Tfrm62, frm62);
