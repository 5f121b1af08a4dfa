#pragma once
// Event handler types. Handlers are values: they can be copied from one
// control to another and called directly with a chosen sender.

#include <functional>

#include "toolkit/geometry.h"

namespace tk {

class Component;

enum class MouseButton { Left, Right, Middle };

// Shift state of a key or mouse event.
enum ShiftFlag : unsigned {
  ssShift = 1, ssAlt = 2, ssCtrl = 4, ssLeft = 8, ssRight = 16, ssMiddle = 32, ssDouble = 64,
};
using ShiftState = unsigned;

enum class CloseAction { None, Hide, Free };

// Virtual key codes used by the screens.
namespace keys {
inline constexpr int Back = 8, Tab = 9, Return = 13, Shift = 16, Control = 17, Menu = 18,
                     Escape = 27, Space = 32, Prior = 33, Next = 34, End = 35, Home = 36,
                     Left = 37, Up = 38, Right = 39, Down = 40, Delete = 46, F4 = 115;
}  // namespace keys

using NotifyEvent = std::function<void(Component* sender)>;
using MouseEvent = std::function<void(Component* sender, MouseButton button, ShiftState shift, int x, int y)>;
using MouseMoveEvent = std::function<void(Component* sender, ShiftState shift, int x, int y)>;
// key is a virtual key code; setting it to 0 consumes the key.
using KeyEvent = std::function<void(Component* sender, int& key, ShiftState shift)>;
// key is a character code; setting it to 0 stops the control inserting it.
using KeyPressEvent = std::function<void(Component* sender, int& key)>;
using CloseEvent = std::function<void(Component* sender, CloseAction& action)>;
using DrawItemEvent = std::function<void(Component* sender, int index, Rect rect, bool selected)>;

}  // namespace tk
