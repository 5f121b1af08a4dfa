#pragma once
// The application object and the message loop: one thread, handlers one at a
// time, events that a handler causes delivered after it returns.

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "toolkit/backend.h"
#include "toolkit/form.h"
#include "toolkit/timer.h"

namespace tk {

class Application {
 public:
  // The application of this process, made by install(); the program's entry
  // installs the desktop backend, the test driver the headless one.
  static Application& instance();
  static bool installed();
  // Makes a fresh application on the backend, shutting down the one before.
  static void install(std::unique_ptr<Backend> backend);
  // Ends the application in order: its forms are released (their players
  // close and their timers stop), then the backend closes its sound and its
  // display. The entry calls it before it returns, whatever ended the loop.
  static void shutdown();

  // Takes the program's stored icon (res/icon.bmp) as the window's icon.
  void useStoredIcon();
  std::string title;
  // What the desktop shows as the window's title: the application's title
  // (or the program's name) and the active form's caption after it.
  std::string windowTitle() const;
  // The caption of the default error box: the title, or the program's file
  // name when no title was set.
  std::string errorCaption() const;
  std::string programName = "tulma";

  // Creates a form into its form variable and runs its creation handler; the
  // application frees it when it is released or when the application ends.
  // The first form created becomes the main form. The variable is cleared
  // when the form is destroyed, so it never names a freed form.
  template <class T>
  T* createForm(T*& var) {
    T* f = construct<T>();
    var = f;
    f->whenDestroyed([&var, f] {
      if (var == f) var = nullptr;
    });
    created(f);
    return f;
  }
  Form* mainForm() const { return mainForm_; }
  // Shows the main form and runs the loop until terminate() or until the
  // main form closes.
  void run();
  void terminate() { terminated_ = true; }
  bool terminated() const { return terminated_; }

  // Runs a handler inside the default exception handler: a failure abandons
  // the handler and shows the error box.
  template <class F>
  void guard(F&& f) {
    try {
      f();
    } catch (const std::exception& e) {
      showError(e.what());
    } catch (...) {
      showError("Unknown error");
    }
  }
  void showError(const std::string& message);
  // A modal message box with an OK button.
  void messageBox(const std::string& text, const std::string& caption);
  // The message boxes shown and not yet closed, bottom first, and the texts
  // of every box shown so far (tests).
  std::vector<Form*> openMessageBoxes() const;
  std::vector<std::string> openMessageTexts() const;
  const std::vector<std::string>& messageLog() const { return messageLog_; }

  // Queues work to run after the current handler, in order; dropped when the
  // form it belongs to has been released.
  void post(std::function<void()> work, Form* about = nullptr);

  // Forms in stacking order, bottom first.
  const std::vector<Form*>& stack() const { return stack_; }
  const std::vector<Form*>& forms() const { return forms_; }
  Form* activeForm() const { return active_; }
  Form* formByName(const std::string& name) const;

  // Desktop, pointer and cursors.
  Size desktopSize() const;
  Point cursorPos() const { return pointer_; }
  // Moves the pointer; the mouse move it causes is queued for the control
  // under the new position.
  void setCursorPos(Point desktop);
  // The cursor table: number i from the stored cursor resources.
  void setCursorShape(int number, CursorShape shape);
  bool hasCursor(int number) const { return cursorTable_.count(number) != 0; }
  // Fills the table from the stored cursors "1", "2", ... until one is missing.
  int loadCursorResources();
  // The cursor shown now (the value of the control under the pointer).
  int currentCursor() const { return currentCursor_; }

  uint64_t now() const;
  Backend& backend() { return *backend_; }

  // Handles one input event (the routing of mouse and keys).
  void dispatch(const InputEvent& ev);
  // One turn of the loop: posted work, due timers, painting; waits for input
  // when block is true and nothing is pending.
  void processMessages(bool block);
  // The desktop frame as last composed.
  const Bitmap& frame() const { return backend_->frame(); }
  void composeNow();
  // Paints every form's invalid area and composes the desktop.
  void paintAndPresent();
  // The control holding the pointer while a button is down, or null.
  Control* capture() const { return capture_.get(); }

  // Used by forms, timers and controls.
  void formCreated(Form* f);
  void formDestroyed(Form* f);
  void formShown(Form* f);
  void formHidden(Form* f);
  void activate(Form* f);
  void activateTopmost();
  void addTimer(Timer* t);
  void removeTimer(Timer* t);
  void invalidateDesktop(const Rect& r);
  int runModal(Form* f);

  ~Application();

 private:
  Application(std::unique_ptr<Backend> backend);
  template <class T>
  T* construct() {
    T* f = nullptr;
    try {
      f = new T();
    } catch (const std::exception& e) {
      showError(e.what());
      throw;
    }
    return f;
  }
  void created(Form* f);
  bool runDueTimers();
  // Whether a timer takes part in the loop: enabled, with an interval and a
  // handler, and not on a released form.
  static bool ticks(const Timer* t);
  // The control under the pointer whose hint is waiting to show or showing.
  Control* hintWaiting() const;
  bool runPosted();
  void freeReleased();
  Form* formAt(Point desktop) const;
  Control* controlAt(Form* f, Point desktop, Point& local) const;
  void routeMouseMove(Point pos, ShiftState s);
  void routeMouseDown(Point pos, MouseButton b, ShiftState s);
  void routeMouseUp(Point pos, MouseButton b, ShiftState s);
  void routeKeyDown(int key, ShiftState s);
  void routeChar(int ch);
  void updateCursor(Control* under);
  void movePointer(Point p);
  void updateHint(Control* under);
  void updateWindowTitle();
  Form* inputForm() const;
  Rect hintRect() const;
  void setHint(std::string text);

  std::unique_ptr<Backend> backend_;
  std::vector<Form*> forms_;
  std::vector<Form*> stack_;
  std::vector<Form*> modalStack_;
  Form* mainForm_ = nullptr;
  Form* active_ = nullptr;
  std::vector<Timer*> timers_;
  struct Posted {
    std::function<void()> work;
    Weak<Form> about;
    bool hasAbout = false;
  };
  std::deque<Posted> posted_;
  std::vector<Form*> toFree_;
  bool terminated_ = false;
  Point pointer_;
  Weak<Control> capture_;
  MouseButton captureButton_ = MouseButton::Left;
  Weak<Control> pressed_;
  struct LastPress {
    Weak<Control> control;
    bool hadControl = false;
    uint64_t time = 0;
    Point pos;
    bool swallowRelease = false;
  } lastPress_;
  bool swallowChar_ = false;
  std::map<int, CursorShape> cursorTable_;
  int currentCursor_ = cursors::Default;
  Rect desktop_;
  Rect desktopDirty_;
  const uint32_t* framePixels_ = nullptr;
  Rect frameBounds_;
  Rect frameWindow_;
  // The rectangle the forms shown cover, as the backend was last told.
  Rect formsCover_;
  Weak<Control> hintControl_;
  uint64_t hintSince_ = 0;
  std::string hintText_;
  Point hintPos_;
  std::string shownTitle_;
  std::vector<Form*> messageBoxes_;
  std::vector<std::string> messageTexts_;
  std::vector<std::string> messageLog_;
};

inline Application& app() { return Application::instance(); }

// Where the stored form descriptions, artwork and cursors are (the res folder
// beside the program unless set).
const std::string& resourceRoot();
void setResourceRoot(std::string path);

}  // namespace tk
