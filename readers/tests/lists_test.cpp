// The list screens opened through the headless driver on small byte-exact
// fixtures: the lists with a text window, the term dictionary, the category
// browser and the chapter list; their paging bounds, text windows, keyboard
// and the errors of missing or bad files.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "testing/content_folder.h"
#include "readers/lists/uni04.h"
#include "readers/lists/uni05.h"
#include "readers/lists/uni33.h"
#include "readers/lists/uni34.h"
#include "readers/lists/uni47.h"
#include "readers/tests/screen_fixture.h"
#include "readers/viewers/uni03.h"
#include "shell/menus/Kova1.h"
#include "shell/titles.h"
#include "toolkit/text.h"
#include "shell/un1.h"

namespace readers {
namespace {

using testing::f8;
using testing::lines;
using testing::ScreenTest;
using testing::Topic;

std::string num(const char* fmt, int i) {
  char buf[64];
  std::snprintf(buf, sizeof buf, fmt, i);
  return buf;
}

// The captions of the rows, "<hidden>" for a hidden one.
template <size_t N>
std::vector<std::string> captions(const std::array<tk::Label*, N>& rows) {
  std::vector<std::string> out;
  for (tk::Label* r : rows) out.push_back(r->visible() ? r->caption() : "<hidden>");
  return out;
}

struct Record34 {
  std::string title;
  std::string text;
  int category;
};

// Every list screen's files, written byte for byte, and the steps of a test.
class ListScreenTest : public ScreenTest {
 protected:
  std::vector<std::string> boxes() const { return d->boxes(); }
  // The only box shown holds the text given; it is dismissed.
  void expectBox(const std::string& part) {
    ASSERT_EQ(d->boxes().size(), 1u) << part;
    EXPECT_NE(d->boxes()[0].find(part), std::string::npos) << d->boxes()[0];
    d->dismissBox();
  }
  // Each step in turn leaves the list's top index at 0 (a list with
  // nothing in it, whose bound is that of no items).
  void expectStepsStayAtTop(const char* form, std::initializer_list<const char*> steps,
                            const std::function<int32_t()>& top) {
    for (const char* step : steps) {
      tap(form, step);
      EXPECT_EQ(top(), 0) << step;
    }
  }
  static int32_t listPos() { return un1::ListPos; }

  // The index of six fields (entry number, title offset and length, text
  // offset and length, category), its titles and its texts.
  void write34(const std::vector<Record34>& records) {
    std::string idx, titles, texts;
    for (size_t r = 0; r < records.size(); ++r) {
      const Record34& e = records[r];
      idx += f8(long(r) + 1) + f8(long(titles.size())) + f8(long(e.title.size())) + f8(long(texts.size())) +
             f8(long(e.text.size())) + f8(e.category);
      titles += e.title;
      texts += e.text;
    }
    content().write("data\\1veram319", idx + "\r\n");
    content().write("data\\veram320", titles);
    content().write("data\\veram321", texts);
  }
  // Category 4 (the first button) with 20 titles, 3 with 9, 2 with 8, 1
  // empty, interleaved as the index holds them; the texts of category 4
  // are 14 lines long, those of the others 4.
  std::vector<Record34> categories() {
    std::vector<Record34> out;
    for (int i = 1; i <= 20; ++i) {
      out.push_back({num("  four %02d \t", i), lines("four", 14), 4});
      if (i <= 9) out.push_back({num("three %02d", i), lines("three", 4), 3});
      if (i <= 8) out.push_back({num("two %02d", i), lines("two", 4), 2});
    }
    return out;
  }
  Tfrm34* open34() {
    writeSearchPictures();
    open("Tfrm34");
    return frm34;
  }

  // A set's title index (title offset, title length, text record), titles,
  // topic index and texts; text record k (from 1) is "<tag> text k".
  void write05(int set, const std::vector<std::string>& titles, const std::string& tag) {
    const char* names[2][4] = {{"data\\1veram012", "data\\veram013", "data\\1veram014", "data\\veram015"},
                               {"data\\1veram018", "data\\veram019", "data\\1veram020", "data\\veram021"}};
    std::string idx, ttl, topics, texts;
    const int n = int(titles.size());
    for (int r = 0; r < n; ++r) {
      // The texts in reverse, so that a row's record is not its row.
      idx += f8(long(ttl.size())) + f8(long(titles[size_t(r)].size())) + f8(n - r);
      ttl += titles[size_t(r)];
    }
    for (int k = 1; k <= n; ++k) {
      const std::string t = tag + " text " + std::to_string(k) + "\r\n" + lines("line", 11);
      topics += f8(long(texts.size())) + f8(long(t.size()));
      texts += t;
    }
    content().write(names[set - 1][0], idx + "\r\n");
    content().write(names[set - 1][1], ttl);
    content().write(names[set - 1][2], topics + "\r\n");
    content().write(names[set - 1][3], texts);
  }
  Tfrm05* open05(int set) {
    writeSearchPictures();
    un1::SelectedRecord = set;
    open("Tfrm05");
    return frm05;
  }

  // n records (entry number, term offset and length, definition offset and
  // length) over the terms and definitions given in turn.
  void write47(int n, const std::vector<std::string>& terms) {
    std::string idx, t, defs;
    for (int r = 0; r < n; ++r) {
      const std::string& term = terms[size_t(r) % terms.size()];
      const std::string def = "def " + std::to_string(r) + "\r\nsecond line";
      idx += f8(r + 1) + f8(long(t.size())) + f8(long(term.size())) + f8(long(defs.size())) + f8(long(def.size()));
      t += term;
      defs += def;
    }
    content().write("data\\1veram41", idx + "\r\n");
    content().write("data\\veram42", t);
    content().write("data\\veram43", defs);
  }
  Tfrm47* open47() {
    writeSearchPictures();
    open("Tfrm47");
    return frm47;
  }

