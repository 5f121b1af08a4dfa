// The image.
#include "toolkit/controls/image.h"

#include <algorithm>

#include "toolkit/application.h"
#include "toolkit/errors.h"
#include "toolkit/kind.h"

namespace tk {

namespace {
// Drawing goes straight into the image's picture at its own origin. begin goes through
// editablePicture, so the first stroke creates or unshares the bitmap, and end repaints the image.
class ImageCanvas : public Canvas {
 public:
  explicit ImageCanvas(Image* i) : img_(i) {}
  const Bitmap* sourceBitmap() override { return img_->picture(); }

 protected:
  Target begin() override {
    Bitmap& b = img_->editablePicture();
    return {&b, {0, 0}, b.bounds()};
  }
  void end(const Rect&) override { img_->invalidate(); }

 private:
  Image* img_;
};
}  // namespace

Image::Image(Form* owner, std::string name) : Control(owner, std::move(name)) {}

void Image::setPicture(PicturePtr p, std::string name) {
  // The pending stored path is dropped so that shown() cannot later decode it over the picture set
  // here.
  storedPath_.clear();
  picture_ = std::move(p);
  pictureName_ = std::move(name);
  if (autoSize_ && picture_) setBounds({rect_.left, rect_.top, picture_->width(), picture_->height()});
  invalidate();
}

void Image::setStoredPicture(std::string hostPath, std::string name) {
  picture_.reset();
  storedPath_ = std::move(hostPath);
  pictureName_ = std::move(name);
  // Resizing needs the picture's size, so with auto size on, setAutoSize decodes the stored
  // picture at once through shown().
  if (autoSize_) setAutoSize(true);
  invalidate();
}

const PicturePtr& Image::shown() const {
  if (!storedPath_.empty()) {
    // The path is taken and emptied before loading, so a load that fails is tried only once and
    // leaves picture_ null, as setStoredPicture reset it.
    std::string path = std::move(storedPath_);
    storedPath_.clear();
    try {
      picture_ = loadStoredPicture(path);
    } catch (const Error&) {
    }
  }
  return picture_;
}

void Image::clearPicture() { setPicture(nullptr); }

// loadPictureFile runs before setPicture, so if it throws, the old picture and name stay.
void Image::loadFromFile(std::string_view name) { setPicture(loadPictureFile(name), std::string(name)); }

void Image::setStretch(bool s) {
  stretch_ = s;
  invalidate();
}

void Image::setTransparent(bool t) {
  transparent_ = t;
  invalidate();
}

void Image::setAutoSize(bool a) {
  autoSize_ = a;
  if (a && shown()) setBounds({rect_.left, rect_.top, picture_->width(), picture_->height()});
}

Bitmap& Image::editablePicture() {
  // A picture shared with another image, for example through assignPicture, is copied first so
  // that drawing changes only this image. An image with no size gets a 1x1 bitmap.
  if (!shown()) {
    picture_ = std::make_shared<Bitmap>(std::max(1, width()), std::max(1, height()), colors::white);
  } else if (picture_.use_count() > 1) {
    picture_ = std::make_shared<Bitmap>(*picture_);
  }
  return const_cast<Bitmap&>(*picture_);
}

// True only when the drawn picture covers all of r. Unstretched, the covered area is clipped to
// the picture: a 40x40 picture in a 100x50 image covers only its top-left 40x40.
bool Image::opaqueOver(const Rect& r) const {
  if (!shown() || transparent_) return false;
  Rect area = stretch_ ? rect_ : Rect{rect_.left, rect_.top, std::min(rect_.width, picture_->width()),
                                      std::min(rect_.height, picture_->height())};
  return area.intersect(r) == r;
}

Canvas& Image::canvas() {
  if (!canvas_) canvas_ = std::make_unique<ImageCanvas>(this);
  return *canvas_;
}

void Image::paint(Painter& p) {
  if (!shown() || picture_->empty()) return;
  const Bitmap& b = *picture_;
  if (stretch_) {
    p.bitmap.stretchFrom(b, p.local({0, 0, width(), height()}), p.clip);
  } else if (transparent_) {
    // The colour key is read from the picture's bottom-left pixel.
    Color key = b.colorAt(0, b.height() - 1);
    p.bitmap.copyTransparent(b, b.bounds(), p.origin, p.clip, key);
  } else {
    p.picture(b, 0, 0);
  }
}

void Image::registerKind() {
  Kind<Image>("image", "control")
      .property("picture",
                [](Image& i, const StoredValue& v) {
                  // The stored picture res/art/<form class>/<name>. Artwork
                  // that is not there (a test folder without art) leaves the
                  // image without a picture.
                  i.setStoredPicture(storedPicturePath(v.form().className(), v.raw()), v.raw());
                })
      .flag("stretch", &Image::setStretch)
      .flag("transparent", &Image::setTransparent)
      .flag("autosize", &Image::setAutoSize);
}

}  // namespace tk
