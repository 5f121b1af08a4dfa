/*
 * Implements the application object that owns the backend, records every form and runs the event
 * loop. Forms report their creation, showing, hiding and destruction here, which keeps forms_ (all
 * forms, in creation order), stack_ (visible forms, bottom to top, with the stay-on-top band last)
 * and modalStack_ in step; activation, painting and input routing all read these lists. Each
 * processMessages call does one unit of work: a posted task, or a pending backend event, or else
 * hint timing, painting and composing into the backend's frame, and one due timer, followed by an
 * optional blocking wait. Forms marked released are deleted after each task, event or timer.
 * install must come before instance, and shutdown deletes the forms before the backend goes.
 */
#include "toolkit/application.h"

#include <unistd.h>

#include <algorithm>
#include <climits>
#include <stdexcept>
#include <utility>

#include "toolkit/files.h"
#include "toolkit/picture.h"
#include "toolkit/text.h"

namespace tk {

namespace {

// A function-local static, made on first use, holding the one application; install replaces it and
// shutdown empties it.
std::unique_ptr<Application>& theApp() {
  static std::unique_ptr<Application> a;
  return a;
}

// Stays empty until setResourceRoot sets it or resourceRoot resolves it on first use.
std::string& resRoot() {
  static std::string root;
  return root;
}

// Longest gap, in milliseconds, between the two presses of a double click; kDoubleClickSlop is the
// pixel distance allowed on each axis between them.
constexpr uint64_t kDoubleClickMs = 500;
constexpr int kDoubleClickSlop = 4;
// A hint shows once the pointer has rested this long on a control, and kHintHideMs later it hides
// again.
constexpr uint64_t kHintDelayMs = 500;
constexpr uint64_t kHintHideMs = 5000;

// Font shared by message boxes, dialog captions and hints; the hint code lowers the height to 12.
Font uiFont() {
  Font f;
  f.name = "Arial";
  f.height = 13;
  f.charset = Charset::Default;
  return f;
}

// The message box: a dialog with the text and an OK button. Built in code;
// it has no stored description.
class MessageBox : public Form {
 public:
  // The width is the largest of the text width, the caption width plus 40, and 120, plus a 40
  // pixel margin: for text 200 wide and a caption 50 wide, max(200, 90, 120) = 200 gives a 240 by
  // 90 box. Any modalResult other than 0 ends the runModal loop.
  MessageBox(std::string text, std::string cap) : Form("TMessageForm"), text_(std::move(text)) {
    caption = std::move(cap);
    borderStyle = BorderStyle::Dialog;
    position = FormPosition::ScreenCenter;
    setColor(colors::btnFace);
    TextEngine& te = TextEngine::instance();
    Font f = uiFont();
    int w = std::max({te.textWidthUtf8(f, text_), te.textWidthUtf8(f, caption) + 40, 120});
    setBounds({0, 0, w + 40, 90});
    onKeyDown = [this](Component*, int& key, ShiftState) {
      if (key == keys::Return || key == keys::Escape || key == keys::Space) modalResult = 1;
    };
    onMouseUp = [this](Component*, MouseButton, ShiftState, int x, int y) {
      if (okRect().contains({x, y})) modalResult = 1;
    };
  }
  const std::string& text() const { return text_; }
  // False means composeNow draws this box only once it has a surface, never as a plain colour
  // fill.
  bool plainColour() const override { return false; }
  // The OK button is 75 by 24, centred across the form and 34 pixels above its bottom edge; paint
  // and the mouse handler both use this rectangle, so the drawn button and its hit area stay the
  // same.
  Rect okRect() const { return {(width() - 75) / 2, height() - 34, 75, 24}; }
  void paint(Painter& p) override {
    Form::paint(p);
    Font f = uiFont();
    p.textUtf8(20, 18, f, text_);
    Rect ok = okRect();
    p.fill(ok, colors::btnFace);
    p.frame(ok, colors::black);
    int tw = TextEngine::instance().textWidthUtf8(f, "OK");
    p.textUtf8(ok.left + (ok.width - tw) / 2, ok.top + 5, f, "OK");
  }

