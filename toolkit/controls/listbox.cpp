// The list box.
#include "toolkit/controls/listbox.h"

#include <algorithm>

#include "toolkit/application.h"
#include "toolkit/controls/frames.h"
#include "toolkit/errors.h"
#include "toolkit/kind.h"
#include "toolkit/text.h"

namespace tk {

namespace {
// Owner drawing happens only while the list paints; the canvas is the
// list's client area on the surface being painted.
class ListCanvas : public Canvas {
 public:
  // Set only while paint runs an owner-draw handler; while it is null, begin returns an empty
  // target and drawing does nothing.
  Painter* painter = nullptr;
  Rect client;

 protected:
  Target begin() override {
    if (!painter) return {};
    // Drawing is clipped to the client area inside the painter's clip and offset by the client's
    // top-left corner.
    Rect c = painter->local(client).intersect(painter->clip);
    return {&painter->bitmap, {painter->origin.x + client.left, painter->origin.y + client.top}, c};
  }
};
}  // namespace

ListBox::ListBox(Form* owner, std::string name) : Control(owner, std::move(name)) { color_ = colors::window; }
ListBox::~ListBox() = default;

void ListBox::add(std::string s, std::shared_ptr<const Bitmap> object) {
  items_.add(std::move(s));
  // objects_ stays parallel to items_: every add appends to both, so index i names the same item
  // in each.
  objects_.push_back(std::move(object));
  invalidate();
}

void ListBox::clear() {
  items_.clear();
  objects_.clear();
  itemIndex_ = -1;
  // Clearing also drops the selection and scrolls back to the top.
  topIndex_ = 0;
  invalidate();
}

void ListBox::setItems(const StringList& list) {
  clear();
  for (const auto& s : list) add(s);
}

void ListBox::setText(std::string_view text) {
  StringList l;
  l.setText(text);
  setItems(l);
}

void ListBox::loadFromFile(std::string_view name) {
  StringList l;
  l.loadFromFile(name);
  setItems(l);
}

const Bitmap* ListBox::object(int i) const {
  // An index outside 0 to count()-1 throws ListIndexError.
  if (i < 0 || i >= count()) throw ListIndexError(i);
  return objects_[size_t(i)].get();
}

void ListBox::setStyle(ListStyle s) {
  style_ = s;
  invalidate();
}

void ListBox::setItemHeight(int h) {
  itemHeight_ = h;
  invalidate();
}

void ListBox::setRightToLeft(bool r) {
  rightToLeft_ = r;
  invalidate();
}

// At least one row, even when the list is shorter than its border; the item height is taken as at
// least 1 to avoid dividing by zero. Height 100 with 16 px items gives (100-4)/16 = 6 rows.
int ListBox::visibleRows() const { return std::max(1, (height() - 2 * kBorder) / std::max(1, itemHeight_)); }

void ListBox::setItemIndex(int i) {
  // An index out of range clears the selection. A chosen row is scrolled into view: with top 0, 6
  // rows and i 9, top becomes 4.
  if (i < -1 || i >= count()) i = -1;
  itemIndex_ = i;
  if (i >= 0) {
    if (i < topIndex_) topIndex_ = i;
    if (i >= topIndex_ + visibleRows()) topIndex_ = i - visibleRows() + 1;
  }
  invalidate();
}

void ListBox::setTopIndex(int i) {
  // With 10 items and 6 rows the top index stays within 0 to 4.
  topIndex_ = std::clamp(i, 0, std::max(0, count() - visibleRows()));
  invalidate();
}

Rect ListBox::itemRect(int i) const {
  int w = width() - 2 * kBorder - (hasScrollBar() ? kScrollBar : 0);
  int x = kBorder + (rightToLeft_ && hasScrollBar() ? kScrollBar : 0);
  // Rows above the top index get a negative y. The scroll bar narrows the rows and, right to left,
  // shifts them right.
  return {x, kBorder + (i - topIndex_) * itemHeight_, w, itemHeight_};
}

int ListBox::itemAt(Point p) const {
  // One row past the visible ones is checked, so a partly shown last row can be pressed.
  for (int i = topIndex_; i < count() && i < topIndex_ + visibleRows() + 1; ++i)
    if (itemRect(i).contains(p)) return i;
  return -1;
}

void ListBox::select(int i, bool fireClick) {
  if (i < 0 || i >= count()) return;
  bool changed = i != itemIndex_;
  setItemIndex(i);
  // Click fires only when the selection actually changes.
  if (fireClick && changed) click();
}

Canvas& ListBox::canvas() {
  if (!canvas_) canvas_ = std::make_unique<ListCanvas>();
  return *canvas_;
}

void ListBox::paint(Painter& p) {
  Rect r{0, 0, width(), height()};
  p.fill(r, color_);
  drawSunkenBorder(p, r);
  Rect client{kBorder, kBorder, width() - 2 * kBorder, height() - 2 * kBorder};
  Painter inner = p.child({0, 0, width(), height()});
  inner.clip = inner.clip.intersect(inner.local(client));
  auto& lc = static_cast<ListCanvas&>(canvas());
  // last takes in one more row, the partly shown one at the bottom.
  int first = topIndex_, last = std::min(count(), topIndex_ + visibleRows() + 1);
  for (int i = first; i < last; ++i) {
    Rect ir = itemRect(i);
    bool sel = i == itemIndex_;
    if (style_ != ListStyle::Standard && onDrawItem) {
      lc.painter = &inner;
      // The canvas font and brush are set per item, highlighted for the chosen one, before the
      // handler draws.
      lc.client = {0, 0, width(), height()};
      lc.font = font();
      lc.brushColor = sel ? colors::highlight : color_;
      if (sel) lc.font.color = colors::highlightText;
      app().guard([&] { onDrawItem(this, i, ir, sel); });
      lc.painter = nullptr;
      continue;
    }
    Font f = font();
    if (sel) {
      inner.fill(ir, colors::highlight);
      f.color = colors::highlightText;
    }
    const std::string& s = items_[i];
    int tw = TextEngine::instance().textWidth(f, s);
    int x = rightToLeft_ ? ir.right() - tw - 2 : ir.left + 2;
    int lh = TextEngine::instance().lineHeight(f);
    // Text is inset 2 px from the row's side and centred vertically in the row.
    inner.text(x, ir.top + (itemHeight_ - lh) / 2, f, s);
  }
  if (hasScrollBar()) paintScrollBar(inner);
}

void ListBox::paintScrollBar(Painter& inner) {
  int x = rightToLeft_ ? kBorder : width() - kBorder - kScrollBar;
  Rect bar{x, kBorder, kScrollBar, height() - 2 * kBorder};
  inner.fill(bar, colors::btnFace);
  int range = std::max(1, count() - visibleRows());
  int track = bar.height - 2 * kScrollBar;
  // Height 100 gives a 96 px bar and a 64 px track; with 20 items and 6 rows the thumb is max(8,
  // 64*6/20) = 19 px, the range 14, and top index 7 puts it at 2+16+45*7/14 = 40.
  int thumbH = std::max(8, track * visibleRows() / std::max(1, count()));
  int thumbY = bar.top + kScrollBar + (track - thumbH) * topIndex_ / range;
  inner.frame({x, bar.top, kScrollBar, kScrollBar}, colors::btnShadow);
  inner.frame({x, bar.bottom() - kScrollBar, kScrollBar, kScrollBar}, colors::btnShadow);
  inner.fill({x + 1, thumbY, kScrollBar - 2, thumbH}, colors::btnHighlight);
  inner.frame({x + 1, thumbY, kScrollBar - 2, thumbH}, colors::btnShadow);
}

void ListBox::mouseDown(MouseButton b, ShiftState s, int x, int y) {
  if (b == MouseButton::Left) {
    if (hasScrollBar()) {
      int bx = rightToLeft_ ? kBorder : width() - kBorder - kScrollBar;
      if (x >= bx && x < bx + kScrollBar) {
        // The arrow ends step one row. A press on the track pages by a screenful, up or down by
        // which half of the list was pressed, not by the thumb's place.
        if (y < kBorder + kScrollBar) setTopIndex(topIndex_ - 1);
        else if (y >= height() - kBorder - kScrollBar) setTopIndex(topIndex_ + 1);
        else setTopIndex(y < height() / 2 ? topIndex_ - visibleRows() : topIndex_ + visibleRows());
        // Returning here keeps the press on the bar from choosing a row.
        Control::mouseDown(b, s, x, y);
        return;
      }
    }
    // A press on a row chooses it and clicks, as the platform's list does
    // even for the row already chosen; the second press of a double click
    // is the double click's alone.
    int i = itemAt({x, y});
    if (i >= 0) {
      setItemIndex(i);
      if (!(s & ssDouble)) click();
    }
  }
  Control::mouseDown(b, s, x, y);
}

void ListBox::keyDown(int& key, ShiftState s) {
  // The base runs first; a handler that sets key to 0 stops the list from moving.
  Control::keyDown(key, s);
  if (key == 0 || count() == 0) return;
  int i = itemIndex_;
  switch (key) {
    // With no selection (-1), both Up and Down choose row 0. Keys other than these six leave the
    // selection alone.
    case keys::Up: i = std::max(0, i - 1); break;
    case keys::Down: i = std::min(count() - 1, i + 1); break;
    case keys::Prior: i = std::max(0, i - visibleRows()); break;
    case keys::Next: i = std::min(count() - 1, i + visibleRows()); break;
    case keys::Home: i = 0; break;
    case keys::End: i = count() - 1; break;
    default: return;
  }
  select(i, true);
}

// Each step of delta scrolls three rows; a positive delta scrolls toward the top.
void ListBox::wheel(int delta) { setTopIndex(topIndex_ - delta * 3); }

void ListBox::registerKind() {
  // Both "ownerdraw" and "ownerdrawvariable" map to the variable style.
  Kind<ListBox>("listbox", "control")
      .choice<ListStyle>("style", &ListBox::setStyle,
                         {{"standard", ListStyle::Standard},
                          {"ownerdraw", ListStyle::OwnerDrawVariable},
                          {"ownerdrawvariable", ListStyle::OwnerDrawVariable},
                          {"ownerdrawfixed", ListStyle::OwnerDrawFixed}})
      .integer("itemheight", &ListBox::setItemHeight)
      .flag("rtl", &ListBox::setRightToLeft)
      .text("items", &ListBox::setText)
      .event("OnDrawItem", &ListBox::onDrawItem);
}

}  // namespace tk
