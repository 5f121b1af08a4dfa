// Loading a stored form description (see FORMS.md): the file is parsed
// into lines, and each line's component is made and set up by its kind.

#include <filesystem>
#include <map>
#include <sstream>

#include "toolkit/application.h"
#include "toolkit/files.h"
#include "toolkit/form.h"
#include "toolkit/formdesc.h"
#include "toolkit/kind.h"
#include "toolkit/picture.h"

namespace tk {

namespace {

using Entry = DescriptionLine;

// Returns -1 for any character that is not a hexadecimal digit.
int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Splits a line into words; "quoted" parts keep blanks and take escapes.
std::vector<std::string> words(const std::string& line, const std::string& where) {
  std::vector<std::string> out;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    // A # only starts a comment at the start of a word.
    if (i >= line.size() || line[i] == '#') break;
    std::string w;
    // Quotes may open anywhere inside a word and are removed. For example, caption="Hello world"
    // is one word: caption=Hello world.
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') {
      if (line[i] != '"') {
        w += line[i++];
        continue;
      }
      ++i;
      while (i < line.size() && line[i] != '"') {
        char c = line[i++];
        // A backslash at the end of the line is kept as it is, and the string then counts as
        // unterminated.
        if (c != '\\' || i >= line.size()) {
          w += c;
          continue;
        }
        char e = line[i++];
        switch (e) {
          case 'n': w += '\n'; break;
          case 'r': w += '\r'; break;
          case 't': w += '\t'; break;
          case 'x': {
            int h = i + 1 < line.size() ? hexDigit(line[i]) : -1;
            int l = i + 1 < line.size() ? hexDigit(line[i + 1]) : -1;
            if (h < 0 || l < 0) throw Error(where + ": bad \\x escape");
            w += char(h * 16 + l);
            i += 2;
            break;
          }
          default: w += e;
        }
      }
      if (i >= line.size()) throw Error(where + ": unterminated string");
      ++i;
    }
    out.push_back(std::move(w));
  }
  return out;
}

std::vector<Entry> parse(std::istream& in, const std::string& file) {
  std::vector<Entry> entries;
  std::string line;
  int n = 0;
  while (std::getline(in, line)) {
    ++n;
    // The carriage return of CRLF files is dropped. Lines are numbered from 1 for error messages.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::string where = file + ":" + std::to_string(n);
    auto ws = words(line, where);
    // Lines that are blank or hold only a comment are skipped before the indentation is looked at.
    if (ws.empty()) continue;
    // An indented line adds its properties to the entry above it. An unindented line starts a new
    // entry with its kind and name.
    bool continuation = line[0] == ' ' || line[0] == '\t';
    size_t first = 0;
    if (!continuation) {
      if (ws.size() < 2) throw Error(where + ": a control needs a kind and a name");
      entries.push_back({ws[0], ws[1], {}, n});
      first = 2;
    } else if (entries.empty()) {
      throw Error(where + ": properties before the first control");
    }
    for (size_t k = first; k < ws.size(); ++k) {
      size_t eq = ws[k].find('=');
      // A word without = is a flag set to "true". Only the first = splits a word, so a value may
      // itself contain =.
      if (eq == std::string::npos) entries.back().props.emplace_back(ws[k], "true");
      else entries.back().props.emplace_back(ws[k].substr(0, eq), ws[k].substr(eq + 1));
    }
  }
  return entries;
}

// Applies one line's properties and events to its component through what the
// kind registered: geometry and font gathered and set once, texts last, in
// the line's font.
void apply(Form& form, Component& c, const KindInfo& kind, const Entry& e, const std::string& where) {
  auto* control = dynamic_cast<Control*>(&c);
  // The line state starts from the control's current bounds and font, so a line changes only the
  // parts it names. Both are applied once, after all the setters have run.
  LineState line;
  if (control) {
    line.bounds = control->bounds();
    line.font = control->font();
  }
  std::vector<std::pair<const KindInfo::Setter*, const std::string*>> texts;
  for (const auto& [k, v] : e.props) {
    // Keys starting with On are looked up only among events, and are never treated as texts.
    if (control && k == "parent") continue;  // placed by the reader
    StoredValue value(form, line, v, where);
    bool isEvent = k.rfind("On", 0) == 0;
    if (const KindInfo::Setter* set = kind.find(isEvent ? &KindInfo::events : &KindInfo::properties, k)) {
      (*set)(c, value);
    } else if (const KindInfo::Setter* text = isEvent ? nullptr : kind.find(&KindInfo::texts, k)) {
      // Texts are set after the font, so they use the line's final font wherever they appear on
      // the line.
      texts.emplace_back(text, &v);
    } else {
      value.fail(kind.name + (isEvent ? " has no event " : " has no property ") + k);
    }
  }
  if (control) {
    control->setBounds(line.bounds);
    if (line.fontSet) control->setFont(line.font);
  }
  for (const auto& [set, v] : texts) (*set)(c, StoredValue(form, line, *v, where));
}

