#pragma once
// The headless test driver: runs the application on a virtual clock with
// injected input, on its own thread, and lets a test look at the forms, the
// controls and the desktop frame whenever the loop is idle.
//
//   tk::TestDriver d(contentDir);            // headless app, cwd = contentDir
//   d.run([] { /* create forms, on the loop's thread */ });
//   d.advance(100);                           // 100 ms of virtual time
//   d.click("menu", "Label2");
//   EXPECT_EQ(d.boxes(), std::vector<std::string>{});   // no error box open

#include <functional>
#include <string>
#include <vector>

#include "toolkit/application.h"

namespace tk {

class TestDriver {
 public:
  // Makes a fresh headless application with a desktop of the given size and
  // changes into dir (the content folder) when it is not empty; its window
  // stands on the desktop in the given mode.
  explicit TestDriver(std::string dir = {}, Size desktop = {640, 480}, WindowMode mode = WindowMode::Desktop);
  ~TestDriver();
  TestDriver(const TestDriver&) = delete;
  TestDriver& operator=(const TestDriver&) = delete;

  // Runs f on the loop's thread and waits until the loop is idle again. The
  // first call may start a program's whole main (it may call app().run()).
  void run(std::function<void()> f);
  // Starts f as the program's main on the loop's thread (it normally ends in
  // app().run()) and returns once the loop is idle.
  void start(std::function<int()> main);
  // Whether the program's main has returned, and what it returned.
  bool finished() const;
  int exitCode() const;

  // Moves the virtual clock on, running every timer that falls due.
  void advance(int ms);
  uint64_t now() const;

  // Input at desktop coordinates.
  void moveTo(Point desktop);
  void press(Point desktop, MouseButton b = MouseButton::Left);
  void release(Point desktop, MouseButton b = MouseButton::Left);
  void click(Point desktop, MouseButton b = MouseButton::Left);
  void doubleClick(Point desktop);
  // Input on the centre of a named control of a named form (or at a point
  // in the control's client coordinates).
  void moveTo(const std::string& form, const std::string& control);
  void click(const std::string& form, const std::string& control);
  void click(const std::string& form, const std::string& control, Point local);
  Point centreOf(const std::string& form, const std::string& control);
  // A key: key-down, then the character it produces, then key-up.
  void key(int vk, ShiftState shift = 0);
  // Typed characters, each with its key.
  void type(std::string_view chars);
  // The window system's close request for the active form (Alt+F4).
  void closeRequest();

  // What the test can look at (only while the loop is idle).
  Form* form(const std::string& name) const;  // null when none
  template <class T>
  T* control(const std::string& form, const std::string& name) const {
    Form* f = this->form(form);
    return f ? dynamic_cast<T*>(f->find(name)) : nullptr;
  }
  std::vector<std::string> stackNames() const;  // bottom first, visible forms
  std::string activeName() const;
  Point pointer() const;
  // Messages of the error and message boxes shown and still open.
  std::vector<std::string> boxes() const;
  // Closes the topmost message box (as its OK button does).
  void dismissBox();
  // Every message box text shown since the driver started.
  const std::vector<std::string>& boxLog() const;
  // The window's frame (frame coordinates: desktop coordinates less the
  // corner of window()), and the part of the desktop the window shows.
  const Bitmap& frame();
  Rect window() const;
  // The window's title and icon as the desktop was last given them (an
  // empty icon when none was).
  std::string windowTitle() const;
  const Bitmap& windowIcon() const;
  bool saveFrame(const std::string& pngPath);

 private:
  struct Impl;
  Impl* impl_;
};

}  // namespace tk
