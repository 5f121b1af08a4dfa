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

const browsers::BrowserConfig kConfig{
    .treeLayout = 32,
    .titlePrefix = "",
    .recordLimit = 500,
    .firstColumnLimit = 50,
    .columnLimit = 50,
    .paneKind = browsers::PaneKind::QuestionList,
    .firstRenderClearsBreadcrumb = false,
    .breadcrumbWrapDepth = 10,
    .repaintEachTopRecord = false,
    .paneRepeatCodes = {},
    .breadcrumbColour = browsers::kBreadcrumbBlue,
};

}  // namespace

Tfrm43::Tfrm43() : ColumnBrowser("Tfrm43") {
  BIND_HANDLERS(Tfrm43, FormCreate, FormShow, FormKeyDown, ls2DblClick, ls2KeyDown, ls2DrawItem, ldntrsClick);
  // No PaneClear: rendering a column leaves the question list as it is.
  build(kConfig, {.paneFill = [this](int n) { fillQuestions(tree().field(n, 4)); }});
  ls2 = get<tk::ListBox>("ls2");
  store_.list = ls2;
}

void Tfrm43::FormCreate(tk::Component*) {
  createEngine();
  // The question page's files first, then the set's own; a file that cannot
  // be read stops here with its error and the screen opens with what loaded.
  store_.index.load(browsers::QuestionStore::kIndexFile, browsers::QuestionStore::kRecordWidth);
  store_.questions.open(browsers::QuestionStore::kQuestionFile);
  store_.pages.open();
  const int k = un1::TopicSet;
  if (k < 1 || k > kSets) return;
  set_ = k;
  config().treeIndexFile = setFile(k, 0);
  config().treeTitleFile = setFile(k, 1);
  openTree();
  numbers_.load(setFile(k, 2), 8);
  ranges_.load(setFile(k, 3), 16);
  base_ = kQuestionBase[size_t(k - 1)];
  Label4->setCaption(browsers::titlesLine(k));
}

void Tfrm43::FormShow(tk::Component*) { showEngine(); }

void Tfrm43::FormKeyDown(tk::Component*, int& key, tk::ShiftState) {
  if (key == tk::keys::Escape) back();
}

// "Topic down": column 1 one row down, as its down arrow.
void Tfrm43::ldntrsClick(tk::Component*) { rowDown(1); }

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
  else if (key == tk::keys::Escape) back();
}

// The row's text ends 25 pixels inside the list's whole width.
void Tfrm43::ls2DrawItem(tk::Component*, int index, tk::Rect rect, bool) {
  tk::Canvas& c = ls2->canvas();
  c.fillRect(rect);
  const std::string& text = ls2->item(index);
  c.textOut(rect.left + ls2->width() - c.textWidth(text) - kRightMargin, rect.top, text);
}
