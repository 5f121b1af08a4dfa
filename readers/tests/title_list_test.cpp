// The paged title lists opened through the headless driver on small
// fixtures: hand-over, rows, paging bounds, letters, thumb, held arrows,
// keyboard ring, overflow label, and the errors of missing or bad files.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "readers/title_lists/uni82.h"
#include "readers/tests/screen_fixture.h"
#include "readers/title_lists/uni02.h"
#include "readers/title_lists/uni12.h"
#include "readers/title_lists/uni45.h"
#include "shell/un1.h"
#include "toolkit/text.h"

namespace readers {
namespace {

using testing::Entry;
using testing::ScreenTest;
using testing::Topic;

// "name 001" .. : n titles with keys first, first + 1, ...
std::vector<Entry> names(int n, int firstKey = 1, const std::string& tag = "name") {
  std::vector<Entry> out;
  for (int i = 1; i <= n; ++i) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%s %03d", tag.c_str(), i);
    out.push_back({buf, firstKey + i - 1});
  }
  return out;
}

std::vector<std::string> captions(const TitleList* list) {
  std::vector<std::string> out;
  for (tk::Label* row : list->rows) out.push_back(row->visible() ? row->caption() : "<hidden>");
  return out;
}

class TitleListTest : public ScreenTest {
 protected:
  // Viewer files with n one-section topics, so that a row click opens a
  // viewer without errors.
  void viewerFiles(const std::string& topics, const std::string& sections, const std::string& text, int s, int n) {
    std::vector<Topic> t(size_t(n), Topic{std::string("text")});
    writeViewer(topics, sections, text, s, t);
  }
  void set12(int set, int n) {
    const char* idx[] = {"data\\1veram12", "data\\1veram14", "data\\1veram16"};
    const char* txt[] = {"data\\veram11", "data\\veram13", "data\\veram15"};
    writeList(idx[set - 1], txt[set - 1], "kol", names(n));
    viewerFiles("data\\1veram17", "data\\1veram18", "data\\veram19", 4, n);
  }
  Tfrm12* open12(int set) {
    un1::TopicSet = set;
    open("Tfrm12");
    return frm12;
  }
  tk::Point at(tk::Control* c, int x, int y) { return c->clientToScreen({x, y}); }
};

TEST_F(TitleListTest, Tfrm12ShowsItsSetAndStepsByLineAndPage) {
  writeSearchPictures();
  set12(2, 30);
  Tfrm12* f = open12(2);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(top(), "frm12");
  EXPECT_EQ(d->boxes(), std::vector<std::string>{});
  EXPECT_EQ(f->count(), 30);
  EXPECT_EQ(f->bound(), 20);
  EXPECT_EQ(un1::ListPos, 0);
  EXPECT_EQ(f->rows[0]->caption(), "name 001");
  EXPECT_EQ(f->rows[8]->caption(), "name 009");
  EXPECT_EQ(f->rows[8]->tag, 9);
  EXPECT_TRUE(f->rows[0]->transparent());
  EXPECT_EQ(f->width(), 640);
  EXPECT_EQ(f->height(), 480);

  struct Step {
    const char* control;
    int listPos;
  } steps[] = {{"l4", 1}, {"l8", 9}, {"l8", 17}, {"l8", 21}, {"l4", 21}, {"l8", 21},
               {"l7", 13}, {"l3", 12}, {"l7", 4}, {"l7", 0}, {"l3", 0}, {"l7", 0}};
  for (const Step& s : steps) {
    tap("frm12", s.control);
    EXPECT_EQ(un1::ListPos, s.listPos) << s.control;
  }
  tap("frm12", "l8");
  tap("frm12", "l8");
  tap("frm12", "l8");
  ASSERT_EQ(un1::ListPos, 21);
  EXPECT_EQ(f->rows[0]->caption(), "name 022");
  EXPECT_EQ(f->rows[8]->caption(), "name 030");

  // A row opens the viewer on its title's record (key - 1).
  d->click("frm12", "ls3");
  EXPECT_EQ(top(), "frm13");
  EXPECT_EQ(un1::SelectedRecord, 23);
  EXPECT_EQ(un1::SelectedTitle, "name 024");
  // Back, and the list is as it was.
  tap("frm13", "l9");
  EXPECT_EQ(top(), "frm12");
  EXPECT_EQ(un1::ListPos, 21);
  EXPECT_EQ(f->rows[0]->caption(), "name 022");
  tap("frm12", "l2");
  EXPECT_EQ(d->form("frm12"), nullptr);
  EXPECT_EQ(d->boxes(), std::vector<std::string>{});
}

TEST_F(TitleListTest, Tfrm12LettersJumpAndTheThumbFollows) {
  set12(1, 795);
  Tfrm12* f = open12(1);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->bound(), 785);
  EXPECT_EQ(f->thumbRatio(), 3);
  EXPECT_EQ(f->thumbBase(), 76);
  EXPECT_EQ(f->thumbBottom(), 276);
  EXPECT_TRUE(f->Image3->visible());

