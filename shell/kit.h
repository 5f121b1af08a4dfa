#pragma once
// The screen kit shared by every screen of the program: the frame a full
// screen follows (size, caption, close refusal, leaving), the program's own
// hotspot cursor and display font, the two forms of hover highlight and the
// spot light of picture-less hotspots.

#include <functional>
#include <string>
#include <utility>

#include "toolkit/application.h"
#include "shell/screens.h"
#include "toolkit/canvas.h"
#include "toolkit/controls.h"
#include "toolkit/form.h"

namespace shell {

// ScreenFrame: every full screen is this size when seen, and sets this
// caption on activation where it sets one at all.
inline constexpr int kScreenWidth = 640;
inline constexpr int kScreenHeight = 480;
inline constexpr const char* kScreenCaption = "tulm";

// HotspotCursor: the program's pointing hand, number 2 of the cursor table.
inline constexpr int kHotspotCursor = 2;

// DisplayFont: the program's own face, drawn with the symbol character set so
// that every byte of a text selects one glyph; registered from these two
// files of the current directory for the length of the run.
inline constexpr const char* kDisplayFace = "rulo01";
inline constexpr const char* kDisplayFontFiles[] = {"rulo01.ttf", "rulo01b.ttf"};
tk::Font displayFont(int pixels, bool bold = false, tk::Color color = tk::colors::windowText);

// A screen of the program: a stored form (its handlers bound with
// BIND_HANDLERS), and the ScreenFrame steps its handlers call.
class Screen : public tk::Form {
 public:
  explicit Screen(std::string className) : tk::Form(std::move(className)) {}

  // ScreenFrame steps, for the screens' own handlers.
  // Show: the screen is 640 by 480 when seen (the toolkit centres it on its
  // first show, after the show handler).
  void frameShow();
  // Activation: caption "tulm".
  void frameActivate() { caption = kScreenCaption; }
  // Close request from the window system: refused.
  static void refuseClose(tk::CloseAction& action) { action = tk::CloseAction::None; }
  // Back: the screen is freed once the current handler has returned; a
  // section menu hides itself first.
  void leave() { release(); }
  void hideAndLeave() { hide(); release(); }
};

// A picture as the source of a canvas copy (the sheets and lit copies, read
// without touching the image that holds them).
class PictureSource : public tk::Canvas {
 public:
  explicit PictureSource(const tk::Bitmap* picture) : picture_(picture) {}
  const tk::Bitmap* sourceBitmap() override { return picture_; }

 protected:
  Target begin() override { return {}; }

 private:
  const tk::Bitmap* picture_;
};

// Runs a control's click handler with the control as sender, as a key
// handler or a timer does when it stands in for a click.
void runClick(tk::Control* c);

// HoverHighlight, raised form: a highlight picture kept behind the
// background is brought to the front while the pointer is over its hotspot.
// The flag belongs to the screen (its instance or its module, as the screen
// says); without a flag the picture is raised and lowered on every move.
class RaisedHighlight {
 public:
  RaisedHighlight() = default;
  // keepAbove: the hotspot label that must stay clickable above the picture.
  RaisedHighlight(tk::Control* picture, bool* flag, tk::Control* keepAbove = nullptr)
      : picture_(picture), flag_(flag), keepAbove_(keepAbove) {}
  // The pointer is over the hotspot.
  void raise();
  // The pointer is over the background (or a ring key moved away).
  void lower();
  bool raised() const { return flag_ && *flag_; }
  tk::Control* picture() const { return picture_; }

 private:
  tk::Control* picture_ = nullptr;
  bool* flag_ = nullptr;
  tk::Control* keepAbove_ = nullptr;
};

// HoverHighlight, swapped form: the hotspot's own picture is reloaded from
// the hovered or the normal picture file. A file that cannot be loaded raises
// the file error once; the picture stays as it was and that file is not
// tried again by this screen, so the error box cannot come back on every
// move and take the clicks meant for the hotspot. A hovered picture that
// failed leaves the highlight off; a normal picture that failed still
// lowers the flag.
class SwappedHighlight {
 public:
  SwappedHighlight() = default;
  SwappedHighlight(tk::Image* image, bool* flag, std::string hoveredFile, std::string normalFile)
      : image_(image), flag_(flag), hovered_(std::move(hoveredFile)), normal_(std::move(normalFile)) {}
  void hover();
  void restore();
  bool hovered() const { return *flag_; }

 private:
  tk::Image* image_ = nullptr;
  bool* flag_ = nullptr;
  std::string hovered_, normal_;
  bool hoveredFailed_ = false, normalFailed_ = false;
};

// SpotLight: picture-less hotspots over a background that shows the unlit
// artwork are lit by copying the rectangle they cover from a hidden lit copy
// of the artwork (lying on the same parent) onto their own canvas; at most
// one hotspot of the group is lit.
class SpotLight {
 public:
  SpotLight() = default;
  explicit SpotLight(tk::Image* litCopy) : lit_copy_(litCopy) {}
  // The pointer is over h: h becomes the lit one, the one lit before is unlit.
  void light(tk::Image* h);
  // The pointer is over the background: none is lit.
  void unlightAll();
  tk::Image* lit() const { return lit_.get(); }

 private:
  tk::Image* lit_copy_ = nullptr;
  tk::Weak<tk::Image> lit_;
};

}  // namespace shell
