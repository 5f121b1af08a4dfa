#pragma once
// The image: a picture, stored or loaded from a file, that can also be drawn on.

#include <memory>
#include <string>
#include <string_view>

#include "toolkit/canvas.h"
#include "toolkit/control.h"
#include "toolkit/picture.h"

namespace tk {

class Image : public Control {
 public:
  Image(Form* owner, std::string name = {});
  const char* kind() const override { return "image"; }
  static void registerKind();

  // The picture; null when it has none.
  const Bitmap* picture() const { return shown().get(); }
  PicturePtr picturePtr() const { return shown(); }
  // The name of the file or stored picture it came from (for tests).
  const std::string& pictureName() const { return pictureName_; }
  void setPicture(PicturePtr p, std::string name = {});
  // The stored picture at hostPath, decoded when it is first needed (drawn
  // or read), so that a screen made ahead of time, like the main menu behind
  // the intro, holds its artwork only once it shows. Artwork that cannot be
  // loaded leaves the image without a picture.
  void setStoredPicture(std::string hostPath, std::string name);
  void clearPicture();
  // Loads a picture by program file name; on failure raises FileOpenError and
  // keeps the old picture.
  void loadFromFile(std::string_view name);
  void assignPicture(const Image& other) { setPicture(other.shown(), other.pictureName_); }
  // Drawing on an image draws into its picture; an image without one gets a
  // white bitmap of its own size first.
  Canvas& canvas() override;
  Bitmap& editablePicture();

  // The picture scaled to the image's size.
  bool stretch() const { return stretch_; }
  void setStretch(bool s);
  // The picture's bottom-left pixel's colour is not drawn.
  bool transparent() const { return transparent_; }
  void setTransparent(bool t);
  // The size follows the picture.
  bool autoSize() const { return autoSize_; }
  void setAutoSize(bool a);
  bool opaqueOver(const Rect& r) const override;

  void paint(Painter& p) override;

 private:
  const PicturePtr& shown() const;

  mutable PicturePtr picture_;
  mutable std::string storedPath_;  // the stored picture not decoded yet
  std::string pictureName_;
  bool stretch_ = false;
  bool transparent_ = false;
  bool autoSize_ = false;
};

}  // namespace tk
