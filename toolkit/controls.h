#pragma once
// The control kinds: label, image, panel, shape, memo, list box, combo box,
// radio button.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "toolkit/canvas.h"
#include "toolkit/control.h"
#include "toolkit/picture.h"
#include "toolkit/strings.h"

namespace tk {

// A caption of glyph bytes or characters; CR LF starts a new line.
class Label : public Control {
 public:
  using Control::Control;
  const char* kind() const override { return "label"; }

  const std::string& caption() const { return caption_; }
  void setCaption(std::string_view c);
  bool transparent = false;
  void setTransparent(bool t) { transparent = t; invalidate(); }
  Alignment alignment = Alignment::Left;
  void setAlignment(Alignment a) { alignment = a; invalidate(); }
  // Width and height follow the caption when it or the font changes.
  bool autoSize = false;
  void setAutoSize(bool a);
  bool wordWrap = false;
  void setFont(const Font& f) override;
  void setFontColor(Color c) { Font f = font; f.color = c; setFont(f); }
  // Lines of the caption (split at CR LF).
  std::vector<std::string_view> lines() const;

  void paint(Painter& p) override;

 private:
  void adjustSize();
  std::string caption_;
};

class Image : public Control {
 public:
  Image(Form* owner, std::string name = {});
  const char* kind() const override { return "image"; }

  // The picture; null when it has none.
  const Bitmap* picture() const { return picture_.get(); }
  PicturePtr picturePtr() const { return picture_; }
  // The name of the file or stored picture it came from (for tests).
  const std::string& pictureName() const { return pictureName_; }
  void setPicture(PicturePtr p, std::string name = {});
  void clearPicture();
  // Loads a picture by program file name; on failure raises FileOpenError and
  // keeps the old picture.
  void loadFromFile(std::string_view name);
  void assignPicture(const Image& other) { setPicture(other.picture_, other.pictureName_); }
  // Drawing on an image draws into its picture; an image without one gets a
  // white bitmap of its own size first.
  Canvas& canvas() override;
  Bitmap& editablePicture();

  bool stretch = false;
  bool transparent = false;  // the bottom-left pixel's colour is not drawn
  bool autoSize = false;
  void setTransparent(bool t) { transparent = t; invalidate(); }
  void setAutoSize(bool a);
  // Whether the image paints every pixel of r (parent coordinates).
  bool opaqueOver(const Rect& r) const;

  void paint(Painter& p) override;

 private:
  std::shared_ptr<const Bitmap> picture_;
  std::string pictureName_;
};

enum class Bevel { None, Raised, Lowered };

class Panel : public Control {
 public:
  Panel(Form* owner, std::string name = {});
  const char* kind() const override { return "panel"; }
  bool windowed() const override { return true; }
  bool isContainer() const override { return true; }

  Bevel bevelOuter = Bevel::Raised;
  int bevelWidth = 1;
  // A picture shown scaled over the whole panel (the media player's video).
  void setVideoFrame(std::shared_ptr<const Bitmap> frame);
  bool hasVideoFrame() const { return videoFrame_ != nullptr; }

  void paint(Painter& p) override;

 private:
  std::shared_ptr<const Bitmap> videoFrame_;
};

enum class ShapeType { Rectangle, RoundRect };
enum class BrushStyle { Solid, Clear };

class Shape : public Control {
 public:
  Shape(Form* owner, std::string name = {});
  const char* kind() const override { return "shape"; }
  ShapeType shape = ShapeType::Rectangle;
  Color penColor = colors::black;
  int penWidth = 1;
  Color brushColor = colors::white;
  BrushStyle brushStyle = BrushStyle::Solid;
  void paint(Painter& p) override;
};

// Line breaking at a pixel width in a font: CR LF always breaks; with word
// wrap, a line breaks before the word that would run past the width, the
// blank staying at the end of the earlier line, and a word wider than the
// width is split where it stops fitting. A trailing CR LF adds no empty line;
// an empty text has no lines.
std::vector<std::string> breakLines(std::string_view text, const Font& font, int width, bool wordWrap);
// The same with the widths of byte strings given by measure.
std::vector<std::string> breakLines(std::string_view text, int width, bool wordWrap,
                                    const std::function<int(std::string_view)>& measure);

// A memo: holds a text and breaks it into lines at its width in its font. It
// is never painted. Typing changes it only when it is editable (the search
// buffer), and then only with the characters its handlers leave.
class Memo : public Control {
 public:
  Memo(Form* owner, std::string name = {});
  const char* kind() const override { return "memo"; }
  bool windowed() const override { return true; }
  bool focusable() const override { return true; }

  // Wrap geometry: the width less the border on each side, the vertical
  // scroll bar when it has one, and the inner margins.
  static constexpr int kBorder = 2;
  static constexpr int kScrollBar = 16;
  static constexpr int kMargin = 2;
  int wrapWidth() const;

