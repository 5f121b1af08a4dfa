#pragma once
// Tfrm43: the question browser: one of ten question sets as a topic tree in
// the column browser, and below it the questions of the topic clicked last.
// A double click or Enter on a question opens the question page over it; the
// browser stays beneath and keeps the lists and files the page reads.

#include <array>
#include <cstdint>

#include "browsers/column_browser.h"
#include "browsers/question_store.h"
#include "readers/index_file.h"

class Tfrm43 : public browsers::ColumnBrowser {
 public:
  static constexpr int kSets = 10;
  // The question index record of question n of set k is n + base[k - 1].
  static constexpr std::array<int32_t, kSets> kQuestionBase = {4782, 0, 5205, 3788, 4922, 4472, 110, 110, 3025, 3906};

  Tfrm43();

  const browsers::QuestionStore& questions() const { return store_; }
  int topicSet() const { return set_; }
  int32_t questionBase() const { return base_; }

  // PaneFill: the question list of the topic whose record holds range row r
  // of the set's range table.
  void fillQuestions(int32_t rangeRow);

  void FormCreate(tk::Component* sender);
  void FormShow(tk::Component* sender);
  void FormKeyDown(tk::Component* sender, int& key, tk::ShiftState shift);
  void ls2DblClick(tk::Component* sender);
  void ls2KeyDown(tk::Component* sender, int& key, tk::ShiftState shift);
  void ls2DrawItem(tk::Component* sender, int index, tk::Rect rect, bool selected);
  void ldntrsClick(tk::Component* sender);

 private:
  void openQuestion();

  tk::ListBox* ls2 = nullptr;
  browsers::QuestionStore store_;
  readers::IndexFile numbers_;
  readers::IndexFile ranges_;
  int set_ = 0;
  int32_t base_ = 0;
};

DECLARE_SCREEN(Tfrm43, frm43);
