/*
 * Implements painting, sizing and input for the label, image, panel, shape, memo, list box, combo
 * box and radio button kinds. Each paint draws through a Painter whose origin is the control's top
 * left corner, so its rects are in the control's own coordinates; the list and combo boxes build
 * child painters to clip text to their inner areas. Text widths and line heights come from the
 * shared TextEngine. The memo keeps its broken lines cached until its text, font or width changes.
 * Most setters end by asking for a repaint at the next idle moment.
 */
#include "toolkit/controls.h"

#include <algorithm>
#include <array>

#include "toolkit/application.h"
#include "toolkit/form.h"
#include "toolkit/text.h"

namespace tk {

namespace {

// Splits at CR, LF or CRLF, with a CRLF pair counting as one break. A trailing break adds no empty
// line, so "a\r\nb\n" gives {"a","b"} while "a\n\nb" keeps the empty middle line. An empty string
// gives no lines. The views point into s, which must outlive them.
std::vector<std::string_view> splitLines(std::string_view s) {
  std::vector<std::string_view> out;
  size_t i = 0;
  while (i < s.size()) {
    size_t j = i;
    while (j < s.size() && s[j] != '\r' && s[j] != '\n') ++j;
    out.push_back(s.substr(i, j - i));
    // A CR directly followed by LF is consumed as one break; a lone CR or LF is a break of its
    // own.
    if (j < s.size() && s[j] == '\r') ++j;
    if (j < s.size() && s[j] == '\n') ++j;
    i = j;
  }
  return out;
}

// The outer ring is shadow on top and left and white on bottom and right, with a black inner line
// on top and left. The bottom and right lines run the full length, so they overwrite the corners
// of the top and left lines.
void drawSunkenBorder(Painter& p, const Rect& r) {
  p.fill({r.left, r.top, r.width, 1}, colors::btnShadow);
  p.fill({r.left, r.top, 1, r.height}, colors::btnShadow);
  p.fill({r.left, r.bottom() - 1, r.width, 1}, colors::white);
  p.fill({r.right() - 1, r.top, 1, r.height}, colors::white);
  p.fill({r.left + 1, r.top + 1, r.width - 2, 1}, colors::black);
  p.fill({r.left + 1, r.top + 1, 1, r.height - 2}, colors::black);
}

// Measures byte strings in one font; for the symbol character set the
// advances are additive, so they are taken once per byte value.
class Measure {
 public:
  // For Symbol fonts the width of each of the 256 byte values is measured once up front. Other
  // charsets go to the engine on every call.
  explicit Measure(const Font& f) : font_(f), additive_(f.charset == Charset::Symbol) {
    if (additive_) {
      TextEngine& te = TextEngine::instance();
      for (int b = 0; b < 256; ++b) {
        char c = char(b);
        adv_[size_t(b)] = te.textWidth(f, std::string_view(&c, 1));
      }
    }
  }
  // In the additive case a string's width is the sum of its byte widths: with 'a' 5 and 'b' 7
  // wide, "ab" measures 12 without calling the engine.
  int operator()(std::string_view s) const {
    if (!additive_) return TextEngine::instance().textWidth(font_, s);
    int w = 0;
    for (unsigned char c : s) w += adv_[c];
    return w;
  }

