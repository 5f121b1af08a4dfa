// Tsear: the search dialog.
#include "readers/search/search.h"

#include <algorithm>

#include "shell/un1.h"
#include "toolkit/strings.h"
#include "toolkit/text.h"

namespace {

// Shown when a key press arrives with a character code of 128 or more; the key table is indexed by
// the codes of the Latin layout.
constexpr const char* kKeyboardMessage = "change the keyboard language to english";
constexpr const char* kKeyboardCaption = "change keyboard";

}  // namespace

// The controls are looked up by name after load(); each pressed picture pairs an image with the
// hotspot label whose presses raise and lower it.
Tsear::Tsear() : Screen("Tsear") {
  BIND_HANDLERS(Tsear, FormCreate, FormShow, FormClose, Label1Click, Label2Click, Label3Click, Label4Click,
                Label1MouseDown, Label1MouseUp, Label2MouseDown, Label2MouseUp, me1KeyDown, me1KeyPress,
                me1Change, Timer2Timer);
  load();
  Image1 = get<tk::Image>("Image1");
  Image2 = get<tk::Image>("Image2");
  Image3 = get<tk::Image>("Image3");
  Label1 = get<tk::Label>("Label1");
  Label2 = get<tk::Label>("Label2");
  Label3 = get<tk::Label>("Label3");
  Label4 = get<tk::Label>("Label4");
  rad1 = get<tk::RadioButton>("rad1");
  rad2 = get<tk::RadioButton>("rad2");
  me1 = get<tk::Memo>("me1");
  Panel1 = get<tk::Panel>("Panel1");
  labe = get<tk::Label>("labe");
  Shp1 = get<tk::Shape>("Shp1");
  Timer2 = get<tk::Timer>("Timer2");
  searchPressed_ = readers::PressPicture(Image2, Label2);
  closePressed_ = readers::PressPicture(Image3, Label1);
}

// The client is chosen once, from the search code of the screen that opened the dialog.
// shaper_.load() raising a file or conversion error leaves the tables read before it.
void Tsear::FormCreate(tk::Component*) {
  client_ = readers::searchClient(un1::SearchOrigin);
  searchPressed_.hide();
  closePressed_.hide();
  caption.clear();
  shaper_.load();
}

void Tsear::FormShow(tk::Component*) {
  rad1->setChecked(true);
  setFocus(me1);
}

// Closed by the close hotspot, Esc or the window's close box: never refused,
// and the dialog is freed (a new one is made for every search button press).
void Tsear::FormClose(tk::Component*, tk::CloseAction& action) { action = tk::CloseAction::Free; }

void Tsear::Label1Click(tk::Component*) { close(); }

// A blank query, or no open screen for the code, does nothing. rad1 searches from item 0; rad2
// continues after the client's position, so a position of 4 starts at item 5. A miss (-1) leaves
// the screen as it was.
void Tsear::Label2Click(tk::Component*) {
  const std::string q = tk::trim(me1->text());
  if (q.empty() || !client_) return;
  const int from = rad1->checked() ? 0 : client_.position() + 1;
  const int hit = readers::findTitle(*client_.list, from, q);
  if (hit >= 0) client_.show(hit);
}

void Tsear::Label3Click(tk::Component*) { rad1->setChecked(true); }
void Tsear::Label4Click(tk::Component*) { rad2->setChecked(true); }

void Tsear::Label1MouseDown(tk::Component*, tk::MouseButton b, tk::ShiftState, int, int) {
  if (b == tk::MouseButton::Left) closePressed_.press();
}
void Tsear::Label1MouseUp(tk::Component*, tk::MouseButton b, tk::ShiftState, int, int) {
  if (b == tk::MouseButton::Left) closePressed_.release();
}
void Tsear::Label2MouseDown(tk::Component*, tk::MouseButton b, tk::ShiftState, int, int) {
  if (b == tk::MouseButton::Left) searchPressed_.press();
}
void Tsear::Label2MouseUp(tk::Component*, tk::MouseButton b, tk::ShiftState, int, int) {
  if (b == tk::MouseButton::Left) searchPressed_.release();
}

void Tsear::me1KeyDown(tk::Component*, int& key, tk::ShiftState) {
  // Zeroing the key keeps the memo from acting on Esc; the close hotspot's click does the closing.
  if (key == tk::keys::Escape) {
    key = 0;
    shell::runClick(Label1);
    return;
  }
  // The engine's keys are consumed before it runs, so that the buffer never
  // edits itself, not even after a failed key press.
  const int k = key;
  // Backspace is not in this list: it still reaches the memo, and keyDown only marks it as the
  // next key press's erase.
  if (k == tk::keys::End || k == tk::keys::Home || k == tk::keys::Left || k == tk::keys::Right ||
      k == tk::keys::Delete)
    key = 0;
  shaper_.keyDown(*me1, k);
}

void Tsear::me1KeyPress(tk::Component*, int& key) {
  // Clearing the text empties the query already built in glyph codes.
  if (key >= 128) {
    // Another keyboard layout: the message, then the buffer takes the
    // character itself.
    tk::app().messageBox(kKeyboardMessage, kKeyboardCaption);
    me1->setText("");
    return;
  }
  // Enter runs the search hotspot's click, the same path as a mouse click on it.
  if (key == tk::keys::Return) {
    key = 0;
    shell::runClick(Label2);
    return;
  }
  const int code = key;
  // Zeroed so that the memo never inserts the Latin character; press() writes the shaped glyphs
  // and the caret back itself.
  key = 0;
  shaper_.press(*me1, code);
}

// The label's right edge minus the drawn width of the text right of the caret. For example, left
// 10, width 200 and a right part 50 wide give 160.
int Tsear::caretLeft(std::string_view rightPart) const {
  return labe->left() + labe->width() - tk::TextEngine::instance().textWidth(labe->font(), rightPart);
}

void Tsear::me1Change(tk::Component*) {
  // The label is re-positioned here by the whole text only; the next timer tick moves it to the
  // memo's caret.
  labe->setCaption(me1->text());
  Shp1->setLeft(caretLeft(me1->text()));
}

void Tsear::Timer2Timer(tk::Component*) {
  const std::string& text = labe->caption();
  // selStart is clamped to the caption's length, so substr never starts past the end.
  const int c = std::clamp(me1->selStart(), 0, int(text.size()));
  Shp1->setVisible(!Shp1->visible());
  // With no text, the caret sits 2 pixels left of the label's right edge.
  Shp1->setLeft(text.empty() ? labe->left() + labe->width() - 2 : caretLeft(std::string_view(text).substr(size_t(c))));
  Shp1->setTop(labe->top() + 1);
  Shp1->setHeight(labe->height() - 2);
}
