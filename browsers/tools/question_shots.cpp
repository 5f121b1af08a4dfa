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
#include "shell/menus/Kova1.h"
#include "shell/tools/shots.h"

namespace {

shots::Session session;

void tap(tk::TestDriver& d, const std::string& form, const std::string& control) {
  d.click(form, control);
  d.advance(600);
}

void tile(tk::TestDriver& d, int tag) {
  tk::Label* t = fkova1->tiles[size_t(tag - 1)];
  d.click(t->clientToScreen({t->width() / 2, t->height() / 2}));
  d.advance(1500);
}

// A row of a browser's column, clicked as the user does.
void row(tk::TestDriver& d, browsers::ColumnBrowser* b, int column, int r) {
  tk::Label* l = b->column(column).rows[size_t(r - 1)];
  d.click(l->clientToScreen({l->width() - 10, l->height() / 2}));
  d.advance(600);
}

void park(tk::TestDriver& d) { d.moveTo(tk::Point{630, 5}); }

void questions(tk::TestDriver& d) {
  tile(d, 1);
  if (!session.expectActive("frm41")) return;
  tap(d, "frm41", "Image2");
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
  tap(d, "frm42", "Label2");
  d.moveTo("frm42", "Label1");
  session.shot("Tfrm42-answer-A");
  tap(d, "frm42", "Label5");
  if (session.expectActive("frm48")) {
    park(d);
    session.shot("Tfrm48");
    tap(d, "frm48", "l1");
  }
  d.key(tk::keys::Escape);
  tap(d, "frm43", "Label1");
  tap(d, "frm41", "Image15");
  if (!session.expectActive("frm49")) return;
  tap(d, "frm49", "Image9");
  if (!session.expectActive("frm410")) return;
  row(d, frm410, 1, 2);
  row(d, frm410, 2, 1);
  park(d);
  session.shot("Tfrm410");
  tap(d, "frm410", "Label8");
  tap(d, "frm410", "ldnmts");
  session.shot("Tfrm410-next-page");
  tap(d, "frm410", "Label1");
  tap(d, "frm49", "l2");
  d.key(tk::keys::Escape);
  d.advance(600);
}

void quran(tk::TestDriver& d) {
  tile(d, 7);
  if (!session.expectActive("frm61")) return;
  tap(d, "frm61", "Image6");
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
  tap(d, "frm61", "Image1");
  if (!session.expectActive("frm62")) return;
  d.moveTo(d.form("frm62")->clientToScreen({382 + 60, 66 + 17 * 5 + 8}));
  d.advance(100);
  session.shot("Tfrm62-index");
  d.click(d.form("frm62")->clientToScreen({508 + 60, 66 + 17 * 1 + 8}));
  d.advance(600);
  park(d);
  session.shot("Tfrm62-spread");
  tap(d, "frm62", "lg5");
  tap(d, "frm62", "lg5");
  park(d);
  session.shot("Tfrm62-next-sura");
}

}  // namespace

int main(int argc, char** argv) {
  if (!session.start(argc, argv)) return 2;
  tk::TestDriver& d = *session.driver;
  d.key(tk::keys::Escape);
  d.advance(1000);
  if (!session.expectActive("fkova1")) return session.finish(false);
  questions(d);
  quran(d);
  for (const std::string& b : d.boxLog()) std::fprintf(stderr, "error box: %s\n", b.c_str());
  return session.finish(d.boxLog().empty());
}
