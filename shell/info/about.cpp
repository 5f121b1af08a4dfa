// Tfabout: the about screen with its rolling credits.
#include "shell/info/about.h"

#include <string>

namespace {
// These three values go to the strip scroller.
constexpr int kSheetCells = 230, kSlots = 25, kStripPeriodMs = 200;
// The first roll comes 10 ms after creation so the credits show almost at once; after that, one
// roll every 1.3 s.
constexpr int kFirstRollMs = 10, kRollPeriodMs = 1300;
}  // namespace

Tfabout::Tfabout() : Screen("Tfabout") {
  BIND_HANDLERS(Tfabout,
                FormCreate, FormShow, FormActivate, Timer1Timer, Timer2Timer, Label1MouseMove,
                Image1MouseMove, Image2Click, FormKeyDown, FormClose);
  load();
  Image1 = get<tk::Image>("Image1");
  pan = get<tk::Label>("pan");
  Label1 = get<tk::Label>("Label1");
  Image2 = get<tk::Image>("Image2");
  m1 = get<tk::Image>("m1");
  ls1 = get<tk::ListBox>("ls1");
  Timer1 = get<tk::Timer>("Timer1");
  Timer2 = get<tk::Timer>("Timer2");
}

void Tfabout::FormCreate(tk::Component*) {
  // The strip is built here but starts only on activation.
  strip_ = shell::StripScroller(Timer2, pan, m1, kSheetCells, kSlots, kStripPeriodMs);
  Image2->sendToBack();
  backRaised_ = false;
  // The highlight uses the instance flag, which starts lowered to match Image2 being at the back.
  back_ = shell::RaisedHighlight(Image2, &backRaised_);
  // Slot k is LabelN with N = k + 2, so Label2 to Label6.
  for (int k = 0; k < 5; ++k) slots[size_t(k)] = get<tk::Label>("Label" + std::to_string(k + 2));
  // A credits file that cannot be loaded ends the creation here: the roll
  // does not start and the slots keep their stored captions.
  ls1->loadFromFile(kCreditsFile);
  lines_ = ls1->count();
  roll_ = -1;
  Timer1->setInterval(kFirstRollMs);
  Timer1->setEnabled(true);
}

void Tfabout::FormShow(tk::Component*) { frameShow(); }

void Tfabout::FormActivate(tk::Component*) {
  frameActivate();
  strip_.start();
}

void Tfabout::Timer2Timer(tk::Component*) { strip_.tick(); }

void Tfabout::Timer1Timer(tk::Component*) {
  // After the first tick, the quick start gives way to the normal period.
  Timer1->setInterval(kRollPeriodMs);
  size_t k = 0;
  // Wraps to 0 after the last line. With no lines at all it stays at 0.
  if (++roll_ == lines_) roll_ = 0;
  for (int i = roll_; i <= roll_ + 4; ++i) {
    if (i < lines_) {
      slots[k]->setCaption(ls1->item(i));
      slots[k]->show();
      ++k;
    }
  }
  // Slots past the last line are blanked.
  for (; k < slots.size(); ++k) slots[k]->setCaption("");
}

void Tfabout::Label1MouseMove(tk::Component*, tk::ShiftState, int, int) { back_.raise(); }
void Tfabout::Image1MouseMove(tk::Component*, tk::ShiftState, int, int) { back_.lower(); }

void Tfabout::Image2Click(tk::Component*) { leave(); }

void Tfabout::FormKeyDown(tk::Component*, int& key, tk::ShiftState) {
  // Esc leaves through the back picture's click handler.
  if (key == tk::keys::Escape) shell::runClick(Image2);
}

void Tfabout::FormClose(tk::Component*, tk::CloseAction& action) { refuseClose(action); }
