#pragma once
// The question sets of the question browser's tests, written byte for byte:
// a set's topics with their questions, the question index and file shared by
// the sets, and a small page store whose page p of book 0 reads "page p".

#include <array>
#include <string>
#include <vector>

#include "browsers/questions/uni43.h"
#include "browsers/tests/browser_fixture.h"
#include "shell/un1.h"

namespace browsers::testing {

using readers::testing::f8;

struct Question {
  std::string text;
  std::array<std::string, 3> answers;
};

// A reference mark: page p of book b.
inline std::string ref(int page, int book) {
  return "\xFA" + std::to_string(page) + "/" + std::to_string(book) + "\xFB";
}

class QuestionTest : public BrowserTest {
 protected:
  static constexpr int kPages = 20;

  // Set k's topics, each a list of questions; topic t (from 1) has range row
  // t. The tree lists the topics at level 1 in order, each with its range
  // row; `extraRows` adds range rows (first, last) after the topics' own.
  void writeSet(int k, const std::vector<std::vector<Question>>& topics,
                const std::vector<std::pair<int, int>>& extraRows = {}) {
    const int32_t base = Tfrm43::kQuestionBase[size_t(k - 1)];
    std::string numbers, ranges, tree, titles;
    int n = firstNumber_;
    int p = 0;
    for (size_t t = 0; t < topics.size(); ++t) {
      const int first = p;
      for (const Question& q : topics[t]) {
        numbers += f8(n);
        records_.resize(std::max<size_t>(records_.size(), size_t(n + base)));
        std::string rec = add(q.text);
        for (const std::string& a : q.answers) rec += add(a);
        records_[size_t(n + base - 1)] = rec;
        ++n;
        ++p;
      }
      ranges += f8(first) + f8(p - 1);
      const std::string title = "topic " + std::to_string(t + 1);
      tree += f8(int(titles.size())) + f8(int(title.size())) + f8(1) + f8(topics[t].empty() ? 0 : int(t + 1));
      titles += title;
    }
    for (auto [first, last] : extraRows) ranges += f8(first) + f8(last);
    const int file = 413 + 4 * (k - 1);
    content().write("data\\1veram" + std::to_string(file), tree + "\r\n");
    content().write("data\\veram" + std::to_string(file + 1), titles);
    content().write("data\\1veram" + std::to_string(file + 2), numbers + "\r\n");
    content().write("data\\1veram" + std::to_string(file + 3), ranges + "\r\n");
    firstNumber_ = 1;
  }
  // Writes the question index and file of every set written so far, and the
  // page store.
  void writeShared() {
    writeIcons();
    std::string index;
    for (const std::string& r : records_) index += r.empty() ? std::string(64, '0') : r;
    content().write("data\\1veram47", index + "\r\n");
    content().write("data\\veram46", questionText_);
    std::string pages, pageText;
    for (int p = 1; p <= kPages; ++p) {
      const std::string t = "page " + std::to_string(p) + "\r\nline two of " + std::to_string(p);
      pages += f8(int(pageText.size())) + f8(int(t.size()));
      pageText += t;
    }
    content().write("data\\1veram44", pages + "\r\n");
    content().write("data\\veram45", pageText);
  }
  void numberFrom(int n) { firstNumber_ = n; }

  // Opens the browser on set k and fills its list with topic t's questions.
  Tfrm43* openSet(int k, int32_t rangeRow) {
    un1::TopicSet = k;
    open("Tfrm43");
    auto* b = dynamic_cast<Tfrm43*>(d->form("frm43"));
    if (b && rangeRow) d->run([b, rangeRow] { b->fillQuestions(rangeRow); });
    return b;
  }
  tk::ListBox* questionList() { return d->control<tk::ListBox>("frm43", "ls2"); }
  // Selects row i of the question list and opens its question page with
  // Enter.
  void openQuestion(int i) {
    d->run([this, i] {
      frm43->setFocus(questionList());
      questionList()->setItemIndex(i);
    });
    d->key(tk::keys::Return);
  }
  std::vector<std::string> rows(const std::string& form, const std::string& list) {
    auto* l = d->control<tk::ListBox>(form, list);
    return l ? l->items().items() : std::vector<std::string>{};
  }

 private:
  std::string add(const std::string& text) {
    const int offset = int(questionText_.size());
    questionText_ += text;
    return f8(offset) + f8(int(text.size()));
  }
  std::vector<std::string> records_;
  std::string questionText_;
  int firstNumber_ = 1;
};

}  // namespace browsers::testing
