// Tfrm04: the category browser.
#include "readers/lists/uni04.h"

#include "readers/viewers/section_viewer.h"
#include "shell/un1.h"
#include "toolkit/errors.h"
#include "toolkit/picture.h"

namespace readers {
// Kind k picks entry k-1 of kBitmap, so kind 1 loads BITMAP_6.bmp. A kind outside 1 to 9, or a
// tk::Error while loading, gives null.
tk::PicturePtr topicIcon(int kind) {
  // The bitmap of each kind, 1 to 9.
  static constexpr int kBitmap[] = {6, 4, 3, 3, 1, 2, 8, 9, 5};
  if (kind < 1 || kind > 9) return nullptr;
  try {
    return tk::loadStoredPicture(tk::resourceRoot() + "/bitmaps/BITMAP_" + std::to_string(kBitmap[kind - 1]) +
                                 ".bmp");
  } catch (const tk::Error&) {
    return nullptr;
  }
}
}  // namespace readers

namespace {
// The colour drawn as transparent when lst1DrawItem paints a topic icon.
constexpr tk::Color kRed{255, 0, 0};
}  // namespace

// Each list's steps move its own top index, top1_ for groups and top2_ for subgroups, by one row
// or by a page of 6. repeat_ and overflow_ are placeholders, replaced once t2 and labcamov are
// fetched.
Tfrm04::Tfrm04()
    : Screen("Tfrm04"),
      steps1_(readers::PagingKind::ColumnList, kRows, kPage, top1_),
      steps2_(readers::PagingKind::ColumnList, kRows, kPage, top2_),
      repeat_(nullptr, code_),
      groupSelection_(tk::colors::yellow, tk::colors::red, true),
      subgroupSelection_(tk::colors::yellow, tk::colors::red, true),
      overflow_(nullptr, {}) {
  BIND_HANDLERS(Tfrm04, FormCreate, FormShow, FormActivate, FormClose, FormKeyDown, l2Click, ls11Click, ls1Click,
                lst1DblClick, lst1DrawItem, Label15Click, Label1Click, Label3Click, Label11Click, Label12Click,
                Label13Click, Label14Click, l3Click, l4Click, l7Click, l8Click, t2Timer, Label4MouseMove,
                l2MouseMove, m1MouseMove);
  // Escape pressed in me3 leaves the screen too.
  on("me3KeyDown", &Tfrm04::FormKeyDown);
  // Only the line steps repeat when held: l3 and l4 for the subgroups, Label11 and Label12 for the
  // groups.
  for (const char* step : {"l3", "l4", "Label11", "Label12"}) {
    on(std::string(step) + "MouseDown", &Tfrm04::StepMouseDown);
    on(std::string(step) + "MouseUp", &Tfrm04::StepMouseUp);
  }
  load();
  m1 = get<tk::Image>("m1");
  m2 = get<tk::Image>("m2");
  l2 = get<tk::Label>("l2");
  for (int i = 0; i < kRows; ++i) {
    groups[size_t(i)] = get<tk::Label>("ls1" + std::to_string(i + 1));
    subgroups[size_t(i)] = get<tk::Label>("ls" + std::to_string(i + 1));
  }
  lst1 = get<tk::ListBox>("lst1");
  labcamov = get<tk::Label>("labcamov");
  me1 = get<tk::ListBox>("me1");
  ME2 = get<tk::ListBox>("ME2");
  me3 = get<tk::ListBox>("me3");
  label15 = get<tk::Label>("label15");
  Label1 = get<tk::Label>("Label1");
  Label3 = get<tk::Label>("Label3");
  Label11 = get<tk::Label>("Label11");
  Label12 = get<tk::Label>("Label12");
  Label13 = get<tk::Label>("Label13");
  Label14 = get<tk::Label>("Label14");
  l3 = get<tk::Label>("l3");
  l4 = get<tk::Label>("l4");
  l7 = get<tk::Label>("l7");
  l8 = get<tk::Label>("l8");
  t2 = get<tk::Timer>("t2");
  // Group paging redraws through Label15Click. Subgroup paging redraws through Label3Click, which
  // does not hide rows past the end.
  steps1_.redraw = [this] { shell::runClick(label15); };
  steps2_.redraw = [this] { shell::runClick(Label3); };
  repeat_ = readers::AutoRepeat(t2, code_);
  repeat_.add(1, l3, get<tk::Image>("Image2"));
  repeat_.add(2, l4, get<tk::Image>("Image3"));
  repeat_.add(3, Label11, get<tk::Image>("Image1"));
  repeat_.add(4, Label12, get<tk::Image>("Image4"));
  overflow_ = readers::OverflowLabel(labcamov, {});
  back_ = shell::RaisedHighlight(m2, &backRaised_, l2);
}

