#pragma once
// The base of all visual controls, and the painter that draws them.

#include <memory>
#include <string>
#include <vector>

#include "toolkit/bitmap.h"
#include "toolkit/component.h"
#include "toolkit/events.h"
#include "toolkit/font.h"

namespace tk {

class Canvas;

// Cursor values: positive numbers are entries of the program's cursor table.
namespace cursors {
inline constexpr int Default = 0, Arrow = -2, Hand = -21;
}

// Draws into a bitmap with a clip and an origin (the painted control's top
// left corner in bitmap coordinates).
struct Painter {
  Bitmap& bitmap;
  Point origin;
  Rect clip;
  Rect local(const Rect& r) const { return r.offset(origin.x, origin.y); }
  void fill(const Rect& r, Color c) { bitmap.fill(local(r), c, clip); }
  void frame(const Rect& r, Color c, int pen = 1) { bitmap.frame(local(r), c, pen, clip); }
  void text(int x, int y, const Font& f, std::string_view bytes);
  void textUtf8(int x, int y, const Font& f, std::string_view utf8);
  void picture(const Bitmap& b, int x, int y) { bitmap.copyFrom(b, b.bounds(), {origin.x + x, origin.y + y}, clip); }
  Painter child(const Rect& r) const {
    return {bitmap, {origin.x + r.left, origin.y + r.top}, clip.intersect(local(r))};
  }
};

enum class Alignment { Left, Right, Center };

class Control : public Component {
 public:
  Control(Form* owner, std::string name = {});
  ~Control() override;

  // Kind name as the stored descriptions write it ("label", "panel").
  virtual const char* kind() const = 0;
  // Panels, memos, list boxes, combo boxes and radio buttons are windowed:
  // within one parent they always lie above the graphic kinds.
  virtual bool windowed() const { return false; }
  virtual bool isContainer() const { return false; }
  virtual bool focusable() const { return false; }

  // Geometry, in the parent's client coordinates.
  int left() const { return rect_.left; }
  int top() const { return rect_.top; }
  int width() const { return rect_.width; }
  int height() const { return rect_.height; }
  const Rect& bounds() const { return rect_; }
  void setLeft(int v) { setBounds({v, rect_.top, rect_.width, rect_.height}); }
  void setTop(int v) { setBounds({rect_.left, v, rect_.width, rect_.height}); }
  void setWidth(int v) { setBounds({rect_.left, rect_.top, v, rect_.height}); }
  void setHeight(int v) { setBounds({rect_.left, rect_.top, rect_.width, v}); }
  virtual void setBounds(const Rect& r);

  bool visible() const { return visible_; }
  void setVisible(bool v);
  void show() { setVisible(true); }
  void hide() { setVisible(false); }
  bool enabled() const { return enabled_; }
  void setEnabled(bool e);
  // Visible itself and every container above it visible.
  bool showing() const;

  Control* parent() const { return parent_; }
  // Raises Error when p is the control itself or lies on it.
  virtual void setParent(Control* p);
  const std::vector<Control*>& children() const { return children_; }
  // Children in the order they paint and are walked by the ring: graphic
  // kinds first, then windowed ones, each in z-order back to front.
  std::vector<Control*> paintOrder() const;
  void bringToFront();
  void sendToBack();

  // The form this control lies on (itself for a form).
  Form* form() const;
  // Top left corner in the form's client coordinates.
  Point formOrigin() const;
  Rect formRect() const { Point o = formOrigin(); return {o.x, o.y, rect_.width, rect_.height}; }
  Point clientToScreen(Point p) const;
  Point screenToClient(Point p) const;

  // The font of the control's text: its parent's, taken when it is placed,
  // until it is given one of its own. Set through setFont, which repaints
  // and lets the kind follow the change (a label's autosize).
  const Font& font() const { return font_; }
  virtual void setFont(const Font& f);
  // The font with only its colour changed.
  void setFontColor(Color c);
  Color color() const { return color_; }
  void setColor(Color c);
  int cursor() const { return cursor_; }
  void setCursor(int c) { cursor_ = c; }
  std::string hint;  // UTF-8
  bool showHint = false;
  int tabOrder = 0;
  bool tabStop = true;

  // Asks for the control's area to be painted at the next idle moment.
  void invalidate();
  // Paints the control's area now.
  void repaint();
  // A canvas on the control's area of the form (labels, forms, list boxes);
  // images have their own.
  virtual Canvas& canvas();

  // Paints the control's own content (children are painted by the caller).
  virtual void paint(Painter& p);
  // Whether the point (client coordinates) takes the pointer.
  virtual bool hitTest(Point) const { return true; }
  // Whether the control paints every pixel of r (parent coordinates), so
  // that what lies beneath need not be painted.
  virtual bool opaqueOver(const Rect&) const { return false; }

  // The stored descriptions' kind "control": what every visual kind takes.
  static void registerKind();

  // Event handlers.
  NotifyEvent onClick, onDblClick;
  MouseEvent onMouseDown, onMouseUp;
  MouseMoveEvent onMouseMove;
  KeyEvent onKeyDown;
  KeyPressEvent onKeyPress;

  // Input entry points, called by the application's routing.
  virtual void mouseDown(MouseButton b, ShiftState s, int x, int y);
  virtual void mouseUp(MouseButton b, ShiftState s, int x, int y);
  virtual void mouseMove(ShiftState s, int x, int y);
  virtual void click();
  // Whether a press and release of the left button inside the control is
  // its click. The list kinds click when their selection is made instead.
  virtual bool clicksOnRelease() const { return true; }
  virtual void dblClick();
  virtual void keyDown(int& key, ShiftState s);
  virtual void keyPress(int& key);
  virtual void wheel(int /*delta*/) {}
  virtual void focusChanged(bool /*focused*/) {}

 protected:
  Rect rect_;
  Font font_;
  bool parentFont_ = true;
  Color color_ = colors::btnFace;
  int cursor_ = cursors::Default;
  bool visible_ = true;
  bool enabled_ = true;
  Control* parent_ = nullptr;
  std::vector<Control*> children_;
  std::unique_ptr<Canvas> canvas_;
  friend class Form;
};

}  // namespace tk
