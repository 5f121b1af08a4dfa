/*
 * Runs a program's message loop on a thread of its own over the headless backend and lets a test
 * drive it one step at a time. Each input, task and clock move is pushed to the backend and then
 * waited on until the loop has taken it and parked, so each call returns only after its effects
 * are done; queries then read the application directly. The constructor installs the backend and
 * starts the loop; the destructor stops every loop, shuts the application down and goes back to
 * the starting folder.
 */
#include "toolkit/driver.h"

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cctype>
#include <thread>

#include "toolkit/headless/headless_backend.h"
#include "toolkit/picture.h"

namespace tk {

struct TestDriver::Impl {
  HeadlessBackend* backend = nullptr;
  std::thread ui;
  std::atomic<bool> stopping{false};
  std::atomic<bool> finished{false};
  std::atomic<int> exitCode{0};
  std::string oldDir;

  void send(InputEvent ev) {
    backend->push(std::move(ev));
    backend->waitIdle();
  }
  // Runs f on the loop's thread, in turn with the loop's other messages.
  void task(std::function<void()> f) {
    InputEvent ev;
    ev.kind = InputEvent::Kind::Task;
    ev.task = std::move(f);
    send(std::move(ev));
  }
  void mouse(InputEvent::Kind k, Point p, MouseButton b) {
    InputEvent ev;
    ev.kind = k;
    ev.pos = p;
    ev.button = b;
    send(std::move(ev));
  }
};

TestDriver::TestDriver(std::string dir, Size desktop, WindowMode mode) : impl_(new Impl) {
  char buf[4096];
  if (::getcwd(buf, sizeof buf)) impl_->oldDir = buf;
  if (!dir.empty() && ::chdir(dir.c_str()) != 0) throw Error("cannot change into " + dir);
  auto b = std::make_unique<HeadlessBackend>(desktop, mode);
  impl_->backend = b.get();
  Application::install(std::move(b));
  impl_->ui = std::thread([this] {
    while (!impl_->stopping) app().processMessages(true);
  });
  // The backend's idle mark starts unset, so this returns only after the loop has parked once with
  // nothing to do.
  impl_->backend->waitIdle();
}

TestDriver::~TestDriver() {
  impl_->stopping = true;
  // Once the backend is stopped, every wait, nested loops' included, hands back a terminate task,
  // so the thread's loop ends and join returns.
  impl_->backend->stop();
  impl_->ui.join();
  Application::shutdown();
  // The tests after this one run in the folder they started in; a folder
  // that cannot be entered again would make their files other ones.
  if (!impl_->oldDir.empty() && ::chdir(impl_->oldDir.c_str()) != 0) {
    std::fprintf(stderr, "TestDriver: cannot change back into %s\n", impl_->oldDir.c_str());
    std::abort();
  }
  delete impl_;
}

void TestDriver::run(std::function<void()> f) { impl_->task(std::move(f)); }

// main runs as a task. The wait returns as soon as the loop parks, which can happen inside main's
// own loops while main is still running, so tests poll finished and exitCode.
void TestDriver::start(std::function<int()> main) {
  impl_->task([this, main] {
    impl_->exitCode = main();
    impl_->finished = true;
  });
}

bool TestDriver::finished() const { return impl_->finished; }
int TestDriver::exitCode() const { return impl_->exitCode; }

// Before this returns, the loop fires whatever falls due up to the new target time.
void TestDriver::advance(int ms) {
  impl_->backend->advance(uint64_t(ms));
  impl_->backend->waitIdle();
}

uint64_t TestDriver::now() const { return impl_->backend->virtualNow(); }

void TestDriver::moveTo(Point p) { impl_->mouse(InputEvent::Kind::MouseMove, p, MouseButton::Left); }
void TestDriver::press(Point p, MouseButton b) { impl_->mouse(InputEvent::Kind::MouseDown, p, b); }
void TestDriver::release(Point p, MouseButton b) { impl_->mouse(InputEvent::Kind::MouseUp, p, b); }

void TestDriver::click(Point p, MouseButton b) {
  moveTo(p);
  press(p, b);
  release(p, b);
}

// Both clicks fall at the same virtual time, because the clock does not move between them.
void TestDriver::doubleClick(Point p) {
  moveTo(p);
  press(p);
  release(p);
  press(p);
  release(p);
}

Point TestDriver::centreOf(const std::string& form, const std::string& control) {
  Form* f = this->form(form);
  if (!f) throw Error("no form " + form);
  // An empty control name means the form itself; a component that is not a Control counts as
  // missing.
  Control* c = control.empty() ? f : dynamic_cast<Control*>(f->find(control));
  if (!c) throw Error("no control " + control + " on " + form);
  // For example, a 75 by 20 control gives the client point (37, 10).
  return c->clientToScreen({c->width() / 2, c->height() / 2});
}

void TestDriver::moveTo(const std::string& form, const std::string& control) { moveTo(centreOf(form, control)); }
void TestDriver::click(const std::string& form, const std::string& control) { click(centreOf(form, control)); }

void TestDriver::click(const std::string& form, const std::string& control, Point local) {
  Form* f = this->form(form);
  if (!f) throw Error("no form " + form);
  auto* c = dynamic_cast<Control*>(f->find(control));
  if (!c) throw Error("no control " + control + " on " + form);
  click(c->clientToScreen(local));
}

namespace {
int charOfKey(int vk, ShiftState s) {
  switch (vk) {
    case keys::Back: return 8;
    case keys::Tab: return 9;
    case keys::Return: return 13;
    case keys::Escape: return 27;
    case keys::Space: return 32;
    default: break;
  }
  // For example, 'A' without Shift gives 'a'. Digits ignore Shift. Other keys give 0 and send no
  // Char event.
  if (vk >= 'A' && vk <= 'Z') return (s & ssShift) ? vk : vk - 'A' + 'a';
  if (vk >= '0' && vk <= '9') return vk;
  return 0;
}
}  // namespace

void TestDriver::key(int vk, ShiftState shift) {
  InputEvent ev;
  ev.kind = InputEvent::Kind::KeyDown;
  ev.key = vk;
  ev.shift = shift;
  impl_->send(ev);
  if (int ch = charOfKey(vk, shift)) {
    InputEvent c;
    c.kind = InputEvent::Kind::Char;
    c.key = ch;
    impl_->send(c);
  }
  ev.kind = InputEvent::Kind::KeyUp;
  impl_->send(ev);
}

void TestDriver::type(std::string_view chars) {
  for (char ch : chars) {
    unsigned char u = static_cast<unsigned char>(ch);
    InputEvent ev;
    ev.kind = InputEvent::Kind::KeyDown;
    // Each byte makes a key-down (letters and digits upper-cased, a space as the space key,
    // anything else 0) and a Char carrying the byte itself; no key-up is sent. For example, 'b'
    // gives key 'B' without Shift and Char 'b'.
    ev.key = std::isalnum(u) ? std::toupper(u) : (u == ' ' ? keys::Space : 0);
    ev.shift = std::isupper(u) ? unsigned(ssShift) : 0u;
    impl_->send(ev);
    InputEvent c;
    c.kind = InputEvent::Kind::Char;
    c.key = u;
    impl_->send(c);
  }
}

void TestDriver::closeRequest() {
  InputEvent ev;
  ev.kind = InputEvent::Kind::CloseRequest;
  impl_->send(ev);
}

Form* TestDriver::form(const std::string& name) const { return app().formByName(name); }

std::vector<std::string> TestDriver::stackNames() const {
  std::vector<std::string> out;
  // Lists only visible forms, in the application's stack order.
  for (Form* f : app().stack())
    if (f->visible()) out.push_back(f->name());
  return out;
}

std::string TestDriver::activeName() const {
  Form* f = app().activeForm();
  return f ? f->name() : std::string();
}

Point TestDriver::pointer() const { return app().cursorPos(); }

std::vector<std::string> TestDriver::boxes() const { return app().openMessageTexts(); }

void TestDriver::dismissBox() {
  impl_->task([] {
    auto b = app().openMessageBoxes();
    // The last box in the list takes result 1; with none open, nothing happens.
    if (!b.empty()) b.back()->modalResult = 1;
  });
}

const std::vector<std::string>& TestDriver::boxLog() const { return app().messageLog(); }

std::string TestDriver::windowTitle() const { return impl_->backend->title(); }
const Bitmap& TestDriver::windowIcon() const { return impl_->backend->icon(); }

const Bitmap& TestDriver::frame() {
  // The whole window is invalidated, so the returned bitmap is a full repaint rather than only
  // what changed since the last one.
  impl_->task([] {
    app().invalidateDesktop(app().backend().window());
    app().paintAndPresent();
  });
  return app().frame();
}

Rect TestDriver::window() const { return impl_->backend->window(); }

bool TestDriver::saveFrame(const std::string& pngPath) { return savePng(frame(), pngPath); }

}  // namespace tk