 private:
  std::string text_;
};

}  // namespace

// Resolved once and then cached: it takes "res" beside the program when that folder holds a
// "forms" folder, and otherwise the build-time default or, without one, the same beside path. An
// empty value set through setResourceRoot is resolved again on the next call.
const std::string& resourceRoot() {
  if (resRoot().empty()) {
    std::string beside = programDirectory() + "/res";
    if (::access((beside + "/forms").c_str(), F_OK) == 0) resRoot() = beside;
#ifdef TULMA_DEFAULT_RES_DIR
    else resRoot() = TULMA_DEFAULT_RES_DIR;
#else
    else resRoot() = beside;
#endif
  }
  return resRoot();
}

void setResourceRoot(std::string path) { resRoot() = std::move(path); }

Application& Application::instance() {
  auto& a = theApp();
  // Any use before install fails loudly here instead of dereferencing null.
  if (!a) throw std::logic_error("no application: the program's entry installs a backend first");
  return *a;
}

bool Application::installed() { return theApp() != nullptr; }

// Shutting down first deletes the old forms while the old backend is still alive, before the new
// application replaces it.
void Application::install(std::unique_ptr<Backend> backend) {
  shutdown();
  theApp().reset(new Application(std::move(backend)));
}

void Application::shutdown() {
  auto& a = theApp();
  if (!a) return;
  // Forms go first, newest first, while the application and its backend are
  // still there for them: nothing refers to a freed form, and every player
  // has taken its voice off the sound output before the backend closes it.
  while (!a->forms_.empty()) delete a->forms_.back();
  // The forms loop ends only because each delete takes its form out of forms_, as formDestroyed
  // does, so the destructor's own loop finds forms_ empty.
  a.reset();
}

// The desktop is the backend's whole size at the origin; marking all of it dirty makes the first
// compose paint everything, and the pointer starts in the middle.
Application::Application(std::unique_ptr<Backend> backend) : backend_(std::move(backend)) {
  Size d = backend_->desktopSize();
  desktop_ = {0, 0, d.width, d.height};
  desktopDirty_ = desktop_;
  pointer_ = {d.width / 2, d.height / 2};
}

Application::~Application() {
  while (!forms_.empty()) delete forms_.back();
}

void Application::useStoredIcon() {
  // A program without a stored icon keeps the window system's own.
  try {
    // Fuchsia pixels in the stored icon are the transparent key; a missing or unreadable file
    // throws Error, which the handler below ignores.
    PicturePtr icon = loadStoredPicture(resourceRoot() + "/icon.bmp");
    backend_->setIcon(*icon, colors::fuchsia);
  } catch (const Error&) {
  }
}

// The window title is the application caption, followed by " - " and the active form's caption
// when that caption is not empty and differs: for example "Editor - Open".
std::string Application::windowTitle() const {
  std::string t = errorCaption();
  if (active_ && !active_->caption.empty() && active_->caption != t) t += " - " + active_->caption;
  return t;
}

void Application::updateWindowTitle() {
  std::string t = windowTitle();
  // paintAndPresent calls this on every pass, so an unchanged title is not sent to the backend
  // again.
  if (t == shownTitle_) return;
  shownTitle_ = t;
  backend_->setTitle(t);
}

// An empty title falls back to programName.
std::string Application::errorCaption() const { return title.empty() ? programName : title; }

uint64_t Application::now() const { return backend_->now(); }

Size Application::desktopSize() const { return backend_->desktopSize(); }

// ------------------------------------------------------------ forms

void Application::created(Form* f) {
  // The first form created becomes the main form that run shows.
  if (!mainForm_) mainForm_ = f;
  if (f->onCreate) guard([&] { f->onCreate(f); });
  // A form stored visible shows at the end of its construction.
  if (f->visible_) {
    // visible_ is cleared first so show() finds the form hidden, as it would any other hidden
    // form, and goes through its showing steps.
    f->visible_ = false;
    f->show();
  }
}

// Appending keeps forms_ in creation order; shutdown and the destructor delete from its back,
// newest first.
void Application::formCreated(Form* f) { forms_.push_back(f); }

// Removes every pointer to f from every list so none dangles, repaints its area if it was on
// screen, and passes activation on if it was active. messageLog_ keeps its text.
void Application::formDestroyed(Form* f) {
  forms_.erase(std::remove(forms_.begin(), forms_.end(), f), forms_.end());
  bool wasVisible = std::find(stack_.begin(), stack_.end(), f) != stack_.end();
  stack_.erase(std::remove(stack_.begin(), stack_.end(), f), stack_.end());
  modalStack_.erase(std::remove(modalStack_.begin(), modalStack_.end(), f), modalStack_.end());
  // messageBoxes_ and messageTexts_ are parallel lists, so the same index is erased from both.
  for (size_t i = 0; i < messageBoxes_.size(); ++i)
    if (messageBoxes_[i] == f) {
      messageBoxes_.erase(messageBoxes_.begin() + long(i));
      messageTexts_.erase(messageTexts_.begin() + long(i));
      break;
    }
  toFree_.erase(std::remove(toFree_.begin(), toFree_.end(), f), toFree_.end());
  if (mainForm_ == f) mainForm_ = nullptr;
  if (wasVisible) invalidateDesktop(f->frameRect());
  if (active_ == f) {
    active_ = nullptr;
    activateTopmost();
  }
}

void Application::formShown(Form* f) {
  // Removing f first avoids a duplicate entry when a form that is already shown is shown again,
  // and raises it.
  stack_.erase(std::remove(stack_.begin(), stack_.end(), f), stack_.end());
  // Stay-on-top forms lie above all others; a form goes to the top of its band.
  auto pos = stack_.end();
  // A normal form goes just below the first stay-on-top form, and a stay-on-top form goes to the
  // very end: with stack [A, B, T] and T on top, showing C gives [A, B, C, T].
  if (!f->stayOnTop)
    pos = std::find_if(stack_.begin(), stack_.end(), [](Form* g) { return g->stayOnTop; });
  stack_.insert(pos, f);
  invalidateDesktop(f->frameRect());
}

void Application::formHidden(Form* f) {
  stack_.erase(std::remove(stack_.begin(), stack_.end(), f), stack_.end());
  invalidateDesktop(f->frameRect());
  if (active_ == f) activateTopmost();
}

// old is held weakly because the deactivate handler may destroy it. The activate handler runs only
// if no handler has switched active_ to another form in the meantime.
void Application::activate(Form* f) {
  if (active_ == f) return;
  Weak<Form> old(active_);
  active_ = f;
  if (Form* o = old.get(); o && o->onDeactivate) guard([&] { o->onDeactivate(o); });
  if (f && active_ == f && f->onActivate) guard([&] { f->onActivate(f); });
}

// Walks from the top down, skipping released, hidden and disabled forms; while a modal form is
// open, only the innermost one qualifies. If none qualifies, active_ is cleared without calling
// any deactivate handler.
void Application::activateTopmost() {
  for (auto it = stack_.rbegin(); it != stack_.rend(); ++it) {
    Form* f = *it;
    if (f->released_ || !f->visible_ || !f->enabled()) continue;
    if (!modalStack_.empty() && f != modalStack_.back()) continue;
    activate(f);
    return;
  }
  active_ = nullptr;
}

// Forms released but not yet freed are not returned; the first match in creation order wins.
Form* Application::formByName(const std::string& name) const {
  for (Form* f : forms_)
    if (f->name() == name && !f->released_) return f;
  return nullptr;
}

// Loops until terminate sets terminated_, for example on a Quit event.
void Application::run() {
  if (mainForm_) {
    mainForm_->show();
    // The main form is activated when first shown even when it takes no input.
    activate(mainForm_);
  }
  while (!terminated_) processMessages(true);
}

// Runs a nested message loop that stops when a result is set, the program terminates, or the form
// is released, hidden or destroyed. It returns 0 when no result was set, including when the form
// was destroyed.
int Application::runModal(Form* f) {
  f->modal_ = true;
  f->modalResult = 0;
  modalStack_.push_back(f);
  Weak<Form> wf(f);
  f->show();
  while (wf && f->modalResult == 0 && !terminated_ && !f->released_ && f->visible_) processMessages(true);
  int result = 0;
  // If the form was destroyed, formDestroyed has already taken it off the modal stack.
  if (wf) {
    result = f->modalResult;
    modalStack_.erase(std::remove(modalStack_.begin(), modalStack_.end(), f), modalStack_.end());
    f->modal_ = false;
    if (f->visible_) f->hide();
  }
  // Activation goes back to the topmost eligible form, which may be the modal form beneath this
  // one.
  activateTopmost();
  return result;
}

void Application::showError(const std::string& message) { messageBox(message, errorCaption()); }

// The box is recorded so openMessageBoxes and openMessageTexts can report it while it is open, and
// messageLog_ keeps every text shown. showModal blocks until the box is dismissed; the weak
// pointer stops a second delete if the box was already freed, and its destruction removes it from
// both lists.
void Application::messageBox(const std::string& text, const std::string& caption) {
  auto* box = new MessageBox(text, caption);
  messageBoxes_.push_back(box);
  messageTexts_.push_back(text);
  messageLog_.push_back(text);
  Weak<Form> w(box);
  box->showModal();
  if (w) delete box;
}

std::vector<Form*> Application::openMessageBoxes() const { return messageBoxes_; }
std::vector<std::string> Application::openMessageTexts() const { return messageTexts_; }

// ------------------------------------------------------------ queue

void Application::post(std::function<void()> work, Form* about) {
  // hasAbout records whether a form was given at all, so a task about a form that has since gone
  // (the weak pointer is empty) or been released is dropped, while a task with no form always
  // runs.
  posted_.push_back({std::move(work), Weak<Form>(about), about != nullptr});
}

// Runs at most one task per call and returns true, so processMessages handles the rest of the
// queue before it waits or paints.
bool Application::runPosted() {
  if (posted_.empty()) return false;
  // The task is taken off the queue before it runs, so the work may post further tasks safely.
  Posted p = std::move(posted_.front());
  posted_.pop_front();
  if (!p.hasAbout || (p.about && !p.about->released_)) guard([&] { p.work(); });
  freeReleased();
  return true;
}

void Application::freeReleased() {
  // Released forms are gathered first because each delete changes forms_ while the loop runs.
  std::vector<Form*> dead;
  for (Form* f : forms_)
    if (f->released_) dead.push_back(f);
  for (Form* f : dead) delete f;
}

// ------------------------------------------------------------ timers

void Application::addTimer(Timer* t) { timers_.push_back(t); }

bool Application::ticks(const Timer* tm) {
  // A timer ticks only when it is enabled, has a positive interval and a handler, and its owner,
  // if any, is not released.
  return tm->enabled_ && tm->interval_ > 0 && tm->onTimer && !(tm->owner() && tm->owner()->released_);
}
void Application::removeTimer(Timer* t) { timers_.erase(std::remove(timers_.begin(), timers_.end(), t), timers_.end()); }

// Fires at most one timer per call, the one due earliest among those already due.
bool Application::runDueTimers() {
  uint64_t t = now();
  Timer* next = nullptr;
  for (Timer* tm : timers_) {
    if (!ticks(tm) || tm->due_ > t) continue;
    if (!next || tm->due_ < next->due_) next = tm;
  }
  if (!next) return false;
  // Ticks that fell due while other work ran are merged into one.
  next->due_ = t + uint64_t(next->interval_);
  Timer* tm = next;
  guard([&] { tm->onTimer(tm); });
  freeReleased();
  return true;
}

// ------------------------------------------------------------ painting

void Application::invalidateDesktop(const Rect& r) { desktopDirty_ = desktopDirty_.unite(r.intersect(desktop_)); }

namespace {
// Takes hole out of the rectangles in parts (each splits into at most four).
void subtract(std::vector<Rect>& parts, const Rect& hole) {
  // Top and bottom strips take the part's full width and the side strips only the hole's rows, so
  // the pieces never overlap. Part {0,0,100,100} minus hole {20,30,10,10} gives {0,0,100,30},
  // {0,40,100,60}, {0,30,20,10} and {30,30,70,10}.
  std::vector<Rect> out;
  for (const Rect& p : parts) {
    Rect h = p.intersect(hole);
    if (h.empty()) {
      out.push_back(p);
      continue;
    }
    if (h.top > p.top) out.push_back({p.left, p.top, p.width, h.top - p.top});
    if (h.bottom() < p.bottom()) out.push_back({p.left, h.bottom(), p.width, p.bottom() - h.bottom()});
    if (h.left > p.left) out.push_back({p.left, h.top, h.left - p.left, h.height});
    if (h.right() < p.right()) out.push_back({h.right(), h.top, p.right() - h.right(), h.height});
  }
  parts = std::move(out);
}
}  // namespace

Rect Application::hintRect() const {
  TextEngine& te = TextEngine::instance();
  Font hf = uiFont();
  hf.height = 12;
  // The hint box is 8 pixels wider than its text and 4 taller than one line.
  int w = te.textWidthUtf8(hf, hintText_) + 8, h = te.lineHeight(hf) + 4;
  // The box is pulled left or up to stay inside the desktop's right and bottom edges: with a
  // desktop width of 800, a box 100 wide and a hint x of 750, x becomes 700.
  return {std::min(hintPos_.x, desktop_.width - w), std::min(hintPos_.y, desktop_.height - h), w, h};
}

void Application::setHint(std::string text) {
  // The old area is invalidated before the text changes because hintRect depends on the text; the
  // new area is invalidated after.
  if (!hintText_.empty()) invalidateDesktop(hintRect());
  hintText_ = std::move(text);
  if (!hintText_.empty()) invalidateDesktop(hintRect());
}

void Application::composeNow() {
  Bitmap& frame = backend_->frame();
  // The frame holds the part of the desktop the window shows: desktop
  // coordinates less the window's corner are frame coordinates.
  const Rect win = backend_->window();
  auto at = [&win](const Rect& r) { return r.offset(-win.left, -win.top); };
  // A new frame (the window's surface made again, or the window moved) is
  // composed whole.
  if (frame.data() != framePixels_ || frame.bounds() != frameBounds_ || win != frameWindow_) {
    framePixels_ = frame.data();
    frameBounds_ = frame.bounds();
    frameWindow_ = win;
    desktopDirty_ = desktop_;
  }
  // The dirty area is limited to the window and the frame, then cleared, so invalidations made
  // while presenting build up for the next compose.
  Rect d = desktopDirty_.intersect(win).intersect(frame.bounds().offset(win.left, win.top));
  desktopDirty_ = {};
  if (d.empty()) return;
  // The clip of every drawing below, in frame coordinates.
  const Rect fd = at(d);
  TextEngine& te = TextEngine::instance();
  auto composed = [](const Form* f) { return f->visible_ && (!f->surface_.empty() || f->plainColour()); };
  // Forms below one that covers the whole area are not seen.
  size_t first = 0;
  bool covered = false;
  for (size_t i = stack_.size(); i-- > 0;) {
    Form* f = stack_[i];
    // Only a composed borderless form whose frame holds all of d counts; drawing then starts at
    // that form, and the black background is skipped.
    if (composed(f) && f->borderStyle == BorderStyle::None && f->frameRect().intersect(d) == d) {
      first = i;
      covered = true;
      break;
    }
  }
  // Fills what shows of r with c: the parts that no composed form above
  // `above` covers, so that no pixel is filled and then painted over.
  auto fillUncovered = [&](Rect r, size_t above, Color c) {
    std::vector<Rect> parts{r.intersect(d)};
    for (size_t j = above; j < stack_.size() && !parts.empty(); ++j)
      if (composed(stack_[j])) subtract(parts, stack_[j]->frameRect());
    for (const Rect& p : parts) frame.fill(at(p), c);
  };
  // Without a covering form, black fills whatever no composed form covers.
  if (!covered) fillUncovered(d, 0, colors::black);
  for (size_t i = first; i < stack_.size(); ++i) {
    Form* f = stack_[i];
    if (!composed(f)) continue;
    Rect fr = f->frameRect();
    if (f->surface_.empty()) {
      // A plain form: its colour where it shows.
      fillUncovered(fr, i + 1, f->color());
      continue;
    }
    // Dialog chrome: a face fill with a shadow outline, a navy caption bar for the active form and
    // gray for any other, white bold caption text, and an "x" close box whose rectangle must match
    // the one routeMouseDown tests.
    if (f->borderStyle == BorderStyle::Dialog) {
      frame.fill(at(fr), colors::btnFace, fd);
      frame.frame(at(fr), colors::btnShadow, 1, fd);
      Rect bar{fr.left + Form::kDialogFrame, fr.top + Form::kDialogFrame, fr.width - 2 * Form::kDialogFrame,
               Form::kDialogCaption - 1};
      frame.fill(at(bar), f == active_ ? colors::navy : colors::gray, fd);
      Font cf = uiFont();
      cf.color = colors::white;
      cf.bold = true;
      te.drawTextUtf8(frame, at(bar.intersect(d)), bar.left + 4 - win.left, bar.top + 2 - win.top, cf, f->caption);
      Rect x{bar.right() - 16, bar.top + 2, 14, 14};
      frame.fill(at(x), colors::btnFace, fd);
      cf.color = colors::black;
      te.drawTextUtf8(frame, at(x.intersect(d)), x.left + 3 - win.left, x.top - win.top, cf, "x");
    }
    Point o = f->clientOrigin();
    // The form's client surface is copied at its client origin, converted to frame coordinates and
    // clipped to fd.
    frame.copyFrom(f->surface_, f->surface_.bounds(), {o.x - win.left, o.y - win.top}, fd);
  }
  // The hint is drawn after the forms, so it lies above all of them.
  if (!hintText_.empty()) {
    Font hf = uiFont();
    hf.height = 12;
    Rect hr = hintRect();
    frame.fill(at(hr), colors::infoBk, fd);
    frame.frame(at(hr), colors::black, 1, fd);
    te.drawTextUtf8(frame, at(hr.intersect(d)), hr.left + 4 - win.left, hr.top + 2 - win.top, hf, hintText_);
  }
  // Where the window system cannot show our cursors, the frame carries them.
  if (!backend_->drawsCursor()) {
    // No cursor is drawn when no shape is registered under the current number.
    auto it = cursorTable_.find(currentCursor_);
    if (it != cursorTable_.end()) {
      const CursorShape& c = it->second;
      frame.copyTransparent(c.image, c.image.bounds(),
                            {pointer_.x - c.hotspot.x - win.left, pointer_.y - c.hotspot.y - win.top}, fd,
                            c.transparent);
    }
  }
  // Only the composed dirty part is handed to the backend.
  backend_->present(fd);
}

void Application::movePointer(Point p) {
  // When the frame carries the cursor, the areas under both the old and the new position are
  // invalidated, so the old image is erased and the new one drawn.
  if (!backend_->drawsCursor() && p != pointer_) {
    auto it = cursorTable_.find(currentCursor_);
    if (it != cursorTable_.end()) {
      const CursorShape& c = it->second;
      for (Point q : {pointer_, p})
        invalidateDesktop({q.x - c.hotspot.x, q.y - c.hotspot.y, c.image.width(), c.image.height()});
    }
  }
  pointer_ = p;
}

void Application::paintAndPresent() {
  // Each visible form paints its pending changes before composing, and the union of their frames
  // becomes the area reported to the backend.
  Rect cover;
  for (Form* f : stack_) {
    if (!f->visible_) continue;
    f->paintPending();
    cover = cover.unite(f->frameRect());
  }
  // A window that follows the forms follows them before it is composed.
  cover = cover.intersect(desktop_);
  // Any empty result is normalised, so two differently placed empty rectangles do not count as a
  // change.
  if (cover.empty()) cover = {};
  if (cover != formsCover_) {
    formsCover_ = cover;
    backend_->formsCover(cover);
  }
  composeNow();
  updateWindowTitle();
}

// ------------------------------------------------------------ loop

void Application::processMessages(bool block) {
  if (runPosted()) return;
  InputEvent ev;
  uint64_t t = now();
  // A deadline of the current time only collects an event that is already waiting.
  if (backend_->wait(t, ev)) {
    dispatch(ev);
    freeReleased();
    return;
  }
  // Hints appear after a rest and go after a while.
  if (Control* hc = hintWaiting()) {
    // The hint appears 20 pixels below the pointer after the rest delay and hides after the hide
    // delay, since hintSince_ restarts at show time. Resetting hintSince_ to 0 stops hintWaiting,
    // so the hint does not return until the pointer reaches another control.
    if (hintText_.empty() && t >= hintSince_ + kHintDelayMs) {
      hintPos_ = {pointer_.x, pointer_.y + 20};
      setHint(hc->hint);
      hintSince_ = t;
    } else if (!hintText_.empty() && t >= hintSince_ + kHintHideMs) {
      setHint({});
      hintSince_ = 0;
    }
  }
  // Painting is reached only when this pass found no posted task and no event, so a burst of input
  // is handled before the screen is redrawn.
  paintAndPresent();
  if (runDueTimers()) return;
  if (!block) return;
  // The blocking wait lasts until the earliest ticking timer or the next hint change, and is
  // unbounded when neither exists.
  uint64_t deadline = UINT64_MAX;
  for (Timer* tm : timers_)
    if (ticks(tm)) deadline = std::min(deadline, tm->due_);
  if (hintWaiting())
    deadline = std::min(deadline, hintSince_ + (hintText_.empty() ? kHintDelayMs : kHintHideMs));
  if (backend_->wait(deadline, ev)) {
    dispatch(ev);
    freeReleased();
  }
}

// ------------------------------------------------------------ input

Form* Application::inputForm() const {
  // While a modal form is open, it receives keys, the wheel and close requests instead of the
  // active form.
  if (!modalStack_.empty()) return modalStack_.back();
  return active_;
}

// Returns the topmost visible form whose frame holds the point.
Form* Application::formAt(Point p) const {
  for (auto it = stack_.rbegin(); it != stack_.rend(); ++it)
    if ((*it)->visible_ && (*it)->frameRect().contains(p)) return *it;
  return nullptr;
}

// Descends through containers, testing children from the top of the paint order down; each hit
// must be visible, enabled, inside its bounds and accept hitTest in its own coordinates. The point
// is moved into each hit's coordinates, so with a client origin of (100,50), a press at (130,80)
// becomes (30,30), and inside a panel at (20,20) it becomes (10,10). local ends in the returned
// control's coordinates.
Control* Application::controlAt(Form* f, Point desktop, Point& local) const {
  Point o = f->clientOrigin();
  Point p{desktop.x - o.x, desktop.y - o.y};
  Control* container = f;
  for (;;) {
    Control* hit = nullptr;
    auto order = container->paintOrder();
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
      Control* c = *it;
      if (!c->visible() || !c->enabled() || !c->bounds().contains(p)) continue;
      if (!c->hitTest({p.x - c->left(), p.y - c->top()})) continue;
      hit = c;
      break;
    }
    if (!hit) {
      local = p;
      return container;
    }
    p = {p.x - hit->left(), p.y - hit->top()};
    if (!hit->isContainer()) {
      local = p;
      return hit;
    }
    container = hit;
  }
}

