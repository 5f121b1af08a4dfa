// The desktop backend: one SDL window, standing for the whole desktop or
// following the forms shown, in which the toolkit composes them.

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <stdexcept>

#include "toolkit/sdl/sdl_backend.h"

#include <csignal>
#include <cstdio>

#include "toolkit/media/audio_out.h"
#include "toolkit/media/decoding.h"
#include "toolkit/strings.h"

namespace tk {

namespace {

int virtualKey(SDL_Keycode k) {
  if (k >= SDLK_a && k <= SDLK_z) return 'A' + (k - SDLK_a);
  if (k >= SDLK_0 && k <= SDLK_9) return '0' + (k - SDLK_0);
  switch (k) {
    case SDLK_BACKSPACE: return keys::Back;
    case SDLK_TAB: return keys::Tab;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return keys::Return;
    case SDLK_ESCAPE: return keys::Escape;
    case SDLK_SPACE: return keys::Space;
    case SDLK_PAGEUP: return keys::Prior;
    case SDLK_PAGEDOWN: return keys::Next;
    case SDLK_END: return keys::End;
    case SDLK_HOME: return keys::Home;
    case SDLK_LEFT: return keys::Left;
    case SDLK_UP: return keys::Up;
    case SDLK_RIGHT: return keys::Right;
    case SDLK_DOWN: return keys::Down;
    case SDLK_DELETE: return keys::Delete;
    case SDLK_F4: return keys::F4;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return keys::Shift;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return keys::Control;
    case SDLK_LALT:
    case SDLK_RALT: return keys::Menu;
    default: return 0;
  }
}

ShiftState shiftOf(Uint16 mod) {
  ShiftState s = 0;
  if (mod & KMOD_SHIFT) s |= ssShift;
  if (mod & KMOD_CTRL) s |= ssCtrl;
  if (mod & KMOD_ALT) s |= ssAlt;
  return s;
}

MouseButton buttonOf(Uint8 b) {
  if (b == SDL_BUTTON_RIGHT) return MouseButton::Right;
  if (b == SDL_BUTTON_MIDDLE) return MouseButton::Middle;
  return MouseButton::Left;
}

// A terminating signal (SIGTERM, SIGINT, SIGHUP) only raises this flag; the
// loop sees it at its next wait and ends, so that the program closes its
// screens, its sound and the display in order before it returns.
volatile std::sig_atomic_t terminationRequested = 0;
extern "C" void onTerminatingSignal(int) { terminationRequested = 1; }
constexpr int kTerminatingSignals[] = {SIGTERM, SIGINT, SIGHUP};
// How long one wait for the window system lasts at most, so that a signal
// that came meanwhile is seen.
constexpr uint64_t kSignalCheckMs = 100;

// For the start-up benchmark (scripts/bench_startup.sh) only: with
// TULMA_BENCH_EXIT_AFTER set, the process ends at once after the first frame
// presented at or after that many milliseconds from the start ("0": the
// first painted frame), so that a whole-process measure ends there.
int64_t benchExitAfter() {
  const char* v = std::getenv("TULMA_BENCH_EXIT_AFTER");
  if (!v || !*v) return -1;
  char* end = nullptr;
  long long ms = std::strtoll(v, &end, 10);
  return end && *end == 0 && ms >= 0 ? int64_t(ms) : -1;
}

bool isSet(const char* variable) {
  const char* v = std::getenv(variable);
  return v && *v;
}

// Drivers that show nothing: taken only when SDL_VIDEODRIVER asks for them
// (the tests and benchmarks), never as the fallback of a missing display.
bool showsNothing(const char* driver) {
  return driver && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0 ||
                    std::strcmp(driver, "evdev") == 0);
}

// The drivers to try, in SDL's order, when SDL_VIDEODRIVER names none: those
// that show a window. Wayland's finds its compositor through
// WAYLAND_DISPLAY or XDG_RUNTIME_DIR; without both it is left out, as it
// could only complain on standard error.
std::string displayDrivers() {
  std::string list;
  for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
    const char* d = SDL_GetVideoDriver(i);
    if (!d || showsNothing(d)) continue;
    if (std::strcmp(d, "wayland") == 0 && !isSet("WAYLAND_DISPLAY") && !isSet("XDG_RUNTIME_DIR")) continue;
    if (!list.empty()) list += ',';
    list += d;
  }
  return list;
}

