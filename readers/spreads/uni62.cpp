// Tfrm62: the page-spread viewer.
#include "readers/spreads/uni62.h"

#include <cstdio>
#include <string>
#include <vector>

#include "readers/index_file.h"

namespace {

constexpr int kParkTop = 1000;

std::string spreadFile(int n) {
  char name[32];
  std::snprintf(name, sizeof name, "data1\\page%03d.bmp", n);
  return name;
}

}  // namespace

Tfrm62::Tfrm62() : Screen("Tfrm62") {
  BIND_HANDLERS(Tfrm62, FormCreate, FormShow, FormClose, FormKeyDown, m2MouseMove, m2MouseDown, lg4Click, lg3Click,
                lg5Click, lg2Click, lg6Click, lg7Click, lg2MouseDown, lg2MouseUp);
  // The four step hotspots share the press and release of the pressed picture.
  on("lg3MouseDown", &Tfrm62::lg2MouseDown);
  on("lg4MouseDown", &Tfrm62::lg2MouseDown);
  on("lg5MouseDown", &Tfrm62::lg2MouseDown);
  on("lg3MouseUp", &Tfrm62::lg2MouseUp);
  on("lg4MouseUp", &Tfrm62::lg2MouseUp);
  on("lg5MouseUp", &Tfrm62::lg2MouseUp);
  load();
  m1 = get<tk::Image>("m1");
  m2 = get<tk::Image>("m2");
  shp1 = get<tk::Shape>("shp1");
  p1 = get<tk::Panel>("p1");
  hover_ = readers::HoverFrame(shp1, m2, shell::kHotspotCursor, kParkTop);
  const char* pairs[4][2] = {{"lg2", "mg2"}, {"lg3", "mg3"}, {"lg4", "mg4"}, {"lg5", "mg5"}};
  for (size_t i = 0; i < 4; ++i) {
    auto* hotspot = get<tk::Label>(pairs[i][0]);
    press_[i] = {hotspot, readers::PressPicture(get<tk::Image>(pairs[i][1]), hotspot)};
  }
}

void Tfrm62::FormCreate(tk::Component*) {
  for (auto& [hotspot, picture] : press_) picture.hide();
  m1->sendToBack();
  s_ = 1;
  q_ = 1;
  // The two tables, 114 whole records each; a missing file or a short one
  // stops here with its error, keeping what was read.
  const readers::IndexFile frames("data\\1veram67", 32);
  std::vector<readers::HoverRect> rects;
  for (int k = 0; k < kSuras; ++k) {
    rects.push_back({frames.field(k, 1), frames.field(k, 2), frames.field(k, 3), frames.field(k, 4)});
    hover_.setTargets(rects);
  }
  const readers::IndexFile starts("data\\1veram68", 8);
  for (int k = 0; k < kSuras; ++k) starts_[size_t(k)] = starts.number(k);
}

void Tfrm62::FormShow(tk::Component*) { frameShow(); }

void Tfrm62::FormClose(tk::Component*, tk::CloseAction& action) { refuseClose(action); }

void Tfrm62::FormKeyDown(tk::Component*, int& key, tk::ShiftState) {
  if (key == tk::keys::Escape) lg7Click(nullptr);
}

void Tfrm62::m2MouseMove(tk::Component*, tk::ShiftState, int x, int y) { hover_.pointerMoved(x, y); }

void Tfrm62::m2MouseDown(tk::Component*, tk::MouseButton, tk::ShiftState, int x, int y) {
  const int k = hover_.targetAt(x, y);
  if (k == 0) return;
  // A start outside the spreads (a garbled list) opens nothing.
  if (!inRange(startOf(k))) return;
  q_ = k;
  s_ = startOf(k);
  showSpread(s_);
  p1->show();
  m2->sendToBack();
  shp1->sendToBack();
}

void Tfrm62::showSpread(int n) {
  m1->loadFromFile(spreadFile(n));
  m1->bringToFront();
}

// Next spread. The steps stop at the last spread whatever the parity of the
// sura starts, so that no step asks for a spread past 603.
void Tfrm62::lg4Click(tk::Component*) {
  if (s_ + 2 > kLastSpread) return;
  s_ += 2;
  if (q_ < kSuras && s_ >= startOf(q_ + 1)) ++q_;
  showSpread(s_);
}

// Previous spread; no step asks for a spread before 1.
void Tfrm62::lg3Click(tk::Component*) {
  if (s_ - 2 < kFirstSpread) return;
  s_ -= 2;
  if (q_ > 1 && s_ < startOf(q_)) --q_;
  showSpread(s_);
}

// Next sura.
void Tfrm62::lg5Click(tk::Component*) {
  if (s_ == kLastSpread || q_ == kSuras || !inRange(startOf(q_ + 1))) return;
  ++q_;
  s_ = startOf(q_);
  showSpread(s_);
}

// Previous sura.
void Tfrm62::lg2Click(tk::Component*) {
  if (s_ == kFirstSpread || q_ == 1 || !inRange(startOf(q_ - 1))) return;
  --q_;
  s_ = startOf(q_);
  showSpread(s_);
}

void Tfrm62::lg6Click(tk::Component*) {
  m1->sendToBack();
  p1->hide();
  m2->bringToFront();
  shp1->bringToFront();
}

void Tfrm62::lg7Click(tk::Component*) { leave(); }

readers::PressPicture* Tfrm62::pressed(tk::Component* hotspot) {
  for (auto& [h, p] : press_)
    if (h == hotspot) return &p;
  return nullptr;
}

// PressPicture: any button raises the pressed picture and its release lowers it.
void Tfrm62::lg2MouseDown(tk::Component* sender, tk::MouseButton, tk::ShiftState, int, int) {
  if (auto* p = pressed(sender)) p->press();
}

void Tfrm62::lg2MouseUp(tk::Component* sender, tk::MouseButton, tk::ShiftState, int, int) {
  if (auto* p = pressed(sender)) p->release();
}
