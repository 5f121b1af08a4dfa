#pragma once
// What the application needs of the machine: a desktop to show frames on,
// a clock, input and a sound output. The program's entry installs the one it
// runs on: the desktop backend on SDL2 (toolkit/sdl/sdl_backend.h), or the
// headless one on a virtual clock with injected input (the test driver).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "toolkit/bitmap.h"
#include "toolkit/events.h"

namespace tk {

namespace media {
class AudioOut;
}

struct InputEvent {
  // CloseRequest: the window system asks the active form to close. Quit: the
  // program is to end (a terminating signal), whatever its forms say.
  enum class Kind { MouseMove, MouseDown, MouseUp, Wheel, KeyDown, KeyUp, Char, CloseRequest, Quit, Task };
  Kind kind = Kind::MouseMove;
  Point pos;  // desktop coordinates
  MouseButton button = MouseButton::Left;
  int key = 0;  // virtual key code, character code, or wheel delta
  ShiftState shift = 0;
  std::function<void()> task;  // Kind::Task: run on the loop's thread
};

// A cursor picture with its hot spot.
struct CursorShape {
  Bitmap image;
  Point hotspot;
  Color transparent = colors::fuchsia;
};

// How the program's window stands on the desktop.
enum class WindowMode {
  // One window over the whole desktop: the backdrop and every form are
  // composed into it.
  Desktop,
  // A borderless window over the forms shown and nothing else, for a
  // program without a backdrop: it covers the smallest rectangle holding
  // every form shown (one main form: that form's own rectangle) and is hidden
  // while none is.
  Forms,
};

class Backend {
 public:
  virtual ~Backend() = default;
  virtual Size desktopSize() const = 0;
  virtual uint64_t now() = 0;  // milliseconds
  // Waits for input until the clock reaches deadline; false at the deadline.
  virtual bool wait(uint64_t deadline, InputEvent& out) = 0;
  // The desktop frame the application composes into, kept from one present
  // to the next: the window's own pixels where the window system lets the
  // program draw into them, so that nothing is copied on the way out.
  virtual Bitmap& frame() = 0;
  // Shows the dirty area of frame() (frame coordinates).
  virtual void present(const Rect& dirty) = 0;
  // The part of the desktop the window shows, which frame() holds: its top
  // left corner is the frame's origin. Input comes in desktop coordinates
  // whatever the window's place.
  virtual Rect window() const {
    Size d = desktopSize();
    return {0, 0, d.width, d.height};
  }
  // The forms shown now cover r on the desktop (empty when none is shown):
  // a window in the Forms mode moves and sizes itself to it; the desktop
  // window stays as it is.
  virtual void formsCover(const Rect& /*r*/) {}
  // The pointer was moved by the program.
  virtual void warpPointer(Point) {}
  // Shows a cursor; null for the default arrow, `hand` for the system hand.
  virtual void setCursor(const CursorShape* shape, bool hand) = 0;
  // Whether the window system draws the cursor; otherwise the toolkit
  // composes it into the frame.
  virtual bool drawsCursor() const { return true; }
  // The window's title and icon, as task switchers and docks show them; the
  // icon's pixels of the transparent colour are see-through.
  virtual void setTitle(const std::string&) {}
  virtual void setIcon(const Bitmap&, Color /*transparent*/) {}
  // The sound output the media players feed; it closes with the backend.
  virtual media::AudioOut& audio() = 0;
};

}  // namespace tk
