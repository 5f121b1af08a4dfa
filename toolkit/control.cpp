/*
 * Controls form a tree of parent and child pointers whose root, when it is a Form, owns the
 * surface they are drawn on. A control's rectangle is relative to its parent, so form positions
 * are sums up the chain. Changes of bounds, visibility, order, font or colour mark form areas for
 * repainting through invalidate, and drawing outside paint goes through a lazily made AreaCanvas.
 */
#include "toolkit/control.h"

#include <algorithm>

#include "toolkit/application.h"
#include "toolkit/canvas.h"
#include "toolkit/errors.h"
#include "toolkit/form.h"
#include "toolkit/kind.h"
#include "toolkit/text.h"

namespace tk {

void Painter::text(int x, int y, const Font& f, std::string_view bytes) {
  TextEngine::instance().drawText(bitmap, clip, origin.x + x, origin.y + y, f, bytes);
}

void Painter::textUtf8(int x, int y, const Font& f, std::string_view utf8) {
  TextEngine::instance().drawTextUtf8(bitmap, clip, origin.x + x, origin.y + y, f, utf8);
}

namespace {

// The canvas of a control's area on its form's surface. Drawing lasts until
// that area is painted again; windowed controls above it are painted again
// afterwards, since the area's own drawing never covers them.
class AreaCanvas : public Canvas {
 public:
  explicit AreaCanvas(Control* c) : c_(c) {}

 protected:
  // Gives an empty target, so drawing is skipped, when the control is on no form or the surface is
  // empty; the clip is the control's area cut by each ancestor below the form and then by the
  // surface.
  Target begin() override {
    Form* f = c_->form();
    if (!f || f->surface().empty()) return {};
    Point o = c_->formOrigin();
    Rect clip{o.x, o.y, c_->width(), c_->height()};
    for (Control* p = c_->parent(); p && p != f; p = p->parent()) clip = clip.intersect(p->formRect());
    clip = clip.intersect(f->surface().bounds());
    return {const_cast<Bitmap*>(&f->surface()), o, clip};
  }
  void end(const Rect& touched) override {
    Form* f = c_->form();
    if (!f || touched.empty()) return;
    f->repaintWindowedOver(touched);
  }