// Loads every file before any click can use them. titles_ records hold four fields: title offset,
// title length, kind and the record passed to Tfrm03. The two range files hold first and last
// positions, and the two 8-wide files are number lists; me1 gets the group names and me3 every
// subgroup name.
void Tfrm04::FormCreate(tk::Component*) {
  groupSelection_.forget();
  subgroupSelection_.forget();
  for (const char* p : {"Image1", "Image2", "Image3", "Image4"}) get<tk::Image>(p)->sendToBack();
  backRaised_ = false;
  for (tk::Label* r : groups) r->setTransparent(true);
  for (tk::Label* r : subgroups) r->setTransparent(true);
  titles_.load("data\\1veram016", 32);
  groupRanges_.load("data\\1veram06", 16);
  subgroupNumbers_.load("data\\1veram05", 8);
  subgroupRanges_.load("data\\1veram04", 16);
  topicNumbers_.load("data\\1veram03", 8);
  sources_ = std::make_shared<readers::ViewerSources>();
  sources_->load("data\\1veram010", "data\\1veram011", 7, "data\\veram09");
  titleText_.open("data\\veram017");
  me1->loadFromFile("data\\veram07");
  me3->loadFromFile("data\\veram08");
  top1_ = 0;
  steps1_.setCount(me1->count());
  shell::runClick(label15);
}

void Tfrm04::FormShow(tk::Component*) {
  frameShow();
  overflow_.park();
}

void Tfrm04::FormActivate(tk::Component*) {
  frameActivate();
  m2->sendToBack();
}

void Tfrm04::FormClose(tk::Component*, tk::CloseAction& action) { refuseClose(action); }

void Tfrm04::FormKeyDown(tk::Component*, int& key, tk::ShiftState) {
  if (key == tk::keys::Escape) shell::runClick(l2);
}

void Tfrm04::l2Click(tk::Component*) { leave(); }

// Draws group rows from top1_, tagging each with its 0-based group index for ls11Click. A redraw
// also empties the subgroups and topics and runs Label1Click, which hides all seven subgroup rows
// because ME2 is empty, so paging the groups drops the chosen group.
void Tfrm04::Label15Click(tk::Component*) {
  int j = 0;
  for (int64_t i = top1_; i <= int64_t(top1_) + kRows - 1; ++i) {
    if (i < 0 || i >= me1->count()) continue;
    tk::Label* row = groups[size_t(j++)];
    row->show();
    row->setCaption(me1->item(int(i)));
    row->tag = int(i);
  }
  ME2->clear();
  subgroupTable_.clear();
  top2_ = 0;
  steps2_.setCount(0);
  shell::runClick(Label1);
  lst1->clear();
  topics_.clear();
  groupSelection_.forget();
}

// The group's range gives positions first to last in subgroupNumbers_, and each number there is a
// 1-based index into me3; for example, a range of 4 to 6 lists the me3 items named by number(4),
// number(5) and number(6). A number outside 1 to me3's count raises ListIndexError, and a 52nd
// subgroup raises RangeError. Both checks come before adding, so the lists stay the same length,
// but entries already added remain.
void Tfrm04::ls11Click(tk::Component* sender) {
  auto* row = dynamic_cast<tk::Label*>(sender);
  if (!row) return;
  groupSelection_.select(row, nullptr);
  un1::SelectedRecord = row->tag;
  ME2->clear();
  subgroupTable_.clear();
  const auto [first, last] = groupRanges_.range(row->tag);
  for (int64_t p = first; p <= last; ++p) {
    const int32_t s = subgroupNumbers_.number(int(p));
    if (int(subgroupTable_.size()) >= kSubgroups) throw tk::RangeError();
    if (s < 1 || s > me3->count()) throw tk::ListIndexError(s - 1);
    subgroupTable_.push_back(s);
    ME2->add(me3->item(s - 1));
  }
  top2_ = 0;
  steps2_.setCount(ME2->count());
  shell::runClick(Label1);
}

// Draws subgroup rows from top2_, each tagged with its 1-based subgroup number, then clears the
// topics and forgets the subgroup selection.
void Tfrm04::renderSubgroups(bool hideRest) {
  int j = 0;
  for (int64_t i = top2_; i <= int64_t(top2_) + kRows - 1; ++i) {
    if (i < 0 || i >= ME2->count()) continue;
    tk::Label* row = subgroups[size_t(j++)];
    row->show();
    row->setCaption(ME2->item(int(i)));
    row->tag = subgroupTable_[size_t(i)];
  }
  if (hideRest)
    for (int k = j; k < kRows; ++k) subgroups[size_t(k)]->hide();
  lst1->clear();
  topics_.clear();
  subgroupSelection_.forget();
}

