// OverflowLabel: the whole text of a row too wide for it, while hovered.
#include "readers/overflow_label.h"

#include "toolkit/text.h"

namespace readers {

void OverflowLabel::park() {
  owner_.reset();
  label_->setTop(style_.parkTop);
}

void OverflowLabel::rowMoved(tk::Label* row) {
  const int w = tk::TextEngine::instance().textWidth(row->font(), row->caption());
  if (w <= row->width()) {
    label_->setCaption({});
    label_->setTransparent(true);
    owner_.reset();
    return;
  }
  const Owner now{row, row->tag};
  if (owner_ == now) return;
  owner_ = now;
  tk::Font f = label_->font();
  f.color = row->font().color;
  if (style_.copyFaceAndSize) {
    f.name = row->font().name;
    f.height = row->font().height;
  }
  label_->setFont(f);
  if (!style_.staysTransparent) label_->setTransparent(false);
  label_->setCaption(row->caption());
  label_->setTop(row->top());
  label_->setHeight(row->height());
  label_->setLeft(row->left() + row->width() - label_->width());
  label_->bringToFront();
  row->bringToFront();
}

void OverflowLabel::backgroundMoved() {
  if (!owner_) return;
  owner_.reset();
  label_->setTop(style_.parkTop);
  label_->setTransparent(true);
}

}  // namespace readers