 private:
  Control* c_;
};

}  // namespace

Control::Control(Form* owner, std::string name) : Component(owner, std::move(name)) {}

// Children are only unlinked, not deleted; the parent loses this entry and repaints the area it
// left.
Control::~Control() {
  for (Control* ch : children_) ch->parent_ = nullptr;
  if (parent_) {
    auto& v = parent_->children_;
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
    parent_->invalidate();
  }
}

// Invalidating before and after the change repaints both the old and the new area; an equal
// rectangle changes nothing.
void Control::setBounds(const Rect& r) {
  if (r == rect_) return;
  if (visible_) invalidate();
  rect_ = r;
  if (visible_) invalidate();
}

void Control::setVisible(bool v) {
  if (v == visible_) return;
  invalidate();
  visible_ = v;
  invalidate();
  // Hiding the focused control takes focus away on its form; a form hiding itself keeps its focus.
  if (!v) {
    Form* f = form();
    if (f && f != this && f->focused() == this) f->setFocus(nullptr);
  }
}

void Control::setEnabled(bool e) {
  if (e == enabled_) return;
  enabled_ = e;
  invalidate();
}

// True only when this control and every ancestor up to a Form are visible; a chain that ends
// without a Form counts as not showing.
bool Control::showing() const {
  for (const Control* c = this; c; c = c->parent_) {
    if (!c->visible_) return false;
    if (dynamic_cast<const Form*>(c)) return true;
  }
  return false;
}

// Example: with B lying on A, A.setParent(B) walks B, then A, finds itself and throws "A cannot
// lie on B, which lies on it". A control still following its parent's font takes the new parent's.
void Control::setParent(Control* p) {
  if (p == parent_) return;
  // A control lying on itself or on one of its own would make the chain of
  // parents a loop that never reaches its form.
  for (Control* a = p; a; a = a->parent_)
    if (a == this) throw Error(name() + " cannot lie on " + (p == this ? "itself" : p->name() + ", which lies on it"));
  if (parent_) {
    // Invalidated while still linked, so the area on the old form is repainted.
    invalidate();
    auto& v = parent_->children_;
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
  }
  parent_ = p;
  if (p) {
    p->children_.push_back(this);
    if (parentFont_) font_ = p->font_;
    invalidate();
  }
}

// Controls without a window come first and windowed ones after, each group in child order, so a
// windowed child is painted above its non-windowed siblings whatever its place in children_.
std::vector<Control*> Control::paintOrder() const {
  std::vector<Control*> out;
  out.reserve(children_.size());
  for (Control* c : children_)
    if (!c->windowed()) out.push_back(c);
  for (Control* c : children_)
    if (c->windowed()) out.push_back(c);
  return out;
}

void Control::bringToFront() {
  if (!parent_) return;
  auto& v = parent_->children_;
  v.erase(std::remove(v.begin(), v.end(), this), v.end());
  // The end of the list is painted last, putting the control on top within its group of
  // paintOrder.
  v.push_back(this);
  invalidate();
}

void Control::sendToBack() {
  if (!parent_) return;
  auto& v = parent_->children_;
  v.erase(std::remove(v.begin(), v.end(), this), v.end());
  v.insert(v.begin(), this);
  invalidate();
}

// The root of the parent chain, or null when that root is not a Form; a form without a parent is
// its own form.
Form* Control::form() const {
  const Control* c = this;
  while (c->parent_) c = c->parent_;
  return const_cast<Form*>(dynamic_cast<const Form*>(c));
}

// The root's own rectangle is not added, so a form's origin is 0,0; a button at 10,5 on a panel at
// 20,30 on the form gives 30,35.
Point Control::formOrigin() const {
  Point o{0, 0};
  for (const Control* c = this; c && c->parent_; c = c->parent_) {
    o.x += c->rect_.left;
    o.y += c->rect_.top;
  }
  return o;
}

Point Control::clientToScreen(Point p) const {
  Form* f = form();
  Point o = formOrigin();
  Point fo = f ? f->clientOrigin() : Point{};
  return {p.x + o.x + fo.x, p.y + o.y + fo.y};
}

Point Control::screenToClient(Point p) const {
  Point z = clientToScreen({0, 0});
  return {p.x - z.x, p.y - z.y};
}

void Control::setFont(const Font& f) {
  font_ = f;
  parentFont_ = false;
  invalidate();
}

void Control::setFontColor(Color c) {
  // Goes through setFont, so the control stops following its parent's font.
  Font f = font_;
  f.color = c;
  setFont(f);
}

void Control::setColor(Color c) {
  color_ = c;
  invalidate();
}

void Control::invalidate() {
  Form* f = form();
  if (!f) return;
  // A form invalidates its whole client area; any other control invalidates its form rectangle cut
  // by each ancestor below the form.
  if (f == this) {
    f->invalidateRect({0, 0, width(), height()});
    return;
  }
  Rect r = formRect();
  for (Control* p = parent_; p && p != f; p = p->parent_) r = r.intersect(p->formRect());
  f->invalidateRect(r);
}

void Control::repaint() {
  Form* f = form();
  if (!f) return;
  if (f == this) {
    f->repaintNow({0, 0, width(), height()});
    return;
  }
  // Unlike invalidate, this rectangle is not cut by the ancestors.
  f->repaintNow(formRect());
}

Canvas& Control::canvas() {
  if (!canvas_) canvas_ = std::make_unique<AreaCanvas>(this);
  return *canvas_;
}

void Control::paint(Painter&) {}

void Control::mouseDown(MouseButton b, ShiftState s, int x, int y) {
  if (onMouseDown) onMouseDown(this, b, s, x, y);
}
void Control::mouseUp(MouseButton b, ShiftState s, int x, int y) {
  if (onMouseUp) onMouseUp(this, b, s, x, y);
}
void Control::mouseMove(ShiftState s, int x, int y) {
  if (onMouseMove) onMouseMove(this, s, x, y);
}
void Control::click() {
  if (onClick) onClick(this);
}
void Control::dblClick() {
  if (onDblClick) onDblClick(this);
}
// The key is passed by reference, so a handler can change it for the caller.
void Control::keyDown(int& key, ShiftState s) {
  if (onKeyDown) onKeyDown(this, key, s);
}
void Control::keyPress(int& key) {
  if (onKeyPress) onKeyPress(this, key);
}

void Control::registerKind() {
  // Wraps a font setter so that it edits the font held by v.line() and sets that line's fontSet,
  // rather than changing the control's font.
  auto font = [](auto change) {
    return [change](Control&, const StoredValue& v) {
      change(v.line().font, v);
      v.line().fontSet = true;
    };
  };
  // Position and size go into v.line().bounds, not into the control.
  Kind<Control>("control", "component")
      .property("left", [](Control&, const StoredValue& v) { v.line().bounds.left = v.toInt(); })
      .property("top", [](Control&, const StoredValue& v) { v.line().bounds.top = v.toInt(); })
      .property("width", [](Control&, const StoredValue& v) { v.line().bounds.width = v.toInt(); })
      .property("height", [](Control&, const StoredValue& v) { v.line().bounds.height = v.toInt(); })
      .flag("visible", &Control::setVisible)
      .flag("enabled", &Control::setEnabled)
      .property("cursor", [](Control& c, const StoredValue& v) {
        // The three names map to cursor constants; any other value is read as a number.
        if (v.raw() == "default") c.setCursor(cursors::Default);
        else if (v.raw() == "hand") c.setCursor(cursors::Hand);
        else if (v.raw() == "arrow") c.setCursor(cursors::Arrow);
        else c.setCursor(v.toInt());
      })
      .property("hint", [](Control& c, const StoredValue& v) { c.hint = v.raw(); })
      .property("showhint", [](Control& c, const StoredValue& v) { c.showHint = v.toBool(); })
      .colour("color", &Control::setColor)
      .property("font", font([](Font& f, const StoredValue& v) { f.name = v.raw(); }))
      .property("fontheight", font([](Font& f, const StoredValue& v) { f.height = v.toInt(); }))
      .property("fontsize", font([](Font& f, const StoredValue& v) { f.setSize(v.toInt()); }))
      .property("bold", font([](Font& f, const StoredValue& v) { f.bold = v.toBool(); }))
      .property("fontcolor", font([](Font& f, const StoredValue& v) { f.color = v.toColor(); }))
      .property("charset", font([](Font& f, const StoredValue& v) {
        f.charset = v.oneOf<Charset>(
            {{"symbol", Charset::Symbol}, {"arabic", Charset::Arabic}, {"default", Charset::Default}});
      }))
      .property("taborder", [](Control& c, const StoredValue& v) { c.tabOrder = v.toInt(); })
      .property("tabstop", [](Control& c, const StoredValue& v) { c.tabStop = v.toBool(); })
      .event("OnClick", &Control::onClick)
      .event("OnDblClick", &Control::onDblClick)
      .event("OnMouseDown", &Control::onMouseDown)
      .event("OnMouseUp", &Control::onMouseUp)
      .event("OnMouseMove", &Control::onMouseMove)
      .event("OnKeyDown", &Control::onKeyDown)
      .event("OnKeyPress", &Control::onKeyPress);
}

}  // namespace tk