  struct Group {
    std::vector<int> subgroups;
  };
  struct Topic04 {
    std::string title;
    int kind;
  };
  // Groups (their subgroup numbers), subgroup names "sub s", the topics of
  // each subgroup (topic numbers count through them; topic record = topic
  // number + 100 is shown by the viewer as record n, so the viewer gets
  // 200 one-section topics).
  void write04(const std::vector<Group>& groups, int subgroupCount, const std::vector<std::vector<Topic04>>& topics,
               bool removeViewer = false) {
    std::string names, ranges, numbers;
    for (size_t g = 0; g < groups.size(); ++g) {
      names += "group " + std::to_string(g) + "\r\n";
      const int first = int(numbers.size() / 8);
      for (int s : groups[g].subgroups) numbers += f8(s);
      ranges += f8(first) + f8(first + int(groups[g].subgroups.size()) - 1);
    }
    content().write("data\\veram07", names);
    content().write("data\\1veram06", ranges);
    content().write("data\\1veram05", numbers);
    std::string subnames, subranges, topicNumbers, index, titles;
    int t = 0;
    for (int s = 1; s <= subgroupCount; ++s) {
      subnames += "sub " + std::to_string(s) + "\r\n";
      const std::vector<Topic04> none;
      const std::vector<Topic04>& mine = s <= int(topics.size()) ? topics[size_t(s - 1)] : none;
      const int first = int(topicNumbers.size() / 8);
      for (const Topic04& tp : mine) {
        ++t;
        topicNumbers += f8(t);
        index += f8(long(titles.size())) + f8(long(tp.title.size())) + f8(tp.kind) + f8(t + 100);
        titles += tp.title;
      }
      subranges += f8(first) + f8(first + int(mine.size()) - 1);
    }
    content().write("data\\veram08", subnames);
    content().write("data\\1veram04", subranges);
    content().write("data\\1veram03", topicNumbers);
    content().write("data\\1veram016", index);
    content().write("data\\veram017", titles);
    if (!removeViewer)
      writeViewer("data\\1veram010", "data\\1veram011", "data\\veram09", 7,
                  std::vector<Topic>(200, Topic{std::string("text")}));
  }
  // Nine groups: 0 with ten subgroups, 1 with three, 2 with none, 3 to 8
  // with one each; subgroup 1 with eight topics, 2 with none, 11 with two of
  // one title and different kinds; the rest one topic each.
  void standard() {
    std::vector<Group> g{{{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}}, {{11, 12, 13}}, {{}}};
    for (int s = 14; s <= 19; ++s) g.push_back({{s}});
    std::vector<std::vector<Topic04>> t(19);
    for (int i = 1; i <= 8; ++i) t[0].push_back({"topic " + std::to_string(i), i});
    t[0][6].kind = 0;
    t[0][7].kind = 10;
    for (int s = 3; s <= 19; ++s) t[size_t(s - 1)].push_back({"topic of " + std::to_string(s), 1});
    t[10] = {{"twin", 2}, {"twin", 5}};
    write04(g, 19, t);
  }
  Tfrm04* open04() {
    open("Tfrm04");
    return frm04;
  }
  std::vector<std::string> items(tk::ListBox* b) {
    std::vector<std::string> out;
    for (int i = 0; i < b->count(); ++i) out.push_back(b->item(i));
    return out;
  }