 private:
  Font font_;
  bool additive_;
  std::array<int, 256> adv_{};
};

}  // namespace

// ---------------------------------------------------------------- Label

void Label::setCaption(std::string_view c) {
  // An unchanged caption returns early, so there is no resize and no repaint.
  if (c == caption_) return;
  caption_ = std::string(c);
  if (autoSize) adjustSize();
  invalidate();
}

// Turning autosize on fits the label at once; turning it off keeps the current size.
void Label::setAutoSize(bool a) {
  autoSize = a;
  if (a) adjustSize();
}

// The base class repaints with the new font; the label then refits if it autosizes.
void Label::setFont(const Font& f) {
  Control::setFont(f);
  if (autoSize) adjustSize();
}

// The views point into caption_ and stay valid only until the caption changes.
std::vector<std::string_view> Label::lines() const { return splitLines(caption_); }

void Label::adjustSize() {
  TextEngine& te = TextEngine::instance();
  int w = 0;
  auto ls = lines();
  for (auto l : ls) w = std::max(w, te.textWidth(font, l));
  int h = te.lineHeight(font) * std::max<int>(1, int(ls.size()));
  setBounds({rect_.left, rect_.top, w, h});
}

void Label::paint(Painter& p) {
  // A transparent label leaves whatever lies beneath it showing.
  if (!transparent) p.fill({0, 0, width(), height()}, color);
  if (caption_.empty()) return;
  TextEngine& te = TextEngine::instance();
  int lh = te.lineHeight(font);
  int y = 0;
  for (auto line : lines()) {
    // Lines that start at or below the bottom edge are skipped. A line that starts inside the
    // label is drawn even if it runs past the bottom.
    if (y >= height()) break;
    int x = 0;
    if (alignment != Alignment::Left) {
      int tw = te.textWidth(font, line);
      // Right alignment puts the line's end at the right edge. Centring splits the spare width,
      // rounding toward zero, so a 7-pixel line in a 20-pixel label starts at x 6. Text wider than
      // the label gets a negative x.
      x = alignment == Alignment::Right ? width() - tw : (width() - tw) / 2;
    }
    p.text(x, y, font, line);
    y += lh;
  }
}

// ---------------------------------------------------------------- Image

namespace {
// Canvas drawing goes straight into the image's own picture, in picture coordinates, with the
// whole picture as clip. When drawing ends, the image is repainted.
class ImageCanvas : public Canvas {
 public:
  explicit ImageCanvas(Image* i) : img_(i) {}
  const Bitmap* sourceBitmap() override { return img_->picture(); }

 protected:
  Target begin() override {
    // editablePicture creates the bitmap or unshares it first, so the drawing does not alter a
    // picture that other holders share.
    Bitmap& b = img_->editablePicture();
    return {&b, {0, 0}, b.bounds()};
  }
  void end(const Rect&) override { img_->invalidate(); }

