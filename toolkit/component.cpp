// The base of everything a form owns.
#include "toolkit/component.h"

#include "toolkit/kind.h"

namespace tk {

Component::Component(Form* owner, std::string name) : owner_(owner), name_(std::move(name)) {}
Component::~Component() = default;

void Component::registerKind() {
  Kind<Component>("component", "", false).property("tag", [](Component& c, const StoredValue& v) { c.tag = v.toInt(); });
}

}  // namespace tk