  // n records (name offset, name length, text offset, text length); record
  // k (from 1) is named "entry k: tail" and its text has `textLines(k)`
  // lines.
  void write33(int n, const std::vector<std::pair<int, std::string>>& names = {}) {
    std::string idx, nm, tx;
    for (int k = 1; k <= n; ++k) {
      std::string name = "entry " + std::to_string(k) + ": tail";
      for (const auto& [at, given] : names)
        if (at == k) name = given;
      const std::string text = lines("e" + std::to_string(k), k % 2 ? 20 : 7);
      idx += f8(long(nm.size())) + f8(long(name.size())) + f8(long(tx.size())) + f8(long(text.size()));
      nm += name;
      tx += text;
    }
    content().write("data\\1veram316", idx + "\r\n");
    content().write("data\\veram317", nm);
    content().write("data\\veram318", tx);
  }
  Tfrm33* open33(int chapter) {
    un1::SelectedRecord = chapter;
    open("Tfrm33");
    return frm33;
  }
  tk::Point item(Tfrm33* f, int i) { return f->me1->clientToScreen({300, i * 23 + 11}); }
};

// ------------------------------------------------------------ Tfrm34

using Tfrm34Test = ListScreenTest;

TEST_F(Tfrm34Test, ACategoryFillsTheListTrimmedAndTheStepsKeepItsBounds) {
  const std::vector<Record34> recs = categories();
  write34(recs);
  Tfrm34* f = open34();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(boxes(), std::vector<std::string>{});
  // Before any category: no rows, B = 0 - 9, and the steps do nothing.
  EXPECT_EQ(f->count(), 0);
  EXPECT_EQ(f->bound(), -9);
  expectStepsStayAtTop("frm34", {"ldntrs", "ldntrp", "ldntrs", "luptrs", "luptrp"}, listPos);
  EXPECT_EQ(captions(f->rows), std::vector<std::string>(9, "<hidden>"));

  struct Case {
    const char* button;
    int count;
    std::vector<std::pair<const char*, int>> steps;  // step, ListPos after it
  };
  const Case cases[] = {
      // 20 titles: B = 11; page down 8, 12, then nothing; line down stops at 12.
      {"Image2", 20, {{"ldntrp", 8}, {"ldntrp", 12}, {"ldntrp", 12}, {"luptrs", 11}, {"ldntrs", 12},
                      {"ldntrs", 12}, {"luptrp", 4}, {"luptrp", 0}, {"luptrp", 0}, {"luptrs", 0}}},
      // Exactly nine: either down step moves the first row to 1.
      {"Image3", 9, {{"ldntrs", 1}, {"ldntrs", 1}, {"luptrs", 0}, {"ldntrp", 1}, {"ldntrp", 1}}},
      // Eight: every row at once, and nothing moves.
      {"Image4", 8, {{"ldntrs", 0}, {"ldntrp", 0}}},
      // The empty category.
      {"Image5", 0, {{"ldntrs", 0}, {"ldntrp", 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    tap("frm34", c.button);
    EXPECT_EQ(f->lit(), d->control<tk::Image>("frm34", c.button));
    EXPECT_EQ(f->count(), c.count);
    EXPECT_EQ(un1::ListPos, 0);
    for (auto [step, pos] : c.steps) {
      tap("frm34", step);
      EXPECT_EQ(un1::ListPos, pos) << step;
    }
  }
  // Nine titles one row down: the ninth row is empty.
  tap("frm34", "Image3");
  tap("frm34", "ldntrs");
  EXPECT_EQ(f->rows[0]->caption(), "three 02");
  EXPECT_FALSE(f->rows[8]->visible());

  // Category 4 again: the titles without their blanks, each row tagged with
  // its record in the index.
  tap("frm34", "Image2");
  EXPECT_EQ(f->rows[0]->caption(), "four 01");
  EXPECT_EQ(f->titles->item(19), "four 20");
  for (int i = 0; i < 20; ++i) EXPECT_EQ(recs[size_t(f->rowTable()[size_t(i)])].category, 4);
  EXPECT_EQ(f->rows[1]->tag, f->rowTable()[1]);
  EXPECT_EQ(boxes(), std::vector<std::string>{});
}

TEST_F(Tfrm34Test, ARowShowsItsTextWhichStepsByItsOwnBounds) {
  write34(categories());
  Tfrm34* f = open34();
  ASSERT_NE(f, nullptr);
  tap("frm34", "Image2");
  tap("frm34", "Label3");
  EXPECT_EQ(f->selectedRow(), f->rows[1]);
  EXPECT_EQ(f->rows[1]->font().color, tk::colors::blue);
  EXPECT_EQ(f->text().lineCount(), 14);
  EXPECT_EQ(f->lmtn->caption(), " four 1\r\n four 2 \r\n four 3 \r\n four 4 \r\n four 5 \r\n four 6 ");
  // 14 lines, six shown: page down 5, then 9 (T + 1), then nothing; line
  // down stops at 8.
  const std::pair<const char*, int> steps[] = {{"ldnmtp", 5}, {"ldnmtp", 9}, {"ldnmtp", 9}, {"lupmts", 8},
                                               {"ldnmts", 8}, {"lupmtp", 3}, {"lupmtp", 0}, {"lupmts", 0}};
  for (auto [step, top] : steps) {
    tap("frm34", step);
    EXPECT_EQ(f->text().top(), top) << step;
  }
  // Clicking the selected row again changes nothing.
  tap("frm34", "ldnmtp");
  tap("frm34", "Label3");
  EXPECT_EQ(f->text().top(), 5);
  // A list step clears the selection and the text.
  tap("frm34", "ldntrs");
  EXPECT_EQ(f->selectedRow(), nullptr);
  EXPECT_EQ(f->rows[1]->font().color, tk::colors::maroon);
  EXPECT_EQ(f->lmtn->caption(), "");
  // A text of four lines does not move.
  tap("frm34", "Image3");
  tap("frm34", "Label2");
  EXPECT_EQ(f->text().lineCount(), 4);
  tap("frm34", "ldnmtp");
  tap("frm34", "ldnmts");
  EXPECT_EQ(f->text().top(), 0);
  // Esc in the memo goes back.
  d->key(tk::keys::Escape);
  EXPECT_EQ(d->form("frm34"), nullptr);
  EXPECT_EQ(boxes(), std::vector<std::string>{});
}

TEST_F(Tfrm34Test, MissingGarbledAndOverfullFilesAreReportedAndTheScreenGoesOn) {
  // Missing index: the file error, an empty list, and back still leaves.
  {
    Tfrm34* f = open34();
    ASSERT_NE(f, nullptr);
    expectBox("Cannot open file \"data\\1veram319\"");
    EXPECT_EQ(f->bound(), -9);
    expectStepsStayAtTop("frm34", {"ldntrs", "ldntrp"}, listPos);
    tap("frm34", "Image2");
    EXPECT_EQ(f->count(), 0);
    EXPECT_EQ(boxes(), std::vector<std::string>{});
    tap("frm34", "Label1");
    EXPECT_EQ(d->form("frm34"), nullptr);
  }
  // 202 titles in one category: the range error, and the rows stay as
  // they were.
  {
    std::vector<Record34> recs(202, Record34{"t", "x", 4});
    recs.push_back({"three", "x", 3});
    write34(recs);
    Tfrm34* f = open34();
    ASSERT_NE(f, nullptr);
    tap("frm34", "Image3");
    EXPECT_EQ(f->rows[0]->caption(), "three");
    tap("frm34", "Image2");
    expectBox("Range check error");
    EXPECT_EQ(f->count(), 201);
    EXPECT_EQ(f->rows[0]->caption(), "three");
    d->key(tk::keys::Escape);
    EXPECT_EQ(d->form("frm34"), nullptr);
  }
  // A garbled category field: the conversion error; the titles before it
  // are listed, and another category still works.
  {
    write34({{"a", "x", 4}, {"b", "x", 3}});
    std::string idx = f8(1) + f8(0) + f8(1) + f8(0) + f8(1) + f8(4) + f8(2) + f8(1) + f8(1) + f8(1) + f8(1) +
                      "   zwei ";
    content().write("data\\1veram319", idx + "\r\n");
    Tfrm34* f = open34();
    ASSERT_NE(f, nullptr);
    tap("frm34", "Image2");
    expectBox("is not a valid integer value");
    EXPECT_EQ(f->count(), 1);
    d->key(tk::keys::Escape);
    EXPECT_EQ(d->form("frm34"), nullptr);
  }
  EXPECT_EQ(boxes(), std::vector<std::string>{});
}

// ------------------------------------------------------------ Tfrm05

using Tfrm05Test = ListScreenTest;

TEST_F(Tfrm05Test, EachSetShowsItsHeadingTitlesAndTexts) {
  std::vector<std::string> one, two;
  for (int i = 1; i <= 12; ++i) one.push_back(num(" one %02d ", i));
  for (int i = 1; i <= 5; ++i) two.push_back(num("two %02d", i));
  write05(1, one, "first");
  write05(2, two, "second");
  un1::Titles[98] = "heading one";
  un1::Titles[99] = "heading two";
  struct Case {
    int set;
    const char* heading;
    int count;
    const char* firstRow;  // as stored, blanks and all
    const char* text;      // the first line of row 2's text
    int pageDownTo;        // ListPos after a list page down
  };
  const Case cases[] = {
      {1, "heading one", 12, " one 01 ", "first text 11", 4},
      {2, "heading two", 5, "two 01", "second text 4", 0},
      {0, "", 0, nullptr, nullptr, 0},
      {3, "", 0, nullptr, nullptr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.set);
    Tfrm05* f = open05(c.set);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(boxes(), std::vector<std::string>{});
    EXPECT_EQ(f->Label11->caption(), c.heading);
    EXPECT_EQ(f->count(), c.count);
    if (c.firstRow) {
      EXPECT_EQ(f->rows[0]->caption(), c.firstRow);
      EXPECT_EQ(f->rows[0]->font().color, tk::colors::yellow);
      tap("frm05", "Label3");
      EXPECT_EQ(f->rows[1]->font().color, tk::colors::red);
      EXPECT_EQ(f->lmtn->caption().substr(0, std::string(c.text).size() + 1), std::string(" ") + c.text);
      // Twelve lines, eight shown: page down 7, then 5 (T + 1) is past T.
      EXPECT_EQ(f->text().lineCount(), 12);
      tap("frm05", "ldnmtp");
      EXPECT_EQ(f->text().top(), 4 + 1);
    } else {
      EXPECT_FALSE(f->rows[0]->visible());
    }
    tap("frm05", "ldntrp");
    EXPECT_EQ(un1::ListPos, c.pageDownTo);
    tap("frm05", "Label1");
    EXPECT_EQ(d->form("frm05"), nullptr);
  }
}

TEST_F(Tfrm05Test, EnterWithThePointerOnTheBackHotspotGoesBack) {
  write05(1, {"a", "b"}, "t");
  Tfrm05* f = open05(1);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->focused(), f->me3);
  // Up from no position wraps to the last member, the back hotspot.
  d->key(tk::keys::Up);
  EXPECT_EQ(f->ringPosition(), 19);
  d->key(tk::keys::Up);
  EXPECT_EQ(f->ringPosition(), 18);
  EXPECT_EQ(d->pointer(), d->centreOf("frm05", "Image1"));
  d->key(tk::keys::Down);
  EXPECT_EQ(d->pointer(), d->centreOf("frm05", "Label1"));
  d->key(tk::keys::Return);
  EXPECT_EQ(d->form("frm05"), nullptr);
  EXPECT_EQ(boxes(), std::vector<std::string>{});
}

TEST_F(Tfrm05Test, MissingAndOverfullSetsAreReportedAndEscStillLeaves) {
  // The set's title index is missing: the file error, no rows.
  {
    Tfrm05* f = open05(2);
    ASSERT_NE(f, nullptr);
    expectBox("Cannot open file \"data\\1veram018\"");
    EXPECT_EQ(f->count(), 0);
    EXPECT_EQ(f->bound(), -9);
    expectStepsStayAtTop("frm05", {"ldntrs", "ldntrp"}, listPos);
    d->key(tk::keys::Escape);
    EXPECT_EQ(d->form("frm05"), nullptr);
  }
  // 202 titles: the range error at the 202nd; the rows are not refreshed.
  {
    write05(1, std::vector<std::string>(202, "t"), "x");
    Tfrm05* f = open05(1);
    ASSERT_NE(f, nullptr);
    expectBox("Range check error");
    EXPECT_EQ(f->count(), 201);
    EXPECT_FALSE(f->rows[0]->visible());
    tap("frm05", "Label1");
    EXPECT_EQ(d->form("frm05"), nullptr);
  }
  // The texts file is missing: titles list, texts are empty.
  {
    write05(1, {"a", "b"}, "x");
    content().remove("data\\veram015");
    Tfrm05* f = open05(1);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(boxes(), std::vector<std::string>{});
    tap("frm05", "Label2");
    EXPECT_EQ(f->lmtn->caption(), "");
    d->key(tk::keys::Escape);
    EXPECT_EQ(d->form("frm05"), nullptr);
  }
  EXPECT_EQ(boxes(), std::vector<std::string>{});
}

// ------------------------------------------------------------ Tfrm47

using Tfrm47Test = ListScreenTest;

TEST_F(Tfrm47Test, TermsListWithTheirClosingSignAndShowTheirDefinitions) {
  write47(Tfrm47::kTerms, {"term", "(bracket)", "end)", "mid)dle"});
  Tfrm47* f = open47();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(boxes(), std::vector<std::string>{});
  ASSERT_EQ(f->LS1->count(), 893);
  EXPECT_EQ(f->LS1->itemIndex(), -1);
  EXPECT_EQ(f->LS1->item(0), "term");
  EXPECT_EQ(f->LS1->item(1), "(bracket)\x20\xF6");
  EXPECT_EQ(f->LS1->item(2), "end)\x20\xF6");
  EXPECT_EQ(f->LS1->item(3), "mid)dle");
  // A click shows the definition one line per item; the arrow keys select
  // and show as a click does.
  d->click(f->LS1->clientToScreen({100, 22 + 11}));
  EXPECT_EQ(f->LS1->itemIndex(), 1);
  ASSERT_EQ(f->List1->count(), 2);
  EXPECT_EQ(f->List1->item(0), "def 1");
  EXPECT_EQ(f->List1->item(1), "second line");
  d->key(tk::keys::Down);
  EXPECT_EQ(f->LS1->itemIndex(), 2);
  EXPECT_EQ(f->List1->item(0), "def 2");
  d->key(tk::keys::End);
  EXPECT_EQ(f->LS1->itemIndex(), 892);
  EXPECT_EQ(f->List1->item(0), "def 892");
  // Esc goes back.
  d->key(tk::keys::Escape);
  EXPECT_EQ(d->form("frm47"), nullptr);
  EXPECT_EQ(boxes(), std::vector<std::string>{});
}

TEST_F(Tfrm47Test, ACloseRequestIsNotRefused) {
  write47(Tfrm47::kTerms, {"term"});
  // Over another screen, as its section menu opens it (the first form is
  // the program's main window).
  writeSearchPictures();
  open("Tfrm05");
  Tfrm47* f = open47();
  ASSERT_NE(f, nullptr);
  ASSERT_EQ(d->activeName(), "frm47");
  d->closeRequest();
  EXPECT_FALSE(f->visible());
  EXPECT_EQ(top(), "frm05");
  EXPECT_EQ(boxes(), std::vector<std::string>{});
}

TEST_F(Tfrm47Test, ShortEmptyOrMissingFilesStopTheLoadingAndTheScreenGoesOn) {
  struct Case {
    const char* what;
    int records;
    std::vector<std::string> terms;
    bool removeIndex;
    const char* box;
    int listed;
  };
  const Case cases[] = {
      {"missing index", 893, {"t"}, true, "Cannot open file \"data\\1veram41\"", 0},
      {"ten records", 10, {"t"}, false, "is not a valid integer value", 10},
      {"an empty term", 893, {"a", "b", "c", ""}, false, "Range check error", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    write47(c.records, c.terms);
    if (c.removeIndex) content().remove("data\\1veram41");
    Tfrm47* f = open47();
    ASSERT_NE(f, nullptr);
    expectBox(c.box);
    EXPECT_EQ(f->LS1->count(), c.listed);
    if (c.listed) {
      d->click(f->LS1->clientToScreen({100, 11}));
      EXPECT_EQ(f->List1->item(0), "def 0");
    }
    tap("frm47", "l1");
    EXPECT_EQ(d->form("frm47"), nullptr);
    EXPECT_EQ(boxes(), std::vector<std::string>{});
  }
}

// ------------------------------------------------------------ Tfrm04

using Tfrm04Test = ListScreenTest;

TEST_F(Tfrm04Test, GroupsSubgroupsAndTopicsStepByTheirColumnsBounds) {
  standard();
  Tfrm04* f = open04();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(boxes(), std::vector<std::string>{});
  EXPECT_EQ(f->groups[0]->caption(), "group 0");
  EXPECT_EQ(f->groups[6]->caption(), "group 6");
  EXPECT_EQ(captions(f->subgroups), std::vector<std::string>(7, "<hidden>"));
  // Nine groups: B1 = 1, line down stops at 2.
  const std::pair<const char*, int> level1[] = {{"Label12", 1}, {"Label12", 2}, {"Label12", 2}, {"Label11", 1},
                                               {"Label13", 0}, {"Label14", 2}, {"Label14", 2}, {"Label13", 0}};
  for (auto [step, top] : level1) {
    tap("frm04", step);
    EXPECT_EQ(f->top1(), top) << step;
  }
  EXPECT_EQ(f->groups[0]->tag, 0);

  struct Case {
    const char* group;
    int subgroups;
    std::vector<std::pair<const char*, int>> steps;  // level-2 step, top2 after it
    const char* firstRowAfter;
  };
  const Case cases[] = {
      // Ten: the last position, top2 = 3, fills all seven rows.
      {"ls11", 10, {{"l4", 1}, {"l8", 3}, {"l4", 3}, {"l8", 3}, {"l7", 0}, {"l4", 1}, {"l4", 2}, {"l4", 3}},
       "sub 4"},
      // Three: neither down step moves, the same three rows stay.
      {"ls12", 3, {{"l4", 0}, {"l8", 0}, {"l7", 0}, {"l3", 0}}, "sub 11"},
      // An empty range: no rows.
      {"ls13", 0, {{"l4", 0}, {"l8", 0}}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.group);
    tap("frm04", c.group);
    EXPECT_EQ(f->selectedGroup(), d->control<tk::Label>("frm04", c.group));
    EXPECT_EQ(f->ME2->count(), c.subgroups);
    for (auto [step, top] : c.steps) {
      tap("frm04", step);
      EXPECT_EQ(f->top2(), top) << step;
    }
    if (c.firstRowAfter) {
      EXPECT_EQ(f->subgroups[0]->caption(), c.firstRowAfter);
      EXPECT_TRUE(f->subgroups[size_t(std::min(c.subgroups, 7) - 1)]->visible());
    } else {
      EXPECT_FALSE(f->subgroups[0]->visible());
    }
  }
  EXPECT_EQ(captions(f->subgroups), std::vector<std::string>(7, "<hidden>"));

  // Group 0, subgroup 1: eight topics; kinds 0 and 10 have no icon.
  tap("frm04", "ls11");
  tap("frm04", "ls1");
  EXPECT_EQ(un1::SelectedRecord, 1);
  EXPECT_EQ(f->lst1->count(), 8);
  EXPECT_EQ(f->lst1->object(6), nullptr);
  EXPECT_EQ(f->lst1->object(7), nullptr);
  EXPECT_EQ(f->topicTable(), (std::vector<int32_t>{101, 102, 103, 104, 105, 106, 107, 108}));
  // A level-2 step empties the topics and the selection.
  tap("frm04", "l4");
  EXPECT_EQ(f->lst1->count(), 0);
  EXPECT_EQ(f->selectedSubgroup(), nullptr);
  // Subgroup 2 has none.
  tap("frm04", "l3");
  tap("frm04", "ls2");
  EXPECT_EQ(f->lst1->count(), 0);
  // A level-1 step empties levels 2 and 3.
  tap("frm04", "Label12");
  EXPECT_EQ(f->ME2->count(), 0);
  EXPECT_EQ(f->selectedGroup(), nullptr);
  EXPECT_FALSE(f->subgroups[0]->visible());
  EXPECT_EQ(boxes(), std::vector<std::string>{});
}

TEST_F(Tfrm04Test, ADoubleClickedTopicOpensTheViewerAndBackReturns) {
  standard();
  Tfrm04* f = open04();
  ASSERT_NE(f, nullptr);
  // Nothing selected in the topic list: the list's index error, nothing opens.
  d->doubleClick(f->lst1->clientToScreen({100, 100}));
  expectBox("List index out of bounds (-1)");
  EXPECT_EQ(top(), "frm04");
  // Group 1, subgroup 11: two topics of one title.
  tap("frm04", "ls12");
  tap("frm04", "ls1");
  EXPECT_EQ(items(f->lst1), (std::vector<std::string>{"twin", "twin"}));
  d->doubleClick(f->lst1->clientToScreen({100, 25 + 12}));
  ASSERT_EQ(top(), "frm03");
  EXPECT_EQ(un1::SelectedTitle, "twin");
  EXPECT_EQ(un1::SelectedRecord, f->topicTable()[1]);
  EXPECT_EQ(frm03->lname->caption(), "twin");
  EXPECT_EQ(boxes(), std::vector<std::string>{});
  tap("frm03", "l9");
  EXPECT_EQ(top(), "frm04");
  EXPECT_FALSE(f->backRaised());
  d->key(tk::keys::Escape);
  EXPECT_EQ(d->form("frm04"), nullptr);
  EXPECT_EQ(boxes(), std::vector<std::string>{});
}

TEST_F(Tfrm04Test, AWideSubgroupNameShowsWholeOverItsRowWhichKeepsTheClick) {
  standard();
  const std::string wide = "a subgroup name far wider than its row";
  std::string names = wide + "\r\n";
  for (int s = 2; s <= 19; ++s) names += "sub " + std::to_string(s) + "\r\n";
  content().write("data\\veram08", names);
  Tfrm04* f = open04();
  ASSERT_NE(f, nullptr);
  tap("frm04", "ls11");
  tk::Label* row = f->subgroups[0];
  ASSERT_EQ(row->caption(), wide);
  auto* label = d->control<tk::Label>("frm04", "labcamov");
  d->moveTo("frm04", "ls1");
  EXPECT_EQ(label->caption(), wide);
  EXPECT_EQ(label->left() + label->width(), row->left() + row->width());
  EXPECT_EQ(label->top(), row->top());
  // The centred row stays above the label to take the pointer, and draws
  // its caption right-aligned on the label's, not a second copy beside it.
  EXPECT_EQ(row->alignment(), tk::Alignment::Right);
  tap("frm04", "ls1");
  EXPECT_EQ(f->selectedSubgroup(), row);
  // Off the rows: the label is parked and the row is centred again.
  d->moveTo({20, 460});
  EXPECT_EQ(label->top(), 1000);
  EXPECT_EQ(row->alignment(), tk::Alignment::Center);
  EXPECT_EQ(boxes(), std::vector<std::string>{});
}

TEST_F(Tfrm04Test, MissingAndOverfullFilesAreReportedAndTheScreenGoesOn) {
  // No range table of the subgroups: the creation stops with the file
  // error; the groups were loaded before it but not yet listed.
  {
    standard();
    content().remove("data\\1veram04");
    Tfrm04* f = open04();
    ASSERT_NE(f, nullptr);
    expectBox("Cannot open file \"data\\1veram04\"");
    EXPECT_EQ(f->me1->count(), 0);
    // Neither column was counted: both step as empty columns.
    expectStepsStayAtTop("frm04", {"Label12", "Label14"}, [f] { return f->top1(); });
    expectStepsStayAtTop("frm04", {"l4", "l8"}, [f] { return f->top2(); });
    tap("frm04", "l2");
    EXPECT_EQ(d->form("frm04"), nullptr);
  }
  // A group of 52 subgroups and a subgroup of 102 topics: the range error
  // at the last; the rows and topics added before it stay.
  {
    std::vector<int> many;
    for (int s = 1; s <= 52; ++s) many.push_back(s);
    std::vector<std::vector<Topic04>> t(52);
    t[0] = std::vector<Topic04>(102, Topic04{"t", 1});
    write04({{many}, {{1}}}, 52, t);
    Tfrm04* f = open04();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(boxes(), std::vector<std::string>{});
    tap("frm04", "ls11");
    expectBox("Range check error");
    EXPECT_EQ(f->ME2->count(), 51);
    tap("frm04", "ls12");
    tap("frm04", "ls1");
    expectBox("Range check error");
    EXPECT_EQ(f->lst1->count(), 101);
    d->key(tk::keys::Escape);
    EXPECT_EQ(d->form("frm04"), nullptr);
  }
  EXPECT_EQ(boxes(), std::vector<std::string>{});
}

// ------------------------------------------------------------ Tfrm33

TEST(ListedName, IsTheNameUpToItsLastColonAfterTheFirstByte) {
  const std::pair<const char*, const char*> cases[] = {
      {"ch: name", "ch"},         {"a:b:c", "a:b"},  {"a:b:", "a:b"}, {":only", ""},
      {"no colon", ""},           {"", ""},          {"::", ":"},     {"x", ""},
      {"prefix: wide: name", "prefix: wide"},
  };
  for (auto [name, listed] : cases) EXPECT_EQ(listedName(name), listed) << name;
}

using Tfrm33Test = ListScreenTest;

TEST_F(Tfrm33Test, EachChapterListsItsRangeAndTheTextStepsByItsBounds) {
  write33(240);
  struct Case {
    int chapter, heading, first, count;
  };
  const Case cases[] = {{1, 61, 1, 53}, {2, 62, 54, 47}, {5, 97, 172, 45}, {6, 71, 217, 24}, {0, 0, 0, 0},
                        {7, 0, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chapter);
    Tfrm33* f = open33(c.chapter);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(boxes(), std::vector<std::string>{});
    EXPECT_EQ(f->Label1->caption(), c.heading ? un1::Titles[size_t(c.heading)] : "");
    EXPECT_EQ(f->me1->count(), c.count);
    if (c.count) {
      EXPECT_EQ(f->me1->item(0), "entry " + std::to_string(c.first));
      EXPECT_EQ(f->entries().front(), c.first - 1);
    }
    d->key(tk::keys::Escape);
    EXPECT_EQ(d->form("frm33"), nullptr);
  }

  // Chapter 2 from record 54: the first entry's text has 7 lines, the
  // second's 20.
  Tfrm33* f = open33(2);
  ASSERT_NE(f, nullptr);
  d->click(item(f, 1));
  EXPECT_EQ(f->me1->itemIndex(), 1);
  EXPECT_EQ(f->lcap->caption(), "entry 55");
  EXPECT_EQ(f->text().lineCount(), 20);
  EXPECT_EQ(f->lmtn->caption().substr(0, 14), "e55 1\r\n e55 2 ");
  const std::pair<const char*, int> steps[] = {{"l8", 6}, {"l8", 12}, {"l8", 14}, {"l8", 14}, {"l3", 13},
                                               {"l4", 13}, {"l7", 7}, {"l7", 1}, {"l7", 0}, {"l3", 0}};
  for (auto [step, t] : steps) {
    tap("frm33", step);
    EXPECT_EQ(f->text().top(), t) << step;
  }
  // The arrow keys select as a click does: entry 54's text of 7 lines does
  // not move.
  d->key(tk::keys::Up);
  EXPECT_EQ(f->me1->itemIndex(), 0);
  EXPECT_EQ(f->lcap->caption(), "entry 54");
  EXPECT_EQ(f->text().lineCount(), 7);
  tap("frm33", "l8");
  tap("frm33", "l4");
  EXPECT_EQ(f->text().top(), 0);
  tap("frm33", "l2");
  EXPECT_EQ(d->form("frm33"), nullptr);
  EXPECT_EQ(boxes(), std::vector<std::string>{});
}

TEST_F(Tfrm33Test, EmptyRowsAndWideNamesStillShowTheirEntry) {
  const std::string kWords =
      "short words that run on and on and on past the width of the label, and on and on again: tail";
  const std::string wide(120, 'W');
  write33(240, {{1, ":no title"}, {2, "none at all"}, {3, wide + ":"}, {4, kWords}});
  Tfrm33* f = open33(1);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->me1->item(0), "");
  EXPECT_EQ(f->me1->item(1), "");
  // An empty row still shows its text.
  d->click(item(f, 0));
  EXPECT_EQ(f->lcap->caption(), "");
  EXPECT_EQ(f->lmtn->caption().substr(0, 4), "e1 1");
  // One word wider than the label: whole on the first line, and the
  // second line empty.
  d->click(item(f, 2));
  EXPECT_EQ(f->lcap->caption(), wide + "\r\n");
  // Words: the front ones move to the second line.
  d->click(item(f, 3));
  const std::string c = f->lcap->caption();
  const size_t br = c.find("\r\n");
  ASSERT_NE(br, std::string::npos) << c;
  EXPECT_EQ(c.substr(br + 2, 6), "short ");
  EXPECT_EQ(boxes(), std::vector<std::string>{});
}

TEST_F(Tfrm33Test, AShortOrMissingIndexIsReportedAndEscStillLeaves) {
  struct Case {
    const char* what;
    int records;
    const char* box;
    int listed;
  };
  // Chapter 2 wants records 54 to 100.
  const Case cases[] = {{"missing index", 0, "Cannot open file \"data\\1veram316\"", 0},
                        {"sixty records", 60, "is not a valid integer value", 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.records) write33(c.records);
    Tfrm33* f = open33(2);
    ASSERT_NE(f, nullptr);
    expectBox(c.box);
    EXPECT_EQ(f->me1->count(), c.listed);
    d->key(tk::keys::Escape);
    EXPECT_EQ(d->form("frm33"), nullptr);
    EXPECT_EQ(boxes(), std::vector<std::string>{});
  }
}

// ------------------------------------------------------------ field order

// An entry whose two fields (an offset and its length, or a title and its
// row's record) are both not numbers: the error box names the one read
// first, the first of the two, on every compiler.
using FieldOrderTest = ListScreenTest;

TEST_F(FieldOrderTest, TheErrorBoxNamesTheFirstOfTwoBadFields) {
  static constexpr char kFirst[] = "first!!!";
  static constexpr char kSecond[] = "second!!";
  struct Case {
    const char* what;
    std::function<void()> write;  // the screen's files, good
    const char* index;            // whose every record gets both fields bad
    int width, first, second;
    std::function<void()> read;   // opens the screen and reads the entry
    const char* form;
    const char* back;
  };
  auto tapFirst34 = [this] {
    open34();
    tap("frm34", "Image2");
  };
  auto tapRow34 = [this, tapFirst34] {
    tapFirst34();
    dismissBoxes();
    tap("frm34", "Label2");
  };
  const Case cases[] = {
      {"Tfrm33 name", [this] { write33(240); }, "data\\1veram316", 32, 1, 2, [this] { open33(1); }, "frm33", "l2"},
      {"Tfrm33 text", [this] { write33(240); }, "data\\1veram316", 32, 3, 4,
       [this] { d->click(item(open33(1), 0)); }, "frm33", "l2"},
      {"Tfrm47 term", [this] { write47(Tfrm47::kTerms, {"term"}); }, "data\\1veram41", 40, 2, 3,
       [this] { open47(); }, "frm47", "l1"},
      {"Tfrm47 definition", [this] { write47(Tfrm47::kTerms, {"term"}); }, "data\\1veram41", 40, 4, 5,
       [this] { d->click(open47()->LS1->clientToScreen({100, 11})); }, "frm47", "l1"},
      {"Tfrm34 title", [this] { write34(categories()); }, "data\\1veram319", 48, 2, 3, tapFirst34, "frm34",
       "Label1"},
      {"Tfrm34 text", [this] { write34(categories()); }, "data\\1veram319", 48, 4, 5, tapRow34, "frm34", "Label1"},
      {"Tfrm05 title", [this] { write05(1, {"a", "b"}, "x"); }, "data\\1veram012", 24, 1, 2, [this] { open05(1); },
       "frm05", "Label1"},
      {"Tfrm05 title before its record", [this] { write05(1, {"a", "b"}, "x"); }, "data\\1veram012", 24, 1, 3,
       [this] { open05(1); }, "frm05", "Label1"},
      {"Tfrm05 text", [this] { write05(1, {"a", "b"}, "x"); }, "data\\1veram014", 16, 1, 2,
       [this] { tap(open05(1)->name(), "Label2"); }, "frm05", "Label1"},
      {"Tfrm13 section",
       [this] { writeViewer("data\\1veram17", "data\\1veram18", "data\\veram19", 4, {Topic{"s1", "s2"}}); },
       "data\\1veram18", 64, 1, 2,
       [this] {
         un1::SelectedRecord = 0;
         open("Tfrm13");
       },
       "frm13", "l9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.write();
    std::string index = content().read(c.index);
    const size_t records = index.size() / size_t(c.width);
    ASSERT_GT(records, 0u);
    for (size_t r = 0; r < records; ++r) {
      index.replace(r * size_t(c.width) + size_t(8 * (c.first - 1)), 8, kFirst);
      index.replace(r * size_t(c.width) + size_t(8 * (c.second - 1)), 8, kSecond);
    }
    content().write(c.index, index);
    c.read();
    ASSERT_NE(d->form(c.form), nullptr);
    // (A click on a list box row runs its action on the press and again
    // on the release: each box names the first field.)
    ASSERT_FALSE(boxes().empty());
    for (const std::string& box : boxes()) EXPECT_EQ(box, std::string("'") + kFirst + "' is not a valid integer value");
    dismissBoxes();
    tap(c.form, c.back);
    EXPECT_EQ(d->form(c.form), nullptr);
    dismissBoxes();
  }
}

// ------------------------------------------------------------ the content

// Every text of the demonstration content, broken into lines by its screen,
// fits the width of its text window in the window's font, the blanks of
// each line included.
TEST(ListTexts, EveryLineOfTheDemonstrationTextsFitsItsWindow) {
  tk::setResourceRoot(READERS_TEST_RES);
  tk::TestDriver d(testkit::ContentFolder::demoDir());
  // The display fonts, as the program registers them at start-up.
  tk::TextEngine& text = tk::TextEngine::instance();
  d.run([&text] {
    for (const char* file : shell::kDisplayFontFiles) text.addFontFile(tk::hostPath(file));
    shell::loadTitles();
  });
  auto check = [&d](const std::string& form, TextWindow& window, int entries, const std::function<void(int)>& pick) {
    tk::Label* label = window.label();
    int widest = 0;
    for (int i = 0; i < entries; ++i) {
      d.run([&] { pick(i); });
      for (const std::string& line : window.memo()->lines())
        widest = std::max(widest, tk::TextEngine::instance().textWidth(label->font(), " " + line + " "));
    }
    EXPECT_LE(widest, label->width()) << form;
    if (entries > 0) {
      EXPECT_GT(widest, label->width() / 2) << form;
    }
  };
  for (int set : {1, 2}) {
    un1::SelectedRecord = set;
    d.run([] { shell::openScreen("Tfrm05"); });
    ASSERT_NE(frm05, nullptr);
    ASSERT_TRUE(d.boxes().empty());
    check("frm05", frm05->text(), frm05->count(), [](int i) {
      un1::ListPos = i;
      shell::runClick(frm05->lablst1);
      shell::runClick(frm05->rows[0]);
    });
    d.key(tk::keys::Escape);
  }
  d.run([] { shell::openScreen("Tfrm34"); });
  ASSERT_NE(frm34, nullptr);
  for (tk::Image* category : frm34->categories) {
    d.run([category] { category->click(); });
    check("frm34", frm34->text(), frm34->count(), [](int i) {
      un1::ListPos = i;
      shell::runClick(frm34->lablst1);
      shell::runClick(frm34->rows[0]);
    });
  }
  d.key(tk::keys::Escape);
  for (int chapter = 1; chapter <= 6; ++chapter) {
    un1::SelectedRecord = chapter;
    d.run([] { shell::openScreen("Tfrm33"); });
    ASSERT_NE(frm33, nullptr);
    check("frm33", frm33->text(), frm33->me1->count(), [](int i) {
      frm33->me1->setItemIndex(i);
      shell::runClick(frm33->me1);
    });
    d.key(tk::keys::Escape);
  }
  EXPECT_TRUE(d.boxes().empty());
  d.run([&text] {
    for (const char* file : shell::kDisplayFontFiles) text.removeFontFile(tk::hostPath(file));
  });
}

// ------------------------------------------------------------ the roads

// From the main menu through a section menu's hotspot to each list screen
// with its hand-over, and back by Esc all the way.
struct Road {
  int tile;             // main menu hotspot
  const char* menu;     // section menu form
  const char* hotspot;  // image in the menu
  const char* screen;
  int selected;         // SelectedRecord handed over (0: none)
  const char* shows;    // what the screen shows first
};

const Road kRoads[] = {
    {3, "frm01", "Image1", "frm04", 0, "group 0"},
    {3, "frm01", "Image3", "frm05", 1, "line98|one 01"},
    {3, "frm01", "Image13", "frm05", 2, "line99|two 01"},
    {4, "frm31", "Image3", "frm34", 0, "four 01"},
    {4, "frm31", "Image8", "frm33", 1, "line61|entry 1"},
    {4, "frm31", "Image9", "frm33", 2, "line62|entry 54"},
    {4, "frm31", "Image10", "frm33", 3, "line63|entry 101"},
    {4, "frm31", "Image11", "frm33", 4, "line64|entry 147"},
    {4, "frm31", "Image13", "frm33", 5, "line97|entry 172"},
    {7, "frm61", "Image8", "frm33", 6, "line71|entry 217"},
    {1, "frm41", "Image12", "frm47", 0, "term"},
};

std::string shown(const std::string& screen) {
  if (screen == "frm04") return frm04->groups[0]->caption();
  if (screen == "frm05") return frm05->Label11->caption() + "|" + frm05->rows[0]->caption();
  if (screen == "frm34") return frm34->rows[0]->caption();
  if (screen == "frm33") return frm33->Label1->caption() + "|" + frm33->me1->item(0);
  if (screen == "frm47") return frm47->LS1->item(0);
  return {};
}

using RoadTest = ListScreenTest;

TEST_F(RoadTest, EverySectionMenuHotspotOpensItsListScreenAndBackReturnsAllTheWay) {
  std::string titles;
  for (int i = 1; i <= 101; ++i) titles += "line" + std::to_string(i) + "\r\n";
  content().write("data\\veram002", titles);
  writeSearchPictures();
  write34(categories());
  std::vector<std::string> one, two;
  for (int i = 1; i <= 12; ++i) one.push_back(num("one %02d", i));
  for (int i = 1; i <= 5; ++i) two.push_back(num("two %02d", i));
  write05(1, one, "first");
  write05(2, two, "second");
  write47(Tfrm47::kTerms, {"term"});
  standard();
  write33(240);
  startProgram();
  ASSERT_NE(fkova1, nullptr);
  for (const Road& r : kRoads) {
    SCOPED_TRACE(std::string(r.menu) + " " + r.hotspot);
    clickTile(r.tile);
    EXPECT_EQ(ourBoxes(), std::vector<std::string>{});
    ASSERT_EQ(top(), r.menu);
    tap(r.menu, r.hotspot);
    ASSERT_EQ(top(), r.screen);
    EXPECT_EQ(ourBoxes(), std::vector<std::string>{});
    if (r.selected) {
      EXPECT_EQ(un1::SelectedRecord, r.selected);
    }
    if (std::string(r.screen) == "frm34") tap("frm34", "Image2");
    EXPECT_EQ(shown(r.screen), r.shows);
    d->key(tk::keys::Escape);
    d->advance(600);
    EXPECT_EQ(ourBoxes(), std::vector<std::string>{});
    ASSERT_EQ(top(), r.menu);
    EXPECT_EQ(d->form(r.screen), nullptr);
    d->key(tk::keys::Escape);
    d->advance(600);
    ASSERT_EQ(top(), "fkova1");
  }
}

}  // namespace
}  // namespace readers
