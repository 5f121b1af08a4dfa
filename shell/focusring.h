#pragma once
// FocusRing: keyboard navigation of a screen's ordered table of hotspots by
// moving the mouse pointer. Up steps back, Down and Tab step on, both
// cyclically, and the pointer goes to the centre of the member at the new
// position, so that the member's own hover behaviour follows. Enter clicks
// the member under the pointer; Esc runs the screen's back action first; after
// every key the screen's tail undoes highlights that are not at the position.

#include <functional>
#include <vector>

#include "toolkit/form.h"

namespace shell {

class FocusRing {
 public:
  // What Tab does: step on like Down, or only put the pointer back on the
  // member at the current position.
  enum class TabMode { Step, Recentre };

  struct Member {
    // The control whose rectangle the ring uses; a direct child of the screen.
    tk::Control* control = nullptr;
    // The control whose click handler Enter runs, with itself as sender (the
    // member itself, or the image inside a member panel).
    tk::Control* clicked = nullptr;
    // Where the pointer goes, relative to the member's centre.
    int dx = 0;
  };

  FocusRing() = default;
  // position: the screen's ring position (0 = none, else 1..K), kept where the
  // screen keeps it (its instance or its module).
  FocusRing(tk::Form* screen, int* position, TabMode tab = TabMode::Step)
      : screen_(screen), pos_(position), tab_(tab) {}

  void add(tk::Control* member, tk::Control* clicked = nullptr, int dx = 0) {
    members_.push_back({member, clicked ? clicked : member, dx});
  }
  int size() const { return int(members_.size()); }
  const Member& member(int p) const { return members_.at(size_t(p - 1)); }
  int position() const { return *pos_; }

  // The screen's back action (Esc) and tail (after every key).
  std::function<void()> back;
  std::function<void()> tail;

  // One key-down of the screen, whatever the key.
  void keyDown(int key);

  // The steps, for screens that use a part of the rule.
  void step(int delta);
  // Moves the pointer to the (shifted) centre of member p.
  void pointAt(int p);
  // Enter: finds the member under the pointer and clicks it.
  void enter();
  // The pointer target of member p, in desktop coordinates.
  tk::Point target(int p) const;

 private:
  tk::Form* screen_ = nullptr;
  int* pos_ = nullptr;
  TabMode tab_ = TabMode::Step;
  std::vector<Member> members_;
};

}  // namespace shell
