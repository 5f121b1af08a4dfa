// The five sectioned text viewers opened through the headless driver on
// small fixtures: hand-over, chooser entries by each instance's listing test,
// sections and the whole text, paging and held arrows, Esc, and errors.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "readers/viewers/uni65.h"
#include "readers/viewers/uni83.h"
#include "readers/viewers/section_viewer.h"
#include "readers/tests/screen_fixture.h"
#include "readers/viewers/uni03.h"
#include "readers/viewers/uni13.h"
#include "readers/viewers/uni46.h"
#include "shell/screens.h"
#include "shell/un1.h"

namespace readers {
namespace {

using testing::lines;
using testing::ScreenTest;

struct Instance {
  const char* cls;
  const char* form;
  int sections;
  const char* topicIndex;
  const char* sectionIndex;
  const char* textFile;
  int wholeLine;
  std::vector<int> sectionLines;
  bool listsEmpty;   // a pair past the text is listed
  int recordAdjust;  // the record shown is SelectedRecord + recordAdjust
  bool handed;       // its files come from its opener
};

const Instance kInstances[] = {
    {"Tfrm13", "frm13", 4, "data\\1veram17", "data\\1veram18", "data\\veram19", 32, {33, 34, 35, 36}, false, 0, false},
    {"Tfrm83", "frm83", 10, "data\\1veram86", "data\\1veram85", "data\\veram87", 37,
     {73, 74, 75, 76, 77, 78, 79, 80, 81, 82}, false, 0, false},
    {"Tfrm46", "frm46", 7, "data\\1veram410", "data\\1veram411", "data\\veram48", 37,
     {38, 39, 40, 41, 42, 84, 43}, true, 0, true},
    {"Tfrm03", "frm03", 7, "data\\1veram010", "data\\1veram011", "data\\veram09", 17,
     {18, 19, 83, 20, 21, 22, 23}, true, -1, true},
    {"Tfrm65", "frm65", 5, "data\\1veram618", "data\\1veram619", "data\\veram620", 32, {89, 90, 91, 92, 93}, false, 0,
     false},
};

// A section of a fixture topic: its text, or no section (pair 0, 0), or a
// pair that lies past the end of the topic text.
struct Sec {
  enum Kind { Text, None, Past, ZeroStart } kind;
  std::string text;
};
Sec text(std::string t) { return {Sec::Text, std::move(t)}; }
const Sec none{Sec::None, {}};
const Sec past{Sec::Past, {}};
const Sec zeroStart{Sec::ZeroStart, {}};

class ViewerTest : public ScreenTest {
 protected:
  // Writes the files with `topics`, each a list of sections padded to S.
  void writeTopics(const Instance& v, const std::vector<std::vector<Sec>>& topics) {
    std::string tidx, sidx, all;
    for (const auto& secs : topics) {
      std::string topic = "lead line\r\n";
      std::string pairs;
      for (int k = 0; k < v.sections; ++k) {
        const Sec s = k < int(secs.size()) ? secs[size_t(k)] : none;
        switch (s.kind) {
          case Sec::None: pairs += testkit::field(0) + testkit::field(0); break;
          case Sec::Past: pairs += testkit::field(5000) + testkit::field(20); break;
          case Sec::ZeroStart: pairs += testkit::field(0) + testkit::field(4); break;
          case Sec::Text:
            pairs += testkit::field(int(topic.size())) + testkit::field(int(s.text.size()));
            topic += s.text + "\r\n";
            break;
        }
      }
      tidx += testkit::field(int(all.size())) + testkit::field(int(topic.size()));
      sidx += pairs;
      all += topic;
    }
    content().write(v.topicIndex, tidx + "\r\n");
    content().write(v.sectionIndex, sidx + "\r\n");
    content().write(v.textFile, all);
  }