  // Letter 17 has no title: it is lit and the list stays.
  d->click("frm12", "ml5");
  EXPECT_EQ(un1::ListPos, 125);
  d->click("frm12", "ml17");
  EXPECT_EQ(f->litLetter(), f->letters[16]);
  EXPECT_EQ(un1::ListPos, 125);
  // Letter 28 shows rows 790..798 of which 790..795 exist, past B + 1.
  d->click("frm12", "ml28");
  EXPECT_EQ(un1::ListPos, 789);
  EXPECT_EQ(f->rows[0]->caption(), "name 790");
  EXPECT_EQ(f->rows[5]->caption(), "name 795");
  EXPECT_EQ(f->mm->top(), 276);
  tap("frm12", "l8");
  EXPECT_EQ(un1::ListPos, 786);
  EXPECT_EQ(f->rows[8]->caption(), "name 795");

  // The track: above the thumb pages up, below it pages down, on its top
  // neither.
  d->click("frm12", "ml2");
  ASSERT_EQ(un1::ListPos, 102);
  ASSERT_EQ(f->mm->top(), 102 / 3 + 76);
  tap(at(f->Label5, 9, f->mm->top() - f->Label5->top() - 5));
  EXPECT_EQ(un1::ListPos, 94);
  tap(at(f->Label5, 9, f->mm->top() - f->Label5->top()));
  EXPECT_EQ(un1::ListPos, 94);
  tap(at(f->Label5, 9, 180 - f->Label5->top()));  // between the page hotspots
  EXPECT_EQ(un1::ListPos, 102);

  // Dragging the thumb to the top shows the first nine, to the bottom the
  // last nine.
  tk::Point grip = at(f->mm, 4, 5);
  d->press(grip);
  d->moveTo(at(f->mm, 4, -400));
  d->release(at(f->mm, 4, -400));
  EXPECT_EQ(un1::ListPos, 0);
  EXPECT_EQ(f->mm->top(), 76);
  EXPECT_EQ(f->rows[0]->caption(), "name 001");
  grip = at(f->mm, 4, 5);
  d->press(grip);
  d->moveTo(at(f->mm, 4, 400));
  d->release(at(f->mm, 4, 400));
  EXPECT_EQ(un1::ListPos, 786);
  EXPECT_EQ(f->rows[8]->caption(), "name 795");
  EXPECT_EQ(f->mm->top(), 276);
  // Half way: rows from (y - base) × ratio, then one line down.
  grip = at(f->mm, 4, 5);
  d->press(grip);
  d->moveTo(at(f->Label5, 9, 176 - f->Label5->top()));
  d->release(at(f->Label5, 9, 176 - f->Label5->top()));
  EXPECT_EQ(un1::ListPos, (176 - 76) * 3 + 1);
  EXPECT_EQ(d->boxes(), std::vector<std::string>{});
}

TEST_F(TitleListTest, Tfrm12SetThreeHasNoLettersAndAHalfSpeedThumb) {
  set12(3, 400);
  Tfrm12* f = open12(3);
  ASSERT_NE(f, nullptr);
  EXPECT_FALSE(f->Image3->visible());
  EXPECT_EQ(f->thumbRatio(), 2);
  d->click("frm12", "ml2");
  EXPECT_EQ(un1::ListPos, 0);
  EXPECT_EQ(f->litLetter(), nullptr);
  for (int i = 0; i < 5; ++i) tap("frm12", "l4");
  EXPECT_EQ(f->mm->top(), 76 + 5 / 2);
  un1::ListPos = f->bound();
  d->run([f] { shell::runClick(f->Label1); });
  EXPECT_EQ(f->mm->top(), f->thumbBottom());
  // A set of fewer than 200 titles moves the thumb a pixel per row.
  tap("frm12", "l2");
  set12(1, 50);
  f = open12(1);
  EXPECT_EQ(f->thumbRatio(), 1);
  tap("frm12", "l8");
  EXPECT_EQ(f->mm->top(), 76 + 8);
}