// Descriptions are parsed once per file and kept for the next visit, as
// long as the file has not changed.
const std::vector<Entry>& parsedDescription(const std::string& file, const std::string& className) {
  struct Cached {
    std::filesystem::file_time_type time;
    uintmax_t size = 0;
    std::vector<Entry> entries;
  };
  // The cache is keyed by path and checked against the file's modification time and size. The
  // returned reference stays valid until that file's entry is parsed again.
  static std::map<std::string, Cached> cache;
  std::error_code ec;
  auto time = std::filesystem::last_write_time(file, ec);
  auto size = ec ? 0 : std::filesystem::file_size(file, ec);
  // A file whose time or size cannot be read counts as missing.
  if (ec) throw Error("The stored description of " + className + " is missing: " + file);
  auto it = cache.find(file);
  if (it != cache.end() && it->second.time == time && it->second.size == size) return it->second.entries;
  std::string text;
  if (!readHostFile(file, text)) throw Error("The stored description of " + className + " is missing: " + file);
  std::istringstream in(text);
  Cached& c = cache[file];
  c = {time, size, parse(in, file)};
  return c.entries;
}

}  // namespace

// Returns the first value given for the key. A missing key and an empty value both give an empty
// string.
std::string DescriptionLine::prop(const std::string& key) const {
  for (const auto& [k, v] : props)
    if (k == key) return v;
  return {};
}

// Unlike load, this reads and parses the file again on every call.
std::vector<DescriptionLine> readDescription(const std::string& file) {
  std::string text;
  if (!readHostFile(file, text)) throw Error("cannot read the stored description " + file);
  std::istringstream in(text);
  return parse(in, file);
}

void Form::preloadPictures(std::initializer_list<std::string_view> classNames) {
  std::vector<std::string> paths;
  for (std::string_view name : classNames) {
    const std::string className(name);
    try {
      // Each line's picture property names a stored picture of that form class.
      for (const Entry& e : parsedDescription(resourceRoot() + "/forms/" + className + ".form", className)) {
        const std::string picture = e.prop("picture");
        if (!picture.empty()) paths.push_back(storedPicturePath(className, picture));
      }
    } catch (const Error&) {
    }
  }
  preloadStoredPictures(std::move(paths));
}

void Form::load() {
  std::string file = resourceRoot() + "/forms/" + className_ + ".form";
  const auto& entries = parsedDescription(file, className_);
  // The first line must be "form" followed by the form's own class name, and it sets the form's
  // own properties.
  if (entries.empty() || entries[0].kind != "form" || entries[0].name != className_)
    throw Error(file + ": the first line must be 'form " + className_ + "'");
  for (size_t i = 0; i < entries.size(); ++i) {
    const Entry& e = entries[i];
    const std::string where = file + ":" + std::to_string(e.line);
    auto fail = [&](const std::string& what) { throw Error(where + ": " + what); };
    if (i == 0) {
      apply(*this, *this, *findKind("form"), e, where);
      // When the form already has a surface, it is rebuilt at the loaded size and filled with the
      // form's colour.
      if (!surface_.empty()) surface_ = Bitmap(rect_.width, rect_.height, color_);
      continue;
    }
    // Names must be unique across all of the form's components, whether they are controls or not.
    if (find(e.name)) fail("a second control named " + e.name);
    const KindInfo* kind = findKind(e.kind);
    if (!kind || !kind->make) fail("unknown kind " + e.kind);
    Component* c = kind->make(*this, e.name);
    if (auto* control = dynamic_cast<Control*>(c)) {
      std::string parentName = e.prop("parent");
      Control* parent = this;
      if (!parentName.empty()) {
        // A parent must be a container declared on an earlier line, since find only knows
        // components made so far.
        parent = dynamic_cast<Control*>(find(parentName));
        if (!parent || !parent->isContainer()) fail("no panel " + parentName + " declared before " + e.name);
      }
      try {
        control->setParent(parent);
      } catch (const Error& x) {
        // Errors from setParent are raised again with the file and line number.
        fail(x.what());
      }
    }
    apply(*this, *c, *kind, e, where);
  }
}

}  // namespace tk