  // Opens the viewer on fixture record r with the given title; the two
  // viewers with handed-over files get them loaded here, as their openers do.
  SectionViewer* openViewer(const Instance& v, int record, const std::string& title) {
    un1::SelectedRecord = record - v.recordAdjust;
    un1::SelectedTitle = title;
    if (!d) startDriver();
    d->run([v] {
      if (!v.handed) {
        shell::openScreen(v.cls);
        return;
      }
      auto sources = std::make_shared<ViewerSources>();
      try {
        sources->load(v.topicIndex, v.sectionIndex, v.sections, v.textFile);
      } catch (const tk::Error&) {
      }
      openWithSources(v.cls, sources);
    });
    return dynamic_cast<SectionViewer*>(d->form(v.form));
  }

  std::vector<std::string> chooser(const SectionViewer* f) {
    std::vector<std::string> out;
    for (int i = 0; i < f->co1->count(); ++i) out.push_back(f->co1->item(i));
    return out;
  }
  // Chooses chooser item i as the user does: a click on the drop button,
  // then on the item in the dropped list.
  void choose(SectionViewer* f, int i) {
    d->click(f->co1->clientToScreen({8, f->co1->height() / 2}));
    d->advance(600);
    const tk::Rect r = f->co1->dropRect();
    d->click(f->clientToScreen({r.left + r.width / 2, r.top + 1 + i * f->co1->itemHeight() + f->co1->itemHeight() / 2}));
    d->advance(600);
  }
  void tap(SectionViewer* f, const char* control) {
    d->click(f->name(), control);
    d->advance(600);
  }
};

std::string joined(std::initializer_list<std::string> parts) {
  std::string out;
  bool first = true;
  for (const std::string& p : parts) {
    if (!first) out += "\r\n\r\n";
    out += p;
    first = false;
  }
  return out;
}

TEST_F(ViewerTest, EachInstanceShowsItsTopicWithItsChooser) {
  for (const Instance& v : kInstances) {
    SCOPED_TRACE(v.cls);
    d.reset();
    // Record 2: sections 1 and 3 with text, 2 missing, the last one a pair
    // past the text.
    std::vector<Sec> secs{text(lines("one", 12)), none, text(lines("three", 5))};
    while (int(secs.size()) < v.sections - 1) secs.push_back(none);
    secs.push_back(past);
    writeTopics(v, {{text("r0")}, {text("r1")}, secs, {text("r3")}});
    SectionViewer* f = openViewer(v, 2, "the title");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(d->boxes(), std::vector<std::string>{});
    EXPECT_EQ(top(), v.form);
    EXPECT_EQ(f->lname->caption(), "the title");
    EXPECT_EQ(f->co1->text(), "T17");
    EXPECT_EQ(f->L_name->caption(), "T17");
    std::vector<std::string> expect{"T" + std::to_string(v.wholeLine), "T" + std::to_string(v.sectionLines[0]),
                                    "T" + std::to_string(v.sectionLines[2])};
    std::vector<int> table{0, 1, 3};
    if (v.listsEmpty) {
      expect.push_back("T" + std::to_string(v.sectionLines[size_t(v.sections - 1)]));
      table.push_back(v.sections);
    }
    EXPECT_EQ(chooser(f), expect);
    EXPECT_EQ(f->chooserTable(), table);
    // The whole text: the sections with text, joined by an empty line.
    EXPECT_EQ(f->shownMemo->text(), joined({lines("one", 12), lines("three", 5)}));
    EXPECT_EQ(f->window().lineCount(), 18);
    EXPECT_EQ(f->window().steps().bound(), 9);
    EXPECT_EQ(f->lmtn->caption(), "one 1\r\n  one 2\r\n  one 3\r\n  one 4\r\n  one 5\r\n  one 6\r\n  one 7\r\n"
                                  "  one 8\r\n  one 9");
    EXPECT_EQ(f->topicMemo->top(), 1000);

    // Paging: page down to B + 1, line down stops at B.
    tap(f, "l13");
    EXPECT_EQ(f->window().top(), 8);
    tap(f, "l13");
    EXPECT_EQ(f->window().top(), 10);
    EXPECT_EQ(f->lmtn->caption(), "one 11\r\n  one 12\r\n  \r\n  three 1\r\n  three 2\r\n  three 3\r\n  three 4\r\n"
                                  "  three 5");
    tap(f, "l11");
    EXPECT_EQ(f->window().top(), 10);
    tap(f, "l12");
    EXPECT_EQ(f->window().top(), 2);
    tap(f, "l10");
    EXPECT_EQ(f->window().top(), 1);

    // Section 3 alone, then the whole text again from its top.
    choose(f, 2);
    EXPECT_EQ(f->L_name->caption(), expect[2]);
    EXPECT_EQ(f->shownMemo->text(), lines("three", 5));
    EXPECT_EQ(f->window().steps().bound(), 0);
    tap(f, "l13");
    EXPECT_EQ(f->window().top(), 0);
    if (v.listsEmpty) {
      choose(f, 3);
      EXPECT_EQ(f->shownMemo->text(), "");
      EXPECT_EQ(f->lmtn->caption(), "");
    }
    choose(f, 0);
    EXPECT_EQ(f->shownMemo->text(), joined({lines("one", 12), lines("three", 5)}));
    EXPECT_EQ(f->window().top(), 0);

    // Esc leaves while the chooser has the focus.
    d->key(tk::keys::Escape);
    EXPECT_EQ(d->form(v.form), nullptr);
    EXPECT_EQ(d->boxes(), std::vector<std::string>{});
  }
}

// The chooser as a drop-down list: a click on the label over its face opens
// it, the pointer lights an item, the first Esc closes only the list and the
// second leaves the screen; the face ends where the panel over it ends.
TEST_F(ViewerTest, TheChooserOpensFromItsFaceAndEscClosesTheListBeforeTheScreen) {
  for (const Instance& v : kInstances) {
    SCOPED_TRACE(v.cls);
    d.reset();
    writeTopics(v, {{text("r0"), text("r0 two")}});
    SectionViewer* f = openViewer(v, 0, "t");
    ASSERT_NE(f, nullptr);
    const tk::Rect face = f->co1->formRect(), panel = f->get<tk::Panel>("Panel1")->formRect();
    EXPECT_LE(face.bottom(), panel.bottom() + 1) << "no strip of the box below its panel";
    d->click(f->name(), "L_name");
    ASSERT_TRUE(f->co1->droppedDown());
    const tk::Rect r = f->co1->dropRect();
    d->moveTo(f->clientToScreen({r.left + r.width / 2, r.top + 1 + f->co1->itemHeight() + 4}));
    EXPECT_EQ(f->co1->hotIndex(), 1);
    d->key(tk::keys::Escape);
    EXPECT_FALSE(f->co1->droppedDown());
    EXPECT_EQ(top(), v.form);
    d->key(tk::keys::Escape);
    EXPECT_EQ(d->form(v.form), nullptr);
    EXPECT_EQ(d->boxes(), std::vector<std::string>{});
  }
}

TEST_F(ViewerTest, AHeldArrowRepeatsAndTheBackHotspotLeaves) {
  const Instance& v = kInstances[0];
  writeTopics(v, {{text(lines("line", 30))}});
  SectionViewer* f = openViewer(v, 0, "t");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->window().steps().bound(), 21);
  const tk::Point p = d->centreOf("frm13", "l11");
  d->moveTo(p);
  d->press(p);
  EXPECT_EQ(f->repeatCode(), 2);
  d->advance(350);
  d->release(p);
  EXPECT_EQ(f->window().top(), 4);
  EXPECT_FALSE(f->t2->enabled());
  // The background clears the repeat code.
  d->moveTo(f->m1->clientToScreen({300, 440}));
  EXPECT_EQ(f->repeatCode(), 0);
  // The back highlight follows the pointer; the hotspot stays above it.
  d->moveTo("frm13", "l9");
  EXPECT_TRUE(f->backRaised());
  d->moveTo(f->m1->clientToScreen({300, 440}));
  EXPECT_FALSE(f->backRaised());
  // Esc does nothing while an off-screen memo has the focus.
  d->key(tk::keys::Escape);
  EXPECT_EQ(top(), "frm13");
  // The window system's close request is refused.
  d->closeRequest();
  EXPECT_EQ(top(), "frm13");
  d->click("frm13", "l9");
  EXPECT_EQ(d->form("frm13"), nullptr);
}

TEST_F(ViewerTest, ListingTestsAndTheWholeText) {
  // Tfrm13 (texts must not be empty) and Tfrm46 (only start and length).
  for (const Instance* v : {&kInstances[0], &kInstances[2]}) {
    SCOPED_TRACE(v->cls);
    d.reset();
    writeTopics(*v, {
                        // Only unlisted pairs: the chooser holds the whole-text entry alone.
                        {zeroStart, none, none, none},
                        // Section 1 missing, section 2 present: two empty lines first.
                        {none, text("second")},
                        // Of four, 2 and 4 missing.
                        {text("a"), none, text("c"), none},
                    });
    SectionViewer* f = openViewer(*v, 0, "t");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->chooserTable(), std::vector<int>{0});
    // A pair starting at 0 selects the first bytes but is not listed.
    EXPECT_EQ(f->shownMemo->text(), "lead");
    tap(f, "l9");
    f = openViewer(*v, 1, "t");
    EXPECT_EQ(f->shownMemo->text(), "\r\n\r\nsecond");
    EXPECT_EQ(f->lmtn->caption(), "\r\n  \r\n  second");
    tap(f, "l9");
    f = openViewer(*v, 2, "t");
    EXPECT_EQ(f->chooserTable(), (std::vector<int>{0, 1, 3}));
    choose(f, 2);
    EXPECT_EQ(f->shownMemo->text(), "c");
    tap(f, "l9");
  }
  EXPECT_EQ(d->boxes(), std::vector<std::string>{});
}