 private:
  Image* img_;
};
}  // namespace

Image::Image(Form* owner, std::string name) : Control(owner, std::move(name)) {}

// The name is stored alongside the picture, and clearing passes an empty one. Autosize adopts the
// picture's size; with no picture the bounds stay as they are.
void Image::setPicture(PicturePtr p, std::string name) {
  picture_ = std::move(p);
  pictureName_ = std::move(name);
  if (autoSize && picture_) setBounds({rect_.left, rect_.top, picture_->width(), picture_->height()});
  invalidate();
}

void Image::clearPicture() { setPicture(nullptr); }

// The file name is kept as the picture's name.
void Image::loadFromFile(std::string_view name) { setPicture(loadPictureFile(name), std::string(name)); }

void Image::setAutoSize(bool a) {
  autoSize = a;
  if (a && picture_) setBounds({rect_.left, rect_.top, picture_->width(), picture_->height()});
}

// With no picture, a white bitmap of the control's size, at least 1 by 1, is created. A picture
// with other holders is copied first, so the edits reach only this image.
Bitmap& Image::editablePicture() {
  if (!picture_) {
    picture_ = std::make_shared<Bitmap>(std::max(1, width()), std::max(1, height()), colors::white);
  } else if (picture_.use_count() > 1) {
    picture_ = std::make_shared<Bitmap>(*picture_);
  }
  return const_cast<Bitmap&>(*picture_);
}

// Only a picture that is not transparent can cover what lies beneath. When stretched it covers the
// whole bounds; otherwise it covers the part of the bounds it reaches from the top left. For
// example, a 50 by 40 picture in a 100 by 30 image covers 50 by 30. The result is true only when r
// lies wholly inside that area, and both r and the bounds are in parent coordinates.
bool Image::opaqueOver(const Rect& r) const {
  if (!picture_ || transparent) return false;
  Rect shown = stretch ? rect_ : Rect{rect_.left, rect_.top, std::min(rect_.width, picture_->width()),
                                      std::min(rect_.height, picture_->height())};
  return shown.intersect(r) == r;
}

// The canvas is created on first use and kept for the control's lifetime.
Canvas& Image::canvas() {
  if (!canvas_) canvas_ = std::make_unique<ImageCanvas>(this);
  return *canvas_;
}

void Image::paint(Painter& p) {
  if (!picture_ || picture_->empty()) return;
  const Bitmap& b = *picture_;
  if (stretch) {
    // Stretching scales the picture to the control's full area, regardless of the picture's
    // proportions.
    p.bitmap.stretchFrom(b, p.local({0, 0, width(), height()}), p.clip);
  } else if (transparent) {
    // The colour of the bottom-left pixel is used as the transparent key, and pixels of that
    // colour are not copied.
    Color key = b.colorAt(0, b.height() - 1);
    p.bitmap.copyTransparent(b, b.bounds(), p.origin, p.clip, key);
  } else {
    p.picture(b, 0, 0);
  }
}

// ---------------------------------------------------------------- Panel

Panel::Panel(Form* owner, std::string name) : Control(owner, std::move(name)) {}

// On each paint, the frame is stretched over the panel's face; null removes it.
void Panel::setVideoFrame(std::shared_ptr<const Bitmap> frame) {
  videoFrame_ = std::move(frame);
  invalidate();
}

void Panel::paint(Painter& p) {
  Rect r{0, 0, width(), height()};
  p.fill(r, color);
  if (videoFrame_) p.bitmap.stretchFrom(*videoFrame_, p.local(r), p.clip);
  // Bevel rings are drawn inward, one per step of bevelWidth, with top and left in tl and bottom
  // and right in br. Raised lights the top left, and any other bevel swaps the two colours. The
  // bottom and right lines are drawn last, so they own the shared corners.
  if (bevelOuter != Bevel::None) {
    Color tl = bevelOuter == Bevel::Raised ? colors::btnHighlight : colors::btnShadow;
    Color br = bevelOuter == Bevel::Raised ? colors::btnShadow : colors::btnHighlight;
    for (int i = 0; i < bevelWidth; ++i) {
      p.fill({i, i, r.width - 2 * i, 1}, tl);
      p.fill({i, i, 1, r.height - 2 * i}, tl);
      p.fill({i, r.height - 1 - i, r.width - 2 * i, 1}, br);
      p.fill({r.width - 1 - i, i, 1, r.height - 2 * i}, br);
    }
  }
}

// ---------------------------------------------------------------- Shape

Shape::Shape(Form* owner, std::string name) : Control(owner, std::move(name)) {}

void Shape::paint(Painter& p) {
  Rect r{0, 0, width(), height()};
  // A negative pen width is treated as no pen.
  int pen = std::max(0, penWidth);
  if (shape == ShapeType::RoundRect) {
    // A rounded rectangle: corners of a quarter of the smaller side cut off.
    int rad = std::max(1, std::min(r.width, r.height) / 4);
    for (int y = 0; y < r.height; ++y) {
      int inset = 0;
      // dy counts from 1 on the corner row nearest the straight sides up to rad on the outermost
      // row. The inset is the smallest that brings the row end within a circle of radius rad. With
      // rad 5, the top row is inset 5 and the dy 1 row is inset 1.
      int dy = y < rad ? rad - y : (y >= r.height - rad ? y - (r.height - rad - 1) : 0);
      if (dy > 0) {
        while (inset < rad && (rad - inset) * (rad - inset) + dy * dy > rad * rad) ++inset;
      }
      Color c = brushStyle == BrushStyle::Solid ? brushColor : penColor;
      bool edge = y < pen || y >= r.height - pen;
      // A solid brush fills each row between its insets, and the first and last pen-wide rows are
      // drawn wholly in the pen colour. Without a solid brush, only pen-wide strips at both ends
      // of each row are drawn, so the curved sides are outlined.
      if (brushStyle == BrushStyle::Solid || edge)
        p.fill({inset, y, r.width - 2 * inset, 1}, edge ? penColor : c);
      else if (pen > 0) {
        p.fill({inset, y, pen, 1}, penColor);
        p.fill({r.width - inset - pen, y, pen, 1}, penColor);
      }
    }
    return;
  }
  // Every other shape is drawn as a rectangle: the brush fill first, then a frame of the pen width
  // on top.
  if (brushStyle == BrushStyle::Solid) p.fill(r, brushColor);
  if (pen > 0) p.frame(r, penColor, pen);
}

// ---------------------------------------------------------------- Memo

std::vector<std::string> breakLines(std::string_view text, const Font& font, int width, bool wordWrap) {
  // Without wrapping nothing is measured, so an empty measure is passed. With wrapping, one
  // Measure built here serves every call, since the wrapping loop measures many prefixes.
  if (!wordWrap) return breakLines(text, width, false, {});
  Measure m(font);
  return breakLines(text, width, true, [&m](std::string_view s) { return m(s); });
}

// Hard breaks always end a line. With wordWrap, each word joins the current line while the line's
// width (including its trailing blanks) plus the word's stays within width. Empty hard lines are
// kept. For example, with width 10 and every byte 2 wide, "aaa bbb" gives "aaa " and "bbb". The
// width of "aaa " is 8, and 8 plus 6 exceeds 10.
std::vector<std::string> breakLines(std::string_view text, int width, bool wordWrap,
                                    const std::function<int(std::string_view)>& measure) {
  std::vector<std::string> out;
  auto hard = splitLines(text);
  if (!wordWrap) {
    for (auto l : hard) out.emplace_back(l);
    return out;
  }
  for (auto line : hard) {
    if (line.empty()) {
      out.emplace_back();
      continue;
    }
    std::string cur;
    size_t i = 0;
    while (i < line.size()) {
      // The next word with the blanks that follow it.
      size_t j = i;
      while (j < line.size() && line[j] != ' ') ++j;
      size_t k = j;
      while (k < line.size() && line[k] == ' ') ++k;
      std::string_view word = line.substr(i, j - i);
      std::string_view blanks = line.substr(j, k - j);
      // cur already ends with the previous word's blanks, so those blanks count toward the width.
      if (!cur.empty() && measure(cur) + measure(word) > width) {
        out.push_back(std::move(cur));
        cur.clear();
      }
      if (cur.empty()) {
        // A word wider than the width is split where it stops fitting.
        while (!word.empty() && measure(word) > width) {
          size_t n = 1;
          while (n < word.size() && measure(word.substr(0, n + 1)) <= width) ++n;
          out.emplace_back(word.substr(0, n));
          word.remove_prefix(n);
        }
      }
      cur.append(word);
      cur.append(blanks);
      i = k;
    }
    // A line holding only blanks still yields one entry.
    if (!cur.empty()) out.push_back(std::move(cur));
  }
  return out;
}

Memo::Memo(Form* owner, std::string name) : Control(owner, std::move(name)) { color = colors::window; }

// The wrap width is the width minus both borders, the scroll bar when shown, and both margins.
int Memo::wrapWidth() const {
  return width() - 2 * kBorder - (scrollBars ? kScrollBar : 0) - 2 * kMargin;
}

// The caret is reset to the start before onChange fires, so handlers see a caret within the new
// text.
void Memo::setText(std::string_view t) {
  text_ = std::string(t);
  selStart_ = selLength_ = 0;
  changed();
}

// Every edit of the text goes through here: the line cache is marked stale and onChange fires.
void Memo::changed() {
  linesValid_ = false;
  if (onChange) onChange(this);
}

// Because this method is const, lines_ and linesValid_ must be mutable. The cache is rebuilt
// lazily from the current font, width and wrap setting, and the returned reference stays valid
// until the next rebuild.
const std::vector<std::string>& Memo::lines() const {
  if (!linesValid_) {
    lines_ = breakLines(text_, font, wrapWidth(), wordWrap);
    linesValid_ = true;
  }
  return lines_;
}

void Memo::setFont(const Font& f) {
  Control::setFont(f);
  // Widths depend on the font, so the cached lines are stale.
  linesValid_ = false;
}

void Memo::setBounds(const Rect& r) {
  // Only the width affects wrapping, so moves and height changes keep the cache.
  if (r.width != rect_.width) linesValid_ = false;
  Control::setBounds(r);
}

void Memo::setSelStart(int s) {
  // The caret is clamped to 0 through the text size, and any selection is dropped; Left at 0 stays
  // at 0.
  selStart_ = std::clamp(s, 0, int(text_.size()));
  selLength_ = 0;
}

// The length is clamped so the selection ends inside the text. Set the start first, since
// setSelStart clears the length.
void Memo::setSelLength(int n) { selLength_ = std::clamp(n, 0, int(text_.size()) - selStart_); }

void Memo::keyDown(int& key, ShiftState s) {
  Control::keyDown(key, s);
  // The base handler runs first, and a key it leaves as 0 is ignored here. The caret keys move one
  // byte at a time.
  if (!editable || readOnly || key == 0) return;
  int len = int(text_.size());
  switch (key) {
    case keys::Left: setSelStart(selStart_ - 1); break;
    case keys::Right: setSelStart(selStart_ + 1); break;
    case keys::Home: setSelStart(0); break;
    case keys::End: setSelStart(len); break;
    case keys::Delete:
      if (selLength_ > 0 || selStart_ < len) {
        // This deletes the selection, or with none the byte after the caret; the caret stays where
        // it is.
        text_.erase(size_t(selStart_), size_t(std::max(1, selLength_)));
        selLength_ = 0;
        changed();
      }
      break;
    default: break;
  }
}

void Memo::keyPress(int& key) {
  Control::keyPress(key);
  if (!editable || readOnly || key == 0) return;
  // Backspace removes the selection, or else the byte before the caret, moving the caret back. At
  // the start with no selection it does nothing and fires no change.
  if (key == keys::Back) {
    if (selLength_ > 0) {
      text_.erase(size_t(selStart_), size_t(selLength_));
    } else if (selStart_ > 0) {
      text_.erase(size_t(selStart_ - 1), 1);
      --selStart_;
    } else {
      return;
    }
    selLength_ = 0;
    changed();
    return;
  }
  // Return, Escape and other control codes are not inserted. A printable key replaces the
  // selection with its single byte, key truncated to char, and puts the caret after it.
  if (key == keys::Return || key == keys::Escape || key < 32) return;
  text_.replace(size_t(selStart_), size_t(selLength_), 1, char(key));
  ++selStart_;
  selLength_ = 0;
  changed();
}

// ---------------------------------------------------------------- ListBox

namespace {
// Owner drawing happens only while the list paints; the canvas is the
// list's client area on the surface being painted.
class ListCanvas : public Canvas {
 public:
  // Set only while one onDrawItem call runs; at other times begin yields an empty target.
  Painter* painter = nullptr;
  Rect client;

