// Tfrm33: the chapter list.
#include "readers/lists/uni33.h"

#include "readers/right_aligned_item.h"
#include "readers/visual_wrap.h"
#include "shell/un1.h"
#include "toolkit/errors.h"

namespace {

// The chapters: heading line of Titles and records (from 1).
struct Chapter {
  // heading is a line of Titles, and first and last are 1-based index records; for example,
  // chapter 2 lists records 54 to 100, which is 47 entries.
  int heading, first, last;
};
constexpr Chapter kChapters[] = {
    {61, 1, 53}, {62, 54, 100}, {63, 101, 146}, {64, 147, 171}, {97, 172, 216}, {71, 217, 240},
};
// The text window shows 7 lines and pages by 6.
constexpr int kLines = 7, kPage = 6;
// Names end 25 pixels short of the list's right edge.
constexpr readers::RightAlignedItem kItem{25};

}  // namespace

namespace readers {
// Keeps the first character, then the rest up to its last character 58, dropping that separator
// and anything after it. Writing - for 58, Xab-de-f becomes Xab-de. When the rest holds no 58,
// pop_back removes the first character and the result is empty; an empty name returns empty before
// front() is read.
std::string listedName(std::string_view name) {
  if (name.empty()) return {};
  std::string listed(1, name.front());
  std::string_view rest = name.substr(1);
  for (size_t p; (p = rest.find(char(58))) != std::string_view::npos;) {
    listed.append(rest.substr(0, p + 1));
    rest.remove_prefix(p + 1);
  }
  listed.pop_back();
  return listed;
}
}  // namespace readers

// Escape in me1 is routed to FormKeyDown as well. Only l3 and l4, the text line steps, repeat when
// held, with codes 1 and 2.
Tfrm33::Tfrm33() : Screen("Tfrm33"), repeat_(nullptr, code_) {
  on("me1KeyDown", &Tfrm33::FormKeyDown);
  BIND_HANDLERS(Tfrm33, FormCreate, FormShow, FormActivate, FormClose, FormKeyDown, l2Click, me1Click,
                me1DrawItem, labmtnClick, l3Click, l4Click, l7Click, l8Click, t2Timer, l2MouseMove, m1MouseMove);
  for (const char* step : {"l3", "l4"}) {
    on(std::string(step) + "MouseDown", &Tfrm33::StepMouseDown);
    on(std::string(step) + "MouseUp", &Tfrm33::StepMouseUp);
  }
  load();
  m1 = get<tk::Image>("m1");
  m2 = get<tk::Image>("m2");
  l2 = get<tk::Label>("l2");
  Label1 = get<tk::Label>("Label1");
  me1 = get<tk::ListBox>("me1");
  lcap = get<tk::Label>("lcap");
  me3 = get<tk::Memo>("me3");
  lmtn = get<tk::Label>("lmtn");
  l3 = get<tk::Label>("l3");
  l4 = get<tk::Label>("l4");
  l7 = get<tk::Label>("l7");
  l8 = get<tk::Label>("l8");
  labmtn = get<tk::Label>("labmtn");
  t2 = get<tk::Timer>("t2");
  text_ = std::make_unique<readers::TextWindow>(me3, lmtn, kLines, kPage, readers::LineFormat{"", "", " ", " "});
  repeat_ = readers::AutoRepeat(t2, code_);
  repeat_.add(1, l3, get<tk::Image>("Image1"));
  repeat_.add(2, l4, get<tk::Image>("Image2"));
  back_ = shell::RaisedHighlight(m2, &backRaised_, l2);
}

// The chapter is read from un1::SelectedRecord only here, at creation. Index records hold the
// name's offset and length in fields 1 and 2 and the text's offset and length in fields 3 and 4.
// entries_ keeps each item's 0-based record, and the capacity check and the name read both come
// before any addition.
void Tfrm33::FormCreate(tk::Component*) {
  get<tk::Image>("Image1")->sendToBack();
  get<tk::Image>("Image2")->sendToBack();
  me3->setTop(1000);
  backRaised_ = false;
  code_ = 0;
  index_.load("data\\1veram316", 32);
  names_.open("data\\veram317");
  texts_.open("data\\veram318");
  // A chapter outside 1 to 6 reads as none: no heading and no entries.
  const int ch = un1::SelectedRecord;
  if (ch < 1 || ch > 6) return;
  const Chapter& c = kChapters[ch - 1];
  Label1->setCaption(un1::Titles[size_t(c.heading)]);
  for (int rec = c.first - 1; rec <= c.last - 1; ++rec) {
    if (int(entries_.size()) >= kCapacity) throw tk::RangeError();
    const std::string name = names_.read(index_.fields(rec, 1, 2));
    entries_.push_back(rec);
    me1->add(readers::listedName(name));
  }
}

void Tfrm33::FormShow(tk::Component*) { frameShow(); }

void Tfrm33::FormActivate(tk::Component*) {
  frameActivate();
  m2->sendToBack();
}

void Tfrm33::FormClose(tk::Component*, tk::CloseAction& action) { refuseClose(action); }

void Tfrm33::FormKeyDown(tk::Component*, int& key, tk::ShiftState) {
  if (key == tk::keys::Escape) shell::runClick(l2);
}

void Tfrm33::l2Click(tk::Component*) { leave(); }

// If nothing is chosen, or the index is past entries_, nothing happens. Otherwise the caption
// shows the listed name, wrapped, and the window gets the record's text.
void Tfrm33::me1Click(tk::Component*) {
  const int i = me1->itemIndex();
  if (i < 0 || i >= int(entries_.size())) return;
  lcap->setCaption(me1->item(i));
  readers::visualWrap(*lcap);
  const int32_t rec = entries_[size_t(i)];
  text_->setText(texts_.read(index_.fields(rec, 3, 4)));
}

void Tfrm33::me1DrawItem(tk::Component*, int index, tk::Rect rect, bool) {
  kItem.draw(*me1, index, rect);
}

void Tfrm33::labmtnClick(tk::Component*) { text_->render(); }
void Tfrm33::l3Click(tk::Component*) { text_->steps().lineUp(); }
void Tfrm33::l4Click(tk::Component*) { text_->steps().lineDown(); }
void Tfrm33::l7Click(tk::Component*) { text_->steps().pageUp(); }
void Tfrm33::l8Click(tk::Component*) { text_->steps().pageDown(); }

void Tfrm33::StepMouseDown(tk::Component* sender, tk::MouseButton button, tk::ShiftState, int, int) {
  repeat_.buttonDown(sender, button);
}
void Tfrm33::StepMouseUp(tk::Component* sender, tk::MouseButton button, tk::ShiftState, int, int) {
  repeat_.buttonUp(sender, button);
}
void Tfrm33::t2Timer(tk::Component*) { repeat_.tick(); }

void Tfrm33::l2MouseMove(tk::Component*, tk::ShiftState, int, int) { back_.raise(); }

// Leaving the hotspots for the background lowers the back highlight and clears code_, which
// repeat_ reads.
void Tfrm33::m1MouseMove(tk::Component*, tk::ShiftState, int, int) {
  back_.lower();
  code_ = 0;
}
