// The panel.
#include "toolkit/controls/panel.h"

#include "toolkit/controls/frames.h"
#include "toolkit/kind.h"

namespace tk {

Panel::Panel(Form* owner, std::string name) : Control(owner, std::move(name)) {}

// Each setter repaints the panel, so a new video frame appears on the next paint.
void Panel::setBevelOuter(Bevel b) {
  bevelOuter_ = b;
  invalidate();
}

void Panel::setBevelWidth(int w) {
  bevelWidth_ = w;
  invalidate();
}

void Panel::setVideoFrame(std::shared_ptr<const Bitmap> frame) {
  videoFrame_ = std::move(frame);
  invalidate();
}

// The background is filled first, then the video frame is stretched over the whole client
// rectangle within the clip. The bevel comes last, so the edge stays visible over the video.
void Panel::paint(Painter& p) {
  Rect r{0, 0, width(), height()};
  p.fill(r, color_);
  if (videoFrame_) p.bitmap.stretchFrom(*videoFrame_, p.local(r), p.clip);
  if (bevelOuter_ != Bevel::None) drawBevel(p, r, bevelOuter_ == Bevel::Raised, bevelWidth_);
}

void Panel::registerKind() {
  Kind<Panel>("panel", "control")
      .choice<Bevel>("bevel", &Panel::setBevelOuter,
                     {{"none", Bevel::None}, {"raised", Bevel::Raised}, {"lowered", Bevel::Lowered}})
      .integer("bevelwidth", &Panel::setBevelWidth);
}

}  // namespace tk