 protected:
  Target begin() override {
    if (!painter) return {};
    Rect c = painter->local(client).intersect(painter->clip);
    // The drawing origin is the client rect's corner on the surface, and the clip is the client
    // rect cut by the painter's clip.
    return {&painter->bitmap, {painter->origin.x + client.left, painter->origin.y + client.top}, c};
  }
};
}  // namespace

ListBox::ListBox(Form* owner, std::string name) : Control(owner, std::move(name)) { color = colors::window; }
ListBox::~ListBox() = default;

// Every item gets an entry in objects_, possibly null, so the two vectors stay index-aligned.
void ListBox::add(std::string s, std::shared_ptr<const Bitmap> object) {
  items_.add(std::move(s));
  objects_.push_back(std::move(object));
  invalidate();
}

// Clearing also drops the selection and scrolls back to the top.
void ListBox::clear() {
  items_.clear();
  objects_.clear();
  itemIndex_ = -1;
  topIndex_ = 0;
  invalidate();
}

// All items are replaced, and the new ones have no objects.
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
  // An index outside 0 to count-1 throws ListIndexError. A null result means the item has no
  // object.
  if (i < 0 || i >= count()) throw ListIndexError(i);
  return objects_[size_t(i)].get();
}

// Counts the rows that fit wholly between the borders, at least 1. A zero item height is treated
// as 1. For example, 96 pixels at item height 16 give 6 rows.
int ListBox::visibleRows() const { return std::max(1, (height() - 2 * kBorder) / std::max(1, itemHeight)); }