void Application::dispatch(const InputEvent& ev) {
  using K = InputEvent::Kind;
  switch (ev.kind) {
    case K::MouseMove: routeMouseMove(ev.pos, ev.shift); break;
    case K::MouseDown: routeMouseDown(ev.pos, ev.button, ev.shift); break;
    case K::MouseUp: routeMouseUp(ev.pos, ev.button, ev.shift); break;
    case K::Wheel: {
      Form* f = inputForm();
      // The wheel goes only to the input form's focused control, with ev.key passed as its value.
      if (f && f->focused()) guard([&] { f->focused()->wheel(ev.key); });
      break;
    }
    case K::KeyDown: routeKeyDown(ev.key, ev.shift); break;
    case K::KeyUp: break;
    case K::Char: routeChar(ev.key); break;
    case K::CloseRequest:
      // A close request from the window system closes the input form, which is the innermost modal
      // form when one is open.
      if (Form* f = inputForm()) f->close();
      break;
    case K::Quit: terminate(); break;
    case K::Task:
      if (ev.task) guard([&] { ev.task(); });
      break;
  }
}

// Moves the drawn and system pointers, then posts a move so the controls under the new position
// react on a later pass instead of inside this call.
void Application::setCursorPos(Point desktop) {
  movePointer(desktop);
  backend_->warpPointer(desktop);
  post([this, desktop] { routeMouseMove(desktop, 0); });
}

