#pragma once
// The list box: lines of text, or items the screen draws itself, with a
// selection, a scroll bar and the keys that move it.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/canvas.h"
#include "toolkit/control.h"
#include "toolkit/strings.h"

namespace tk {

enum class ListStyle { Standard, OwnerDrawFixed, OwnerDrawVariable };

class ListBox : public Control {
 public:
  ListBox(Form* owner, std::string name = {});
  ~ListBox() override;
  const char* kind() const override { return "listbox"; }
  bool windowed() const override { return true; }
  bool focusable() const override { return true; }
  bool clicksOnRelease() const override { return false; }
  static void registerKind();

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
  ListStyle style() const { return style_; }
  void setStyle(ListStyle s);
  int itemHeight() const { return itemHeight_; }
  void setItemHeight(int h);
  // Items aligned right, the scroll bar on the left.
  bool rightToLeft() const { return rightToLeft_; }
  void setRightToLeft(bool r);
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
  void paintScrollBar(Painter& p);
  StringList items_;
  std::vector<std::shared_ptr<const Bitmap>> objects_;
  int itemIndex_ = -1;
  int topIndex_ = 0;
  ListStyle style_ = ListStyle::Standard;
  int itemHeight_ = 16;
  bool rightToLeft_ = false;
};

}  // namespace tk