void ListBox::setItemIndex(int i) {
  // Any index outside -1 to count-1 becomes -1, meaning no selection.
  if (i < -1 || i >= count()) i = -1;
  itemIndex_ = i;
  if (i >= 0) {
    if (i < topIndex_) topIndex_ = i;
    // A selected row is scrolled into view. For example, with 6 visible rows and top 0, selecting
    // 9 sets top to 9 - 6 + 1 = 4.
    if (i >= topIndex_ + visibleRows()) topIndex_ = i - visibleRows() + 1;
  }
  invalidate();
}

void ListBox::setTopIndex(int i) {
  // The top is clamped so the last page stays full. With 20 items and 6 visible rows it ranges
  // from 0 to 14, and a list shorter than a page stays at 0.
  topIndex_ = std::clamp(i, 0, std::max(0, count() - visibleRows()));
  invalidate();
}

Rect ListBox::itemRect(int i) const {
  int w = width() - 2 * kBorder - (hasScrollBar() ? kScrollBar : 0);
  int x = kBorder + (rightToLeft && hasScrollBar() ? kScrollBar : 0);
  // Rows stack from the top border by their offset from topIndex_, so rows above the top get
  // negative y. The scroll bar takes its width from the right side, or from the left when reading
  // right to left.
  return {x, kBorder + (i - topIndex_) * itemHeight, w, itemHeight};
}

int ListBox::itemAt(Point p) const {
  // Only the visible rows and one partly shown row below are searched. p is in client coordinates,
  // and -1 means no row.
  for (int i = topIndex_; i < count() && i < topIndex_ + visibleRows() + 1; ++i)
    if (itemRect(i).contains(p)) return i;
  return -1;
}

