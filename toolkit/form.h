#pragma once
// A top-level window: a container of controls with its own surface, built
// from a stored form description.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "toolkit/control.h"
#include "toolkit/controls.h"
#include "toolkit/errors.h"

namespace tk {

enum class BorderStyle { None, Dialog };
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
  void adopt(std::unique_ptr<Component> c) { owned_.push_back(std::move(c)); }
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
  bool everShown() const { return everShown_; }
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

  // Keyboard focus.
  Control* focused() const { return focused_.get(); }
  void setFocus(Control* c);
  void focusFirst();
  void focusNext(bool backwards);

  // Handlers of the form.
  NotifyEvent onCreate, onShow, onActivate, onDeactivate, onHide;
  CloseEvent onClose;

  void setBounds(const Rect& r) override;

 private:
  friend class Application;
  void paintTree(Painter& p, Control* c);
  // Gives a form that is not plain its surface, to be painted all over.
  void makeSurface();
  std::string className_;
  std::vector<std::unique_ptr<Component>> owned_;
  Bitmap surface_;
  Rect dirty_;
  Weak<Control> focused_;
  bool placed_ = false;
  bool everShown_ = false;
  bool released_ = false;
  bool modal_ = false;
  bool drawnOn_ = false;
  std::vector<std::function<void()>> destroyHooks_;
};

}  // namespace tk
