// The paged title list kind that the four title list screens configure.
#include "readers/title_lists/title_list.h"

#include <algorithm>
#include <exception>

#include "shell/screens.h"
#include "shell/un1.h"
#include "toolkit/errors.h"

namespace readers {

// steps_ moves un1::ListPos; repeat_ and overflow_ start without controls, which build and
// FormCreate fetch and then put in their place.
TitleList::TitleList(const TitleListKind& kind)
    : Screen(kind.className),
      kind_(kind),
      steps_(kind.paging, kRows, kPage, un1::ListPos),
      repeat_(nullptr, code_),
      overflow_(nullptr, {}) {
  BIND_HANDLERS(TitleList,
                FormCreate, FormShow, FormActivate, FormClose, FormKeyDown, Label1Click, l3Click, l4Click,
                l7Click, l8Click, l3MouseDown, l3MouseUp);
  // l4's press and release go to l3's handlers; repeat_ tells the two arrows apart by sender.
  on("l4MouseDown", &TitleList::l3MouseDown);
  on("l4MouseUp", &TitleList::l3MouseUp);
  BIND_HANDLERS(TitleList, t2Timer, ls1Click, Label4MouseMove, l2Click, l2MouseMove, m1MouseMove);
  // Handler names follow the kind's search button, so "Image3" gives Image3Click and
  // Image3MouseMove.
  on(std::string(kind.searchButton) + "Click", &TitleList::SearchClick);
  on(std::string(kind.searchButton) + "MouseMove", &TitleList::SearchMouseMove);
  // Every step that moves ListPos redraws the rows through Label1Click.
  steps_.redraw = [this] { shell::runClick(Label1); };
}

void TitleList::build() {
  // Controls are looked up by name only after the stored description is loaded.
  load();
  m1 = get<tk::Image>("m1");
  m2 = get<tk::Image>("m2");
  l2 = get<tk::Label>("l2");
  for (int i = 0; i < kRows; ++i) rows[size_t(i)] = get<tk::Label>("ls" + std::to_string(i + 1));
  labcamov = get<tk::Label>("labcamov");
  l3 = get<tk::Label>("l3");
  l4 = get<tk::Label>("l4");
  l7 = get<tk::Label>("l7");
  l8 = get<tk::Label>("l8");
  searchButton = get<tk::Image>(kind_.searchButton);
  me1 = get<tk::ListBox>("me1");
  Label1 = get<tk::Label>("Label1");
  t2 = get<tk::Timer>("t2");
  overflow_ = OverflowLabel(labcamov, {.copyFaceAndSize = kind_.overflowCopiesFace});
  back_ = shell::RaisedHighlight(m2, &backRaised_, l2);
  search_ = shell::SwappedHighlight(searchButton, &searchHover_, kSearchHovered, kSearchNormal);
  ring_ = shell::FocusRing(this, &code_);
  for (tk::Label* row : rows) ring_.add(row, nullptr, kind_.rowPointerShift);
  ring_.add(l3);
  ring_.add(l7);
  ring_.add(l8);
  ring_.add(l4);
  // Nine rows and four arrows come first; back and search are then added in the order of their
  // ring positions 14 and 15, so Tfrm02 (back 14, search 15) adds l2 then the search button, and
  // Tfrm12 (search 0) adds only l2.
  for (int pos = 14; pos <= 15; ++pos) {
    if (pos == kind_.backRingPos) ring_.add(l2);
    if (pos == kind_.searchRingPos) ring_.add(searchButton);
  }
  ring_.back = [this] { shell::runClick(l2); };
  // Lowers the back highlight unless the ring is at back's position, and restores a search button
  // kept at position 14 unless the ring is there.
  ring_.tail = [this] {
    if (code_ != kind_.backRingPos) back_.lower();
    if (kind_.searchRingPos == 14 && code_ != 14) search_.restore();
  };
}

void TitleList::FormCreate(tk::Component*) {
  // The repeat is rebuilt on t2 now that build has fetched it; codes 1 and 2 are the up and down
  // arrows, and it is stopped at once.
  repeat_ = AutoRepeat(t2, code_);
  repeat_.add(1, l3, get<tk::Image>(kind_.lineUpPicture), thumb());
  repeat_.add(2, l4, get<tk::Image>(kind_.lineDownPicture), thumb());
  repeat_.stop();
  get<tk::Image>(kind_.lineUpPicture)->sendToBack();
  get<tk::Image>(kind_.lineDownPicture)->sendToBack();
  backRaised_ = false;
  searchHover_ = false;
  code_ = 0;
  for (tk::Label* row : rows) row->setTransparent(true);
  prepare();

  // The viewer's files, then the list. An error in the first does not keep
  // the list from loading; the first error is shown once both are done.
  std::exception_ptr failure;
  try {
    loadViewerFiles();
  } catch (const tk::Error&) {
    failure = std::current_exception();
  }
  try {
    loadList();
  } catch (const tk::Error&) {
    if (!failure) failure = std::current_exception();
  }
  if (failure) std::rethrow_exception(failure);
}

void TitleList::loadList() {
  // Both are cleared together because Label1Click reads keys_[i] as the key of list item i.
  me1->clear();
  keys_.clear();
  // Whatever the load reaches, the list is left consistent: ListPos 0, the
  // bound of the titles loaded so far, the rows drawn from them.
  try {
    readTitles();
  } catch (const tk::Error&) {
    listReady();
    throw;
  }
  listReady();
}

void TitleList::listReady() {
  // The top goes back to the first title before the bound is set from the new count.
  un1::ListPos = 0;
  steps_.setCount(me1->count());
  listLoaded();
  shell::runClick(Label1);
}

void TitleList::readTitles() {
  const auto [indexName, titlesName] = files();
  IndexFile index(indexName, kind_.width);
  TextSource titles(titlesName);
  const int n = index.count();
  keys_.reserve(size_t(std::min(n, kind_.capacity)));
  for (int r = 0; r < n; ++r) {
    const int32_t key = index.field(r, kind_.keyField);
    const int32_t offset = index.field(r, kind_.offsetField);
    const int32_t length = index.field(r, kind_.lengthField);
    if (kind_.categoryField && !keeps(index.field(r, kind_.categoryField))) continue;
    // Only kept records count toward capacity: with capacity 201, the 202nd kept record raises
    // RangeError with 201 titles already listed.
    if (int(keys_.size()) >= kind_.capacity) throw tk::RangeError();
    keys_.push_back(key + kind_.keyAdjust);
    // keys_ and me1 grow together, one entry per kept record.
    me1->add(titles.read(offset, length));
  }
}

void TitleList::FormShow(tk::Component*) {
  frameShow();
  overflow_.park();
}

void TitleList::FormActivate(tk::Component*) {
  frameActivate();
  back_.lower();
  m2->sendToBack();
}

void TitleList::FormClose(tk::Component*, tk::CloseAction& action) { refuseClose(action); }

void TitleList::FormKeyDown(tk::Component*, int& key, tk::ShiftState) { ring_.keyDown(key); }

void TitleList::Label1Click(tk::Component*) {
  const int t = un1::ListPos;
  const int n = me1->count();
  int j = 0;
  // Rows fill from the top with titles t to t+8 that exist: 200 titles and ListPos 195 fill rows 1
  // to 5, and rows 6 to 9 are hidden or keep their old captions by kind.
  for (int i = t; i <= t + kRows - 1; ++i) {
    if (i < 0 || i >= n) continue;
    tk::Label* row = rows[size_t(j)];
    row->setCaption(me1->item(i));
    // The tag keeps the key so a click on the row can hand it on.
    row->tag = keys_[size_t(i)];
    if (kind_.hidesEmptyRows) row->show();
    ++j;
  }
  if (kind_.hidesEmptyRows)
    for (int k = j; k < kRows; ++k) rows[size_t(k)]->hide();
  refreshed();
}

void TitleList::l3Click(tk::Component*) { steps_.lineUp(); }
void TitleList::l4Click(tk::Component*) { steps_.lineDown(); }
void TitleList::l7Click(tk::Component*) { steps_.pageUp(); }
void TitleList::l8Click(tk::Component*) { steps_.pageDown(); }

void TitleList::l3MouseDown(tk::Component* sender, tk::MouseButton button, tk::ShiftState, int, int) {
  repeat_.buttonDown(sender, button);
}

void TitleList::l3MouseUp(tk::Component* sender, tk::MouseButton button, tk::ShiftState, int, int) {
  repeat_.buttonUp(sender, button);
}

void TitleList::t2Timer(tk::Component*) { repeat_.tick(); }

void TitleList::ls1Click(tk::Component* sender) {
  auto* row = dynamic_cast<tk::Label*>(sender);
  if (!row) return;
  un1::SelectedTitle = row->caption();
  // Tfrm12's recordAdjust of -1 turns key 5 into SelectedRecord 4.
  un1::SelectedRecord = row->tag + kind_.recordAdjust;
  openViewer();
}

void TitleList::openViewer() { shell::openScreen(kind_.viewer); }

void TitleList::Label4MouseMove(tk::Component* sender, tk::ShiftState, int, int) {
  if (auto* row = dynamic_cast<tk::Label*>(sender)) overflow_.rowMoved(row);
}

void TitleList::l2Click(tk::Component*) { leave(); }

void TitleList::l2MouseMove(tk::Component*, tk::ShiftState, int, int) { back_.raise(); }

void TitleList::m1MouseMove(tk::Component*, tk::ShiftState, int, int) {
  search_.restore();
  overflow_.backgroundMoved();
  // Moving over the background clears the ring position as well as both highlights.
  code_ = 0;
  back_.lower();
}

void TitleList::SearchClick(tk::Component*) {
  // SearchOrigin tells the dialog which list opened it, e.g. 12 for Tfrm12.
  un1::SearchOrigin = kind_.searchCode;
  // The search dialog opens modally once it is built into the program.
  shell::openScreen("Tsear");
}

void TitleList::SearchMouseMove(tk::Component*, tk::ShiftState, int, int) { search_.hover(); }

}  // namespace readers