void ListBox::select(int i, bool fireClick) {
  if (i < 0 || i >= count()) return;
  // The click fires only when the selection actually changes, so pressing the selected row again
  // does not click.
  bool changed = i != itemIndex_;
  setItemIndex(i);
  if (fireClick && changed) click();
}

Canvas& ListBox::canvas() {
  if (!canvas_) canvas_ = std::make_unique<ListCanvas>();
  return *canvas_;
}

void ListBox::paint(Painter& p) {
  Rect r{0, 0, width(), height()};
  p.fill(r, color);
  drawSunkenBorder(p, r);
  Rect client{kBorder, kBorder, width() - 2 * kBorder, height() - 2 * kBorder};
  // inner keeps p's origin but its clip is narrowed to the area inside the border, so rows and the
  // scroll bar cannot draw over it.
  Painter inner = p.child({0, 0, width(), height()});
  inner.clip = inner.clip.intersect(inner.local(client));
  auto& lc = static_cast<ListCanvas&>(canvas());
  // One extra row is painted so that a partly visible last row shows.
  int first = topIndex_, last = std::min(count(), topIndex_ + visibleRows() + 1);
  for (int i = first; i < last; ++i) {
    Rect ir = itemRect(i);
    bool sel = i == itemIndex_;
    // Non-standard styles with a handler are drawn by the handler. The canvas gets inner, the
    // list's font and a brush in the selection or background colour, and the handler runs inside
    // app().guard. The painter is cleared afterwards.
    if (style != ListStyle::Standard && onDrawItem) {
      lc.painter = &inner;
      // A client at 0,0 makes the canvas coordinates equal the control's, matching the rect ir
      // handed to the handler; inner's clip already keeps drawing inside the border.
      lc.client = {0, 0, width(), height()};
      lc.font = font;
      lc.brushColor = sel ? colors::highlight : color;
      if (sel) lc.font.color = colors::highlightText;
      app().guard([&] { onDrawItem(this, i, ir, sel); });
      lc.painter = nullptr;
      continue;
    }
    Font f = font;
    if (sel) {
      inner.fill(ir, colors::highlight);
      f.color = colors::highlightText;
    }
    const std::string& s = items_[i];
    int tw = TextEngine::instance().textWidth(f, s);
    // Text is inset 2 pixels from the row's left edge, or from its right edge when reading right
    // to left, and is centred vertically in the row.
    int x = rightToLeft ? ir.right() - tw - 2 : ir.left + 2;
    int lh = TextEngine::instance().lineHeight(f);
    inner.text(x, ir.top + (itemHeight - lh) / 2, f, s);
  }
  if (hasScrollBar()) {
    int x = rightToLeft ? kBorder : width() - kBorder - kScrollBar;
    Rect bar{x, kBorder, kScrollBar, height() - 2 * kBorder};
    inner.fill(bar, colors::btnFace);
    int range = std::max(1, count() - visibleRows());
    int track = bar.height - 2 * kScrollBar;
    // The thumb's share of the track matches the visible fraction, with a minimum of 8. For
    // example, a track of 100 with 6 of 30 rows visible gives a 20-pixel thumb. With a range of 24
    // and top 12, it sits (100-20)*12/24 = 40 below the track start.
    int thumbH = std::max(8, track * visibleRows() / std::max(1, count()));
    int thumbY = bar.top + kScrollBar + (track - thumbH) * topIndex_ / range;
    inner.frame({x, bar.top, kScrollBar, kScrollBar}, colors::btnShadow);
    inner.frame({x, bar.bottom() - kScrollBar, kScrollBar, kScrollBar}, colors::btnShadow);
    inner.fill({x + 1, thumbY, kScrollBar - 2, thumbH}, colors::btnHighlight);
    inner.frame({x + 1, thumbY, kScrollBar - 2, thumbH}, colors::btnShadow);
  }
}

void ListBox::mouseDown(MouseButton b, ShiftState s, int x, int y) {
  if (b == MouseButton::Left) {
    if (hasScrollBar()) {
      int bx = rightToLeft ? kBorder : width() - kBorder - kScrollBar;
      // A left press in the scroll bar column scrolls by 1 row on the top or bottom arrow cell.
      // Elsewhere in the column it scrolls by a page up or down, depending on which half was hit.
      // Such a press never selects, and the base handler still runs once.
      if (x >= bx && x < bx + kScrollBar) {
        if (y < kBorder + kScrollBar) setTopIndex(topIndex_ - 1);
        else if (y >= height() - kBorder - kScrollBar) setTopIndex(topIndex_ + 1);
        else setTopIndex(y < height() / 2 ? topIndex_ - visibleRows() : topIndex_ + visibleRows());
        Control::mouseDown(b, s, x, y);
        return;
      }
    }
    int i = itemAt({x, y});
    // A press on a row selects it, and clicks if the selection changed.
    if (i >= 0) select(i, true);
  }
  Control::mouseDown(b, s, x, y);
}