TEST_F(TitleListTest, HeldArrowsRepeatEvery100Milliseconds) {
  set12(1, 60);
  Tfrm12* f = open12(1);
  ASSERT_NE(f, nullptr);
  tk::Image* pressed = f->get<tk::Image>("Image5");
  const tk::Point p = d->centreOf("frm12", "l4");
  d->moveTo(p);
  d->press(p);
  // While held, the pressed picture is up, under the thumb.
  auto order = f->paintOrder();
  auto pos = [&](tk::Control* c) { return std::find(order.begin(), order.end(), c) - order.begin(); };
  EXPECT_GT(pos(pressed), pos(f->m1));
  EXPECT_GT(pos(f->mm), pos(pressed));
  d->advance(350);
  EXPECT_EQ(un1::ListPos, 3);
  d->release(p);
  EXPECT_EQ(un1::ListPos, 4);
  order = f->paintOrder();
  EXPECT_LT(pos(pressed), pos(f->m1));
  EXPECT_FALSE(f->t2->enabled());
  // A press shorter than 100 ms steps once.
  const tk::Point up = d->centreOf("frm12", "l3");
  d->moveTo(up);
  d->press(up);
  d->advance(60);
  d->release(up);
  EXPECT_EQ(un1::ListPos, 3);
  d->advance(500);
  EXPECT_EQ(un1::ListPos, 3);
}

TEST_F(TitleListTest, TheKeyboardRingWalksRowsStepsAndBack) {
  set12(1, 40);
  Tfrm12* f = open12(1);
  ASSERT_NE(f, nullptr);
  d->key(tk::keys::Down);
  tk::Label* row = f->rows[0];
  EXPECT_EQ(d->pointer(), row->clientToScreen({row->width() / 2 + 30, row->height() / 2}));
  EXPECT_EQ(f->ringPosition(), 1);
  d->key(tk::keys::Up);
  EXPECT_EQ(f->ringPosition(), 14);
  EXPECT_EQ(d->pointer(), d->centreOf("frm12", "l2"));
  EXPECT_TRUE(f->backRaised());
  d->key(tk::keys::Up);  // 13: line down
  EXPECT_FALSE(f->backRaised());
  d->key(tk::keys::Return);
  EXPECT_EQ(un1::ListPos, 1);
  d->key(tk::keys::Tab);  // 14
  d->key(tk::keys::Tab);  // 1
  d->key(tk::keys::Tab);  // 2
  d->key(tk::keys::Return);
  EXPECT_EQ(top(), "frm13");
  EXPECT_EQ(un1::SelectedTitle, "name 003");
  tap("frm13", "l9");
  ASSERT_EQ(top(), "frm12");
  d->key(tk::keys::Escape);
  EXPECT_EQ(d->form("frm12"), nullptr);
}

TEST_F(TitleListTest, TheOverflowLabelShowsAWholeLongTitle) {
  set12(1, 20);
  std::vector<Entry> e = names(20);
  e[1].title = std::string(60, 'W');
  e[2].title = std::string(50, 'M');
  writeList("data\\1veram12", "data\\veram11", "kol", e);
  Tfrm12* f = open12(1);
  ASSERT_NE(f, nullptr);
  tk::Label* lab = f->labcamov;
  EXPECT_EQ(lab->top(), 1000);
  tk::Label* wide = f->rows[1];
  ASSERT_GT(tk::TextEngine::instance().textWidth(wide->font(), wide->caption()), wide->width());
  d->moveTo("frm12", "ls2");
  EXPECT_TRUE(f->overflow().showing());
  EXPECT_EQ(lab->caption(), e[1].title);
  EXPECT_FALSE(lab->transparent());
  EXPECT_EQ(lab->top(), wide->top());
  EXPECT_EQ(lab->height(), wide->height());
  EXPECT_EQ(lab->left() + lab->width(), wide->left() + wide->width());
  EXPECT_EQ(lab->font().color, wide->font().color);
  EXPECT_EQ(lab->font().height, wide->font().height);
  // The row stays above the label and keeps the pointer and the click.
  auto order = f->paintOrder();
  EXPECT_GT(std::find(order.begin(), order.end(), wide), std::find(order.begin(), order.end(), lab));
  // Another wide row replaces the text; a row that fits empties the label.
  d->moveTo("frm12", "ls3");
  EXPECT_EQ(lab->caption(), e[2].title);
  EXPECT_EQ(lab->top(), f->rows[2]->top());
  d->moveTo("frm12", "ls1");
  EXPECT_EQ(lab->caption(), "");
  EXPECT_TRUE(lab->transparent());
  EXPECT_FALSE(f->overflow().showing());
  // The background parks it.
  d->moveTo("frm12", "ls2");
  d->moveTo(f->m1->clientToScreen({600, 400}));
  EXPECT_EQ(lab->top(), 1000);
  EXPECT_TRUE(lab->transparent());
  // Scrolling under a still pointer: the same row now shows another title,
  // and the next move shows that one.
  d->moveTo("frm12", "ls2");
  d->run([f] { un1::ListPos = 1; shell::runClick(f->Label1); });
  d->moveTo(d->centreOf("frm12", "ls2"));
  EXPECT_EQ(lab->caption(), e[2].title);
}

