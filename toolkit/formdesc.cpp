// Loading a stored form description (see FORMS.md).

#include <filesystem>
#include <map>
#include <sstream>

#include "toolkit/application.h"
#include "toolkit/files.h"
#include "toolkit/form.h"
#include "toolkit/media.h"
#include "toolkit/picture.h"
#include "toolkit/strings.h"
#include "toolkit/timer.h"

namespace tk {

namespace {

struct Entry {
  std::string kind, name;
  std::vector<std::pair<std::string, std::string>> props;
  int line = 0;
};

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
    if (i >= line.size() || line[i] == '#') break;
    std::string w;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') {
      if (line[i] != '"') {
        w += line[i++];
        continue;
      }
      ++i;
      while (i < line.size() && line[i] != '"') {
        char c = line[i++];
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
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::string where = file + ":" + std::to_string(n);
    auto ws = words(line, where);
    if (ws.empty()) continue;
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
      if (eq == std::string::npos) entries.back().props.emplace_back(ws[k], "true");
      else entries.back().props.emplace_back(ws[k].substr(0, eq), ws[k].substr(eq + 1));
    }
  }
  return entries;
}

struct Applier {
  Form& form;
  const Entry& e;
  std::string where;

  [[noreturn]] void fail(const std::string& what) const { throw Error(where + ": " + what); }

  int toInt(const std::string& v) const {
    try {
      return strToInt(v);
    } catch (const Error&) {
      fail("'" + v + "' is not a number");
    }
  }
  bool toBool(const std::string& v) const {
    if (v == "true" || v == "1" || v == "yes") return true;
    if (v == "false" || v == "0" || v == "no") return false;
    fail("'" + v + "' is not true or false");
  }
  Color toColor(const std::string& v) const {
    auto c = parseColor(v);
    if (!c) fail("'" + v + "' is not a colour");
    return *c;
  }
  Alignment toAlignment(const std::string& v) const {
    if (v == "left") return Alignment::Left;
    if (v == "right") return Alignment::Right;
    if (v == "center" || v == "centre") return Alignment::Center;
    fail("bad alignment '" + v + "'");
  }
  template <class Map>
  auto handler(const Map& m, const std::string& event, const std::string& name) const {
    auto it = m.find(name);
    if (it == m.end()) fail(event + ": the screen offers no handler " + name);
    return it->second;
  }
  std::string convertText(const std::string& v, const Font& f) const {
    switch (f.charset) {
      case Charset::Symbol: return v;
      case Charset::Arabic: return utf8ToCp1256(v);
      case Charset::Default: return utf8ToCp1252(v);
    }
    return v;
  }

  void applyControl(Control& c) {
    Font font = c.font;
    bool fontSet = false;
    std::vector<std::pair<std::string, std::string>> texts;
    Rect r = c.bounds();
    for (const auto& [k, v] : e.props) {
      if (k == "left") r.left = toInt(v);
      else if (k == "top") r.top = toInt(v);
      else if (k == "width") r.width = toInt(v);
      else if (k == "height") r.height = toInt(v);
      else if (k == "visible") c.setVisible(toBool(v));
      else if (k == "enabled") c.setEnabled(toBool(v));
      else if (k == "tag") c.tag = toInt(v);
      else if (k == "cursor") {
        if (v == "default") c.cursor = cursors::Default;
        else if (v == "hand") c.cursor = cursors::Hand;
        else if (v == "arrow") c.cursor = cursors::Arrow;
        else c.cursor = toInt(v);
      } else if (k == "hint") c.hint = v;
      else if (k == "showhint") c.showHint = toBool(v);
      else if (k == "color") c.color = toColor(v);
      else if (k == "font") { font.name = v; fontSet = true; }
      else if (k == "fontheight") { font.height = toInt(v); fontSet = true; }
      else if (k == "fontsize") { font.setSize(toInt(v)); fontSet = true; }
      else if (k == "bold") { font.bold = toBool(v); fontSet = true; }
      else if (k == "fontcolor") { font.color = toColor(v); fontSet = true; }
      else if (k == "charset") {
        if (v == "symbol") font.charset = Charset::Symbol;
        else if (v == "arabic") font.charset = Charset::Arabic;
        else if (v == "default") font.charset = Charset::Default;
        else fail("bad charset '" + v + "'");
        fontSet = true;
      } else if (k == "taborder") c.tabOrder = toInt(v);
      else if (k == "tabstop") c.tabStop = toBool(v);
      else if (k == "caption" || k == "text" || k == "items") texts.emplace_back(k, v);
      else if (k == "parent") {}
      else if (k.rfind("On", 0) == 0) bindControlEvent(c, k, v);
      else applyKind(c, k, v);
    }
    c.setBounds(r);
    if (fontSet) c.setFont(font);
    for (const auto& [k, v] : texts) applyText(c, k, convertText(v, c.font));
  }

