// The list with a text window that Tfrm34 and Tfrm05 configure.
#include "readers/lists/text_list.h"

#include "readers/title_lists/title_list.h"
#include "shell/screens.h"
#include "shell/un1.h"
#include "toolkit/errors.h"

namespace readers {

// The list steps move un1::ListPos by one row or by a page of 8. repeat_ starts without a timer
// and is rebuilt in build() once t2 exists; both it and the ring work on code_.
TextList::TextList(const TextListKind& kind)
    : Screen(kind.className),
      kind_(kind),
      steps_(PagingKind::WindowList, kRows, kPage, un1::ListPos),
      repeat_(nullptr, code_),
      selection_(kind.normal, kind.selected) {
  BIND_HANDLERS(TextList, FormShow, FormActivate, FormClose, Label1Click, Label1MouseMove, m1MouseMove,
                lablst1Click, Laev1DblClick, labmtnClick, luptrsClick, ldntrsClick, luptrpClick, ldntrpClick,
                lupmtsClick, ldnmtsClick, lupmtpClick, ldnmtpClick, t2Timer, me3KeyDown);
  // Only the four line steps repeat while held; the page steps act once per click.
  for (const char* step : {"luptrs", "ldntrs", "lupmts", "ldnmts"}) {
    on(std::string(step) + "MouseDown", &TextList::StepMouseDown);
    on(std::string(step) + "MouseUp", &TextList::StepMouseUp);
  }
  // Each kind names its own search picture, so the handler names are built from that name.
  on(std::string(kind.searchButton) + "Click", &TextList::SearchClick);
  on(std::string(kind.searchButton) + "MouseMove", &TextList::SearchMouseMove);
  // Every list step redraws by running lablst1's click, which redraws the rows from ListPos.
  steps_.redraw = [this] { shell::runClick(lablst1); };
}

// A derived constructor must call this after its own bindings, because load() builds the controls
// that the get calls look up.
void TextList::build() {
  load();
  m1 = get<tk::Image>("m1");
  m6 = get<tk::Image>("m6");
  Label1 = get<tk::Label>("Label1");
  for (int i = 0; i < kRows; ++i) rows[size_t(i)] = get<tk::Label>("Label" + std::to_string(i + 2));
  luptrs = get<tk::Label>("luptrs");
  ldntrs = get<tk::Label>("ldntrs");
  luptrp = get<tk::Label>("luptrp");
  ldntrp = get<tk::Label>("ldntrp");
  lupmts = get<tk::Label>("lupmts");
  ldnmts = get<tk::Label>("ldnmts");
  lupmtp = get<tk::Label>("lupmtp");
  ldnmtp = get<tk::Label>("ldnmtp");
  searchButton = get<tk::Image>(kind_.searchButton);
  lmtn = get<tk::Label>("lmtn");
  me3 = get<tk::Memo>("me3");
  titles = get<tk::ListBox>(kind_.titleList);
  lablst1 = get<tk::Label>("lablst1");
  labmtn = get<tk::Label>("labmtn");
  t2 = get<tk::Timer>("t2");
  text_ = std::make_unique<TextWindow>(me3, lmtn, kind_.textRows, kind_.textPage, LineFormat{" ", "", " ", " "});
  // Repeat codes 1 to 4 go to luptrs, ldntrs, lupmts and ldnmts, each paired with the pressed
  // picture at the same place in kind.pressed.
  repeat_ = AutoRepeat(t2, code_);
  tk::Label* steps[] = {luptrs, ldntrs, lupmts, ldnmts};
  for (int i = 0; i < 4; ++i) repeat_.add(i + 1, steps[i], get<tk::Image>(kind_.pressed[i]));
  back_ = shell::RaisedHighlight(m6, &backRaised_, Label1);
  search_ = shell::SwappedHighlight(searchButton, &searchHover_, kSearchHovered, kSearchNormal);
  // Ring order is the nine rows, then the eight step hotspots in the listed order, then the kind's
  // tail; the ring's position is kept in code_.
  ring_ = shell::FocusRing(this, &code_, shell::FocusRing::TabMode::Recentre);
  for (tk::Label* row : rows) ring_.add(row);
  for (tk::Control* c : std::initializer_list<tk::Control*>{luptrs, luptrp, ldntrp, ldntrs, lupmts, lupmtp,
                                                             ldnmtp, ldnmts})
    ring_.add(c);
  for (const char* name : kind_.ringTail) ring_.add(get<tk::Control>(name));
  ring_.back = [this] { shell::runClick(Label1); };
  ring_.tail = [this] { ringTail(); };
}

// Lowers the back highlight unless the ring sits on Label1; a position below 1 means no member, so
// it lowers the highlight too.
void TextList::ringTail() {
  if (ring_.position() < 1 || ring_.member(ring_.position()).control != Label1) back_.lower();
}

// Clears the state left from an earlier showing before loadFiles refills the list. Rows get
// default tags 1 to 9, and lablst1Click overwrites the tags of the rows it fills.
void TextList::FormShow(tk::Component*) {
  frameShow();
  for (const char* p : kind_.pressed) get<tk::Image>(p)->sendToBack();
  repeat_.stop();
  selection_.forget();
  backRaised_ = false;
  searchHover_ = false;
  me3->setTop(1000);
  titles->setTop(1000);
  m6->sendToBack();
  clearList();
  for (int k = 0; k < kRows; ++k) rows[size_t(k)]->tag = k + 1;
  loadFiles();
}

// Centres the cursor, clears the ring position and focuses me3, so keys reach the ring through
// me3KeyDown.
void TextList::FormActivate(tk::Component*) {
  frameActivate();
  tk::app().setCursorPos(clientToScreen({clientWidth() / 2, clientHeight() / 2}));
  code_ = 0;
  setFocus(me3);
}

void TextList::FormClose(tk::Component*, tk::CloseAction& action) { refuseClose(action); }

void TextList::Label1Click(tk::Component*) { leave(); }

void TextList::Label1MouseMove(tk::Component*, tk::ShiftState, int, int) { back_.raise(); }

void TextList::m1MouseMove(tk::Component*, tk::ShiftState, int, int) {
  search_.restore();
  back_.lower();
  code_ = 0;
}

void TextList::SearchMouseMove(tk::Component*, tk::ShiftState, int, int) { search_.hover(); }

void TextList::SearchClick(tk::Component*) {
  un1::SearchOrigin = kind_.searchCode;
  shell::openScreen("Tsear");
}

void TextList::clearList() {
  titles->clear();
  table_.clear();
}

// The capacity check comes before both additions, so titles and table_ stay the same length, as
// lablst1Click needs when it indexes table_ by list position.
void TextList::append(std::string title, int32_t entry) {
  if (int(table_.size()) >= kCapacity) throw tk::RangeError();
  table_.push_back(entry);
  titles->add(std::move(title));
}

void TextList::listReady() {
  un1::ListPos = 0;
  steps_.setCount(titles->count());
  shell::runClick(lablst1);
}

// Fills rows from the top with the items from ListPos to ListPos+8 that exist; for example, 12
// titles and ListPos 8 fill rows 0 to 3 with items 8 to 11 and hide rows 4 to 8. Each row's tag
// becomes its table_ entry, the value entryText later receives.
void TextList::lablst1Click(tk::Component*) {
  const int n = titles->count();
  int j = 0;
  for (int64_t i = un1::ListPos; i <= int64_t(un1::ListPos) + kRows - 1; ++i) {
    if (i < 0 || i >= n) continue;
    tk::Label* row = rows[size_t(j++)];
    row->setCaption(titles->item(int(i)));
    row->show();
    row->tag = table_[size_t(i)];
  }
  selection_.forget();
  lmtn->setCaption("");
  for (int k = j; k < kRows; ++k) {
    rows[size_t(k)]->setCaption("");
    rows[size_t(k)]->hide();
  }
}

// A sender that is not a label is ignored; otherwise the row is selected and the callback loads
// its entry's text into the window.
void TextList::Laev1DblClick(tk::Component* sender) {
  auto* row = dynamic_cast<tk::Label*>(sender);
  if (!row) return;
  selection_.select(row, [this](tk::Label* r) { text_->setText(entryText(r->tag)); });
}

void TextList::labmtnClick(tk::Component*) { text_->render(); }

void TextList::luptrsClick(tk::Component*) { steps_.lineUp(); }
void TextList::ldntrsClick(tk::Component*) { steps_.lineDown(); }
void TextList::luptrpClick(tk::Component*) { steps_.pageUp(); }
void TextList::ldntrpClick(tk::Component*) { steps_.pageDown(); }
// These four step the text window's own position, not ListPos.
void TextList::lupmtsClick(tk::Component*) { text_->steps().lineUp(); }
void TextList::ldnmtsClick(tk::Component*) { text_->steps().lineDown(); }
void TextList::lupmtpClick(tk::Component*) { text_->steps().pageUp(); }
void TextList::ldnmtpClick(tk::Component*) { text_->steps().pageDown(); }

// Pressing and releasing a line step starts and stops repeat_, and t2 drives each repeat through
// tick.
void TextList::StepMouseDown(tk::Component* sender, tk::MouseButton button, tk::ShiftState, int, int) {
  repeat_.buttonDown(sender, button);
}
void TextList::StepMouseUp(tk::Component* sender, tk::MouseButton button, tk::ShiftState, int, int) {
  repeat_.buttonUp(sender, button);
}
void TextList::t2Timer(tk::Component*) { repeat_.tick(); }

void TextList::me3KeyDown(tk::Component*, int& key, tk::ShiftState) { ring_.keyDown(key); }

}  // namespace readers