// Why no display could be opened, and what to set, in one line.
std::string noDisplay() {
  if (isSet("DISPLAY") || isSet("WAYLAND_DISPLAY")) {
    std::string named = isSet("DISPLAY") ? std::string("DISPLAY=") + std::getenv("DISPLAY") : std::string();
    if (isSet("WAYLAND_DISPLAY"))
      named += (named.empty() ? "" : " nor ") + std::string("WAYLAND_DISPLAY=") + std::getenv("WAYLAND_DISPLAY");
    return "cannot open the display (" + named +
           "): set DISPLAY to a running X display or WAYLAND_DISPLAY to a Wayland one";
  }
  return "there is no display to open: set DISPLAY to an X display (such as :0) or WAYLAND_DISPLAY to a Wayland one";
}

class SdlBackend : public Backend {
 public:
  SdlBackend(WindowMode mode, const std::function<void()>& startBeside) : mode_(mode) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    // A terminating signal ends the program instead of becoming a close
    // request, which every full screen refuses.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    const bool driverAsked = isSet("SDL_VIDEODRIVER");
    if (!driverAsked) {
      // Left to itself SDL would fall back to a driver that shows nothing,
      // and the program would run on with no window.
      std::string drivers = displayDrivers();
      if (drivers.empty()) throw NoDisplay(noDisplay());
      SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
      throw NoDisplay(driverAsked ? std::string("cannot start the display: ") + SDL_GetError() : noDisplay());
    const char* driver = SDL_GetCurrentVideoDriver();
    // These drivers cannot sleep until an event comes; the loop sleeps itself.
    polling_ = showsNothing(driver);
    // The display has started (and forked whatever it forks): the program's
    // own threads may run from here on (sdl_backend.h).
    if (startBeside) startBeside();
    SDL_Rect b{0, 0, 640, 480};
    if (SDL_GetDisplayBounds(0, &b) != 0 || b.w <= 0) b = {0, 0, 640, 480};
    size_ = {b.w, b.h};
    if (mode_ == WindowMode::Desktop) {
      window_ = SDL_CreateWindow("tulma", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, b.w, b.h,
                                 SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_SHOWN);
    } else {
      // Hidden until the first form is shown, then moved onto the forms.
      window_ = SDL_CreateWindow("tulma", 0, 0, 1, 1, SDL_WINDOW_BORDERLESS | SDL_WINDOW_HIDDEN);
    }
    if (!window_) {
      std::string why = std::string("cannot open the window: ") + SDL_GetError();
      SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
      throw NoDisplay(why);
    }
    if (mode_ == WindowMode::Desktop) {
      int w = b.w, h = b.h;
      SDL_GetWindowSize(window_, &w, &h);
      size_ = {w, h};
      windowRect_ = {0, 0, w, h};
    }
    SDL_StartTextInput();
    // The media decoder's libraries load while the first screen is built and
    // painted. Not sooner: the display's start loads libraries of its own,
    // and the loader serves one thread at a time.
    media::preloadDecoding();
    terminationRequested = 0;
    for (size_t i = 0; i < std::size(kTerminatingSignals); ++i) {
      struct sigaction sa {};
      sa.sa_handler = onTerminatingSignal;
      sigemptyset(&sa.sa_mask);
      sigaction(kTerminatingSignals[i], &sa, &previous_[i]);
    }
  }
  ~SdlBackend() override {
    // The sound first: its device belongs to the SDL session closed below.
    audio_.reset();
    for (auto& [k, c] : cursors_) SDL_FreeCursor(c);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    for (size_t i = 0; i < std::size(kTerminatingSignals); ++i) sigaction(kTerminatingSignals[i], &previous_[i], nullptr);
  }

  media::AudioOut& audio() override { return *audio_; }

  Size desktopSize() const override { return size_; }
  Rect window() const override { return windowRect_; }

  void formsCover(const Rect& r) override {
    if (mode_ != WindowMode::Forms || r == windowRect_) return;
    windowRect_ = r;
    surface_ = nullptr;
    if (r.empty()) {
      SDL_HideWindow(window_);
      return;
    }
    SDL_SetWindowSize(window_, r.width, r.height);
    SDL_SetWindowPosition(window_, r.left, r.top);
    SDL_ShowWindow(window_);
  }
  uint64_t now() override { return SDL_GetTicks64(); }

  bool wait(uint64_t deadline, InputEvent& out) override {
    for (;;) {
      if (terminationRequested) {
        terminationRequested = 0;
        out = {};
        out.kind = InputEvent::Kind::Quit;
        return true;
      }
      if (!pending_.empty()) {
        out = pending_.front();
        pending_.erase(pending_.begin());
        return true;
      }
      uint64_t t = now();
      SDL_Event e;
      int got;
      if (deadline <= t) {
        got = SDL_PollEvent(&e);
      } else if (polling_) {
        got = SDL_PollEvent(&e);
        if (!got) SDL_Delay(Uint32(std::min<uint64_t>(deadline - t, 20)));
      } else {
        got = SDL_WaitEventTimeout(&e, int(std::min(deadline - t, kSignalCheckMs)));
      }
      if (!got) {
        if (now() >= deadline) return false;
        continue;
      }
      translate(e);
    }
  }

