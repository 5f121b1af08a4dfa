// Tfrm43: the question browser.
#include "browsers/questions/uni43.h"

#include <string>

#include "browsers/questions/uni42.h"
#include "shell/un1.h"
#include "toolkit/errors.h"

namespace {

// The files of set k (1..10): the tree index, its titles, the number list
// and the range table are numbered 413 + 4 (k - 1) onwards.
std::string setFile(int k, int part) {
  const int n = 413 + 4 * (k - 1) + part;
  return (part == 1 ? "data\\veram" : "data\\1veram") + std::to_string(n);
}

constexpr int kRightMargin = 25;

}  // namespace

Tfrm43::Tfrm43() : Screen("Tfrm43") {
  BIND_HANDLERS(Tfrm43, FormCreate, FormShow, FormActivate, FormClose, ls2DblClick, ls2KeyDown, ls2DrawItem,
                Label1Click);
  load();
  ls2 = get<tk::ListBox>("ls2");
  store_.list = ls2;
}

void Tfrm43::FormCreate(tk::Component*) {
  // The question page's files first, then the set's own; a file that cannot
  // be read stops here with its error and the screen opens with what loaded.
  store_.index.load(browsers::QuestionStore::kIndexFile, browsers::QuestionStore::kRecordWidth);
  store_.questions.open(browsers::QuestionStore::kQuestionFile);
  store_.pages.open();
  const int k = un1::TopicSet;
  if (k < 1 || k > kSets) return;
  set_ = k;
  base_ = kQuestionBase[size_t(k - 1)];
  numbers_.load(setFile(k, 2), 8);
  ranges_.load(setFile(k, 3), 16);
}

void Tfrm43::FormShow(tk::Component*) { frameShow(); }

void Tfrm43::FormActivate(tk::Component*) { frameActivate(); }

void Tfrm43::FormClose(tk::Component*, tk::CloseAction& action) { refuseClose(action); }

void Tfrm43::fillQuestions(int32_t r) {
  ls2->clear();
  if (r <= 0) return;
  const auto [first, last] = ranges_.range(r - 1);
  int i = 0;
  for (int64_t p = first; p <= last; ++p) {
    const int32_t q = numbers_.number(int(p)) + base_;
    if (i > browsers::QuestionStore::kRows - 1) throw tk::RangeError();
    store_.map[size_t(i)] = q;
    const int32_t offset = store_.field(q, 1);
    const int32_t length = store_.field(q, 2);
    ls2->add(store_.text(offset, length));
    ++i;
  }
}

void Tfrm43::openQuestion() {
  if (ls2->itemIndex() < 0) return;
  shell::openScreen("Tfrm42");
}

void Tfrm43::ls2DblClick(tk::Component*) { openQuestion(); }

void Tfrm43::ls2KeyDown(tk::Component*, int& key, tk::ShiftState) {
  if (key == tk::keys::Return) openQuestion();
  else if (key == tk::keys::Escape) Label1Click(nullptr);
}

// The row's text ends 25 pixels inside the list's whole width.
void Tfrm43::ls2DrawItem(tk::Component*, int index, tk::Rect rect, bool) {
  tk::Canvas& c = ls2->canvas();
  c.fillRect(rect);
  const std::string& text = ls2->item(index);
  c.textOut(rect.left + ls2->width() - c.textWidth(text) - kRightMargin, rect.top, text);
}

void Tfrm43::Label1Click(tk::Component*) { leave(); }
