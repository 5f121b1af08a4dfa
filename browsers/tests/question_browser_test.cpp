// The question browser through the headless driver: its set's tree, the
// question list of a clicked topic with its ranges and capacity, the list
// kept when column 1 moves, the shared base of sets 7 and 8, the opening of
// the question page, and its files' errors.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "browsers/questions/uni42.h"
#include "browsers/tests/question_fixture.h"

namespace browsers {
namespace {

using testing::Question;
using testing::QuestionTest;
using testing::ref;

std::vector<Question> questionsNamed(const std::string& tag, int n) {
  std::vector<Question> out;
  for (int i = 1; i <= n; ++i) out.push_back({tag + " " + std::to_string(i), {"a" + ref(1, 0), "b" + ref(2, 0), "'"}});
  return out;
}

class QuestionBrowserTest : public QuestionTest {
 protected:
  void open(int k) {
    un1::TopicSet = k;
    QuestionTest::open("Tfrm43");
    ASSERT_NE(frm43, nullptr);
  }
  void clickTopic(int r) {
    clickRow("frm43", 1, r);
    d->advance(600);
  }
};

TEST_F(QuestionBrowserTest, ATopicListsItsQuestionsAndEmptyRangesListNone) {
  // Topics 1..8 of set 1: 2 questions, none (range row 0), 101, 3 and 102
  // questions, then the range rows 6 (last below first) named by topic 6.
  writeSet(1, {questionsNamed("one", 2), {}, questionsNamed("many", 101), questionsNamed("four", 3),
               questionsNamed("over", 102)});
  writeShared();
  open(1);
  EXPECT_EQ(d->control<tk::Label>("frm43", "Label4")->caption(), "T1");
  EXPECT_EQ(shown("frm43", 1),
            (std::vector<std::string>{"topic 1", "topic 2", "topic 3", "topic 4", "topic 5"}));
  clickTopic(1);
  EXPECT_EQ(rows("frm43", "ls2"), (std::vector<std::string>{"one 1", "one 2"}));
  EXPECT_EQ(frm43->questions().record(0), 4782 + 1);
  clickTopic(2);
  EXPECT_TRUE(rows("frm43", "ls2").empty());
  clickTopic(3);
  EXPECT_EQ(rows("frm43", "ls2").size(), 101u);
  EXPECT_TRUE(d->boxes().empty());
  clickTopic(5);
  EXPECT_EQ(rows("frm43", "ls2").size(), 101u);
  ASSERT_EQ(d->boxes().size(), 1u);
  EXPECT_EQ(d->boxes()[0], "Range check error");
  d->dismissBox();
}

TEST_F(QuestionBrowserTest, MovingColumnOneKeepsTheListAndItsSelection) {
  std::vector<std::vector<Question>> topics;
  for (int t = 1; t <= 7; ++t) topics.push_back(questionsNamed("t" + std::to_string(t), 2));
  writeSet(4, topics);
  writeShared();
  open(4);
  clickTopic(1);
  d->run([] { frm43->questions().list->setItemIndex(1); });
  d->click("frm43", "ldntrs");
  d->advance(600);
  EXPECT_EQ(frm43->column(1).top, 1);
  d->click("frm43", "mdp1");
  d->advance(600);
  EXPECT_EQ(frm43->column(1).top, 2);
  EXPECT_EQ(rows("frm43", "ls2"), (std::vector<std::string>{"t1 1", "t1 2"}));
  EXPECT_EQ(frm43->questions().selectedRow(), 1);
  // A topic click clears the selection: Enter opens nothing.
  clickTopic(1);
  EXPECT_EQ(frm43->questions().selectedRow(), -1);
  d->key(tk::keys::Return);
  EXPECT_EQ(top(), "frm43");
  openQuestion(0);
  EXPECT_EQ(top(), "frm42");
}

TEST_F(QuestionBrowserTest, SetsSevenAndEightShareTheirQuestionRecords) {
  writeSet(7, {questionsNamed("shared", 2)});
  writeSet(8, {questionsNamed("shared", 2)});
  writeShared();
  open(7);
  clickTopic(1);
  const int32_t seven = frm43->questions().record(1);
  d->key(tk::keys::Escape);
  ASSERT_EQ(frm43, nullptr);
  open(8);
  clickTopic(1);
  EXPECT_EQ(frm43->questions().record(1), seven);
  EXPECT_EQ(seven, 110 + 2);
}

TEST_F(QuestionBrowserTest, MissingFilesAndSetsOutsideTheTableOpenWithWhatLoaded) {
  writeSet(2, {questionsNamed("q", 2)});
  writeShared();
  content().remove("data\\1veram47");
  open(2);
  ASSERT_EQ(d->boxes().size(), 1u);
  EXPECT_NE(d->boxes()[0].find("1veram47"), std::string::npos);
  d->dismissBox();
  EXPECT_TRUE(shown("frm43", 1).empty());
  d->key(tk::keys::Escape);
  EXPECT_EQ(frm43, nullptr);
  writeShared();
  for (int k : {0, 11}) {
    open(k);
    EXPECT_TRUE(d->boxes().empty());
    EXPECT_TRUE(shown("frm43", 1).empty());
    EXPECT_EQ(d->control<tk::Label>("frm43", "Label4")->caption(), "");
    d->advance(600);
    d->click("frm43", "Label1");
    d->advance(100);
    EXPECT_EQ(frm43, nullptr);
  }
}

}  // namespace
}  // namespace browsers
