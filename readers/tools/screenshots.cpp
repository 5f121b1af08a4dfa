// Takes the readers' screenshots with the headless driver: the program run on
// a content folder with its artwork, from the main menu through the section
// menus to every paged title list and its viewer, one PNG per screen.
//
//   readers_screenshots <content folder> <resource folder> <output folder>

#include <cstdio>
#include <filesystem>
#include <string>

#include "readers/index_file.h"
#include "readers/viewers/section_viewer.h"
#include "readers/text_source.h"
#include "readers/title_lists/title_list.h"
#include "readers/title_lists/uni12.h"
#include "shell/main.h"
#include "shell/menus/Kova1.h"
#include "shell/screens.h"
#include "shell/un1.h"
#include "testing/shots.h"
#include "toolkit/driver.h"
#include "toolkit/text.h"

namespace {

shots::Session session;


// The first row on the list whose caption is wider than the row.
int wideRow(readers::TitleList* list) {
  for (int i = 0; i < readers::TitleList::kRows; ++i) {
    tk::Label* row = list->rows[size_t(i)];
    if (row->visible() && tk::TextEngine::instance().textWidth(row->font(), row->caption()) > row->width()) return i;
  }
  return -1;
}

// From the main menu: a section menu hotspot opens the list; shoot it (with
// an overflow label when a row runs wide), page it, open the viewer on a
// row, shoot it, choose a section, shoot it, and go back to the main menu.
void road(tk::TestDriver& d, int tile, const std::string& menu, const std::string& hotspot, const std::string& list,
          const std::string& name, int pages, int row, const std::string& viewer) {
  session.tap(fkova1->tiles[size_t(tile - 1)]);
  if (!session.expectActive(menu)) return;
  d.advance(2000);
  session.tap(menu, hotspot);
  if (!session.expectActive(list)) return;
  auto* l = dynamic_cast<readers::TitleList*>(d.form(list));
  for (int p = 0; p < pages; ++p) session.tap(list, "l8");
  if (name == "Tfrm12-set1") {
    // A letter of the panel, lit, then on to a title that runs past its row.
    session.tap(list, "ml18");
    for (int i = 0; i < 200 && wideRow(l) < 0; ++i) session.tap(list, "l4");
  }
  if (int w = wideRow(l); w >= 0) {
    d.moveTo(list, l->rows[size_t(w)]->name());
  } else {
    d.moveTo(l->m1->clientToScreen({600, 470}));
  }
  session.shot(name);
  d.moveTo(l->m1->clientToScreen({600, 470}));
  session.tap(list, "ls" + std::to_string(row));
  if (!session.expectActive(viewer)) return;
  auto* v = dynamic_cast<readers::SectionViewer*>(d.form(viewer));
  d.moveTo(v->m1->clientToScreen({600, 470}));
  session.shot(name + "-" + viewer + "-whole");
  if (v->co1->count() > 2) {
    // The chooser dropped down, then its second section.
    d.click(v->co1->clientToScreen({8, v->co1->height() / 2}));
    d.advance(600);
    session.shot(name + "-" + viewer + "-chooser");
    const tk::Rect r = v->co1->dropRect();
    d.click(v->clientToScreen({r.left + r.width / 2, r.top + 1 + 2 * v->co1->itemHeight() + v->co1->itemHeight() / 2}));
    d.advance(600);
    d.moveTo(v->m1->clientToScreen({600, 470}));
    session.shot(name + "-" + viewer + "-section");
  }
  session.tap(viewer, "l9");
  d.key(tk::keys::Escape);
  d.advance(600);
  d.key(tk::keys::Escape);
  d.advance(1000);
  session.expectActive("fkova1");
}

// From the main menu to a section menu's hotspot: the screen it opens is
// handed to `look`, which works it and takes its shots; then Esc back to the
// section menu and on to the main menu.
template <class F>
void visit(tk::TestDriver& d, int tile, const std::string& menu, const std::string& hotspot,
           const std::string& screen, F look) {
  session.tap(fkova1->tiles[size_t(tile - 1)]);
  if (!session.expectActive(menu)) return;
  d.advance(2000);
  session.tap(menu, hotspot);
  if (!session.expectActive(screen)) return;
  look();
  d.moveTo({2, 2});
  d.key(tk::keys::Escape);
  d.advance(600);
  d.key(tk::keys::Escape);
  d.advance(1000);
  session.expectActive("fkova1");
}

}  // namespace