TEST_F(ViewerTest, Tfrm03ShowsTheRecordBeforeItsKey) {
  const Instance& v = kInstances[3];
  writeTopics(v, {{text("first")}, {text("second")}});
  un1::SelectedRecord = 1;
  d = std::make_unique<tk::TestDriver>(content().dir());
  SectionViewer* f = openViewer(v, 0, "t");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->shownMemo->text(), "first");
  // Its chooser is first in the tab order: Esc works at once.
  d->key(tk::keys::Escape);
  EXPECT_EQ(d->form("frm03"), nullptr);
}

TEST_F(ViewerTest, MissingOrBadFilesShowTheErrorAndTheScreenStays) {
  for (const Instance& v : kInstances) {
    SCOPED_TRACE(v.cls);
    d.reset();
    // No files at all.
    SectionViewer* f = openViewer(v, 0, "heading");
    ASSERT_NE(f, nullptr);
    std::vector<std::string> boxes = d->boxes();
    if (!v.handed) {
      ASSERT_EQ(boxes.size(), 1u);
      EXPECT_EQ(boxes[0], std::string("Cannot open file \"") + v.topicIndex +
                              "\". The system cannot find the file specified.");
      d->dismissBox();
      boxes = d->boxes();
    }
    // Show stops at the first field it reads.
    EXPECT_EQ(boxes, std::vector<std::string>{"'' is not a valid integer value"});
    d->dismissBox();
    EXPECT_EQ(top(), v.form);
    EXPECT_EQ(f->lname->caption(), "heading");
    EXPECT_EQ(f->L_name->caption(), "T17");
    EXPECT_EQ(f->co1->count(), 0);
    tap(f, "l13");
    tap(f, "l9");
    EXPECT_EQ(d->form(v.form), nullptr);

    // A record past the end of the index.
    writeTopics(v, {{text("only")}});
    f = openViewer(v, 5, "heading");
    EXPECT_EQ(d->boxes(), std::vector<std::string>{"'' is not a valid integer value"});
    d->dismissBox();
    tap(f, "l9");

    // A missing text file reads as empty; a bad section field stops show
    // after the whole-text entry.
    content().remove(v.textFile);
    std::string sidx = "   x    " + std::string(size_t(16 * v.sections - 8), '0');
    content().write(v.sectionIndex, sidx);
    f = openViewer(v, 0, "heading");
    EXPECT_EQ(d->boxes(), std::vector<std::string>{"'   x    ' is not a valid integer value"});
    d->dismissBox();
    EXPECT_EQ(f->topicText(), "");
    EXPECT_EQ(f->co1->count(), 1);
    tap(f, "l9");
    EXPECT_EQ(d->stackNames(), std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace readers
