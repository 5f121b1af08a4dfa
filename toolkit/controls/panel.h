#pragma once
// The panel: a windowed container with a bevelled edge, and the surface a
// video plays on.

#include <memory>
#include <string>

#include "toolkit/control.h"

namespace tk {

enum class Bevel { None, Raised, Lowered };

class Panel : public Control {
 public:
  Panel(Form* owner, std::string name = {});
  const char* kind() const override { return "panel"; }
  bool windowed() const override { return true; }
  bool isContainer() const override { return true; }
  static void registerKind();

  Bevel bevelOuter() const { return bevelOuter_; }
  void setBevelOuter(Bevel b);
  int bevelWidth() const { return bevelWidth_; }
  void setBevelWidth(int w);
  // A picture shown scaled over the whole panel (the media player's video).
  void setVideoFrame(std::shared_ptr<const Bitmap> frame);
  bool hasVideoFrame() const { return videoFrame_ != nullptr; }
  const Bitmap* videoFrame() const { return videoFrame_.get(); }

  void paint(Painter& p) override;

 private:
  std::shared_ptr<const Bitmap> videoFrame_;
  Bevel bevelOuter_ = Bevel::Raised;
  int bevelWidth_ = 1;
};

}  // namespace tk
