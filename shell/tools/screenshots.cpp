// Takes the shell's screenshots with the headless driver: the program run on
// a content folder with its artwork, one PNG per screen.
//
//   shell_screenshots <content folder> <resource folder> <output folder>

#include <cstdio>
#include <filesystem>
#include <string>

#include "shell/main.h"
#include "shell/menus/Kova1.h"
#include "shell/menus/sections.h"
#include "shell/menus/uni49.h"
#include "testing/shots.h"
#include "toolkit/application.h"
#include "toolkit/driver.h"

namespace {

shots::Session session;

}  // namespace

int main(int argc, char** argv) {
  if (!session.start(argc, argv, tulmaMain)) return 2;
  tk::TestDriver& d = *session.driver;

  d.advance(100);
  d.advance(400);
  session.shot("intro");
  d.key(tk::keys::Escape);
  d.advance(100);
  session.expectActive("fkova1");
  d.advance(1500);
  d.moveTo({600, 470});
  session.shot("main-menu");

  session.tap(fkova1->tiles[5], 0);
  session.expectActive("frm11");
  d.advance(1);
  d.advance(2000);
  session.shot("section-Tfrm11");
  d.key(tk::keys::Escape);
  d.advance(1000);

  session.tap(fkova1->tiles[0], 0);
  session.expectActive("frm41");
  d.advance(1);
  d.advance(3000);
  session.shot("section-Tfrm41");

  d.click("frm41", "Image15");
  session.expectActive("frm49");
  tk::Image* book = frm49->books[6];
  d.moveTo(book->clientToScreen({book->width() / 2, book->height() / 2}));
  session.shot("shelf-lit-book");
  d.key(tk::keys::Escape);
  d.advance(1000);
  d.key(tk::keys::Escape);
  d.advance(1000);

  d.moveTo({550, 30});
  d.click({550, 30});
  session.expectActive("fabout");
  d.advance(1);
  d.advance(10);
  d.advance(3000);
  d.moveTo({300, 420});
  session.shot("about");
  d.key(tk::keys::Escape);
  d.advance(1000);

  d.moveTo({230, 200});  // over the background: no highlight stays up
  d.click({320, 40});
  session.expectActive("frm22");
  session.shot("credits-card");
  d.key(tk::keys::Escape);
  d.key(tk::keys::Escape);
  session.reportBoxes();
  bool ended = d.finished();
  return session.finish(ended);
}
