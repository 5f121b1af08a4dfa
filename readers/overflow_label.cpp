// OverflowLabel: the whole text of a row too wide for it, while hovered.
#include "readers/overflow_label.h"

#include "toolkit/text.h"

namespace readers {

void OverflowLabel::releaseRow() {
  if (owner_) owner_->row->setAlignment(rowAlignment_);
  owner_.reset();
}

void OverflowLabel::park() {
  releaseRow();
  label_->setTop(style_.parkTop);
}

void OverflowLabel::rowMoved(tk::Label* row) {
  const int w = tk::TextEngine::instance().textWidth(row->font, row->caption());
  if (w <= row->width()) {
    label_->setCaption({});
    label_->setTransparent(true);
    releaseRow();
    return;
  }
  const Owner now{row, row->tag};
  if (owner_ == now) return;
  releaseRow();
  owner_ = now;
  rowAlignment_ = row->alignment();
  row->setAlignment(tk::Alignment::Right);
  tk::Font f = label_->font;
  f.color = row->font.color;
  if (style_.copyFaceAndSize) {
    f.name = row->font.name;
    f.height = row->font.height;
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
  releaseRow();
  label_->setTop(style_.parkTop);
  label_->setTransparent(true);
}

}  // namespace readers
