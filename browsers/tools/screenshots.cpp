// Takes the browsers' screenshots with the headless driver: the program run
// on a content folder with its artwork, from the main menu to Tfrm14,
// Tfrm64 and Tfrm7: each fresh, three levels deep with its breadcrumb, at
// the strip's far position and with an overflow label; Tfrm7 also with a
// paged body.
//
//   browsers_screenshots <content folder> <resource folder> <output folder>

#include <cstdio>
#include <string>

#include "browsers/column_browser.h"
#include "browsers/text_pane/u7.h"
#include "shell/main.h"
#include "shell/menus/Kova1.h"
#include "testing/shots.h"
#include "toolkit/application.h"
#include "toolkit/driver.h"
#include "toolkit/text.h"

namespace {

shots::Session session;

// A click on row r of column k, where it shows or not.
void select(tk::TestDriver& d, browsers::ColumnBrowser* b, int k, int r) {
  tk::Label* row = b->column(k).rows[size_t(r - 1)];
  d.run([row] { tk::app().guard([row] { row->onClick(row); }); });
  d.advance(300);
}

// The first row of column k that has children; 1 when none has.
int withChildren(browsers::ColumnBrowser* b, int k) {
  const auto& c = b->column(k);
  for (int r = 0; r < browsers::ColumnBrowser::kRows; ++r)
    if (c.rows[size_t(r)]->visible() && b->tree().hasChildren(c.rows[size_t(r)]->tag, k)) return r + 1;
  return 1;
}

// Down the tree along topics with children, to the given depth.
void descend(tk::TestDriver& d, browsers::ColumnBrowser* b, int columns) {
  for (int k = 1; k <= columns; ++k) select(d, b, k, withChildren(b, k));
}

void away(tk::TestDriver& d, browsers::ColumnBrowser* b) { d.moveTo(b->m1->clientToScreen({630, 470})); }

// The pointer on the first row of a shown column whose title runs past it.
bool hoverWide(tk::TestDriver& d, browsers::ColumnBrowser* b, int position) {
  for (int k = position - 2; k <= position; ++k) {
    for (tk::Label* row : b->column(k).rows) {
      if (!row->visible()) continue;
      if (tk::TextEngine::instance().textWidth(row->font(), row->caption()) <= row->width()) continue;
      d.moveTo(row->clientToScreen({row->width() - 6, row->height() / 2}));
      d.advance(100);
      return true;
    }
  }
  return false;
}

// Fresh, three levels deep, an overflow label, the far position.
void browse(tk::TestDriver& d, const std::string& form, const std::string& name) {
  auto* b = dynamic_cast<browsers::ColumnBrowser*>(d.form(form));
  if (!b) return;
  away(d, b);
  session.shot(name + "-fresh");
  descend(d, b, 3);
  away(d, b);
  session.shot(name + "-three-levels");
  if (!hoverWide(d, b, 3)) std::fprintf(stderr, "%s: no title runs past its row\n", name.c_str());
  session.shot(name + "-overflow");
  if (auto* t = dynamic_cast<Tfrm7*>(b)) {
    // The pointer over the text hides the label; the same row shows it again.
    d.moveTo(t->lmtn->clientToScreen({t->lmtn->width() / 2, 20}));
    d.advance(100);
    session.shot(name + "-over-text");
    hoverWide(d, b, 3);
    session.shot(name + "-overflow-again");
  }
  descend(d, b, 0);
  for (int k = 4; k <= 9 && b->column(k).rows[0]->visible(); ++k) select(d, b, k, withChildren(b, k));
  for (int i = 0; i < 10; ++i) session.tap(form, "m2");
  away(d, b);
  session.shot(name + "-far");
}

void back(tk::TestDriver& d) {
  d.key(tk::keys::Escape);
  d.advance(600);
}

}  // namespace

int main(int argc, char** argv) {
  if (!session.start(argc, argv, tulmaMain)) return 2;
  tk::TestDriver& d = *session.driver;
  if (!session.toMainMenu()) return session.finish(false);

  struct Road {
    int tile;
    const char *menu, *hotspot, *form, *name;
  };
  for (const Road& r : {Road{6, "frm11", "Image4", "frm14", "Tfrm14"}, Road{7, "frm61", "Image4", "frm64", "Tfrm64"},
                        Road{4, "frm31", "Image7", "frm7", "Tfrm7-set1"},
                        Road{5, "frm21", "Image2", "frm7", "Tfrm7-set8"}}) {
    session.tap(fkova1->tiles[size_t(r.tile - 1)], 2000);
    if (!session.expectActive(r.menu)) continue;
    session.tap(r.menu, r.hotspot);
    if (!session.expectActive(r.form)) continue;
    browse(d, r.form, r.name);
    if (std::string(r.form) == "frm7") {
      // A long body, paged down once.
      auto* b = dynamic_cast<Tfrm7*>(d.form("frm7"));
      for (int i = 0; i < 10; ++i) session.tap("frm7", "m3");
      for (int r2 = 1; r2 <= 5; ++r2) {
        select(d, b, 1, r2);
        if (b->window().lineCount() > 2 * Tfrm7::kLines) break;
      }
      session.tap("frm7", "ldnmtp");
      away(d, b);
      session.shot(std::string(r.name) + "-paged");
    }
    if (std::string(r.form) != "frm7") {
      // An article of the list, then back.
      auto* b = dynamic_cast<browsers::ColumnBrowser*>(d.form(r.form));
      descend(d, b, 0);
      select(d, b, 1, 1);
      session.shot(std::string(r.name) + "-articles");
    }
    back(d);
    back(d);
    session.expectActive("fkova1");
  }

  session.reportBoxes();
  return session.finish();
}
