#pragma once
// The overflow label of a list screen: while the pointer is over a row whose
// caption is wider than the row, one auto-sized label shows the whole caption
// with its right edge on the row's right edge. The row stays above the label
// (it keeps the pointer and the click) and, while the label shows its
// caption, draws it right-aligned too, so that its glyphs lie on the
// label's instead of beside them (a centred row).

#include <optional>

#include "toolkit/controls.h"

namespace readers {

struct OverflowStyle {
  // Besides the colour, take the row's font face and size.
  bool copyFaceAndSize = false;
  // The label never becomes opaque (it shows the text only).
  bool staysTransparent = false;
  // Where the label is parked out of sight.
  int parkTop = 1000;
  // The browsers' form: hiding the label empties its caption as well as
  // parking it, and a row whose caption fits hides it as the background
  // does (the list form only empties it there and leaves it in place).
  bool hidingEmpties = false;
};

class OverflowLabel {
 public:
  OverflowLabel(tk::Label* label, OverflowStyle style) : label_(label), style_(style) {}

  // Parks the label and forgets the owner (when the screen is shown).
  void park();
  // The pointer moved on a row.
  void rowMoved(tk::Label* row);
  // The pointer moved on the screen's background.
  void backgroundMoved();
  // Hides the label where it stands, emptied and 0 wide, while it shows a
  // caption; the next too-wide row shows it again.
  void hideInPlace();

  // Whether the label now shows a row's caption.
  bool showing() const { return owner_.has_value(); }
  tk::Label* label() const { return label_; }

 private:
  // The row whose caption the label shows, with the row's Tag at that time
  // (a row that now shows another title is another owner).
  struct Owner {
    tk::Label* row;
    int tag;
    friend bool operator==(const Owner&, const Owner&) = default;
  };
  // The owner's row gets its own alignment back.
  void releaseRow();
  // Parks the label out of sight (emptied in the browsers' form).
  void hide();

  tk::Label* label_;
  OverflowStyle style_;
  std::optional<Owner> owner_;
  // The alignment of the owner's row before it was right-aligned.
  tk::Alignment rowAlignment_ = tk::Alignment::Right;
};

}  // namespace readers