  Bitmap& frame() override {
    SDL_Surface* s = SDL_GetWindowSurface(window_);
    if (s != surface_) {
      surface_ = s;
      // The window's own pixels when they are laid out as ours (32 bits,
      // 0x00RRGGBB); otherwise a frame of our own, copied out on present.
      direct_ = s && s->format->format == SDL_PIXELFORMAT_XRGB8888 && !SDL_MUSTLOCK(s) && s->pitch % 4 == 0;
      if (direct_) {
        frame_ = Bitmap::view(static_cast<uint32_t*>(s->pixels), s->w, s->h, s->pitch / 4);
      } else {
        int w = s ? s->w : windowRect_.width, h = s ? s->h : windowRect_.height;
        if (frame_.width() != w || frame_.height() != h || !frame_.data()) frame_ = Bitmap(w, h, colors::black);
      }
    }
    return frame_;
  }

  void present(const Rect& dirty) override {
    SDL_Surface* s = SDL_GetWindowSurface(window_);
    if (!s || s != surface_) return;
    Rect d = dirty.intersect({0, 0, std::min(s->w, frame_.width()), std::min(s->h, frame_.height())});
    if (d.empty()) return;
    SDL_Rect r{d.left, d.top, d.width, d.height};
    if (!direct_) {
      SDL_Surface* src = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(frame_.data()), frame_.width(),
                                                            frame_.height(), 32, frame_.stride() * 4,
                                                            SDL_PIXELFORMAT_XRGB8888);
      if (!src) return;
      SDL_BlitSurface(src, &r, s, &r);
      SDL_FreeSurface(src);
    }
    SDL_UpdateWindowSurfaceRects(window_, &r, 1);
    if (exitAfter_ >= 0 && int64_t(now()) >= exitAfter_) std::_Exit(0);
  }

  void warpPointer(Point p) override {
    warped_ = p;
    hasWarp_ = true;
    SDL_WarpMouseInWindow(window_, p.x - windowRect_.left, p.y - windowRect_.top);
  }

  void setCursor(const CursorShape* shape, bool hand) override {
    SDL_Cursor* c = nullptr;
    if (shape) {
      auto key = reinterpret_cast<uintptr_t>(shape);
      auto it = cursors_.find(key);
      if (it == cursors_.end()) {
        c = makeCursor(*shape);
        cursors_[key] = c;
        if (!c) cursorsWork_ = false;
      } else {
        c = it->second;
      }
    } else if (hand) {
      if (!hand_) hand_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
      c = hand_;
    } else {
      if (!arrow_) arrow_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
      c = arrow_;
    }
    if (c) SDL_SetCursor(c);
  }

  // Drivers without cursor support (dummy, offscreen) leave the cursor to
  // the toolkit's frame.
  bool drawsCursor() const override { return cursorsWork_; }

  void setTitle(const std::string& t) override { SDL_SetWindowTitle(window_, t.c_str()); }

  void setIcon(const Bitmap& icon, Color transparent) override {
    SDL_Surface* s = argbSurface(icon, transparent);
    if (!s) return;
    SDL_SetWindowIcon(window_, s);
    SDL_FreeSurface(s);
  }

 private:
  // A picture with see-through pixels of the transparent colour.
  static SDL_Surface* argbSurface(const Bitmap& b, Color transparent) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, b.width(), b.height(), 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    uint32_t key = transparent.pixel();
    for (int y = 0; y < b.height(); ++y) {
      auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
      for (int x = 0; x < b.width(); ++x) {
        uint32_t p = b.pixel(x, y);
        row[x] = p == key ? 0 : (0xFF000000u | p);
      }
    }
    return s;
  }

  static SDL_Cursor* makeCursor(const CursorShape& shape) {
    SDL_Surface* s = argbSurface(shape.image, shape.transparent);
    if (!s) return nullptr;
    SDL_Cursor* c = SDL_CreateColorCursor(s, shape.hotspot.x, shape.hotspot.y);
    SDL_FreeSurface(s);
    return c;  // null where cursors are not supported (dummy, offscreen)
  }

  void push(InputEvent ev) { pending_.push_back(std::move(ev)); }
  // A point of the window on the desktop.
  Point onDesktop(int x, int y) const { return {x + windowRect_.left, y + windowRect_.top}; }

  void translate(const SDL_Event& e) {
    InputEvent ev;
    switch (e.type) {
      case SDL_QUIT: ev.kind = InputEvent::Kind::CloseRequest; push(ev); break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
          ev.kind = InputEvent::Kind::CloseRequest;
          push(ev);
        } else if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
          surface_ = nullptr;  // the window's surface is made again
        } else if (e.window.event == SDL_WINDOWEVENT_EXPOSED) {
          SDL_UpdateWindowSurface(window_);
        }
        break;
      case SDL_MOUSEMOTION:
        if (hasWarp_ && onDesktop(e.motion.x, e.motion.y) == warped_) {
          hasWarp_ = false;  // the echo of a pointer move the program made
          break;
        }
        ev.kind = InputEvent::Kind::MouseMove;
        ev.pos = onDesktop(e.motion.x, e.motion.y);
        ev.shift = shiftOf(Uint16(SDL_GetModState()));
        push(ev);
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        ev.kind = e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::MouseDown : InputEvent::Kind::MouseUp;
        ev.pos = onDesktop(e.button.x, e.button.y);
        ev.button = buttonOf(e.button.button);
        ev.shift = shiftOf(Uint16(SDL_GetModState()));
        push(ev);
        break;
      case SDL_MOUSEWHEEL:
        ev.kind = InputEvent::Kind::Wheel;
        ev.key = e.wheel.y;
        push(ev);
        break;
      case SDL_KEYDOWN: {
        int vk = virtualKey(e.key.keysym.sym);
        ShiftState s = shiftOf(e.key.keysym.mod);
        if (!vk) break;
        ev.kind = InputEvent::Kind::KeyDown;
        ev.key = vk;
        ev.shift = s;
        push(ev);
        // Keys whose characters the text input does not report.
        int ch = 0;
        if (vk == keys::Back || vk == keys::Return || vk == keys::Escape || vk == keys::Tab) ch = vk;
        if ((s & ssCtrl) && vk == 'H') ch = 8;
        if (ch) {
          InputEvent c;
          c.kind = InputEvent::Kind::Char;
          c.key = ch;
          push(c);
        }
        break;
      }
      case SDL_KEYUP:
        ev.kind = InputEvent::Kind::KeyUp;
        ev.key = virtualKey(e.key.keysym.sym);
        push(ev);
        break;
      case SDL_TEXTINPUT: {
        for (char32_t cp : utf8ToUtf32(e.text.text)) {
          InputEvent c;
          c.kind = InputEvent::Kind::Char;
          if (cp < 128) {
            c.key = int(cp);
          } else {
            std::string one = utf8ToCp1256(std::string(e.text.text));
            c.key = one.empty() ? 128 : static_cast<unsigned char>(one[0]);
            if (c.key < 128) c.key = 128;
          }
          push(c);
        }
        break;
      }
      default: break;
    }
  }

  std::unique_ptr<media::AudioOut> audio_ = std::make_unique<media::AudioOut>(media::AudioOut::Sink::Device);
  struct sigaction previous_[std::size(kTerminatingSignals)] {};
  WindowMode mode_;
  SDL_Window* window_ = nullptr;
  // Where the window lies on the desktop (frame coordinates are desktop
  // coordinates less its corner).
  Rect windowRect_;
  Size size_;
  std::vector<InputEvent> pending_;
  std::map<uintptr_t, SDL_Cursor*> cursors_;
  SDL_Cursor* hand_ = nullptr;
  SDL_Cursor* arrow_ = nullptr;
  SDL_Surface* surface_ = nullptr;
  bool direct_ = false;
  Bitmap frame_;
  int64_t exitAfter_ = benchExitAfter();
  bool polling_ = false;
  bool cursorsWork_ = true;
  Point warped_;
  bool hasWarp_ = false;
};

}  // namespace

std::unique_ptr<Backend> makeSdlBackend(WindowMode mode, const std::function<void()>& startBeside) {
  return std::make_unique<SdlBackend>(mode, startBeside);
}

int runOnDesktop(const char* program, WindowMode mode, const std::function<int(std::unique_ptr<Backend>)>& run,
                 const std::function<void()>& startBeside) {
  try {
    return run(makeSdlBackend(mode, startBeside));
  } catch (const std::exception& e) {
    // Only a desktop that cannot be opened at all gets here: one line that
    // says why, and a failing exit code.
    std::fprintf(stderr, "%s: %s\n", program, e.what());
    return 1;
  }
}

}  // namespace tk