void ListBox::keyDown(int& key, ShiftState s) {
  Control::keyDown(key, s);
  if (key == 0 || count() == 0) return;
  int i = itemIndex_;
  switch (key) {
    // With nothing selected (index -1), Up, Down and Home all give 0.
    case keys::Up: i = std::max(0, i - 1); break;
    case keys::Down: i = std::min(count() - 1, i + 1); break;
    case keys::Prior: i = std::max(0, i - visibleRows()); break;
    case keys::Next: i = std::min(count() - 1, i + visibleRows()); break;
    case keys::Home: i = 0; break;
    case keys::End: i = count() - 1; break;
    // Other keys leave the list untouched.
    default: return;
  }
  select(i, true);
}

// Each wheel step scrolls 3 rows, and a positive delta scrolls toward the top.
void ListBox::wheel(int delta) { setTopIndex(topIndex_ - delta * 3); }

// ---------------------------------------------------------------- ComboBox

ComboBox::ComboBox(Form* owner, std::string name) : Control(owner, std::move(name)) { color = colors::window; }

void ComboBox::clear() {
  items_.clear();
  itemIndex_ = -1;
  text_.clear();
  // Closing the list means no stale drop-down stays painted.
  setDroppedDown(false);
  invalidate();
}

void ComboBox::setText(std::string_view t) {
  text_ = std::string(t);
  // Setting free text drops the index, even when the text equals an item.
  itemIndex_ = -1;
  invalidate();
}

void ComboBox::setItemIndex(int i) {
  if (i < -1 || i >= count()) i = -1;
  itemIndex_ = i;
  // An out-of-range index clears both the selection and the text; a valid one copies its item into
  // the text.
  text_ = i >= 0 ? items_[i] : std::string();
  invalidate();
}

Rect ComboBox::dropRect() const {
  Point o = formOrigin();
  int rows = std::min(std::max(1, count()), dropDownCount);
  // The list lies in form coordinates, directly under the box and as wide. Its rows match the item
  // count, at least 1 and at most dropDownCount, plus 2 pixels for the frame.
  return {o.x, o.y + height(), width(), rows * itemHeight + 2};
}

void ComboBox::setDroppedDown(bool d) {
  if (d == dropped_) return;
  Form* f = form();
  // The old drop area is invalidated before the state flips and the new one after, so both a
  // closing and an opening list get repainted.
  if (f && dropped_) f->invalidateRect(dropRect());
  dropped_ = d;
  // On opening, the list scrolls so the selected item is its last visible row when possible. For
  // example, item 9 with 8 rows gives a top of 2.
  if (d) dropTop_ = std::clamp(itemIndex_ - dropDownCount + 1, 0, std::max(0, count() - dropDownCount));
  if (f && dropped_) f->invalidateRect(dropRect());
  invalidate();
}

void ComboBox::choose(int i) {
  if (i < 0 || i >= count()) return;
  // The item is set first, then onChange fires, then the click; an out-of-range index does
  // nothing.
  setItemIndex(i);
  if (onChange) onChange(this);
  click();
}

void ComboBox::paint(Painter& p) {
  Rect r{0, 0, width(), height()};
  p.fill(r, color);
  drawSunkenBorder(p, r);
  // The drop-down button sits on the left: the box reads right to left.
  Rect btn{2, 2, kButton, height() - 4};
  p.fill(btn, colors::btnFace);
  p.frame(btn, colors::btnShadow);
  int cx = btn.left + btn.width / 2, cy = btn.top + btn.height / 2;
  // The arrow is four rows narrowing from 7 pixels to 1, centred on the button.
  for (int k = 0; k < 4; ++k) p.fill({cx - 3 + k, cy - 1 + k, 7 - 2 * k, 1}, colors::black);
  int tw = TextEngine::instance().textWidth(font, text_);
  int lh = TextEngine::instance().lineHeight(font);
  Painter inner = p.child({btn.right() + 1, 2, width() - btn.right() - 3, height() - 4});
  // The text is right-aligned 2 pixels short of the inner area's right edge, and inner clips
  // anything wider.
  inner.text(width() - btn.right() - 5 - tw, (height() - 4 - lh) / 2, font, text_);
}

