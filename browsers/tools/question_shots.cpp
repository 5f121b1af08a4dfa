// Takes the screenshots of the question browser and its pages, the book
// reader, the audio browser and the page-spread viewer with the headless
// driver: the program run on the demonstration content with its artwork,
// from the main menu down each road, one PNG per screen and state.
//
//   browsers_question_screenshots <content folder> <resource folder> <output folder>

#include <string>

#include "browsers/audio/uni63.h"
#include "browsers/books/uni410.h"
#include "browsers/questions/uni42.h"
#include "browsers/questions/uni43.h"
#include "readers/spreads/uni62.h"
#include "shell/main.h"
#include "shell/menus/Kova1.h"
#include "testing/shots.h"

namespace {

shots::Session session;

// A row of a browser's column, clicked as the user does.
void row(tk::TestDriver& d, browsers::ColumnBrowser* b, int column, int r) {
  tk::Label* l = b->column(column).rows[size_t(r - 1)];
  d.click(l->clientToScreen({l->width() - 10, l->height() / 2}));
  d.advance(600);
}

void park(tk::TestDriver& d) { d.moveTo(tk::Point{630, 5}); }

void questions(tk::TestDriver& d) {
  session.tap(fkova1->tiles[0], 1500);
  if (!session.expectActive("frm41")) return;
  session.tap("frm41", "Image2");
  if (!session.expectActive("frm43")) return;
  row(d, frm43, 1, 1);
  row(d, frm43, 2, 1);
  d.run([] { frm43->questions().list->setItemIndex(0); });
  park(d);
  session.shot("Tfrm43");
  d.key(tk::keys::Return);
  if (!session.expectActive("frm42")) return;
  park(d);
  session.shot("Tfrm42-opened");
  session.tap("frm42", "Label2");
  d.moveTo("frm42", "Label1");
  session.shot("Tfrm42-answer-A");
  session.tap("frm42", "Label5");
  if (session.expectActive("frm48")) {
    park(d);
    session.shot("Tfrm48");
    session.tap("frm48", "l1");
  }
  d.key(tk::keys::Escape);
  session.tap("frm43", "Label1");
  session.tap("frm41", "Image15");
  if (!session.expectActive("frm49")) return;
  session.tap("frm49", "Image9");
  if (!session.expectActive("frm410")) return;
  row(d, frm410, 1, 2);
  row(d, frm410, 2, 1);
  park(d);
  session.shot("Tfrm410");
  session.tap("frm410", "Label8");
  session.tap("frm410", "ldnmts");
  session.shot("Tfrm410-next-page");
  session.tap("frm410", "Label1");
  session.tap("frm49", "l2");
  d.key(tk::keys::Escape);
  d.advance(600);
}

void quran(tk::TestDriver& d) {
  session.tap(fkova1->tiles[6], 1500);
  if (!session.expectActive("frm61")) return;
  session.tap("frm61", "Image6");
  if (!session.expectActive("frm63")) return;
  row(d, frm63, 1, 1);
  row(d, frm63, 2, 2);
  park(d);
  session.shot("Tfrm63");
  auto* co1 = d.control<tk::ComboBox>("frm63", "co1");
  d.click(co1->clientToScreen({8, co1->height() / 2}));
  d.advance(100);
  session.shot("Tfrm63-clips");
  // Esc closes the open clip list; the next Esc goes back.
  d.key(tk::keys::Escape);
  d.advance(100);
  d.key(tk::keys::Escape);
  d.advance(600);
  session.tap("frm61", "Image1");
  if (!session.expectActive("frm62")) return;
  d.moveTo(d.form("frm62")->clientToScreen({382 + 60, 66 + 17 * 5 + 8}));
  d.advance(100);
  session.shot("Tfrm62-index");
  d.click(d.form("frm62")->clientToScreen({508 + 60, 66 + 17 * 1 + 8}));
  d.advance(600);
  park(d);
  session.shot("Tfrm62-spread");
  session.tap("frm62", "lg5");
  session.tap("frm62", "lg5");
  park(d);
  session.shot("Tfrm62-next-sura");
}

}  // namespace

int main(int argc, char** argv) {
  if (!session.start(argc, argv, tulmaMain)) return 2;
  tk::TestDriver& d = *session.driver;
  d.key(tk::keys::Escape);
  d.advance(1000);
  if (!session.expectActive("fkova1")) return session.finish(false);
  questions(d);
  quran(d);
  session.reportBoxes();
  return session.finish(d.boxLog().empty());
}