void Application::updateCursor(Control* under) {
  int c = under ? under->cursor() : cursors::Default;
  if (c == currentCursor_) return;
  // A 64 by 64 square around the pointer is repainted to erase the old shape when the frame draws
  // the cursor. The backend's last argument tells it whether the shape is the hand.
  if (!backend_->drawsCursor()) invalidateDesktop({pointer_.x - 32, pointer_.y - 32, 64, 64});
  currentCursor_ = c;
  auto it = cursorTable_.find(c);
  backend_->setCursor(it != cursorTable_.end() ? &it->second : nullptr, c == cursors::Hand);
}

Control* Application::hintWaiting() const {
  Control* hc = hintControl_.get();
  // hintSince_ of 0 means no hint is pending, which both mouse presses and hiding set.
  return hc && hc->showHint && !hc->hint.empty() && hintSince_ != 0 ? hc : nullptr;
}

void Application::updateHint(Control* under) {
  if (hintControl_.get() == under) return;
  hintControl_ = Weak<Control>(under);
  hintSince_ = now();
  // 0 is reserved for "no hint pending", so a clock reading of 0 becomes 1.
  if (hintSince_ == 0) hintSince_ = 1;
  setHint({});
}

void Application::routeMouseMove(Point pos, ShiftState s) {
  movePointer(pos);
  // A control holding the capture gets every move, wherever the pointer is; otherwise only the
  // enabled input form's controls do, and an open popup takes moves that fall inside its
  // rectangle.
  Control* target = capture_.get();
  Point local;
  if (target) {
    local = target->screenToClient(pos);
  } else {
    Form* f = formAt(pos);
    if (!f || f != inputForm() || !f->enabled()) {
      updateCursor(nullptr);
      return;
    }
    Point o = f->clientOrigin();
    Point fp{pos.x - o.x, pos.y - o.y};
    if (Popup* pop = f->popup(); pop && pop->rect().contains(fp)) {
      updateHint(nullptr);
      guard([&] { pop->hover(fp); });
      updateCursor(nullptr);
      return;
    }
    target = controlAt(f, pos, local);
  }
  updateHint(target);
  guard([&] { target->mouseMove(s, local.x, local.y); });
  updateCursor(capture_.get() ? capture_.get() : target);
}