  void applyText(Control& c, const std::string& k, const std::string& v) {
    if (auto* f = dynamic_cast<Form*>(&c); f && k == "caption") f->caption = v;
    else if (auto* l = dynamic_cast<Label*>(&c); l && k == "caption") l->setCaption(v);
    else if (auto* m = dynamic_cast<Memo*>(&c); m && k == "text") m->setText(v);
    else if (auto* lb = dynamic_cast<ListBox*>(&c); lb && k == "items") lb->setText(v);
    else if (auto* cb = dynamic_cast<ComboBox*>(&c)) {
      if (k == "text") cb->setText(v);
      else {
        StringList l;
        l.setText(v);
        for (const auto& s : l) cb->add(s);
      }
    } else {
      fail(std::string(c.kind()) + " has no " + k);
    }
  }

  void bindControlEvent(Control& c, const std::string& k, const std::string& v) {
    const HandlerTable& h = form.handlers;
    if (auto* f = dynamic_cast<Form*>(&c)) {
      if (k == "OnCreate") { f->onCreate = handler(h.notify, k, v); return; }
      if (k == "OnShow") { f->onShow = handler(h.notify, k, v); return; }
      if (k == "OnActivate") { f->onActivate = handler(h.notify, k, v); return; }
      if (k == "OnDeactivate") { f->onDeactivate = handler(h.notify, k, v); return; }
      if (k == "OnHide") { f->onHide = handler(h.notify, k, v); return; }
      if (k == "OnClose") { f->onClose = handler(h.close, k, v); return; }
    }
    if (k == "OnClick") c.onClick = handler(h.notify, k, v);
    else if (k == "OnDblClick") c.onDblClick = handler(h.notify, k, v);
    else if (k == "OnMouseDown") c.onMouseDown = handler(h.mouse, k, v);
    else if (k == "OnMouseUp") c.onMouseUp = handler(h.mouse, k, v);
    else if (k == "OnMouseMove") c.onMouseMove = handler(h.mouseMove, k, v);
    else if (k == "OnKeyDown") c.onKeyDown = handler(h.key, k, v);
    else if (k == "OnKeyPress") c.onKeyPress = handler(h.keyPress, k, v);
    else if (k == "OnChange") {
      if (auto* m = dynamic_cast<Memo*>(&c)) m->onChange = handler(h.notify, k, v);
      else if (auto* cb = dynamic_cast<ComboBox*>(&c)) cb->onChange = handler(h.notify, k, v);
      else fail(std::string(c.kind()) + " has no OnChange");
    } else if (k == "OnDrawItem") {
      auto* lb = dynamic_cast<ListBox*>(&c);
      if (!lb) fail("only list boxes have OnDrawItem");
      lb->onDrawItem = handler(h.drawItem, k, v);
    } else {
      fail("unknown event " + k);
    }
  }

