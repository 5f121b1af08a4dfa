// The browsers' test fixture: trees, pane files, icons and row access.
#include "browsers/tests/browser_fixture.h"

#include "testing/bitmaps.h"

namespace browsers::testing {

// Topic i (0-based) gets level ls[i] and title "t" plus i + 1, so {1, 2, 2} gives t1 at level 1
// and t2, t3 at level 2; range stays 0 and body empty.
std::vector<Topic> levels(const std::vector<int>& ls) {
  std::vector<Topic> out;
  for (size_t i = 0; i < ls.size(); ++i) out.push_back({ls[i], "t" + std::to_string(i + 1)});
  return out;
}

// Each index record is four f8 fields: title offset, title length, level and range row. The offset
// is the titles written so far, so titles "ab" and "cde" get offsets 0 and 2.
void BrowserTest::writeTree32(const std::string& index, const std::string& titles, const std::vector<Topic>& topics) {
  std::string idx, text;
  for (const Topic& t : topics) {
    idx += f8(int(text.size())) + f8(int(t.title.size())) + f8(t.level) + f8(t.range);
    text += t.title;
  }
  // The index ends in "\r\n", while the titles file is the titles run together with no separator.
  content().write(index, idx + "\r\n");
  content().write(titles, text);
}

void BrowserTest::writeTree48(const std::string& index, const std::string& titles, const std::string& bodies,
                              const std::vector<Topic>& topics) {
  std::string idx, text, body;
  for (const Topic& t : topics) {
    // The first of the six fields is always 0. Title and body offsets grow each in their own file,
    // so a topic with an empty body takes the same body offset as the next one.
    idx += f8(0) + f8(int(text.size())) + f8(int(t.title.size())) + f8(int(body.size())) + f8(int(t.body.size())) +
           f8(t.level);
    text += t.title;
    body += t.body;
  }
  content().write(index, idx + "\r\n");
  content().write(titles, text);
  content().write(bodies, body);
}

void BrowserTest::writeArticles(const std::string& ranges, const std::vector<std::pair<int, int>>& rows,
                                const std::string& numbers, const std::vector<int>& entries,
                                const std::string& catalogue, int width, int offsetField, const std::string& titles,
                                const std::vector<std::string>& names) {
  std::string r, n, c, text;
  for (auto [first, last] : rows) r += f8(first) + f8(last);
  for (int e : entries) n += f8(e);
  for (const std::string& name : names) {
    std::string rec;
    // A record has width / 8 fields, all 0 except the title offset at field offsetField and its
    // length at offsetField + 1. For example, width 24 and offsetField 2 give the fields 0,
    // offset, length.
    for (int k = 1; k <= width / 8; ++k) {
      if (k == offsetField) rec += f8(int(text.size()));
      else if (k == offsetField + 1) rec += f8(int(name.size()));
      else rec += f8(0);
    }
    c += rec;
    text += name;
  }
  content().write(ranges, r + "\r\n");
  content().write(numbers, n + "\r\n");
  content().write(catalogue, c + "\r\n");
  content().write(titles, text);
}

// Three 12 by 16 bitmaps, green, yellow and gray, at data1\1\1.bmp to 3.bmp.
void BrowserTest::writeIcons() {
  content().write("data1\\1\\1.bmp", testkit::bmpBytes(tk::Bitmap(12, 16, tk::colors::green)));
  content().write("data1\\1\\2.bmp", testkit::bmpBytes(tk::Bitmap(12, 16, tk::colors::yellow)));
  content().write("data1\\1\\3.bmp", testkit::bmpBytes(tk::Bitmap(12, 16, tk::colors::gray)));
}

ColumnBrowser* BrowserTest::browser(const std::string& form) const {
  // Null when the driver returns no form, or when the form is not a ColumnBrowser.
  return dynamic_cast<ColumnBrowser*>(d->form(form));
}

tk::Label* BrowserTest::row(const std::string& form, int column, int r) const {
  ColumnBrowser* b = browser(form);
  // r counts from 1, so row 1 is rows[0].
  return b ? b->column(column).rows[size_t(r - 1)] : nullptr;
}

void BrowserTest::clickRow(const std::string& form, int column, int r) {
  tk::Label* l = row(form, column, r);
  ASSERT_NE(l, nullptr);
  // The handler runs directly rather than through a pointer click, so the row need not be showing
  // on screen.
  act([l] { l->onClick(l); });
}

std::vector<std::string> BrowserTest::shown(const std::string& form, int column) const {
  std::vector<std::string> out;
  ColumnBrowser* b = browser(form);
  if (!b) return out;
  for (tk::Label* l : b->column(column).rows)
    if (l && l->visible()) out.push_back(l->caption());
  return out;
}

}  // namespace browsers::testing