void Application::routeMouseDown(Point pos, MouseButton b, ShiftState s) {
  pointer_ = pos;
  setHint({});
  hintSince_ = 0;
  Form* f = formAt(pos);
  Form* in = inputForm();
  // Presses outside the input form, or on a disabled one, are ignored, so the forms beneath a
  // modal dialog never see them.
  if (!f || f != in || !f->enabled()) return;
  // A dialog's caption bar: the close box closes it.
  Point o = f->clientOrigin();
  if (f->borderStyle == BorderStyle::Dialog) {
    Rect client{o.x, o.y, f->width(), f->height()};
    if (!client.contains(pos)) {
      Rect fr = f->frameRect();
      Rect x{fr.right() - Form::kDialogFrame - 16, fr.top + Form::kDialogFrame + 2, 14, 14};
      if (b == MouseButton::Left && x.contains(pos)) f->close();
      return;
    }
  }
  // An open popup takes the press, wherever it falls on the form.
  if (Popup* pop = f->popup()) {
    if (b == MouseButton::Left) guard([&] { pop->press({pos.x - o.x, pos.y - o.y}); });
    lastPress_ = {};
    return;
  }
  Point local;
  Control* target = controlAt(f, pos, local);
  uint64_t t = now();
  // A double click needs two left presses within 500 ms and 4 pixels on each axis, and the first
  // must have hit a control: presses at (100,100) at 1000 ms and (103,98) at 1300 ms make one.
  bool isDouble = b == MouseButton::Left && lastPress_.hadControl && t - lastPress_.time <= kDoubleClickMs &&
                  std::abs(pos.x - lastPress_.pos.x) <= kDoubleClickSlop &&
                  std::abs(pos.y - lastPress_.pos.y) <= kDoubleClickSlop;
  // When the second press lands on another control: if the first control has since been destroyed,
  // this press and its release are swallowed; otherwise the press is treated as a single one.
  if (isDouble && lastPress_.control.get() != target) {
    // The second press of a double click whose first click released its
    // screen must not act on the screen uncovered beneath.
    bool gone = !lastPress_.control.get();
    lastPress_ = {};
    if (gone) {
      lastPress_.swallowRelease = true;
      return;
    }
    isDouble = false;
  }
  if (isDouble) {
    // Clearing lastPress_ makes a third press start afresh instead of making another double click.
    lastPress_ = {};
  } else {
    lastPress_ = {Weak<Control>(target), true, t, pos, false};
  }
  // Focus moves before mouseDown, so the handler already sees the control focused.
  if (target->focusable() && target != f) f->setFocus(target);
  capture_ = Weak<Control>(target);
  captureButton_ = b;
  // pressed_ is left empty for a double click, so its release does not produce a click.
  pressed_ = Weak<Control>(isDouble ? nullptr : target);
  Weak<Control> w(target);
  if (isDouble) guard([&] { target->dblClick(); });
  // The weak pointer skips mouseDown if dblClick destroyed the target; ssDouble marks the press in
  // the shift state.
  if (Control* c = w.get()) guard([&] { c->mouseDown(b, s | (isDouble ? unsigned(ssDouble) : 0u), local.x, local.y); });
}

