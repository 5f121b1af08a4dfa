// The sectioned text viewer kind that the five viewer screens configure.
#include "readers/viewers/section_viewer.h"

#include <algorithm>

#include "shell/screens.h"
#include "shell/un1.h"

namespace readers {

namespace {

// Put twice between sections in wholeText.
constexpr std::string_view kCrLf = "\r\n";

// The files an opener hands to the viewer it opens next; taken by that
// viewer's creation.
SharedViewerSources& handed() {
  // One slot shared by every viewer; it holds a value only inside openWithSources.
  static SharedViewerSources s;
  return s;
}

const std::string& titleLine(int line) {
  static const std::string none;
  // A Titles number outside 1 .. size − 1 gives the empty string, so a kind that names such a line
  // adds an empty chooser entry instead of failing.
  return line >= 1 && line < int(un1::Titles.size()) ? un1::Titles[size_t(line)] : none;
}

}  // namespace

void openWithSources(const std::string& viewerClass, SharedViewerSources sources) {
  // The slot is filled before openScreen and emptied after it, so only a viewer created during
  // this call sees these sources; a later viewer gets an empty set.
  handed() = std::move(sources);
  shell::openScreen(viewerClass);
  handed() = nullptr;
}

SectionViewer::SectionViewer(const ViewerKind& kind)
    : Screen(kind.className), kind_(kind), repeat_(nullptr, code_) {
  BIND_HANDLERS(SectionViewer,
                FormCreate, FormShow, FormActivate, FormClose, FormKeyDown, co1Click, co1Change, co1KeyDown,
                l9DblClick,
                l9MouseMove, m1MouseMove, l10Click, l11Click, l12Click, l13Click, l10MouseDown, l10MouseUp);
  // The line-down label shares the press and release handlers of l10; AutoRepeat receives the
  // sender and tells the two apart, having registered l10 as 1 and l11 as 2.
  on("l11MouseDown", &SectionViewer::l10MouseDown);
  on("l11MouseUp", &SectionViewer::l10MouseUp);
  BIND_HANDLERS(SectionViewer, t2Timer, Label1Click, Label2Click, l2Click);
}

void SectionViewer::build() {
  // load() creates the controls that the get calls below then look up by name, so it must come
  // first.
  load();
  m1 = get<tk::Image>("m1");
  m9 = get<tk::Image>("m9");
  l9 = get<tk::Label>("l9");
  lname = get<tk::Label>("lname");
  lmtn = get<tk::Label>("lmtn");
  co1 = get<tk::ComboBox>("co1");
  L_name = get<tk::Label>("L_name");
  l10 = get<tk::Label>("l10");
  l11 = get<tk::Label>("l11");
  l12 = get<tk::Label>("l12");
  l13 = get<tk::Label>("l13");
  Image1 = get<tk::Image>("Image1");
  Image2 = get<tk::Image>("Image2");
  shownMemo = get<tk::Memo>(kind_.shownMemo);
  topicMemo = get<tk::Memo>(kind_.topicMemo);
  Label1 = get<tk::Label>("Label1");
  Label2 = get<tk::Label>("Label2");
  t2 = get<tk::Timer>("t2");
  window_ = std::make_unique<TextWindow>(shownMemo, lmtn, kLines, kPage, LineFormat{"", "", "  ", ""});
  // Redraws go through Label1's click, whose handler renders the window.
  window_->steps().redraw = [this] { shell::runClick(Label1); };
  repeat_ = AutoRepeat(t2, code_);
  repeat_.add(1, l10, Image1);
  repeat_.add(2, l11, Image2);
  back_ = shell::RaisedHighlight(m9, &backRaised_, l9);
}

void SectionViewer::FormCreate(tk::Component*) {
  // The repeat code starts at 0 on each creation.
  code_ = 0;
  if (!kind_.pressedBackAtShow) {
    Image1->sendToBack();
    Image2->sendToBack();
  }
  // A kind with its own topic index loads a new set of sources at every creation.
  if (kind_.topicIndex) {
    sources_ = std::make_shared<ViewerSources>();
    sources_->load(kind_.topicIndex, kind_.sectionIndex, kind_.sections, kind_.textFile);
  } else {
    // Files its opener did not hand over read as empty.
    sources_ = handed() ? handed() : std::make_shared<ViewerSources>();
  }
}

void SectionViewer::FormShow(tk::Component*) {
  // 1. The frame, the heading and the chooser's text.
  frameShow();
  // Both memos are moved to top 1000; the window reads its lines from the shown memo.
  shownMemo->setTop(1000);
  topicMemo->setTop(1000);
  if (kind_.pressedBackAtShow) {
    Image1->sendToBack();
    Image2->sendToBack();
  }
  co1->setText(titleLine(kChooserTextLine));
  L_name->setCaption(co1->text());
  backRaised_ = false;
  lname->setCaption(un1::SelectedTitle);

  // 2. The topic text.
  const int r = un1::SelectedRecord + kind_.recordAdjust;
  // Fields 1 and 2 of the topic record are the text offset and length.
  topic_ = sources_->text.read(sources_->topics.fields(r, 1, 2));
  topicMemo->setText(topic_);

  // 3. The whole-text entry.
  table_ = {0};
  co1->add(titleLine(kind_.wholeTextLine));

  // 4. The section pairs.
  std::vector<std::pair<int32_t, int32_t>> pairs;
  for (int k = 1; k <= kind_.sections; ++k)
    pairs.push_back(sources_->sections.fields(r, 2 * k - 1, 2 * k));
  pairs_ = std::move(pairs);

  // 5, 6. The entries of the listed sections, numbered densely.
  for (int k = 1; k <= kind_.sections; ++k) {
    // Entries are numbered densely: if section 2 is not listed, entry 2 maps to section 3.
    // Sections past the capacity get no entry but still appear in the whole text.
    if (!listed(k) || int(table_.size()) >= kind_.chooserCapacity) continue;
    table_.push_back(k);
    co1->add(titleLine(kind_.sectionLines[size_t(k - 1)]));
  }

  // 7. The whole text in the window.
  window_->setText(wholeText());
}

void SectionViewer::FormActivate(tk::Component*) {
  frameActivate();
  back_.lower();
  m9->sendToBack();
  l9->bringToFront();
}

void SectionViewer::FormClose(tk::Component*, tk::CloseAction& action) { refuseClose(action); }

std::string SectionViewer::section(int k) const {
  // A pair that runs past the topic is clipped: start 10 and length 50 in a 40-byte topic give
  // bytes 10 to 39, and a negative start begins at 0.
  if (k < 1 || k > int(pairs_.size())) return {};
  const auto [start, length] = pairs_[size_t(k - 1)];
  const int64_t from = std::max<int64_t>(start, 0);
  const int64_t to = std::min<int64_t>(int64_t(start) + length, int64_t(topic_.size()));
  if (from >= to) return {};
  return topic_.substr(size_t(from), size_t(to - from));
}

bool SectionViewer::listed(int k) const {
  const auto [start, length] = pairs_[size_t(k - 1)];
  // A zero start or length unlists the section even when listsEmptySections is set.
  if (start == 0 || length == 0) return false;
  return kind_.listsEmptySections || !section(k).empty();
}

std::string SectionViewer::wholeText() const {
  std::string whole;
  for (int k = 1; k <= int(pairs_.size()); ++k) {
    std::string s = section(k);
    if (s.empty()) continue;
    if (k > 1) whole.append(kCrLf).append(kCrLf);
    whole.append(s);
  }
  return whole;
}

void SectionViewer::co1Click(tk::Component*) {
  const int i = co1->itemIndex();
  // Index −1 (nothing chosen) or an index past the table does nothing.
  if (i < 0 || i >= int(table_.size())) return;
  const int e = table_[size_t(i)];
  if (e == 0) {
    // Entry 0 shows the whole text again through Label2's click.
    shell::runClick(Label2);
  } else {
    showSectionCommand(e);
  }
}

void SectionViewer::showSectionCommand(int k) {
  // The section commands are the hidden labels l2 .. l8, ll9 .. ll11, whose
  // Tag k + 1 shows section k.
  const int tag = k + 1;
  // Section 7 gives tag 8 and l8; section 8 gives tag 9 and ll9.
  auto* command = dynamic_cast<tk::Label*>(find((tag <= 8 ? "l" : "ll") + std::to_string(tag)));
  // When no label with that name is found, nothing is shown.
  if (command) shell::runClick(command);
}

void SectionViewer::co1Change(tk::Component*) { L_name->setCaption(co1->text()); }

// An Esc that reaches the screen leaves it; a chooser whose list is open
// keeps the first Esc for closing the list.
void SectionViewer::co1KeyDown(tk::Component* sender, int& key, tk::ShiftState shift) {
  if (co1->droppedDown()) return;
  FormKeyDown(sender, key, shift);
}

void SectionViewer::FormKeyDown(tk::Component*, int& key, tk::ShiftState) {
  // Keys other than Esc pass through unchanged.
  if (key == tk::keys::Escape) leave();
}

void SectionViewer::l9DblClick(tk::Component*) { leave(); }

void SectionViewer::l9MouseMove(tk::Component*, tk::ShiftState, int, int) { back_.raise(); }

void SectionViewer::m1MouseMove(tk::Component*, tk::ShiftState, int, int) {
  back_.lower();
  // Moving over the page lowers the back highlight and resets the repeat code to 0.
  code_ = 0;
}

void SectionViewer::l10Click(tk::Component*) { window_->steps().lineUp(); }
void SectionViewer::l11Click(tk::Component*) { window_->steps().lineDown(); }
void SectionViewer::l12Click(tk::Component*) { window_->steps().pageUp(); }
void SectionViewer::l13Click(tk::Component*) { window_->steps().pageDown(); }

void SectionViewer::l10MouseDown(tk::Component* sender, tk::MouseButton button, tk::ShiftState, int, int) {
  // The press and release of both line labels go to AutoRepeat, which t2's ticks then drive.
  repeat_.buttonDown(sender, button);
}

void SectionViewer::l10MouseUp(tk::Component* sender, tk::MouseButton button, tk::ShiftState, int, int) {
  repeat_.buttonUp(sender, button);
}

void SectionViewer::t2Timer(tk::Component*) { repeat_.tick(); }

void SectionViewer::Label1Click(tk::Component*) { window_->render(); }

// Rebuilds the whole text from the current pairs, in the same way as FormShow does.
void SectionViewer::Label2Click(tk::Component*) { window_->setText(wholeText()); }

void SectionViewer::l2Click(tk::Component* sender) {
  // Tag 4 shows section 3; tags outside 2 to sections + 1 do nothing.
  const int k = sender->tag - 1;
  if (k >= 1 && k <= kind_.sections) window_->setText(section(k));
}

}  // namespace readers
