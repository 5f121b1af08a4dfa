// The question pages through the headless driver over the question browser:
// the tabs, the references one at a time, absent answers, question steps,
// the summary page, the wrap of the question, and the errors of a load.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "browsers/questions/uni42.h"
#include "browsers/questions/uni48.h"
#include "browsers/tests/question_fixture.h"
#include "toolkit/errors.h"

namespace browsers {
namespace {

using testing::Question;
using testing::QuestionTest;
using testing::ref;
using Lines = std::vector<std::string>;

TEST(QuestionWrap, WordsMoveOffTheFrontUntilEachLineFits) {
  // Ten pixels a byte, a limit of 100.
  auto measure = [](std::string_view s) { return int(s.size()) * 10; };
  struct Case {
    std::string question;
    Lines lines;
  };
  for (const Case& c : {
           Case{"short one", {"short one"}},
           Case{"exactly10!", {"exactly10!"}},
           // The reading start (the end of the string) stays on the first line.
           Case{"aaa bbb ccc ddd eee", {"ddd eee", "bbb ccc ", "aaa "}},
           // Moved words too wide for one line are wrapped again in turn.
           Case{"aaaa bbbb cccc dddd eeee ffff gggg", {"ffff gggg", "eeee ", "dddd ", "cccc ", "aaaa bbbb "}},
           // A word wider than the limit ends alone on its line, and the wrap ends.
           Case{"xx yyyyyyyyyyyyyyyy", {"yyyyyyyyyyyyyyyy", "xx "}},
           Case{"zzzzzzzzzzzzzzzzzzzz", {"zzzzzzzzzzzzzzzzzzzz"}},
       }) {
    EXPECT_EQ(uni42::wrapQuestion(c.question, 100, measure), c.lines) << c.question;
  }
}

TEST(AnswerParse, ReferencesWithBlanksAndTheAbsentAnswers) {
  auto a = uni42::parseAnswer("answer\xFA 12 / 3\xFB\xFA" "4/0\xFB");
  EXPECT_EQ(a.text, "answer");
  EXPECT_FALSE(a.absent);
  ASSERT_EQ(a.count, 2);
  EXPECT_EQ(a.refs[0].page, 12);
  EXPECT_EQ(a.refs[0].book, 3);
  EXPECT_EQ(a.refs[1].page, 4);
  EXPECT_EQ(a.refs[1].book, 0);
  // Absent: a lone "'", a "'" in the text, a "'" in the reference list only,
  // an empty text before the references.
  for (const char* whole : {"'", "it's", "text\xFA 1/0'\xFB", "\xFA" "1/0\xFB", ""})
    EXPECT_TRUE(uni42::parseAnswer(whole).absent) << whole;
  EXPECT_EQ(uni42::parseAnswer("no refs").count, 0);
  std::string eleven = "many";
  for (int i = 0; i < 11; ++i) eleven += ref(1, 0);
  EXPECT_THROW(uni42::parseAnswer(eleven), tk::RangeError);
}

class QuestionPageTest : public QuestionTest {
 protected:
  void SetUp() override {
    writeSet(1, {{
                     {"first question", {"answer A\r\nsecond line" + ref(1, 0) + ref(2, 0) + ref(3, 0),
                                         "answer B" + ref(4, 0), "'"}},
                     {"second question", {"only text", "answer B2" + ref(5, 0), "answer C2" + ref(6, 0)}},
                     {"third question", {"A3" + ref(7, 0), "B3" + ref(8, 0), "C3 it's" + ref(9, 0)}},
                 }});
    writeShared();
  }
  void openPage(int row) {
    openSet(1, 1);
    openQuestion(row);
    page = frm42;
    ASSERT_NE(page, nullptr);
  }
  bool shown(const char* name) { return d->control<tk::Control>("frm42", name)->visible(); }
  Tfrm42* page = nullptr;
};

TEST_F(QuestionPageTest, OpensOnTheSelectedQuestionWithNoTabChosen) {
  openPage(0);
  EXPECT_EQ(top(), "frm42");
  EXPECT_EQ(page->position(), 0);
  EXPECT_EQ(rows("frm42", "List1"), Lines{"first question"});
  EXPECT_TRUE(rows("frm42", "List2").empty());
  EXPECT_TRUE(rows("frm42", "List3").empty());
  EXPECT_FALSE(shown("m2"));
  EXPECT_FALSE(shown("m3"));
  EXPECT_TRUE(d->boxes().empty());
}

TEST_F(QuestionPageTest, TheReferencesOfAnAnswerOneAtATime) {
  openPage(0);
  tap("frm42", "Label2");  // tab A
  EXPECT_EQ(page->currentTab(), 1);
  EXPECT_EQ(rows("frm42", "List2"), (Lines{"answer A", "second line"}));
  EXPECT_EQ(rows("frm42", "List3"), (Lines{"T44 T50", "page 1", "line two of 1"}));
  EXPECT_FALSE(shown("m2"));
  EXPECT_TRUE(shown("m3"));
  tap("frm42", "m3");
  EXPECT_EQ(rows("frm42", "List3")[1], "page 2");
  EXPECT_TRUE(shown("m2"));
  EXPECT_TRUE(shown("m3"));
  tap("frm42", "m3");
  EXPECT_EQ(rows("frm42", "List3")[1], "page 3");
  EXPECT_FALSE(shown("m3"));
  tap("frm42", "m2");
  tap("frm42", "m2");
  EXPECT_EQ(page->currentReference(), 1);
  EXPECT_FALSE(shown("m2"));
  EXPECT_TRUE(shown("m3"));
  // Tab B: one reference, no arrow; its heading names answer B.
  tap("frm42", "Label1");
  EXPECT_EQ(rows("frm42", "List3")[0], "T44 T51");
  EXPECT_FALSE(shown("m2"));
  EXPECT_FALSE(shown("m3"));
  EXPECT_TRUE(d->boxes().empty());
}

TEST_F(QuestionPageTest, AbsentAnswersShowNothingOnBothPages) {
  openPage(0);
  tap("frm42", "Label1");
  tap("frm42", "Label3");  // answer C is a lone "'"
  EXPECT_TRUE(rows("frm42", "List2").empty());
  EXPECT_TRUE(rows("frm42", "List3").empty());
  EXPECT_FALSE(shown("m3"));
  // Question 3's answer C holds the byte 39 in its text.
  tap("frm42", "Label7");
  tap("frm42", "Label7");
  EXPECT_EQ(page->position(), 2);
  EXPECT_TRUE(rows("frm42", "List2").empty());
  tap("frm42", "Label5");
  EXPECT_EQ(top(), "frm48");
  EXPECT_EQ(rows("frm48", "List1"), Lines{"third question"});
  EXPECT_EQ(rows("frm48", "List2"), Lines{"A3"});
  EXPECT_EQ(rows("frm48", "List3"), Lines{"B3"});
  EXPECT_TRUE(rows("frm48", "List4").empty());
}

// An answer with text but no reference shows no page, whatever the question
// before it left in the tables.
TEST_F(QuestionPageTest, AnAnswerWithoutReferencesShowsNoEarlierPage) {
  openPage(0);
  tap("frm42", "Label2");
  EXPECT_EQ(rows("frm42", "List3")[1], "page 1");
  tap("frm42", "Label7");  // question 2, tab A kept: "only text"
  EXPECT_EQ(page->currentTab(), 1);
  EXPECT_EQ(rows("frm42", "List2"), Lines{"only text"});
  EXPECT_TRUE(rows("frm42", "List3").empty());
  EXPECT_FALSE(shown("m3"));
  EXPECT_TRUE(d->boxes().empty());
}

TEST_F(QuestionPageTest, QuestionStepsStopAtTheEndsAndKeepTheTab) {
  openPage(0);
  tap("frm42", "Label6");
  EXPECT_EQ(page->position(), 0);
  tap("frm42", "Label1");
  tap("frm42", "Label7");
  EXPECT_EQ(page->position(), 1);
  EXPECT_EQ(page->currentTab(), 2);
  EXPECT_EQ(page->currentReference(), 1);
  EXPECT_EQ(rows("frm42", "List3")[1], "page 5");
  tap("frm42", "Label7");
  tap("frm42", "Label7");
  EXPECT_EQ(page->position(), 2);
  EXPECT_EQ(rows("frm42", "List1"), Lines{"third question"});
}

TEST_F(QuestionPageTest, SummaryHasNoKeysAndGoesBackByItsHotspot) {
  openPage(0);
  tap("frm42", "Label5");
  EXPECT_EQ(rows("frm48", "List2"), (Lines{"answer A", "second line"}));
  EXPECT_EQ(rows("frm48", "List3"), Lines{"answer B"});
  EXPECT_TRUE(rows("frm48", "List4").empty());
  d->key(tk::keys::Escape);
  EXPECT_EQ(top(), "frm48");
  d->closeRequest();
  EXPECT_EQ(top(), "frm48");
  tap("frm48", "l1");
  EXPECT_EQ(top(), "frm42");
  d->key(tk::keys::Escape);
  EXPECT_EQ(top(), "frm43");
  EXPECT_EQ(frm42, nullptr);
}

TEST_F(QuestionPageTest, HoverFramesTheTabAndRaisesTheBackHighlight) {
  openPage(0);
  auto* shp = d->control<tk::Shape>("frm42", "shp1");
  d->moveTo("frm42", "Label1");
  EXPECT_EQ(shp->bounds(), d->control<tk::Label>("frm42", "Label1")->bounds());
  d->moveTo("frm42", "Label4");
  auto* m8 = d->control<tk::Control>("frm42", "m8");
  auto* m1 = d->control<tk::Control>("frm42", "m1");
  const auto& kids = frm42->children();
  auto z = [&](tk::Control* c) { return std::find(kids.begin(), kids.end(), c) - kids.begin(); };
  EXPECT_GT(z(m8), z(m1));
  // The bare background between the tabs and the question list.
  d->moveTo(tk::Point{320, 120});
  EXPECT_EQ(shp->top(), 1000);
  EXPECT_LT(z(m8), z(m1));
}

class QuestionErrorsTest : public QuestionTest {};

TEST_F(QuestionErrorsTest, BadReferencesShowTheirErrorAndKeepThePageShown) {
  std::string eleven = "many";
  for (int i = 0; i < 11; ++i) eleven += ref(1, 0);
  writeSet(1, {{
                   {"q1", {"A" + ref(1, 0) + ref(50, 0) + ref(2, 14), "B" + ref(2, 0), "C" + ref(3, 0)}},
                   {"q2", {eleven, "B2" + ref(4, 0), "C2" + ref(5, 0)}},
               }});
  writeShared();
  openSet(1, 1);
  openQuestion(0);
  tap("frm42", "Label2");
  EXPECT_EQ(rows("frm42", "List3")[1], "page 1");
  // A page past the index's end: the conversion error; the lines stay.
  tap("frm42", "m3");
  ASSERT_EQ(d->boxes().size(), 1u);
  EXPECT_NE(d->boxes()[0].find("is not a valid integer value"), std::string::npos);
  d->dismissBox();
  EXPECT_EQ(rows("frm42", "List3")[1], "page 1");
  // Book 14: the range error.
  tap("frm42", "m3");
  ASSERT_EQ(d->boxes().size(), 1u);
  EXPECT_EQ(d->boxes()[0], "Range check error");
  d->dismissBox();
  // Eleven references: the load stops with the range error; the page stays usable.
  tap("frm42", "Label7");
  ASSERT_EQ(d->boxes().size(), 1u);
  EXPECT_EQ(d->boxes()[0], "Range check error");
  d->dismissBox();
  d->key(tk::keys::Escape);
  EXPECT_EQ(top(), "frm43");
}

TEST_F(QuestionErrorsTest, AGarbledQuestionIndexShowsTheConversionError) {
  writeSet(1, {{{"q1", {"A" + ref(1, 0), "B" + ref(1, 0), "C" + ref(1, 0)}}}});
  writeShared();
  // The record's answer B length garbled.
  content().write("data\\1veram47", std::string(64 * 4782, '0') + std::string(40, '0') + "  xx    " + std::string(16, '0'));
  openSet(1, 1);
  openQuestion(0);
  ASSERT_FALSE(d->boxes().empty());
  EXPECT_NE(d->boxes()[0].find("is not a valid integer value"), std::string::npos);
  d->dismissBox();
  EXPECT_EQ(top(), "frm42");
  d->key(tk::keys::Escape);
  EXPECT_EQ(top(), "frm43");
}

}  // namespace
}  // namespace browsers