void Application::routeMouseUp(Point pos, MouseButton b, ShiftState s) {
  pointer_ = pos;
  if (lastPress_.swallowRelease) {
    lastPress_.swallowRelease = false;
    return;
  }
  // A release goes only to the captured control and only for the button that took the capture;
  // releases of any other button leave the capture in place.
  Control* target = capture_.get();
  if (!target) return;
  if (b != captureButton_) return;
  capture_ = {};
  Point local = target->screenToClient(pos);
  // The click comes when the button is released inside the pressed control,
  // whatever lies above it there now (a pressed picture raised by the press).
  bool over = Rect{0, 0, target->width(), target->height()}.contains(local) && target->showing();
  Weak<Control> w(target);
  // A click needs the left button, the release inside the control's own rectangle while it is
  // showing, a single press on this same control, and a control that clicks on release.
  if (b == MouseButton::Left && over && pressed_.get() == target && target->clicksOnRelease())
    guard([&] { target->click(); });
  pressed_ = {};
  if (Control* c = w.get()) guard([&] { c->mouseUp(b, s, local.x, local.y); });
}

void Application::routeKeyDown(int key, ShiftState s) {
  Form* f = inputForm();
  if (!f) return;
  // Alt+F4 closes the input form before any control sees the key.
  if (key == keys::F4 && (s & ssAlt)) {
    f->close();
    return;
  }
  // Reset on every key, so only the Char that follows a key the popup took is dropped.
  swallowChar_ = false;
  if (Popup* pop = f->popup()) {
    bool took = false;
    guard([&] { took = pop->key(key, s); });
    if (took) {
      swallowChar_ = true;
      return;
    }
  }
  Control* target = f->focused();
  if (!target) target = f;
  // The handler gets a copy it may change; Tab moves focus only when it stays Tab, the handler did
  // not move the focus, and the form was not released.
  int k = key;
  guard([&] { target->keyDown(k, s); });
  if (k == keys::Tab && target != f && f->focused() == target && !f->released_) f->focusNext(s & ssShift);
}

