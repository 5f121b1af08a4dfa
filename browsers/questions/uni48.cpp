// Tfrm48: the question summary page.
#include "browsers/questions/uni48.h"

#include "browsers/questions/uni42.h"

Tfrm48::Tfrm48() : Screen("Tfrm48") {
  BIND_HANDLERS(Tfrm48, FormShow, FormClose, l1Click, l1MouseMove, m1MouseMove);
  load();
  back_ = shell::RaisedHighlight(get<tk::Image>("m2"), &backRaised_, get<tk::Label>("l1"));
  // What it shows is copied when it is created: the question's lines and
  // each present answer split at its own line breaks.
  get<tk::ListBox>("List1")->setItems(frm42 ? frm42->questionLines() : tk::StringList());
  const char* lists[3] = {"List2", "List3", "List4"};
  for (size_t i = 0; i < 3; ++i)
    if (!uni48::AnswerAbsent[i]) get<tk::ListBox>(lists[i])->setText(uni48::AnswerTexts[i]);
}

void Tfrm48::FormShow(tk::Component*) {
  frameShow();
  back_.lower();
}

void Tfrm48::FormClose(tk::Component*, tk::CloseAction& action) { refuseClose(action); }

void Tfrm48::l1Click(tk::Component*) { leave(); }

void Tfrm48::l1MouseMove(tk::Component*, tk::ShiftState, int, int) { back_.raise(); }

void Tfrm48::m1MouseMove(tk::Component*, tk::ShiftState, int, int) { back_.lower(); }