TEST_F(TitleListTest, Tfrm12KeepsWhatRowsPastTheEndShowed) {
  set12(1, 5);
  Tfrm12* f = open12(1);
  ASSERT_NE(f, nullptr);
  // Rows past the end keep their stored (empty) captions and stay shown.
  EXPECT_EQ(captions(f), (std::vector<std::string>{"name 001", "name 002", "name 003", "name 004", "name 005", "", "",
                                                   "", ""}));
  for (const char* s : {"l4", "l8", "l3", "l7"}) {
    tap("frm12", s);
    EXPECT_EQ(un1::ListPos, 0) << s;
  }
  // A search hit on the last title: the hit in the first row, the other
  // rows as they were.
  d->run([f] { un1::ListPos = 4; shell::runClick(f->Label1); });
  EXPECT_EQ(captions(f), (std::vector<std::string>{"name 005", "name 002", "name 003", "name 004", "name 005", "", "",
                                                   "", ""}));
  // A row that shows no title opens the one it showed before.
  tap("frm12", "ls3");
  EXPECT_EQ(un1::SelectedTitle, "name 003");
  EXPECT_EQ(top(), "frm13");
}

struct OtherList {
  const char* cls;
  const char* form;
  const char* index;
  const char* titles;
  const char* layout;
  int capacity;
  const char* viewer;
  int recordAdjust;  // SelectedRecord = key + recordAdjust
  int pointerShift;
};

const OtherList kOthers[] = {
    {"Tfrm82", "frm82", "data\\1veram84", "data\\veram88", "olk", 30, "frm83", -1, 30},
    {"Tfrm45", "frm45", "data\\1veram49", "data\\veram490", "olk", 200, "frm46", -1, 30},
    {"Tfrm02", "frm02", "data\\1veram01", "data\\veram02", "olck", 201, "frm03", 0, 0},
};

class OtherListTest : public TitleListTest {
 protected:
  void files(const OtherList& c, std::vector<Entry> e) {
    for (Entry& x : e) x.category = 3;
    writeList(c.index, c.titles, c.layout, e);
    viewerFiles("data\\1veram86", "data\\1veram85", "data\\veram87", 10, 40);
    viewerFiles("data\\1veram410", "data\\1veram411", "data\\veram48", 7, 40);
    viewerFiles("data\\1veram010", "data\\1veram011", "data\\veram09", 7, 40);
  }
  TitleList* openList(const OtherList& c) {
    un1::SelectedRecord = 3;
    open(c.cls);
    return dynamic_cast<TitleList*>(d->form(c.form));
  }
};

TEST_F(OtherListTest, EachListShowsHidesPagesAndOpensItsViewer) {
  for (const OtherList& c : kOthers) {
    SCOPED_TRACE(c.cls);
    files(c, names(12));
    TitleList* f = openList(c);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(d->boxes(), std::vector<std::string>{});
    EXPECT_EQ(f->count(), 12);
    EXPECT_EQ(f->bound(), 2);
    EXPECT_EQ(f->rows[8]->caption(), "name 009");
    tap(f->form()->name(), "l8");
    EXPECT_EQ(un1::ListPos, 3);
    EXPECT_EQ(f->rows[8]->caption(), "name 012");
    tap(f->form()->name(), "l4");
    EXPECT_EQ(un1::ListPos, 3);
    // A search hit on the last title: one row shown, eight hidden.
    d->run([f] { un1::ListPos = 11; shell::runClick(f->Label1); });
    EXPECT_EQ(captions(f), (std::vector<std::string>{"name 012", "<hidden>", "<hidden>", "<hidden>", "<hidden>",
                                                     "<hidden>", "<hidden>", "<hidden>", "<hidden>"}));
    tap(f->form()->name(), "l7");
    EXPECT_EQ(un1::ListPos, 3);
    // The first Down after a move over the background puts the pointer on
    // the first row (shifted or not); a held arrow had set the position.
    d->moveTo(f->m1->clientToScreen({630, 5}));
    d->key(tk::keys::Down);
    tk::Label* row = f->rows[0];
    EXPECT_EQ(d->pointer(), row->clientToScreen({row->width() / 2 + c.pointerShift, row->height() / 2}));
    // A row opens the viewer with the record its key gives.
    d->click(f->form()->name(), "ls2");
    EXPECT_EQ(top(), c.viewer);
    EXPECT_EQ(un1::SelectedTitle, "name 005");
    EXPECT_EQ(un1::SelectedRecord + (std::string(c.cls) == "Tfrm02" ? -1 : 0), 5 - 1);
    EXPECT_EQ(d->boxes(), std::vector<std::string>{});
    tap(c.viewer, "l9");
    EXPECT_EQ(top(), c.form);
    tap(c.form, "l2");
    EXPECT_EQ(d->form(c.form), nullptr);
  }
}

