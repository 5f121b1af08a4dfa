// The registry of component kinds and the reading of stored property values.

#include "toolkit/kind.h"

#include <memory>

#include "toolkit/strings.h"

namespace tk {

namespace {
// A function-local static is built on first use, so kinds can be defined whatever the order of
// static initialisation.
std::map<std::string, std::unique_ptr<KindInfo>>& registry() {
  static std::map<std::string, std::unique_ptr<KindInfo>> r;
  return r;
}
}  // namespace

int StoredValue::toInt() const {
  try {
    return strToInt(raw_);
  } catch (const Error&) {
    fail("'" + raw_ + "' is not a number");
  }
}

// Only these six exact spellings are taken, so "True" fails.
bool StoredValue::toBool() const {
  if (raw_ == "true" || raw_ == "1" || raw_ == "yes") return true;
  if (raw_ == "false" || raw_ == "0" || raw_ == "no") return false;
  fail("'" + raw_ + "' is not true or false");
}

Color StoredValue::toColor() const {
  auto c = parseColor(raw_);
  if (!c) fail("'" + raw_ + "' is not a colour");
  return *c;
}

// Symbol text keeps the file's bytes as they are.
std::string StoredValue::textFor(const Font& f) const {
  switch (f.charset) {
    case Charset::Symbol: return raw_;
    case Charset::Arabic: return utf8ToCp1256(raw_);
    case Charset::Default: return utf8ToCp1252(raw_);
  }
  return raw_;
}

// Searches the kind's own table, then each base's in turn, so a kind's entry hides a base's entry
// of the same key; table picks properties, texts or events.
const KindInfo::Setter* KindInfo::find(const std::map<std::string, Setter> KindInfo::*table,
                                       const std::string& key) const {
  for (const KindInfo* k = this; k; k = k->base) {
    auto it = (k->*table).find(key);
    if (it != (k->*table).end()) return &it->second;
  }
  return nullptr;
}

namespace kinds {
// Defining a name again reuses its entry and keeps the setters and make already given. The base is
// looked up now, so a base not yet defined is left null.
KindInfo& define(const std::string& name, const std::string& base) {
  auto& slot = registry()[name];
  if (!slot) slot = std::make_unique<KindInfo>();
  slot->name = name;
  slot->base = base.empty() ? nullptr : findKind(base);
  return *slot;
}
}  // namespace kinds

const KindInfo* findKind(const std::string& name) {
  registerKinds();
  auto it = registry().find(name);
  return it == registry().end() ? nullptr : it->second.get();
}

}  // namespace tk
