#pragma once
// The label: a caption of glyph bytes or characters on its colour or over
// what lies beneath it.

#include <string>
#include <string_view>
#include <vector>

#include "toolkit/control.h"

namespace tk {

// Every line break of the caption starts a new line; with word wrap, lines
// also break at the label's width.
class Label : public Control {
 public:
  using Control::Control;
  const char* kind() const override { return "label"; }
  static void registerKind();

  const std::string& caption() const { return caption_; }
  void setCaption(std::string_view c);
  // Drawn over what lies beneath instead of on its colour.
  bool transparent() const { return transparent_; }
  void setTransparent(bool t);
  Alignment alignment() const { return alignment_; }
  void setAlignment(Alignment a);
  // The size follows the caption when it or the font changes (with word
  // wrap, only the height).
  bool autoSize() const { return autoSize_; }
  void setAutoSize(bool a);
  bool wordWrap() const { return wordWrap_; }
  void setWordWrap(bool w);
  void setFont(const Font& f) override;
  // The lines as the label shows them.
  std::vector<std::string> lines() const;

  void paint(Painter& p) override;

 private:
  void adjustSize();
  std::string caption_;
  bool transparent_ = false;
  Alignment alignment_ = Alignment::Left;
  bool autoSize_ = false;
  bool wordWrap_ = false;
};

}  // namespace tk