void Application::routeChar(int ch) {
  Form* f = inputForm();
  // The character of a key that a popup took goes nowhere either.
  if (std::exchange(swallowChar_, false)) return;
  if (!f) return;
  Control* target = f->focused();
  if (!target) target = f;
  int k = ch;
  guard([&] { target->keyPress(k); });
}

// ------------------------------------------------------------ cursors

void Application::setCursorShape(int number, CursorShape shape) { cursorTable_[number] = std::move(shape); }

// Loads cursors/1.bmp, 2.bmp and so on until the first that is missing or unreadable, each with
// fuchsia as its transparent key. An optional .hotspot file holding two integers sets the hotspot,
// which is otherwise (0,0). Files 1 to 3 present give a return of 3.
int Application::loadCursorResources() {
  int i = 1;
  for (;; ++i) {
    std::string base = resourceRoot() + "/cursors/" + std::to_string(i);
    PicturePtr pic;
    try {
      pic = loadStoredPicture(base + ".bmp");
    } catch (const Error&) {
      break;
    }
    CursorShape shape{*pic, {0, 0}, colors::fuchsia};
    std::string hot;
    std::string hotPath = base + ".hotspot";
    if (std::FILE* fh = openHostFile(hotPath)) {
      int x = 0, y = 0;
      if (std::fscanf(fh, "%d %d", &x, &y) == 2) shape.hotspot = {x, y};
      std::fclose(fh);
    }
    setCursorShape(i, std::move(shape));
  }
  return i - 1;
}

}  // namespace tk
