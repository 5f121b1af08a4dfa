// The screen kit: frame, display font, hover highlights and spot light.
#include "shell/kit.h"

#include "toolkit/canvas.h"

namespace shell {

tk::Font displayFont(int pixels, bool bold, tk::Color color) {
  tk::Font f;
  f.name = kDisplayFace;
  f.height = pixels;
  f.bold = bold;
  f.color = color;
  f.charset = tk::Charset::Symbol;
  return f;
}

void Screen::frameShow() {
  setWidth(kScreenWidth);
  setHeight(kScreenHeight);
}

void runClick(tk::Control* c) {
  if (c && c->onClick) c->onClick(c);
}

void RaisedHighlight::raise() {
  if (flag_ && *flag_) return;
  picture_->bringToFront();
  if (keepAbove_) keepAbove_->bringToFront();
  if (flag_) *flag_ = true;
}

void RaisedHighlight::lower() {
  if (flag_ && !*flag_) return;
  picture_->sendToBack();
  if (flag_) *flag_ = false;
}

void SwappedHighlight::hover() {
  if (*flag_) return;
  image_->loadFromFile(hovered_);
  *flag_ = true;
}

void SwappedHighlight::restore() {
  if (!*flag_) return;
  image_->loadFromFile(normal_);
  *flag_ = false;
}

void SpotLight::light(tk::Image* h) {
  if (lit_.get() == h) return;
  unlightAll();
  lit_ = h;
  // Without a lit copy there is nothing to show: the hotspot stays clear
  // rather than turning into a blank bitmap.
  const tk::Bitmap* litPicture = lit_copy_ ? lit_copy_->picture() : nullptr;
  if (!litPicture) return;
  PictureSource source(litPicture);
  const tk::Rect& b = h->bounds();
  tk::Rect from{b.left - lit_copy_->left(), b.top - lit_copy_->top(), b.width, b.height};
  h->canvas().copyRect({0, 0, b.width, b.height}, source, from);
}

void SpotLight::unlightAll() {
  if (tk::Image* old = lit_.get()) old->clearPicture();
  lit_ = nullptr;
}

}  // namespace shell