int main(int argc, char** argv) {
  if (!session.start(argc, argv, tulmaMain)) return 2;
  tk::TestDriver& d = *session.driver;
  if (!session.toMainMenu()) return session.finish(false);

  road(d, 6, "frm11", "Image2", "frm12", "Tfrm12-set1", 0, 3, "frm13");
  road(d, 6, "frm11", "Image7", "frm12", "Tfrm12-set2", 3, 2, "frm13");
  road(d, 6, "frm11", "Image1", "frm12", "Tfrm12-set3", 20, 5, "frm13");
  road(d, 9, "frm81", "Image2", "frm82", "Tfrm82", 0, 1, "frm83");
  road(d, 1, "frm41", "Image14", "frm45", "Tfrm45", 2, 4, "frm46");
  road(d, 3, "frm01", "Image8", "frm02", "Tfrm02-category1", 1, 2, "frm03");
  road(d, 3, "frm01", "Image11", "frm02", "Tfrm02-category7", 0, 1, "frm03");

  // Tfrm65 is opened by the article-list browser Tfrm64: here on
  // sura 2 directly, its title taken from the topic text's lead line.
  d.run([] {
    readers::IndexFile topics("data\\1veram618", 16);
    readers::TextSource text("data\\veram620");
    const std::string topic = text.read(topics.fields(1, 1, 2));
    un1::SelectedRecord = 1;
    un1::SelectedTitle = topic.substr(0, topic.find('\r'));
    shell::openScreen("Tfrm65");
  });
  if (session.expectActive("frm65")) {
    session.shot("Tfrm65-whole");
    auto* v = dynamic_cast<readers::SectionViewer*>(d.form("frm65"));
    session.tap("frm65", "l13");
    d.moveTo(v->m1->clientToScreen({600, 470}));
    session.shot("Tfrm65-page-down");
    session.tap("frm65", "l9");
  }

  // The lists with a text window, with the search dialog over Tfrm34.
  visit(d, 4, "frm31", "Image3", "frm34", [&] {
    session.tap("frm34", "Image5");  // category 1
    session.tap("frm34", "Label3");
    for (int i = 0; i < 2; ++i) session.tap("frm34", "ldnmts");
    d.moveTo("frm34", "Image5");
    session.shot("Tfrm34");
    session.tap("frm34", "Image9");
    if (!session.expectActive("sear")) return;
    d.type("l,rt ");  // موقف and a blank
    d.key(tk::keys::Return);
    d.advance(600);
    session.shot("Tsear-query");
    d.key(tk::keys::Escape);
    d.advance(600);
    d.moveTo({2, 2});
    session.shot("Tfrm34-after-search");
  });
  visit(d, 3, "frm01", "Image3", "frm05", [&] {
    session.tap("frm05", "ldntrp");
    session.tap("frm05", "Label4");
    d.moveTo({2, 2});
    session.shot("Tfrm05-set1");
  });
  visit(d, 3, "frm01", "Image13", "frm05", [&] {
    session.tap("frm05", "Label2");
    d.moveTo({2, 2});
    session.shot("Tfrm05-set2");
  });
  visit(d, 1, "frm41", "Image12", "frm47", [&] {
    session.tapItem("frm47", "LS1", 0);
    d.moveTo({2, 2});
    session.shot("Tfrm47");
  });
  visit(d, 3, "frm01", "Image1", "frm04", [&] {
    session.tap("frm04", "ls11");  // the first group: more subgroups than rows
    session.tap("frm04", "ls1");   // its first subgroup: nine topics
    d.moveTo("frm04", "ls7");  // a name wider than its row
    session.shot("Tfrm04");
  });
  visit(d, 4, "frm31", "Image8", "frm33", [&] {
    session.tapItem("frm33", "me1", 5);
    session.tap("frm33", "l8");
    d.moveTo({2, 2});
    session.shot("Tfrm33");
  });

  session.reportBoxes();
  return session.finish();
}