  const std::string& text() const { return text_; }
  void setText(std::string_view t);
  // The lines as the memo shows them.
  const std::vector<std::string>& lines() const;
  int lineCount() const { return int(lines().size()); }

  bool wordWrap = true;
  bool scrollBars = false;  // vertical scroll bar
  bool readOnly = false;
  bool wantReturns = true;
  bool editable = false;
  Alignment alignment = Alignment::Left;
  void setFont(const Font& f) override;
  void setBounds(const Rect& r) override;

  // Caret (bytes from the left end) and selection length.
  int selStart() const { return selStart_; }
  int selLength() const { return selLength_; }
  void setSelStart(int s);
  void setSelLength(int n);

  NotifyEvent onChange;

  void keyDown(int& key, ShiftState s) override;
  void keyPress(int& key) override;
  void paint(Painter&) override {}

 private:
  void changed();
  std::string text_;
  mutable std::vector<std::string> lines_;
  mutable bool linesValid_ = false;
  int selStart_ = 0;
  int selLength_ = 0;
};

enum class ListStyle { Standard, OwnerDrawFixed, OwnerDrawVariable };

class ListBox : public Control {
 public:
  ListBox(Form* owner, std::string name = {});
  ~ListBox() override;
  const char* kind() const override { return "listbox"; }
  bool windowed() const override { return true; }
  bool focusable() const override { return true; }

  // Items with an optional picture each.
  int count() const { return items_.count(); }
  const std::string& item(int i) const { return items_[i]; }
  const StringList& items() const { return items_; }
  void add(std::string s, std::shared_ptr<const Bitmap> object = nullptr);
  void clear();
  void setItems(const StringList& list);
  void setText(std::string_view text);  // one item per line
  void loadFromFile(std::string_view name);
  const Bitmap* object(int i) const;

  int itemIndex() const { return itemIndex_; }
  void setItemIndex(int i);
  int topIndex() const { return topIndex_; }
  void setTopIndex(int i);
  ListStyle style = ListStyle::Standard;
  int itemHeight = 16;
  bool rightToLeft = false;
  int visibleRows() const;
  static constexpr int kScrollBar = 16;
  static constexpr int kBorder = 2;
  bool hasScrollBar() const { return count() > visibleRows(); }
  // The rectangle of item i in the list's client coordinates.
  Rect itemRect(int i) const;

  DrawItemEvent onDrawItem;

  void paint(Painter& p) override;
  void mouseDown(MouseButton b, ShiftState s, int x, int y) override;
  void keyDown(int& key, ShiftState s) override;
  void wheel(int delta) override;
  // The canvas that owner drawing draws on (the list's area).
  Canvas& canvas() override;

 private:
  int itemAt(Point p) const;
  void select(int i, bool fireClick);
  StringList items_;
  std::vector<std::shared_ptr<const Bitmap>> objects_;
  int itemIndex_ = -1;
  int topIndex_ = 0;
};

// A combo box with an edit field and a drop-down list.
class ComboBox : public Control {
 public:
  ComboBox(Form* owner, std::string name = {});
  const char* kind() const override { return "combobox"; }
  bool windowed() const override { return true; }
  bool focusable() const override { return true; }

  int count() const { return items_.count(); }
  const std::string& item(int i) const { return items_[i]; }
  void add(std::string s) { items_.add(std::move(s)); }
  void clear();
  const std::string& text() const { return text_; }
  // Sets the edit field's text; fires no OnChange, selects no item.
  void setText(std::string_view t);
  int itemIndex() const { return itemIndex_; }
  void setItemIndex(int i);
  int itemHeight = 16;
  int dropDownCount = 8;
  bool droppedDown() const { return dropped_; }
  void setDroppedDown(bool d);
  // The rectangle of the dropped-down list in the form's coordinates.
  Rect dropRect() const;
  static constexpr int kButton = 17;

  NotifyEvent onChange;

  void paint(Painter& p) override;
  // Paints the dropped-down list on top of the form.
  void paintDropDown(Painter& p);
  void mouseDown(MouseButton b, ShiftState s, int x, int y) override;
  // A press on the dropped-down list, in form coordinates.
  void dropDownPress(Point formPoint);
  void keyDown(int& key, ShiftState s) override;
  void focusChanged(bool focused) override;

 private:
  void choose(int i);
  StringList items_;
  std::string text_;
  int itemIndex_ = -1;
  bool dropped_ = false;
  int dropTop_ = 0;
};

class RadioButton : public Control {
 public:
  RadioButton(Form* owner, std::string name = {});
  const char* kind() const override { return "radio"; }
  bool windowed() const override { return true; }
  bool checked() const { return checked_; }
  // Checking one unchecks the others of the same parent.
  void setChecked(bool c);
  void click() override;
  void paint(Painter& p) override;

 private:
  bool checked_ = false;
};

}  // namespace tk
