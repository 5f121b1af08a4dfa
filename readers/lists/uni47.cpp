// Tfrm47: the term dictionary.
#include "readers/lists/uni47.h"

#include "readers/right_aligned_item.h"
#include "readers/title_lists/title_list.h"
#include "shell/un1.h"
#include "toolkit/errors.h"

namespace {
// A term that ends in this byte is listed with a blank and the closing sign.
constexpr char kClosingBracket = 41;
constexpr const char kClosingTail[] = "\x20\xF6";
// Terms end 25 pixels short of the list's right edge.
constexpr readers::RightAlignedItem kItem{25};
}  // namespace

Tfrm47::Tfrm47() : Screen("Tfrm47") {
  BIND_HANDLERS(Tfrm47, FormCreate, FormShow, FormActivate, l1Click, LS1KeyDown, LS1Click, LS1DrawItem,
                l1MouseMove, m1MouseMove, Image1MouseMove, Image1Click);
  load();
  m1 = get<tk::Image>("m1");
  m2 = get<tk::Image>("m2");
  l1 = get<tk::Label>("l1");
  Image1 = get<tk::Image>("Image1");
  LS1 = get<tk::ListBox>("LS1");
  List1 = get<tk::ListBox>("List1");
  back_ = shell::RaisedHighlight(m2, &backRaised_, l1);
  search_ = shell::SwappedHighlight(Image1, &searchHover_, readers::kSearchHovered, readers::kSearchNormal);
}

void Tfrm47::FormCreate(tk::Component*) {
  backRaised_ = false;
  searchHover_ = false;
  m2->sendToBack();
  index_.load("data\\1veram41", 40);
  definitions_.open("data\\veram43");
  terms_.open("data\\veram42");
  // The count is fixed; a record that is not there stops the loading with
  // the conversion error, keeping the terms before it.
  for (int r = 0; r < kTerms; ++r) {
    std::string term = terms_.read(index_.fields(r, 2, 3));
    if (term.empty()) throw tk::RangeError();
    if (term.back() == kClosingBracket) term += kClosingTail;
    LS1->add(std::move(term));
  }
}

void Tfrm47::FormShow(tk::Component*) { frameShow(); }

void Tfrm47::FormActivate(tk::Component*) {
  frameActivate();
  LS1->setItemIndex(-1);
}

void Tfrm47::l1Click(tk::Component*) { leave(); }

void Tfrm47::LS1KeyDown(tk::Component*, int& key, tk::ShiftState) {
  if (key == tk::keys::Escape) shell::runClick(l1);
}

void Tfrm47::LS1Click(tk::Component*) {
  const int i = LS1->itemIndex();
  if (i < 0) return;  // a click below the last term selects nothing
  List1->setText(definitions_.read(index_.fields(i, 4, 5)));
}

void Tfrm47::LS1DrawItem(tk::Component*, int index, tk::Rect rect, bool) {
  kItem.draw(*LS1, index, rect);
}

void Tfrm47::l1MouseMove(tk::Component*, tk::ShiftState, int, int) { back_.raise(); }

void Tfrm47::m1MouseMove(tk::Component*, tk::ShiftState, int, int) {
  search_.restore();
  back_.lower();
}

void Tfrm47::Image1MouseMove(tk::Component*, tk::ShiftState, int, int) { search_.hover(); }

void Tfrm47::Image1Click(tk::Component*) {
  un1::SearchOrigin = 47;
  shell::openScreen("Tsear");
}
