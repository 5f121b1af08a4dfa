// Tfrm410: the book reader.
#include "browsers/books/uni410.h"

#include <algorithm>
#include <string>

#include "shell/un1.h"
#include "toolkit/timer.h"

namespace {

// The heading of book k: Titles lines joined by " - ", the first leftmost.
constexpr std::array<std::array<int, 3>, Tfrm410::kBooks> kHeadings = {{
    {50, 44, 0}, {50, 45, 0}, {50, 48, 0}, {50, 53, 47}, {52, 44, 0}, {52, 45, 0},
    {52, 48, 0}, {52, 49, 0}, {52, 53, 47}, {51, 46, 0}, {51, 53, 47}, {51, 48, 0},
}};

std::string tocFile(int k, bool titles) {
  return titles ? "data\\veram" + std::to_string(453 + 2 * k) : "data\\1veram" + std::to_string(454 + 2 * k);
}

}  // namespace

Tfrm410::Tfrm410() : Screen("Tfrm410") {
  BIND_HANDLERS(Tfrm410, FormCreate, FormShow, FormActivate, FormClose, Label1Click, Label6Click, lablstClick,
                Label7Click, Label8Click, lupmtsClick, lupmtpClick, ldnmtpClick, ldnmtsClick, lupmtsMouseDown,
                lupmtsMouseUp, memo1KeyDown, t1Timer);
  for (const char* h : {"ldnmts", "Label7", "Label8"}) {
    on(std::string(h) + "MouseDown", &Tfrm410::lupmtsMouseDown);
    on(std::string(h) + "MouseUp", &Tfrm410::lupmtsMouseUp);
  }
  load();
  memo1 = get<tk::Memo>("memo1");
  window_ = std::make_unique<readers::TextWindow>(memo1, get<tk::Label>("lmtn"), kShownLines, kPageStep,
                                                  readers::LineFormat{"", "", " ", " "});
  // The pane's held steps: codes 21 to 24 of the repeat timer.
  paneRepeat_ = readers::AutoRepeat(get<tk::Timer>("t1"), repeatCode_);
  paneRepeat_.add(21, get<tk::Label>("lupmts"), get<tk::Image>("m4"));
  paneRepeat_.add(22, get<tk::Label>("ldnmts"), get<tk::Image>("m5"));
  paneRepeat_.add(23, get<tk::Label>("Label7"), get<tk::Image>("Image3"));
  paneRepeat_.add(24, get<tk::Label>("Label8"), get<tk::Image>("Image4"));
}

void Tfrm410::FormCreate(tk::Component*) {
  for (const char* p : {"Image3", "Image4", "m4", "m5", "m6"}) get<tk::Image>(p)->sendToBack();
  const int k = un1::SelectedRecord;
  if (k >= 0 && k < kBooks) {
    book_ = k;
    base_ = browsers::BookPages::kBase[size_t(k)];
  }
  pages_.open();
  if (book_ < 0) return;
  std::string heading;
  for (int line : kHeadings[size_t(book_)]) {
    if (!line) continue;
    if (!heading.empty()) heading += " - ";
    heading += un1::Titles[size_t(line)];
  }
  get<tk::Label>("Label4")->setCaption(heading);
  (void)tocFile;
}

void Tfrm410::FormShow(tk::Component*) {
  frameShow();
  memo1->setTop(1000);
}

void Tfrm410::FormActivate(tk::Component*) { frameActivate(); }

void Tfrm410::FormClose(tk::Component*, tk::CloseAction& action) { refuseClose(action); }

void Tfrm410::Label1Click(tk::Component*) { leave(); }

void Tfrm410::memo1KeyDown(tk::Component*, int& key, tk::ShiftState) {
  if (key == tk::keys::Escape) Label1Click(nullptr);
}

void Tfrm410::loadPage(int32_t page) {
  window_->setText(pages_.pageText(book_, page));
  window_->steps().setBound(std::max(window_->lineCount() - kBoundLines, 0));
}

// Pane fill: an entry whose first and last pages are both above 0 lists its
// pages and shows the first; any other leaves the pane empty.
void Tfrm410::paneFill(int32_t first, int32_t last) {
  if (first > 0 && last > 0) {
    pageList_.clear();
    // A range longer than the page list holds is cut to its first pages.
    for (int64_t p = first; p <= last && int(pageList_.size()) < kPageSlots; ++p) pageList_.push_back(int32_t(p));
    if (!pageList_.empty()) {
      slot_ = 1;
      loadPage(pageList_[0]);
    }
  }
  window_->render();
}

void Tfrm410::paneClear() {
  pageList_.clear();
  slot_ = 0;
  Label6Click(nullptr);
  lablstClick(nullptr);
}

void Tfrm410::Label6Click(tk::Component*) { window_->setText(""); }

void Tfrm410::lablstClick(tk::Component*) { window_->render(); }

void Tfrm410::turn(int direction) {
  // Every repetition moves one slot on; the end of the list stops it. After a
  // page that cannot be read the slot stays on it, so the next step goes on
  // beyond it.
  for (;;) {
    const int next = slot_ + direction;
    if (next < 1 || next > pageCount()) return;
    slot_ = next;
    loadPage(pageList_[size_t(slot_ - 1)]);
    window_->render();
    if (!memo1->text().empty()) return;
  }
}

void Tfrm410::Label7Click(tk::Component*) { turn(-1); }

void Tfrm410::Label8Click(tk::Component*) { turn(+1); }

void Tfrm410::lupmtsClick(tk::Component*) { window_->steps().lineUp(); }
void Tfrm410::lupmtpClick(tk::Component*) { window_->steps().pageUp(); }
void Tfrm410::ldnmtpClick(tk::Component*) { window_->steps().pageDown(); }
void Tfrm410::ldnmtsClick(tk::Component*) { window_->steps().lineDown(); }

void Tfrm410::lupmtsMouseDown(tk::Component* sender, tk::MouseButton button, tk::ShiftState, int, int) {
  paneRepeat_.buttonDown(sender, button);
}

void Tfrm410::lupmtsMouseUp(tk::Component* sender, tk::MouseButton button, tk::ShiftState, int, int) {
  paneRepeat_.buttonUp(sender, button);
}

void Tfrm410::t1Timer(tk::Component*) { paneRepeat_.tick(); }
