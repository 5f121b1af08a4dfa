#pragma once
// The base of everything a form owns: controls, timers, media players.

#include <memory>
#include <string>

namespace tk {

class Form;

class Component {
 public:
  explicit Component(Form* owner, std::string name = {});
  virtual ~Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }
  Form* owner() const { return owner_; }
  int tag = 0;

  // The stored descriptions' base kind "component": what every kind takes.
  static void registerKind();

  // A weak reference that turns empty when the component is destroyed.
  std::weak_ptr<void> lifeToken() const { return token_; }

 private:
  Form* owner_;
  std::string name_;
  std::shared_ptr<int> token_ = std::make_shared<int>(0);
};

// A pointer that knows whether its component still exists.
template <class T>
class Weak {
 public:
  Weak() = default;
  Weak(T* p) : p_(p), token_(p ? p->lifeToken() : std::weak_ptr<void>()) {}  // NOLINT
  T* get() const { return token_.expired() ? nullptr : p_; }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const { return get(); }
  bool operator==(const T* other) const { return get() == other; }

 private:
  T* p_ = nullptr;
  std::weak_ptr<void> token_;
};

}  // namespace tk