  void applyKind(Control& c, const std::string& k, const std::string& v) {
    if (auto* f = dynamic_cast<Form*>(&c)) {
      if (k == "border") {
        if (v == "none") f->borderStyle = BorderStyle::None;
        else if (v == "dialog") f->borderStyle = BorderStyle::Dialog;
        else fail("bad border '" + v + "'");
      } else if (k == "position") {
        if (v == "center" || v == "centre") f->position = FormPosition::ScreenCenter;
        else if (v == "designed") f->position = FormPosition::Designed;
        else fail("bad position '" + v + "'");
      } else if (k == "maximized") f->maximized = toBool(v);
      else if (k == "stayontop") f->stayOnTop = toBool(v);
      else fail("form has no property " + k);
      return;
    }
    if (auto* l = dynamic_cast<Label*>(&c)) {
      if (k == "transparent") l->transparent = toBool(v);
      else if (k == "alignment") l->alignment = toAlignment(v);
      else if (k == "autosize") l->autoSize = toBool(v);
      else if (k == "wordwrap") l->wordWrap = toBool(v);
      else fail("label has no property " + k);
      return;
    }
    if (auto* i = dynamic_cast<Image*>(&c)) {
      if (k == "picture") {
        std::string path = resourceRoot() + "/art/" + form.className() + "/" + v;
        PicturePtr pic;
        try {
          pic = loadStoredPicture(path);
        } catch (const Error&) {
          // Artwork that is not there (a test folder without art) leaves the
          // image without a picture.
        }
        i->setPicture(pic, v);
      } else if (k == "stretch") i->stretch = toBool(v);
      else if (k == "transparent") i->transparent = toBool(v);
      else if (k == "autosize") i->autoSize = toBool(v);
      else fail("image has no property " + k);
      return;
    }
    if (auto* p = dynamic_cast<Panel*>(&c)) {
      if (k == "bevel") {
        if (v == "none") p->bevelOuter = Bevel::None;
        else if (v == "raised") p->bevelOuter = Bevel::Raised;
        else if (v == "lowered") p->bevelOuter = Bevel::Lowered;
        else fail("bad bevel '" + v + "'");
      } else if (k == "bevelwidth") p->bevelWidth = toInt(v);
      else fail("panel has no property " + k);
      return;
    }
    if (auto* s = dynamic_cast<Shape*>(&c)) {
      if (k == "shape") {
        if (v == "rectangle") s->shape = ShapeType::Rectangle;
        else if (v == "roundrect") s->shape = ShapeType::RoundRect;
        else fail("bad shape '" + v + "'");
      } else if (k == "pencolor") s->penColor = toColor(v);
      else if (k == "penwidth") s->penWidth = toInt(v);
      else if (k == "brushcolor") s->brushColor = toColor(v);
      else if (k == "brushstyle") s->brushStyle = v == "clear" ? BrushStyle::Clear : BrushStyle::Solid;
      else fail("shape has no property " + k);
      return;
    }
    if (auto* m = dynamic_cast<Memo*>(&c)) {
      if (k == "wordwrap") m->wordWrap = toBool(v);
      else if (k == "scrollbars") m->scrollBars = v == "vertical" || v == "both" || v == "true";
      else if (k == "readonly") m->readOnly = toBool(v);
      else if (k == "wantreturns") m->wantReturns = toBool(v);
      else if (k == "editable") m->editable = toBool(v);
      else if (k == "alignment") m->alignment = toAlignment(v);
      else fail("memo has no property " + k);
      return;
    }
    if (auto* lb = dynamic_cast<ListBox*>(&c)) {
      if (k == "style") {
        if (v == "standard") lb->style = ListStyle::Standard;
        else if (v == "ownerdraw" || v == "ownerdrawvariable") lb->style = ListStyle::OwnerDrawVariable;
        else if (v == "ownerdrawfixed") lb->style = ListStyle::OwnerDrawFixed;
        else fail("bad style '" + v + "'");
      } else if (k == "itemheight") lb->itemHeight = toInt(v);
      else if (k == "rtl") lb->rightToLeft = toBool(v);
      else fail("listbox has no property " + k);
      return;
    }
    if (auto* cb = dynamic_cast<ComboBox*>(&c)) {
      if (k == "itemheight") cb->itemHeight = toInt(v);
      else if (k == "dropdowncount") cb->dropDownCount = toInt(v);
      else fail("combobox has no property " + k);
      return;
    }
    if (auto* rb = dynamic_cast<RadioButton*>(&c)) {
      if (k == "checked") rb->setChecked(toBool(v));
      else fail("radio has no property " + k);
      return;
    }
    fail(std::string(c.kind()) + " has no property " + k);
  }