void ComboBox::paintDropDown(Painter& p) {
  if (!dropped_) return;
  // p's origin must be the form's client corner, because dropRect is in form coordinates. Rows are
  // right-aligned, and the selected row is highlighted.
  Rect r = dropRect();
  p.fill(r, color);
  p.frame(r, colors::black);
  TextEngine& te = TextEngine::instance();
  int lh = te.lineHeight(font);
  for (int k = 0; k < dropDownCount && dropTop_ + k < count(); ++k) {
    int i = dropTop_ + k;
    Rect ir{r.left + 1, r.top + 1 + k * itemHeight, r.width - 2, itemHeight};
    Font f = font;
    if (i == itemIndex_) {
      p.fill(ir, colors::highlight);
      f.color = colors::highlightText;
    }
    Painter row = p.child(ir);
    int tw = te.textWidth(f, items_[i]);
    row.text(ir.width - tw - 3, (itemHeight - lh) / 2, f, items_[i]);
  }
}

void ComboBox::mouseDown(MouseButton b, ShiftState s, int x, int y) {
  // A left press opens the list when it is shut and shuts it when it is open.
  if (b == MouseButton::Left) setDroppedDown(!dropped_);
  Control::mouseDown(b, s, x, y);
}

void ComboBox::dropDownPress(Point fp) {
  Rect r = dropRect();
  if (r.contains(fp)) {
    // fp is in form coordinates. A press on the top frame line maps to row 0, since -1 divided by
    // the item height truncates to 0.
    int k = (fp.y - r.top - 1) / std::max(1, itemHeight);
    setDroppedDown(false);
    choose(dropTop_ + k);
  } else {
    setDroppedDown(false);
  }
}

void ComboBox::keyDown(int& key, ShiftState s) {
  // The arrows choose the neighbouring item directly, firing onChange and a click even while the
  // list is shut; Alt with Down or Right opens it. With nothing selected, Up or Down chooses 0.
  Control::keyDown(key, s);
  if (key == 0) return;
  switch (key) {
    case keys::Up:
    case keys::Left:
      if (count() > 0) choose(std::max(0, itemIndex_ - 1));
      break;
    case keys::Down:
    case keys::Right:
      if (s & ssAlt) setDroppedDown(true);
      else if (count() > 0) choose(std::min(count() - 1, itemIndex_ + 1));
      break;
    case keys::Return:
    case keys::Escape: setDroppedDown(false); break;
    default: break;
  }
}

void ComboBox::focusChanged(bool focused) {
  // Losing focus shuts the list.
  if (!focused) setDroppedDown(false);
}

// ---------------------------------------------------------------- RadioButton

RadioButton::RadioButton(Form* owner, std::string name) : Control(owner, std::move(name)) {}

void RadioButton::setChecked(bool c) {
  if (c == checked_) return;
  // Checking unchecks every other radio button with the same parent, while unchecking touches no
  // sibling. The early return above keeps repeated calls from repainting.
  checked_ = c;
  if (c && parent_)
    for (Control* sib : parent_->children())
      if (auto* r = dynamic_cast<RadioButton*>(sib); r && r != this) r->setChecked(false);
  invalidate();
}

void RadioButton::click() {
  // The button is checked before the base click, so handlers see the new state.
  setChecked(true);
  Control::click();
}

void RadioButton::paint(Painter& p) {
  p.fill({0, 0, width(), height()}, color);
  // A circle of diameter min(width, height) - 2 is drawn pixel by pixel. It has a one-pixel shadow
  // ring and a window-coloured inside, with a black dot of half the radius when checked. For
  // example, a 16 by 20 control gives radius 7 and a dot of radius 3.
  int d = std::min(width(), height()) - 2;
  int cx = 1 + d / 2, cy = height() / 2;
  int rad = d / 2;
  for (int y = -rad; y <= rad; ++y)
    for (int x = -rad; x <= rad; ++x) {
      int q = x * x + y * y;
      if (q <= rad * rad && q > (rad - 1) * (rad - 1))
        p.fill({cx + x, cy + y, 1, 1}, colors::btnShadow);
      else if (q <= (rad - 1) * (rad - 1))
        p.fill({cx + x, cy + y, 1, 1}, checked_ && q <= (rad / 2) * (rad / 2) ? colors::black : colors::window);
    }
}

}  // namespace tk
