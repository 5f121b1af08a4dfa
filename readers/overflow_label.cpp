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

// The width is measured in the row's own font. When the caption fits, the browsers' form parks and
// empties the label, while the list form only empties it and makes it transparent where it stands.
// A move over the same row with the same Tag returns early, so nothing is redone.
void OverflowLabel::rowMoved(tk::Label* row) {
  const int w = tk::TextEngine::instance().textWidth(row->font(), row->caption());
  if (w <= row->width()) {
    if (style_.hidingEmpties) {
      hide();
      return;
    }
    label_->setCaption({});
    label_->setTransparent(true);
    releaseRow();
    return;
  }
  const Owner now{row, row->tag};
  if (owner_ == now) return;
  // The previous owner gets its alignment back before rowAlignment_ is overwritten; otherwise the
  // earlier row's saved alignment would be lost.
  releaseRow();
  owner_ = now;
  rowAlignment_ = row->alignment();
  row->setAlignment(tk::Alignment::Right);
  tk::Font f = label_->font();
  f.color = row->font().color;
  if (style_.copyFaceAndSize) {
    f.name = row->font().name;
    f.height = row->font().height;
  }
  label_->setFont(f);
  if (!style_.staysTransparent) label_->setTransparent(false);
  label_->setCaption(row->caption());
  label_->show();
  label_->setTop(row->top());
  label_->setHeight(row->height());
  // The label sizes itself to its caption, so its left edge is set after the caption. For example,
  // a row at left 10 and 100 wide with a 150-wide label puts the label at -40.
  label_->setLeft(row->left() + row->width() - label_->width());
  label_->bringToFront();
  // The row goes in front of the label last, so it keeps the pointer and the click.
  row->bringToFront();
}

void OverflowLabel::hide() {
  releaseRow();
  if (style_.hidingEmpties) label_->setCaption({});
  label_->setTop(style_.parkTop);
  if (!style_.hidingEmpties) label_->setTransparent(true);
}

void OverflowLabel::backgroundMoved() {
  // The browsers' label is hidden by every such move, shown or not.
  if (owner_ || style_.hidingEmpties) hide();
}

void OverflowLabel::hideInPlace() {
  if (!owner_) return;
  releaseRow();
  label_->setCaption({});
  label_->setWidth(0);
  label_->hide();
}

}  // namespace readers
