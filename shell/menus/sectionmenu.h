#pragma once
// The nine section menus: one screen kind, SectionMenu, whose background is
// the strip animation of its sheet drawn on the screen itself, with 64 by 64
// icon hotspots in panels above it, a title strip at the left edge that opens
// the introduction page, and a back button at the bottom left. The menus
// differ only in their hotspot tables (and their stored forms); each hotspot
// hands a number to the screen it opens through `TopicSet` or
// `SelectedRecord`.

#include <span>

#include "shell/focusring.h"
#include "shell/kit.h"
#include "shell/strip.h"

namespace shell {

// What a hotspot writes into the shared state before it opens its screen.
enum class Handover {
  None,
  TopicSet,               // TopicSet := the row's value
  TopicSetFromTag,        // TopicSet := the clicked image's tag
  SelectedRecord,         // SelectedRecord := the row's value
  SelectedRecordFromTag,  // SelectedRecord := the clicked image's tag
};

// One row of a menu's hotspot table, in ring order: the panel (the ring
// member) and the image inside it (the click), what it hands over, and the
// screen it opens. The first row is the title strip.
struct SectionHotspot {
  const char* panel;
  const char* image;
  Handover handover;
  int value;
  const char* opens;
};

inline constexpr const char* kBackHovered = "data1\\veram001.bmp";
inline constexpr const char* kBackNormal = "data1\\veram002.bmp";

class SectionMenu : public Screen {
 public:
  // backHover: the back button's hover flag, kept in the menu's module.
  SectionMenu(std::string className, std::span<const SectionHotspot> hotspots, bool& backHover);

  tk::Image* m1 = nullptr;      // the animation sheet
  tk::Image* Image5 = nullptr;  // the back button
  tk::Timer* Timer1 = nullptr;  // the animation

  const FocusRing& ring() const { return ring_; }
  const StripScroller& strip() const { return strip_; }

  void FormCreate(tk::Component* sender);
  void FormShow(tk::Component* sender);
  void FormActivate(tk::Component* sender);
  void FormDeactivate(tk::Component* sender);
  void FormHide(tk::Component* sender);
  void FormKeyDown(tk::Component* sender, int& key, tk::ShiftState shift);
  void FormMouseMove(tk::Component* sender, tk::ShiftState shift, int x, int y);
  void FormClose(tk::Component* sender, tk::CloseAction& action);
  void Timer1Timer(tk::Component* sender);
  void Image5Click(tk::Component* sender);
  void Image5MouseMove(tk::Component* sender, tk::ShiftState shift, int x, int y);
  void ImageMouseMove(tk::Component* sender, tk::ShiftState shift, int x, int y);
  void HotspotClick(const SectionHotspot& row, tk::Component* sender);

 private:
  std::span<const SectionHotspot> hotspots_;
  bool* backHover_;
  int ringPos_ = 0;
  FocusRing ring_;
  StripScroller strip_;
  SwappedHighlight back_;
};

}  // namespace shell