TEST_F(OtherListTest, ListsShorterThanTheRowsStayAtTheTop) {
  for (const OtherList& c : kOthers) {
    SCOPED_TRACE(c.cls);
    files(c, names(5));
    TitleList* f = openList(c);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(captions(f)[4], "name 005");
    EXPECT_EQ(captions(f)[5], "<hidden>");
    for (const char* step : {"l4", "l8", "l3", "l7", "l8", "l4"}) {
      tap(c.form, step);
      EXPECT_EQ(un1::ListPos, 0) << step;
    }
    tap(c.form, "l2");
  }
}

TEST_F(OtherListTest, TooManyTitlesStopTheLoadWithTheRangeError) {
  for (const OtherList& c : kOthers) {
    SCOPED_TRACE(c.cls);
    files(c, names(c.capacity + 1));
    TitleList* f = openList(c);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(d->boxes(), std::vector<std::string>{"Range check error"});
    d->dismissBox();
    EXPECT_EQ(f->count(), c.capacity);
    EXPECT_EQ(un1::ListPos, 0);
    EXPECT_EQ(f->rows[0]->caption(), "name 001");
    EXPECT_EQ(top(), c.form);
    tap(c.form, "l2");
    EXPECT_EQ(d->form(c.form), nullptr);
  }
}

TEST_F(TitleListTest, MissingOrGarbledFilesShowTheErrorAndTheScreenStays) {
  // A missing title index.
  Tfrm12* f = open12(1);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(d->boxes(), std::vector<std::string>{
                            "Cannot open file \"data\\1veram12\". The system cannot find the file specified."});
  d->dismissBox();
  EXPECT_EQ(f->count(), 0);
  EXPECT_EQ(top(), "frm12");
  tap("frm12", "l4");
  tap("frm12", "l8");
  EXPECT_EQ(un1::ListPos, 0);
  tap("frm12", "l2");
  EXPECT_EQ(d->form("frm12"), nullptr);

  // A field that is not a number: the titles before it are listed.
  std::string idx;
  for (int i = 0; i < 3; ++i) idx += testkit::field(i + 1) + testkit::field(i * 4) + testkit::field(4);
  idx += testkit::field(4) + "    x   " + testkit::field(4);
  content().write("data\\1veram12", idx);
  content().write("data\\veram11", "ab01ab02ab03ab04");
  f = open12(1);
  EXPECT_EQ(d->boxes(), std::vector<std::string>{"'    x   ' is not a valid integer value"});
  d->dismissBox();
  EXPECT_EQ(f->count(), 3);
  EXPECT_EQ(f->rows[2]->caption(), "ab03");
  tap("frm12", "l2");

  // A titles file that cannot be read gives empty titles; no error.
  content().remove("data\\veram11");
  f = open12(1);
  EXPECT_EQ(d->boxes(), std::vector<std::string>{"'    x   ' is not a valid integer value"});
  d->dismissBox();
  EXPECT_EQ(f->rows[0]->caption(), "");
  tap("frm12", "l2");

  // The viewer's files missing under Tfrm45: the list still loads, the error
  // is shown once, and the viewer then shows its own.
  writeList("data\\1veram49", "data\\veram490", "olk", names(3));
  open("Tfrm45");
  EXPECT_EQ(d->boxes(), std::vector<std::string>{
                            "Cannot open file \"data\\1veram410\". The system cannot find the file specified."});
  d->dismissBox();
  ASSERT_NE(frm45, nullptr);
  EXPECT_EQ(frm45->count(), 3);
  d->click("frm45", "ls1");
  EXPECT_EQ(d->boxes(), std::vector<std::string>{"'' is not a valid integer value"});
  d->dismissBox();
  EXPECT_EQ(top(), "frm46");
  tap("frm46", "l9");
  tap("frm45", "l2");
  EXPECT_EQ(d->stackNames(), std::vector<std::string>{});
}