void Tfrm04::Label1Click(tk::Component*) { renderSubgroups(true); }
void Tfrm04::Label3Click(tk::Component*) { renderSubgroups(false); }

// The tag is 1-based, so subgroup s reads range s-1. Each topic number t is 1-based too and reads
// titles_ record t-1. All four fields are converted before the capacity check, so a bad field
// raises first, and a 102nd topic raises RangeError.
void Tfrm04::ls1Click(tk::Component* sender) {
  auto* row = dynamic_cast<tk::Label*>(sender);
  if (!row) return;
  subgroupSelection_.select(row, nullptr);
  un1::SelectedRecord = row->tag;
  lst1->clear();
  topics_.clear();
  const auto [first, last] = subgroupRanges_.range(row->tag - 1);
  for (int64_t p = first; p <= last; ++p) {
    const int32_t t = topicNumbers_.number(int(p));
    const int32_t offset = titles_.field(t - 1, 1);
    const int32_t length = titles_.field(t - 1, 2);
    const int32_t kind = titles_.field(t - 1, 3);
    const int32_t record = titles_.field(t - 1, 4);
    if (int(topics_.size()) >= kTopics) throw tk::RangeError();
    topics_.push_back(record);
    lst1->add(titleText_.read(offset, length), readers::topicIcon(kind));
  }
}

// With nothing chosen itemIndex is -1, which raises ListIndexError. Otherwise the title and its
// record are set in un1, and Tfrm03 opens with the shared sources.
void Tfrm04::lst1DblClick(tk::Component*) {
  const int i = lst1->itemIndex();
  if (i < 0 || i >= int(topics_.size())) throw tk::ListIndexError(i);
  un1::SelectedTitle = lst1->item(i);
  un1::SelectedRecord = topics_[size_t(i)];
  readers::openWithSources("Tfrm03", sources_);
}

// Right-aligns the icon and the title; with 7 or more items both move 15 pixels further left. For
// example, width 300 with 8 items puts the icon at x 256 and the title's end at x 250.
void Tfrm04::lst1DrawItem(tk::Component*, int index, tk::Rect rect, bool) {
  tk::Canvas& c = lst1->canvas();
  c.fillRect(rect);
  const int w = lst1->width();
  const int m = lst1->count() < 7 ? 0 : 15;
  if (const tk::Bitmap* icon = lst1->object(index)) c.drawTransparent(w - m - 29, rect.top, *icon, kRed);
  const std::string& title = lst1->item(index);
  c.textOut(w - c.textWidth(title) - m - 35, rect.top, title);
}

// Label11 to Label14 step the group list; l3, l4, l7 and l8 step the subgroup list.
void Tfrm04::Label11Click(tk::Component*) { steps1_.lineUp(); }
void Tfrm04::Label12Click(tk::Component*) { steps1_.lineDown(); }
void Tfrm04::Label13Click(tk::Component*) { steps1_.pageUp(); }
void Tfrm04::Label14Click(tk::Component*) { steps1_.pageDown(); }
void Tfrm04::l3Click(tk::Component*) { steps2_.lineUp(); }
void Tfrm04::l4Click(tk::Component*) { steps2_.lineDown(); }
void Tfrm04::l7Click(tk::Component*) { steps2_.pageUp(); }
void Tfrm04::l8Click(tk::Component*) { steps2_.pageDown(); }

void Tfrm04::StepMouseDown(tk::Component* sender, tk::MouseButton button, tk::ShiftState, int, int) {
  repeat_.buttonDown(sender, button);
}
void Tfrm04::StepMouseUp(tk::Component* sender, tk::MouseButton button, tk::ShiftState, int, int) {
  repeat_.buttonUp(sender, button);
}
void Tfrm04::t2Timer(tk::Component*) { repeat_.tick(); }

// Mouse moves over a row label go to overflow_; other senders are ignored.
void Tfrm04::Label4MouseMove(tk::Component* sender, tk::ShiftState, int, int) {
  if (auto* row = dynamic_cast<tk::Label*>(sender)) overflow_.rowMoved(row);
}

void Tfrm04::l2MouseMove(tk::Component*, tk::ShiftState, int, int) { back_.raise(); }

// Moving over the background resets the overflow label, clears code_ (which repeat_ reads) and
// lowers the back highlight.
void Tfrm04::m1MouseMove(tk::Component*, tk::ShiftState, int, int) {
  overflow_.backgroundMoved();
  code_ = 0;
  back_.lower();
}
