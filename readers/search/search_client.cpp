// SearchClient: the seven list screens that open the search dialog, by their
// search code, and what each does with a hit.
#include "readers/search/search_client.h"

#include <cstring>

#include "readers/lists/uni34.h"
#include "readers/lists/uni05.h"
#include "readers/lists/uni47.h"
#include "readers/title_lists/uni02.h"
#include "readers/title_lists/uni12.h"
#include "readers/title_lists/uni45.h"
#include "readers/title_lists/uni82.h"
#include "shell/kit.h"
#include "shell/un1.h"

namespace readers {
namespace {

int listPos() { return un1::ListPos; }

// A paged title list: the hit becomes its first row.
SearchClient titleList(TitleList* f) {
  if (!f) return {};
  return {f->me1, listPos, [f](int hit) {
            un1::ListPos = hit;
            shell::runClick(f->Label1);
          }};
}

// A list with a text window: the hit becomes its first row and its entry is
// opened in the text window.
SearchClient textList(TextList* f) {
  if (!f) return {};
  return {f->titles, listPos, [f](int hit) {
            un1::ListPos = hit;
            shell::runClick(f->lablst1);
            shell::runClick(f->rows[0]);
          }};
}

// The term list: the hit is selected and its definition shown. A search
// that continues starts after the selected term (the first term when none
// is selected), the list's own position.
SearchClient termList(Tfrm47* f) {
  if (!f) return {};
  tk::ListBox* ls = f->LS1;
  return {ls, [ls] { return ls->itemIndex(); }, [ls](int hit) {
            ls->setItemIndex(hit);
            shell::runClick(ls);
          }};
}

}  // namespace

SearchClient searchClient(int origin) {
  switch (origin) {
    case 0: return titleList(frm02);
    case 5: return textList(frm05);
    case 12: return titleList(frm12);
    case 34: return textList(frm34);
    case 45: return titleList(frm45);
    case 47: return termList(frm47);
    case 82: return titleList(frm82);
    default: return {};
  }
}

int findTitle(const tk::ListBox& list, int from, std::string_view query) {
  if (query.empty()) return -1;
  const int n = list.count();
  for (int i = std::max(from, 0); i < n; ++i) {
    const std::string& item = list.item(i);
    if (item.size() >= query.size() && item.find(query) != std::string::npos) return i;
  }
  return -1;
}

}  // namespace readers