  void applyTimer(Timer& t) {
    for (const auto& [k, v] : e.props) {
      if (k == "interval") t.setInterval(toInt(v));
      else if (k == "enabled") t.setEnabled(toBool(v));
      else if (k == "tag") t.tag = toInt(v);
      else if (k == "OnTimer") t.onTimer = handler(form.handlers.notify, k, v);
      else fail("timer has no property " + k);
    }
  }

  void applyMedia(MediaPlayer& m) {
    for (const auto& [k, v] : e.props) {
      if (k == "filename") m.fileName = v;
      else if (k == "tag") m.tag = toInt(v);
      else if (k == "visible" || k == "autorewind") {}
      else fail("media has no property " + k);
    }
  }
};

std::string propOf(const Entry& e, const std::string& key) {
  for (const auto& [k, v] : e.props)
    if (k == key) return v;
  return {};
}

// Descriptions are parsed once per file and kept for the next visit, as
// long as the file has not changed.
const std::vector<Entry>& parsedDescription(const std::string& file, const std::string& className) {
  struct Cached {
    std::filesystem::file_time_type time;
    uintmax_t size = 0;
    std::vector<Entry> entries;
  };
  static std::map<std::string, Cached> cache;
  std::error_code ec;
  auto time = std::filesystem::last_write_time(file, ec);
  auto size = ec ? 0 : std::filesystem::file_size(file, ec);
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

void Form::load() {
  std::string file = resourceRoot() + "/forms/" + className_ + ".form";
  const auto& entries = parsedDescription(file, className_);
  if (entries.empty() || entries[0].kind != "form" || entries[0].name != className_)
    throw Error(file + ": the first line must be 'form " + className_ + "'");
  for (size_t i = 0; i < entries.size(); ++i) {
    const Entry& e = entries[i];
    Applier a{*this, e, file + ":" + std::to_string(e.line)};
    if (i == 0) {
      a.applyControl(*this);
      if (!surface_.empty()) surface_ = Bitmap(rect_.width, rect_.height, color);
      continue;
    }
    if (find(e.name)) a.fail("a second control named " + e.name);
    if (e.kind == "timer") {
      a.applyTimer(*create<Timer>(e.name));
      continue;
    }
    if (e.kind == "media") {
      a.applyMedia(*create<MediaPlayer>(e.name));
      continue;
    }
    Control* c = nullptr;
    if (e.kind == "label") c = create<Label>(e.name);
    else if (e.kind == "image") c = create<Image>(e.name);
    else if (e.kind == "panel") c = create<Panel>(e.name);
    else if (e.kind == "shape") c = create<Shape>(e.name);
    else if (e.kind == "memo") c = create<Memo>(e.name);
    else if (e.kind == "listbox") c = create<ListBox>(e.name);
    else if (e.kind == "combobox") c = create<ComboBox>(e.name);
    else if (e.kind == "radio") c = create<RadioButton>(e.name);
    else a.fail("unknown kind " + e.kind);
    std::string parentName = propOf(e, "parent");
    Control* parent = this;
    if (!parentName.empty()) {
      parent = dynamic_cast<Panel*>(find(parentName));
      if (!parent) a.fail("no panel " + parentName + " declared before " + e.name);
    }
    c->setParent(parent);
    a.applyControl(*c);
  }
}

}  // namespace tk
