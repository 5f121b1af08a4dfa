// Forms: stacking, activation, painting of their surface, focus and popups.
#include "toolkit/form.h"

#include <algorithm>

#include "toolkit/application.h"
#include "toolkit/canvas.h"
#include "toolkit/kind.h"

namespace tk {

namespace {

// The form's own canvas: its client area. Drawing never covers the windowed
// controls, which are painted again over what was drawn.
class FormCanvas : public Canvas {
 public:
  // The canvas keeps a plain pointer to its form; Form::canvas() creates it on first use and hands
  // out the same one afterwards.
  explicit FormCanvas(Form* f) : f_(f) {}

 protected:
  // keepSurface marks the form as drawn on, so it stops being plain and gets a surface if it has
  // been shown. The target is empty while there is still no surface: the form was never shown, or
  // it was released.
  Target begin() override {
    f_->keepSurface();
    if (f_->surface().empty()) return {};
    return {const_cast<Bitmap*>(&f_->surface()), {0, 0}, f_->surface().bounds()};
  }
  // Drawing is done straight onto the surface, so the windowed controls in the touched area are
  // painted again over it, and that area of the desktop is composed again.
  void end(const Rect& touched) override { f_->repaintWindowedOver(touched); }

 private:
  Form* f_;
};

}  // namespace

// The form starts with no parent, hidden, with a 640 by 480 client area. A class name of one
// letter, or one not starting with T, is kept as the form's name unchanged.
Form::Form(std::string className) : Control(nullptr, {}), className_(std::move(className)) {
  // The form's name is its class name without the leading T (Tmenu: menu).
  setName(className_.size() > 1 && className_[0] == 'T' ? className_.substr(1) : className_);
  visible_ = false;
  rect_ = {0, 0, 640, 480};
  app().formCreated(this);
}

// The index is emptied first so that no lookup reaches a destroyed component. Components go in
// reverse order of creation, and a parent is always created before its children. The destroy hooks
// run last, after the application has been told.
Form::~Form() {
  // Controls are destroyed before the form's own parts, children first.
  byName_.clear();
  for (auto it = owned_.rbegin(); it != owned_.rend(); ++it) it->reset();
  owned_.clear();
  Bitmap::recycle(std::move(surface_));
  app().formDestroyed(this);
  for (auto& hook : destroyHooks_) hook();
}

// Components added since the last call are indexed first; named_ counts those already seen.
// emplace keeps the first component of each name. A component renamed after it was indexed no
// longer matches its old key, and that lookup yields null.
Component* Form::find(const std::string& name) const {
  for (; named_ < owned_.size(); ++named_)
    if (Component* c = owned_[named_].get()) byName_.emplace(c->name(), c);
  auto it = byName_.find(name);
  return it != byName_.end() && it->second->name() == name ? it->second : nullptr;
}

// A dialog's client area lies inside a 3-pixel frame and a 19-pixel caption: for a form at (100,
// 50) it starts at (103, 72).
Point Form::clientOrigin() const {
  if (borderStyle == BorderStyle::Dialog)
    return {rect_.left + kDialogFrame, rect_.top + kDialogFrame + kDialogCaption};
  return {rect_.left, rect_.top};
}

// On an 800 by 600 desktop this gives (80, 60, 640, 480); on a 320 by 240 one it gives (-160,
// -120, 640, 480).
Rect Form::designedDesktop(Size d) {
  return {(d.width - kDesignedDesktop.width) / 2, (d.height - kDesignedDesktop.height) / 2, kDesignedDesktop.width,
          kDesignedDesktop.height};
}

// rect_ holds the client area. A dialog's frame is 6 pixels wider and 25 pixels taller.
Rect Form::frameRect() const {
  if (borderStyle == BorderStyle::Dialog)
    return {rect_.left, rect_.top, rect_.width + 2 * kDialogFrame, rect_.height + 2 * kDialogFrame + kDialogCaption};
  return rect_;
}

// Both the old and the new frame are invalidated on the desktop. The surface is rebuilt only when
// the size changes, and only if the form already had one.
void Form::setBounds(const Rect& r) {
  if (r == rect_) return;
  if (visible_) app().invalidateDesktop(frameRect());
  bool resized = r.width != rect_.width || r.height != rect_.height;
  rect_ = r;
  if (resized && !surface_.empty()) {
    Bitmap::recycle(std::move(surface_));
    makeSurface();
  }
  if (visible_) app().invalidateDesktop(frameRect());
}

bool Form::active() const { return app().activeForm() == this; }

void Form::show() {
  // A released form is never shown again. Showing a form that is already visible only raises and
  // activates it again.
  if (released_) return;
  if (!visible_) {
    visible_ = true;
    // onShow runs before placement, so a handler can still change the position, the size or the
    // maximized flag for the first placement.
    if (onShow) app().guard([&] { onShow(this); });
    if (!placed_) {
      Size d = app().desktopSize();
      if (maximized) {
        rect_ = {0, 0, d.width, d.height};
      } else if (position == FormPosition::ScreenCenter) {
        Rect fr = frameRect();
        rect_.left = (d.width - fr.width) / 2;
        rect_.top = (d.height - fr.height) / 2;
      } else {
        // Where it stands on its own desktop; on a smaller desktop it is
        // moved as little as keeps it whole on the desktop (its top left
        // corner where it does not fit).
        Rect fr = frameRect();
        Rect designed = designedDesktop(d);
        // Example: on an 800-wide desktop, a form stored at left 100 goes to 80 + 100 = 180. On a
        // 640-wide desktop, a 300-wide frame stored at 500 is clamped to 340. A frame wider than
        // the desktop goes to 0.
        rect_.left = std::clamp(designed.left + rect_.left, 0, std::max(0, d.width - fr.width));
        rect_.top = std::clamp(designed.top + rect_.top, 0, std::max(0, d.height - fr.height));
      }
      placed_ = true;
    }
    // The new surface is painted all over on the next turn. Focus goes to the first tab stop only
    // on the first showing.
    makeSurface();
    dirty_ = {0, 0, rect_.width, rect_.height};
    if (!everShown_) {
      everShown_ = true;
      focusFirst();
    }
  }
  app().formShown(this);
  app().activate(this);
}

int Form::showModal() { return app().runModal(this); }

void Form::hide() {
  if (!visible_) return;
  visible_ = false;
  if (onHide) app().guard([&] { onHide(this); });
  app().formHidden(this);
}

void Form::close() {
  // The main form defaults to Free and any other form to Hide. onClose may change the action, or
  // cancel the close with None.
  CloseAction action = this == app().mainForm() ? CloseAction::Free : CloseAction::Hide;
  if (onClose) app().guard([&] { onClose(this, action); });
  switch (action) {
    case CloseAction::None: return;
    case CloseAction::Hide:
      // A modal form is not hidden here; it gets modalResult 2 instead.
      if (modal_) modalResult = 2;
      else hide();
      break;
    case CloseAction::Free:
      // Freeing the main form ends the application instead of releasing the form.
      if (this == app().mainForm()) {
        app().terminate();
      } else if (modal_) {
        modalResult = 2;
        release();
      } else {
        release();
      }
      break;
  }
}

void Form::release() {
  // Releasing twice does nothing.
  if (released_) return;
  released_ = true;
  // A released form is not painted again: its surface goes back now, for
  // the form shown next, and the desktop shows what lies beneath it.
  Bitmap::recycle(std::move(surface_));
  if (visible_) app().invalidateDesktop(frameRect());
  app().post([] {}, nullptr);  // makes sure the loop turns and frees the form
}

Canvas& Form::canvas() {
  if (!canvas_) canvas_ = std::make_unique<FormCanvas>(this);
  return *canvas_;
}

void Form::paint(Painter& p) { p.fill({0, 0, width(), height()}, color_); }

// The form is plain only while it has no child controls and nothing has been drawn on its canvas.
bool Form::plainColour() const { return children().empty() && !drawnOn_; }

void Form::keepSurface() {
  drawnOn_ = true;
  // Before the first showing the form is only marked as drawn on; show() then makes the surface.
  if (everShown_) makeSurface();
}

void Form::makeSurface() {
  if (released_ || plainColour()) return;
  // A surface is at least 1 by 1 pixels. A surface of the right size is kept as it is, with its
  // pixels and its invalid area.
  int w = std::max(1, rect_.width), h = std::max(1, rect_.height);
  if (surface_.width() == w && surface_.height() == h) return;
  // Painted all over on the next turn, so the storage need not be cleared.
  Bitmap::recycle(std::move(surface_));
  surface_ = Bitmap::reuse(w, h);
  dirty_ = {0, 0, rect_.width, rect_.height};
}

// Each child paints through a painter clipped to its bounds. A child whose clip is empty is
// skipped together with its whole subtree. Grandchildren are clipped by their container's painter.
void Form::paintTree(Painter& p, Control* c) {
  for (Control* ch : c->paintOrder()) {
    if (!ch->visible()) continue;
    Painter cp = p.child(ch->bounds());
    if (cp.clip.empty()) continue;
    ch->paint(cp);
    if (ch->isContainer()) paintTree(cp, ch);
  }
}

bool Form::paintPending() {
  // A plain form that got controls after it was shown needs its surface now.
  if (surface_.empty() && visible_ && !plainColour()) makeSurface();
  // Example: a dialog at (100, 50) with an invalid area of (0, 0, 10, 10) invalidates (103, 72,
  // 10, 10) on the desktop.
  if (surface_.empty()) {
    // A plain form's colour is filled in as the desktop is composed.
    if (visible_ && !dirty_.empty()) {
      Point o = clientOrigin();
      app().invalidateDesktop(dirty_.offset(o.x, o.y));
    }
    dirty_ = {};
    return false;
  }
  Rect d = dirty_.intersect(surface_.bounds());
  dirty_ = {};
  if (d.empty()) return false;
  Painter p{surface_, {0, 0}, d};
  // A full-size background picture at the bottom hides the form's own colour.
  auto order = paintOrder();
  Control* back = order.empty() ? nullptr : order.front();
  bool covered = back && back->visible() && back->opaqueOver(d);
  if (!covered) paint(p);
  paintTree(p, this);
  // The popup is painted after every control, and only when it overlaps the area being painted.
  if (Popup* pop = popup(); pop && !pop->rect().intersect(d).empty()) pop->paint(p);
  Point o = clientOrigin();
  app().invalidateDesktop(d.offset(o.x, o.y));
  return true;
}

void Form::openPopup(Popup* p, Control* opener) {
  // The area of a different popup that was open is invalidated, so it disappears when the new one
  // is painted. Only the opener is held weakly, and popup() reports nothing once the opener is
  // gone.
  if (Popup* old = popup(); old && old != p) invalidateRect(old->rect());
  popup_ = p;
  popupOwner_ = Weak<Control>(opener);
  invalidateRect(p->rect());
}

void Form::closePopup(Popup* p) {
  if (popup_ != p) return;
  // When the opener is already gone, its area is not invalidated here.
  if (popupOwner_.get()) invalidateRect(p->rect());
  popup_ = nullptr;
  popupOwner_ = {};
}

void Form::invalidateRect(const Rect& r) {
  // Empty rectangles are ignored; others are merged into the form's single invalid rectangle.
  if (r.empty()) return;
  dirty_ = dirty_.unite(r);
}

void Form::repaintNow(const Rect& r) {
  invalidateRect(r);
  // Paints at once instead of waiting for the next turn, and only while the form is visible.
  if (visible_) paintPending();
}

void Form::repaintWindowedOver(const Rect& r) {
  if (surface_.empty() || r.empty()) return;
  for (Control* ch : paintOrder()) {
    if (!ch->windowed() || !ch->visible()) continue;
    Rect cr = ch->bounds().intersect(r);
    if (cr.empty()) continue;
    // The clip is the overlap, so each windowed control paints only where the drawing touched it.
    Painter p{surface_, {0, 0}, cr};
    Painter cp = p.child(ch->bounds());
    ch->paint(cp);
    if (ch->isContainer()) paintTree(cp, ch);
  }
  Point o = clientOrigin();
  app().invalidateDesktop(r.offset(o.x, o.y));
}

namespace {
// The walk is depth first, with siblings ordered by tabOrder; the sort is stable, so siblings with
// equal tabOrder keep their child order. A hidden or disabled container hides its whole subtree. A
// container can itself be a stop, and its stops follow it.
void collectTabStops(Control* c, std::vector<Control*>& out) {
  std::vector<Control*> kids(c->children().begin(), c->children().end());
  std::stable_sort(kids.begin(), kids.end(), [](Control* a, Control* b) { return a->tabOrder < b->tabOrder; });
  for (Control* k : kids) {
    if (!k->visible() || !k->enabled()) continue;
    if (k->focusable() && k->tabStop) out.push_back(k);
    if (k->isContainer()) collectTabStops(k, out);
  }
}
}  // namespace

// The old control hears that it lost focus before the new one hears that it gained it. Passing
// null clears the focus.
void Form::setFocus(Control* c) {
  Control* old = focused_.get();
  if (old == c) return;
  focused_ = Weak<Control>(c);
  if (old) old->focusChanged(false);
  if (c) c->focusChanged(true);
}

void Form::focusFirst() {
  std::vector<Control*> stops;
  collectTabStops(this, stops);
  if (!stops.empty()) setFocus(stops.front());
}

void Form::focusNext(bool backwards) {
  std::vector<Control*> stops;
  collectTabStops(this, stops);
  if (stops.empty()) return;
  auto it = std::find(stops.begin(), stops.end(), focused_.get());
  int n = int(stops.size());
  int i = it == stops.end() ? 0 : int(it - stops.begin());
  // Example with three stops: forward from index 2 gives index 0, and backwards from index 0 gives
  // (0 + 2) % 3 = 2. When the focused control is not a stop, the first stop is chosen in either
  // direction.
  i = it == stops.end() ? 0 : (i + (backwards ? n - 1 : 1)) % n;
  setFocus(stops[size_t(i)]);
}

void Form::registerKind() {
  // Descriptions may spell the centred position either "center" or "centre".
  Kind<Form>("form", "control")
      .text("caption", &Form::caption)
      .choice<BorderStyle>("border", &Form::borderStyle, {{"none", BorderStyle::None}, {"dialog", BorderStyle::Dialog}})
      .choice<FormPosition>("position", &Form::position,
                            {{"center", FormPosition::ScreenCenter}, {"centre", FormPosition::ScreenCenter},
                             {"designed", FormPosition::Designed}})
      .flag("maximized", &Form::maximized)
      .flag("stayontop", &Form::stayOnTop)
      .event("OnCreate", &Form::onCreate)
      .event("OnShow", &Form::onShow)
      .event("OnActivate", &Form::onActivate)
      .event("OnDeactivate", &Form::onDeactivate)
      .event("OnHide", &Form::onHide)
      .event("OnClose", &Form::onClose);
}

}  // namespace tk
