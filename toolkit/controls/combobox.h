#pragma once
// The combo box: an edit field and a list that drops down over the form (a
// popup of the form). A press anywhere on its face opens or closes the list;
// the open list lights the item under the pointer, a press on an item chooses
// it, Esc or a press elsewhere closes it, and the keys it takes while open
// reach neither the screen's handlers nor the form.

#include <string>
#include <string_view>

#include "toolkit/control.h"
#include "toolkit/form.h"
#include "toolkit/strings.h"

namespace tk {

class ComboBox : public Control {
 public:
  ComboBox(Form* owner, std::string name = {});
  ~ComboBox() override;
  const char* kind() const override { return "combobox"; }
  bool windowed() const override { return true; }
  bool focusable() const override { return true; }
  bool clicksOnRelease() const override { return false; }
  static void registerKind();

  int count() const { return items_.count(); }
  const std::string& item(int i) const { return items_[i]; }
  void add(std::string s) { items_.add(std::move(s)); }
  // One item per line.
  void addLines(std::string_view text);
  void clear();
  const std::string& text() const { return text_; }
  // Sets the edit field's text; fires no OnChange, selects no item.
  void setText(std::string_view t);
  int itemIndex() const { return itemIndex_; }
  void setItemIndex(int i);
  // The height of an item of the list; the face is as high as one item and
  // its border, whatever height it is given.
  int itemHeight() const { return itemHeight_; }
  void setItemHeight(int h);
  int dropDownCount() const { return dropDownCount_; }
  void setDropDownCount(int n);
  bool droppedDown() const { return dropped_; }
  void setDroppedDown(bool d);
  // The rectangle of the dropped-down list in the form's coordinates.
  Rect dropRect() const;
  // The item lit in the open list (under the pointer, or moved to by the
  // keys), -1 when none.
  int hotIndex() const { return hot_; }
  static constexpr int kButton = 17;
  static constexpr int kBorder = 2;

  NotifyEvent onChange;

  void setBounds(const Rect& r) override;
  void paint(Painter& p) override;
  void mouseDown(MouseButton b, ShiftState s, int x, int y) override;
  void keyDown(int& key, ShiftState s) override;
  void focusChanged(bool focused) override;

 private:
  class DropDown : public Popup {
   public:
    explicit DropDown(ComboBox& box) : box_(box) {}
    Rect rect() const override { return box_.dropRect(); }
    void paint(Painter& p) override { box_.paintDropDown(p); }
    void press(Point p) override { box_.dropDownPress(p); }
    void hover(Point p) override { box_.light(box_.itemAtDrop(p)); }
    bool key(int key, ShiftState s) override { return box_.dropDownKey(key, s); }

   private:
    ComboBox& box_;
  };
  void choose(int i);
  void paintDropDown(Painter& p);
  void dropDownPress(Point formPoint);
  bool dropDownKey(int key, ShiftState s);
  int itemAtDrop(Point formPoint) const;
  void light(int i);
  StringList items_;
  std::string text_;
  int itemIndex_ = -1;
  int itemHeight_ = 16;
  int dropDownCount_ = 8;
  bool dropped_ = false;
  int dropTop_ = 0;
  int hot_ = -1;
  DropDown dropDown_{*this};
};

}  // namespace tk
