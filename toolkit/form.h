#pragma once
// A top-level window: a container of controls with its own surface, built
// from a stored form description.

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "toolkit/control.h"
#include "toolkit/errors.h"

namespace tk {

enum class BorderStyle { None, Dialog };
// Designed: the form stands where its description puts it (left, top) on the
// desktop the forms were designed for, which lies centred on the desktop.
enum class FormPosition { Designed, ScreenCenter };

// The handlers a screen offers its stored description, by name.
struct HandlerTable {
  std::map<std::string, NotifyEvent> notify;
  std::map<std::string, MouseEvent> mouse;
  std::map<std::string, MouseMoveEvent> mouseMove;
  std::map<std::string, KeyEvent> key;
  std::map<std::string, KeyPressEvent> keyPress;
  std::map<std::string, CloseEvent> close;
  std::map<std::string, DrawItemEvent> drawItem;
};

// A part of a control shown above every control of its form while it is
// open (a drop-down list). While a form has one open, the popup is painted
// last, and takes every press on the form, the pointer's moves over it and
// the keys before the focused control does.
class Popup {
 public:
  virtual ~Popup() = default;
  // Where it lies, in the form's client coordinates.
  virtual Rect rect() const = 0;
  // Paints it; the painter's origin is the form's client origin.
  virtual void paint(Painter& p) = 0;
  // A press of the left button anywhere on the form (client coordinates).
  virtual void press(Point) = 0;
  // The pointer moved over the popup (client coordinates).
  virtual void hover(Point) {}
  // A key while it is open: true when the popup took it, and then neither
  // the focused control nor the form sees it (nor the character it makes).
  virtual bool key(int /*key*/, ShiftState) { return false; }
};

class Form : public Control {
 public:
  // A form of the given class name ("Tmenu"); its description is loaded by
  // load(), normally at the end of the screen's constructor.
  explicit Form(std::string className);
  ~Form() override;
  const char* kind() const override { return "form"; }
  bool isContainer() const override { return true; }

  const std::string& className() const { return className_; }

  // Loads the stored description res/forms/<class>.form: creates the
  // controls, sets their properties and binds their events by handler name
  // from `handlers`.
  void load();
  HandlerTable handlers;

 protected:
  // Offers a member function to the stored description under a handler name;
  // the signature picks the kind of event.
  template <class S>
  void on(const std::string& name, void (S::*fn)(tk::Component*)) {
    handlers.notify[name] = [this, fn](tk::Component* s) { (self<S>()->*fn)(s); };
  }
  template <class S>
  void on(const std::string& name, void (S::*fn)(tk::Component*, tk::ShiftState, int, int)) {
    handlers.mouseMove[name] = [this, fn](tk::Component* s, tk::ShiftState sh, int x, int y) {
      (self<S>()->*fn)(s, sh, x, y);
    };
  }
  template <class S>
  void on(const std::string& name, void (S::*fn)(tk::Component*, tk::MouseButton, tk::ShiftState, int, int)) {
    handlers.mouse[name] = [this, fn](tk::Component* s, tk::MouseButton b, tk::ShiftState sh, int x, int y) {
      (self<S>()->*fn)(s, b, sh, x, y);
    };
  }
  template <class S>
  void on(const std::string& name, void (S::*fn)(tk::Component*, int&, tk::ShiftState)) {
    handlers.key[name] = [this, fn](tk::Component* s, int& k, tk::ShiftState sh) { (self<S>()->*fn)(s, k, sh); };
  }
  template <class S>
  void on(const std::string& name, void (S::*fn)(tk::Component*, int&)) {
    handlers.keyPress[name] = [this, fn](tk::Component* s, int& k) { (self<S>()->*fn)(s, k); };
  }
  template <class S>
  void on(const std::string& name, void (S::*fn)(tk::Component*, tk::CloseAction&)) {
    handlers.close[name] = [this, fn](tk::Component* s, tk::CloseAction& a) { (self<S>()->*fn)(s, a); };
  }
  template <class S>
  void on(const std::string& name, void (S::*fn)(tk::Component*, int, tk::Rect, bool)) {
    handlers.drawItem[name] = [this, fn](tk::Component* s, int i, tk::Rect r, bool sel) { (self<S>()->*fn)(s, i, r, sel); };
  }

 public:
  // Starts decoding the stored pictures that the descriptions of these form
  // classes name, on a worker thread, for forms about to be created while
  // other work goes on. A description that cannot be read is left for its
  // form's load to report.
  static void preloadPictures(std::initializer_list<std::string_view> classNames);

  // A control of the form by name; raises Error when there is none or it is
  // of another kind.
  template <class T>
  T* get(const std::string& name) const {
    Component* c = find(name);
    T* t = dynamic_cast<T*>(c);
    if (!t) throw Error("form " + className_ + " has no " + name);
    return t;
  }
  Component* find(const std::string& name) const;
  // Creates a control or component owned by the form.
  template <class T, class... Args>
  T* create(Args&&... args) {
    auto p = std::make_unique<T>(this, std::forward<Args>(args)...);
    T* raw = p.get();
    owned_.push_back(std::move(p));
    return raw;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return owned_; }

