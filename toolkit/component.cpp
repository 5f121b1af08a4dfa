#include "toolkit/component.h"

namespace tk {

Component::Component(Form* owner, std::string name) : owner_(owner), name_(std::move(name)) {}
Component::~Component() = default;

}  // namespace tk