TEST_F(TitleListTest, Tfrm02ListsOneCategoryUnderItsHeading) {
  std::vector<Entry> e;
  for (int i = 1; i <= 30; ++i) e.push_back({"t" + std::to_string(i), 100 + i, i % 3 + 1});
  writeList("data\\1veram01", "data\\veram02", "olck", e);
  writeList("data\\1veram022", "data\\veram023", "olck", {{"seven a", 7, 7}, {"seven b", 8, 7}, {"not seven", 9, 6}});
  viewerFiles("data\\1veram010", "data\\1veram011", "data\\veram09", 7, 200);
  un1::Titles[13] = "heading three";
  un1::Titles[95] = "heading seven";
  un1::SelectedRecord = 3;
  open("Tfrm02");
  ASSERT_NE(frm02, nullptr);
  EXPECT_EQ(frm02->count(), 10);
  EXPECT_EQ(frm02->rows[0]->caption(), "t2");
  EXPECT_EQ(frm02->rows[1]->caption(), "t5");
  EXPECT_EQ(frm02->rows[0]->tag, 102);
  EXPECT_EQ(frm02->Label3->caption(), "heading three");
  EXPECT_EQ(frm02->rows[0]->font().name, "rulo01");
  EXPECT_TRUE(frm02->rows[0]->font().bold);
  EXPECT_EQ(frm02->rows[0]->font().height, 21);
  // B = 0: page down at B stays without a redraw; line down goes to B + 1.
  tap("frm02", "l4");
  EXPECT_EQ(un1::ListPos, 1);
  tap("frm02", "l8");
  EXPECT_EQ(un1::ListPos, 0);
  EXPECT_EQ(frm02->rows[0]->caption(), "t5");
  tap("frm02", "l7");
  EXPECT_EQ(un1::ListPos, 0);
  // The viewer receives the key itself.
  d->click("frm02", "ls1");
  EXPECT_EQ(un1::SelectedRecord, 105);
  tap("frm03", "l9");
  tap("frm02", "l2");

  // Category 7 has files of its own, still filtered by category.
  un1::SelectedRecord = 7;
  open("Tfrm02");
  EXPECT_EQ(captions(frm02)[1], "seven b");
  EXPECT_EQ(captions(frm02)[2], "<hidden>");
  EXPECT_EQ(frm02->Label3->caption(), "heading seven");
  tap("frm02", "l2");

  // A category without titles.
  un1::SelectedRecord = 8;
  open("Tfrm02");
  EXPECT_EQ(frm02->count(), 0);
  EXPECT_EQ(captions(frm02)[0], "<hidden>");
  for (const char* step : {"l4", "l8", "l3", "l7"}) {
    tap("frm02", step);
    EXPECT_EQ(un1::ListPos, 0);
  }
  EXPECT_EQ(d->boxes(), std::vector<std::string>{});
}

TEST_F(TitleListTest, SearchButtonsSetTheOriginAndSwapTheirPicture) {
  writeSearchPictures();
  set12(1, 12);
  Tfrm12* f = open12(1);
  ASSERT_NE(f, nullptr);
  d->moveTo("frm12", "Image6");
  EXPECT_TRUE(f->searchHovered());
  EXPECT_EQ(f->searchButton->pictureName(), "data1\\veramb2.bmp");
  d->moveTo(f->m1->clientToScreen({600, 450}));
  EXPECT_FALSE(f->searchHovered());
  EXPECT_EQ(f->searchButton->pictureName(), "data1\\veramb1.bmp");
  un1::SearchOrigin = 99;
  d->click("frm12", "Image6");
  EXPECT_EQ(un1::SearchOrigin, 12);
  // The search dialog opens over the list; this folder has no search tables.
  ASSERT_EQ(d->boxes().size(), 1u);
  EXPECT_NE(d->boxes()[0].find("Cannot open file"), std::string::npos);
  d->dismissBox();
  EXPECT_EQ(top(), "sear");
  d->key(tk::keys::Escape);
  EXPECT_EQ(top(), "frm12");
}

}  // namespace
}  // namespace readers