  std::string caption;
  BorderStyle borderStyle = BorderStyle::None;
  FormPosition position = FormPosition::ScreenCenter;
  bool maximized = false;
  bool stayOnTop = false;
  int clientWidth() const { return width(); }
  int clientHeight() const { return height(); }
  // Top left corner of the client area on the desktop.
  Point clientOrigin() const;
  // Outer rectangle on the desktop, with the dialog frame.
  Rect frameRect() const;
  // The desktop the stored forms were designed for, and where it lies
  // centred on a desktop of the given size (off its edges when that is
  // smaller).
  static constexpr Size kDesignedDesktop{640, 480};
  static Rect designedDesktop(Size desktop);
  static constexpr int kDialogFrame = 3;
  static constexpr int kDialogCaption = 19;

  // Stacking and activation.
  void show();
  int showModal();
  void hide();
  // Asks the form to close, as the window system's close box does.
  void close();
  // Frees the form once the current handler has returned.
  void release();
  bool released() const { return released_; }
  // Runs when the form is destroyed (the application clears the form
  // variable that names it).
  void whenDestroyed(std::function<void()> hook) { destroyHooks_.push_back(std::move(hook)); }
  bool modal() const { return modal_; }
  bool active() const;
  int modalResult = 0;

  // Painting. The form keeps its own surface; drawing on its canvas lasts
  // until the drawn area is painted again.
  Canvas& canvas() override;
  void paint(Painter& p) override;
  // A form that shows nothing but its colour (the backdrop) keeps no
  // surface: the desktop is filled with its colour where it shows. A form
  // with controls, drawn on through its canvas, or painting more than its
  // colour (a kind that overrides paint overrides this too) is not plain.
  virtual bool plainColour() const;
  // Empty while the form is plain or has never been shown.
  const Bitmap& surface() const { return surface_; }
  // Drawing on the canvas: the form keeps a surface from now on.
  void keepSurface();
  // Paints the invalid area of the surface; true when something was painted.
  bool paintPending();
  void invalidateRect(const Rect& formRect);
  // Paints the windowed controls that overlap r again (after drawing on the
  // form's own canvas, which never covers them).
  void repaintWindowedOver(const Rect& r);
  void repaintNow(const Rect& r);

  // The popup open on the form, if any; a form has at most one, and a
  // popup goes when the control that opened it goes.
  Popup* popup() const { return popupOwner_.get() ? popup_ : nullptr; }
  void openPopup(Popup* p, Control* opener);
  void closePopup(Popup* p);

  // Keyboard focus.
  Control* focused() const { return focused_.get(); }
  void setFocus(Control* c);
  void focusFirst();
  void focusNext(bool backwards);

  // Handlers of the form.
  NotifyEvent onCreate, onShow, onActivate, onDeactivate, onHide;
  CloseEvent onClose;

  void setBounds(const Rect& r) override;

  // The stored descriptions' kind "form" (the first line of each).
  static void registerKind();

 private:
  template <class S>
  S* self() { return static_cast<S*>(this); }
  friend class Application;
  void paintTree(Painter& p, Control* c);
  // Gives a form that is not plain its surface, to be painted all over.
  void makeSurface();
  std::string className_;
  std::vector<std::unique_ptr<Component>> owned_;
  // The components by name, the first of each name; extended as components
  // are added (names are given as components are made).
  mutable std::unordered_map<std::string, Component*> byName_;
  mutable size_t named_ = 0;
  Bitmap surface_;
  Rect dirty_;
  Weak<Control> focused_;
  Popup* popup_ = nullptr;
  Weak<Control> popupOwner_;
  bool placed_ = false;
  bool everShown_ = false;
  bool released_ = false;
  bool modal_ = false;
  bool drawnOn_ = false;
  std::vector<std::function<void()>> destroyHooks_;
};

}  // namespace tk

// Offers a form's handlers to its stored description under their own
// names, from the form's constructor:
//   BIND_HANDLERS(Tfrm22, Image1Click, FormKeyDown);
// A handler bound under another control's name is offered with on().
#define BIND_HANDLERS(cls, ...) TK_FOR_EACH_(TK_BIND_ONE_, cls, __VA_ARGS__)
#define TK_BIND_ONE_(cls, name) on(#name, &cls::name);
// The usual preprocessor loop: applies m(cls, x) to every x, up to 256 names.
#define TK_FOR_EACH_(m, cls, ...) __VA_OPT__(TK_EXPAND_(TK_FOR_EACH_STEP_(m, cls, __VA_ARGS__)))
#define TK_FOR_EACH_STEP_(m, cls, x, ...) m(cls, x) __VA_OPT__(TK_FOR_EACH_AGAIN_ TK_PARENS_(m, cls, __VA_ARGS__))
#define TK_FOR_EACH_AGAIN_() TK_FOR_EACH_STEP_
#define TK_PARENS_ ()
#define TK_EXPAND_(...) TK_EXPAND3_(TK_EXPAND3_(TK_EXPAND3_(TK_EXPAND3_(__VA_ARGS__))))
#define TK_EXPAND3_(...) TK_EXPAND2_(TK_EXPAND2_(TK_EXPAND2_(TK_EXPAND2_(__VA_ARGS__))))
#define TK_EXPAND2_(...) TK_EXPAND1_(TK_EXPAND1_(TK_EXPAND1_(TK_EXPAND1_(__VA_ARGS__))))
#define TK_EXPAND1_(...) __VA_ARGS__

