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
#include "shell/menus/Kova1.h"
#include "shell/tools/shots.h"
#include "shell/screens.h"
#include "shell/un1.h"
#include "toolkit/driver.h"
#include "toolkit/text.h"

namespace {

shots::Session session;

void shot(tk::TestDriver&, const std::string& name) { session.shot(name); }
bool expectTop(tk::TestDriver&, const std::string& name) { return session.expectActive(name); }

void tap(tk::TestDriver& d, const std::string& form, const std::string& control) {
  d.click(form, control);
  d.advance(600);
}

void clickTile(tk::TestDriver& d, int tag) {
  tk::Label* tile = fkova1->tiles[size_t(tag - 1)];
  d.click(tile->clientToScreen({tile->width() / 2, tile->height() / 2}));
  d.advance(600);
}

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
  clickTile(d, tile);
  if (!expectTop(d, menu)) return;
  d.advance(2000);
  tap(d, menu, hotspot);
  if (!expectTop(d, list)) return;
  auto* l = dynamic_cast<readers::TitleList*>(d.form(list));
  for (int p = 0; p < pages; ++p) tap(d, list, "l8");
  if (name == "Tfrm12-set1") {
    // A letter of the panel, lit, then on to a title that runs past its row.
    tap(d, list, "ml18");
    for (int i = 0; i < 200 && wideRow(l) < 0; ++i) tap(d, list, "l4");
  }
  if (int w = wideRow(l); w >= 0) {
    d.moveTo(list, l->rows[size_t(w)]->name());
  } else {
    d.moveTo(l->m1->clientToScreen({600, 470}));
  }
  shot(d, name);
  d.moveTo(l->m1->clientToScreen({600, 470}));
  tap(d, list, "ls" + std::to_string(row));
  if (!expectTop(d, viewer)) return;
  auto* v = dynamic_cast<readers::SectionViewer*>(d.form(viewer));
  d.moveTo(v->m1->clientToScreen({600, 470}));
  shot(d, name + "-" + viewer + "-whole");
  if (v->co1->count() > 2) {
    // The chooser dropped down, then its second section.
    d.click(v->co1->clientToScreen({8, v->co1->height() / 2}));
    d.advance(600);
    shot(d, name + "-" + viewer + "-chooser");
    const tk::Rect r = v->co1->dropRect();
    d.click(v->clientToScreen({r.left + r.width / 2, r.top + 1 + 2 * v->co1->itemHeight() + v->co1->itemHeight() / 2}));
    d.advance(600);
    d.moveTo(v->m1->clientToScreen({600, 470}));
    shot(d, name + "-" + viewer + "-section");
  }
  tap(d, viewer, "l9");
  d.key(tk::keys::Escape);
  d.advance(600);
  d.key(tk::keys::Escape);
  d.advance(1000);
  expectTop(d, "fkova1");
}

// From the main menu to a section menu's hotspot: the screen it opens is
// handed to `look`, which works it and takes its shots; then Esc back to the
// section menu and on to the main menu.
template <class F>
void visit(tk::TestDriver& d, int tile, const std::string& menu, const std::string& hotspot,
           const std::string& screen, F look) {
  clickTile(d, tile);
  if (!expectTop(d, menu)) return;
  d.advance(2000);
  tap(d, menu, hotspot);
  if (!expectTop(d, screen)) return;
  look();
  d.moveTo({2, 2});
  d.key(tk::keys::Escape);
  d.advance(600);
  d.key(tk::keys::Escape);
  d.advance(1000);
  expectTop(d, "fkova1");
}

// A click on item i of a list box.
void tapItem(tk::TestDriver& d, const std::string& form, const std::string& list, int i) {
  auto* lb = d.control<tk::ListBox>(form, list);
  if (!lb) return;
  const tk::Rect r = lb->itemRect(i);
  d.click(form, list, {r.left + r.width / 2, r.top + r.height / 2});
  d.advance(600);
}

}  // namespace

int main(int argc, char** argv) {
  if (!session.start(argc, argv)) return 2;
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
    const std::string topic = text.read(topics.field(1, 1), topics.field(1, 2));
    un1::SelectedRecord = 1;
    un1::SelectedTitle = topic.substr(0, topic.find('\r'));
    shell::openScreen("Tfrm65");
  });
  if (expectTop(d, "frm65")) {
    shot(d, "Tfrm65-whole");
    auto* v = dynamic_cast<readers::SectionViewer*>(d.form("frm65"));
    tap(d, "frm65", "l13");
    d.moveTo(v->m1->clientToScreen({600, 470}));
    shot(d, "Tfrm65-page-down");
    tap(d, "frm65", "l9");
  }

  // The lists with a text window, with the search dialog over Tfrm34.
  visit(d, 4, "frm31", "Image3", "frm34", [&] {
    tap(d, "frm34", "Image5");  // category 1
    tap(d, "frm34", "Label3");
    for (int i = 0; i < 2; ++i) tap(d, "frm34", "ldnmts");
    d.moveTo("frm34", "Image5");
    shot(d, "Tfrm34");
    tap(d, "frm34", "Image9");
    if (!expectTop(d, "sear")) return;
    d.type("l,rt ");  // موقف and a blank
    d.key(tk::keys::Return);
    d.advance(600);
    shot(d, "Tsear-query");
    d.key(tk::keys::Escape);
    d.advance(600);
    d.moveTo({2, 2});
    shot(d, "Tfrm34-after-search");
  });
  visit(d, 3, "frm01", "Image3", "frm05", [&] {
    tap(d, "frm05", "ldntrp");
    tap(d, "frm05", "Label4");
    d.moveTo({2, 2});
    shot(d, "Tfrm05-set1");
  });
  visit(d, 3, "frm01", "Image13", "frm05", [&] {
    tap(d, "frm05", "Label2");
    d.moveTo({2, 2});
    shot(d, "Tfrm05-set2");
  });
  visit(d, 1, "frm41", "Image12", "frm47", [&] {
    tapItem(d, "frm47", "LS1", 0);
    d.moveTo({2, 2});
    shot(d, "Tfrm47");
  });
  visit(d, 3, "frm01", "Image1", "frm04", [&] {
    tap(d, "frm04", "ls11");  // the first group: more subgroups than rows
    tap(d, "frm04", "ls1");   // its first subgroup: nine topics
    d.moveTo("frm04", "ls7");  // a name wider than its row
    shot(d, "Tfrm04");
  });
  visit(d, 4, "frm31", "Image8", "frm33", [&] {
    tapItem(d, "frm33", "me1", 5);
    tap(d, "frm33", "l8");
    d.moveTo({2, 2});
    shot(d, "Tfrm33");
  });

  for (const std::string& b : d.boxLog()) std::fprintf(stderr, "error box: %s\n", b.c_str());
  return session.finish();
}
