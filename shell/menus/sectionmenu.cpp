// SectionMenu: the one screen kind of the nine section menus.
#include "shell/menus/sectionmenu.h"
#include "shell/un1.h"

namespace shell {

namespace {
constexpr int kSheetCells = 25;
constexpr int kSlots = 10;
constexpr int kPeriodMs = 1000;
}  // namespace

SectionMenu::SectionMenu(std::string className, std::span<const SectionHotspot> hotspots, bool& backHover)
    : Screen(std::move(className)), hotspots_(hotspots), backHover_(&backHover) {
  BIND_HANDLERS(SectionMenu,
                FormCreate, FormShow, FormActivate, FormDeactivate, FormHide, FormKeyDown, FormMouseMove,
                FormClose, Timer1Timer, Image5Click, Image5MouseMove, ImageMouseMove);
  for (const SectionHotspot& row : hotspots_) {
    handlers.notify[std::string(row.image) + "Click"] = [this, &row](tk::Component* s) { HotspotClick(row, s); };
  }
  load();
  m1 = get<tk::Image>("m1");
  Image5 = get<tk::Image>("Image5");
  Timer1 = get<tk::Timer>("Timer1");
  back_ = SwappedHighlight(Image5, backHover_, kBackHovered, kBackNormal);
  ring_ = FocusRing(this, &ringPos_);
  for (const SectionHotspot& row : hotspots_) ring_.add(get<tk::Panel>(row.panel), get<tk::Image>(row.image));
  ring_.add(get<tk::Panel>("Panel3"), Image5);
  ring_.back = [this] { runClick(Image5); };
  // After every key: the back button shows its normal look unless the ring
  // stands on it.
  ring_.tail = [this] {
    if (ringPos_ != ring_.size()) back_.restore();
  };
}

void SectionMenu::FormCreate(tk::Component*) {
  strip_ = StripScroller(Timer1, this, m1, kSheetCells, kSlots, kPeriodMs);
  ringPos_ = 0;
  // The back button shows its normal picture on every visit: a flag left set
  // by the last visit would keep the first hover from lighting it.
  *backHover_ = false;
}

void SectionMenu::FormShow(tk::Component*) { frameShow(); }

void SectionMenu::FormActivate(tk::Component*) {
  frameActivate();
  strip_.start();
}

void SectionMenu::FormDeactivate(tk::Component*) { strip_.stop(); }
void SectionMenu::FormHide(tk::Component*) { strip_.stop(); }
void SectionMenu::Timer1Timer(tk::Component*) { strip_.tick(); }

void SectionMenu::FormKeyDown(tk::Component*, int& key, tk::ShiftState) { ring_.keyDown(key); }

void SectionMenu::FormMouseMove(tk::Component*, tk::ShiftState, int, int) { back_.restore(); }

void SectionMenu::FormClose(tk::Component*, tk::CloseAction& action) { refuseClose(action); }

void SectionMenu::Image5Click(tk::Component*) { hideAndLeave(); }

void SectionMenu::Image5MouseMove(tk::Component*, tk::ShiftState, int, int) {
  Image5->setCursor(kHotspotCursor);
  back_.hover();
}

void SectionMenu::ImageMouseMove(tk::Component* sender, tk::ShiftState, int, int) {
  if (auto* c = dynamic_cast<tk::Control*>(sender)) c->setCursor(kHotspotCursor);
}

void SectionMenu::HotspotClick(const SectionHotspot& row, tk::Component* sender) {
  switch (row.handover) {
    case Handover::None: break;
    case Handover::TopicSet: un1::TopicSet = row.value; break;
    case Handover::TopicSetFromTag: un1::TopicSet = sender->tag; break;
    case Handover::SelectedRecord: un1::SelectedRecord = row.value; break;
    case Handover::SelectedRecordFromTag: un1::SelectedRecord = sender->tag; break;
  }
  // A screen not built into the program opens nothing.
  openScreen(row.opens);
}

}  // namespace shell
