#pragma once
// Component kinds as the stored form descriptions name them ("label",
// "timer"): each kind registers, in its own file, how one is made and every
// property and event the descriptions may give it, each with its setter. The
// description reader applies what the kind declares; anything else is an
// error naming the line, so no property is read and then left unused.
//
//   void Label::registerKind() {
//     Kind<Label>("label", "control")
//         .flag("transparent", &Label::setTransparent)
//         .text("caption", &Label::setCaption);
//   }

#include <functional>
#include <initializer_list>
#include <map>
#include <type_traits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "toolkit/color.h"
#include "toolkit/control.h"
#include "toolkit/errors.h"
#include "toolkit/font.h"
#include "toolkit/form.h"

namespace tk {

// What one description line gathers before it is applied at once: the
// geometry and the font (a text property is converted for the final font).
struct LineState {
  Rect bounds;
  Font font;
  bool fontSet = false;
};

// One property value of a description line, read as what a setter takes.
class StoredValue {
 public:
  StoredValue(Form& form, LineState& line, const std::string& raw, const std::string& where)
      : form_(form), line_(line), raw_(raw), where_(where) {}
  const std::string& raw() const { return raw_; }
  Form& form() const { return form_; }
  LineState& line() const { return line_; }
  [[noreturn]] void fail(const std::string& what) const { throw Error(where_ + ": " + what); }

  int toInt() const;
  bool toBool() const;
  Color toColor() const;
  // The text in the byte encoding of a font's character set (UTF-8 in the file).
  std::string textFor(const Font& f) const;
  // One of a table of words.
  template <class E>
  E oneOf(std::initializer_list<std::pair<std::string_view, E>> words) const {
    for (const auto& [w, e] : words)
      if (raw_ == w) return e;
    fail("'" + raw_ + "' is not one of the words this property takes");
  }
  Alignment toAlignment() const {
    return oneOf<Alignment>({{"left", Alignment::Left}, {"right", Alignment::Right},
                             {"center", Alignment::Center}, {"centre", Alignment::Center}});
  }

 private:
  Form& form_;
  LineState& line_;
  const std::string& raw_;
  const std::string& where_;
};

// A kind's table: how to make one and what it takes. A kind names the kind
// it builds on ("control" for every visual kind) and takes its properties too.
struct KindInfo {
  using Setter = std::function<void(Component&, const StoredValue&)>;
  std::string name;
  const KindInfo* base = nullptr;
  std::function<Component*(Form&, const std::string& name)> make;
  // Properties applied as the line gives them; texts after the line's
  // geometry and font.
  std::map<std::string, Setter> properties, texts;
  std::map<std::string, Setter> events;

  const Setter* find(const std::map<std::string, Setter> KindInfo::*table, const std::string& key) const;
};

// The registered kind of that name; null when there is none.
const KindInfo* findKind(const std::string& name);
// Registers every kind the toolkit has (once; the description reader calls it).
void registerKinds();

namespace kinds {
KindInfo& define(const std::string& name, const std::string& base);

template <class E>
const std::map<std::string, E>& handlersOf(const HandlerTable& h) {
  if constexpr (std::is_same_v<E, NotifyEvent>) return h.notify;
  else if constexpr (std::is_same_v<E, MouseEvent>) return h.mouse;
  else if constexpr (std::is_same_v<E, MouseMoveEvent>) return h.mouseMove;
  else if constexpr (std::is_same_v<E, KeyEvent>) return h.key;
  else if constexpr (std::is_same_v<E, KeyPressEvent>) return h.keyPress;
  else if constexpr (std::is_same_v<E, CloseEvent>) return h.close;
  else return h.drawItem;
}
}  // namespace kinds

// Registration of a kind T (a Component made as T(form, name)).
template <class T>
class Kind {
 public:
  // A kind; `base` is the kind it builds on. Descriptions can start a line
  // with it when it is made as T(form, name) and `named` is left true (the
  // bases are only built on).
  Kind(const std::string& name, const std::string& base, bool named = true) : info_(kinds::define(name, base)) {
    if constexpr (std::is_constructible_v<T, Form*, std::string>)
      if (named) info_.make = [](Form& f, const std::string& n) -> Component* { return f.template create<T>(n); };
  }
  // A property read by a function of its own.
  Kind& property(const std::string& key, std::function<void(T&, const StoredValue&)> set) {
    info_.properties[key] = wrap(std::move(set));
    return *this;
  }
  // The setters below take a member function (a setter) or, for a property
  // with nothing to do when it changes, a data member.
  template <class Set>
  Kind& flag(const std::string& key, Set set) {
    return property(key, [set](T& t, const StoredValue& v) { assign(t, set, v.toBool()); });
  }
  template <class Set>
  Kind& integer(const std::string& key, Set set) {
    return property(key, [set](T& t, const StoredValue& v) { assign(t, set, v.toInt()); });
  }
  template <class Set>
  Kind& colour(const std::string& key, Set set) {
    return property(key, [set](T& t, const StoredValue& v) { assign(t, set, v.toColor()); });
  }
  template <class Set>
  Kind& alignment(const std::string& key, Set set) {
    return property(key, [set](T& t, const StoredValue& v) { assign(t, set, v.toAlignment()); });
  }
  template <class E, class Set>
  Kind& choice(const std::string& key, Set set, std::initializer_list<std::pair<std::string_view, E>> words) {
    std::vector<std::pair<std::string_view, E>> table(words);
    return property(key, [key, set, table](T& t, const StoredValue& v) {
      for (const auto& [w, e] : table)
        if (v.raw() == w) return assign(t, set, e);
      v.fail("bad " + key + " '" + v.raw() + "'");
    });
  }
  // A text, converted to the control's font once the line's font is set.
  template <class Set>
  Kind& text(const std::string& key, Set set) {
    info_.texts[key] = wrap([set](T& t, const StoredValue& v) {
      if constexpr (std::is_base_of_v<Control, T>) assign(t, set, v.textFor(t.font()));
      else assign(t, set, v.raw());
    });
    return *this;
  }
  // An event bound to the screen's handler of the value's name.
  template <class E>
  Kind& event(const std::string& key, E T::*member) {
    info_.events[key] = wrap([key, member](T& t, const StoredValue& v) {
      const auto& table = kinds::handlersOf<E>(v.form().handlers);
      auto it = table.find(v.raw());
      if (it == table.end()) v.fail(key + ": the screen offers no handler " + v.raw());
      t.*member = it->second;
    });
    return *this;
  }

 private:
  template <class Set, class V>
  static void assign(T& t, Set set, V&& value) {
    if constexpr (std::is_member_object_pointer_v<Set>) t.*set = std::forward<V>(value);
    else if constexpr (std::is_member_function_pointer_v<Set>) (t.*set)(std::forward<V>(value));
    else set(t, std::forward<V>(value));
  }
  static KindInfo::Setter wrap(std::function<void(T&, const StoredValue&)> f) {
    return [f = std::move(f)](Component& c, const StoredValue& v) { f(static_cast<T&>(c), v); };
  }
  KindInfo& info_;
};

}  // namespace tk
