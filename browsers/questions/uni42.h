#pragma once
// Tfrm42: the question page: one question of the question browser beneath
// it, wrapped onto as many lines as it needs; the answer tabs A, B and C;
// the chosen answer's text and its references into book pages, one at a
// time with the book's name and the page's text; steps to the question above
// and below in the browser's list; and the summary page.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "browsers/question_store.h"
#include "readers/auto_repeat.h"
#include "shell/kit.h"

namespace uni42 {

inline constexpr int kAnswers = 3;
inline constexpr int kReferences = 10;
struct Reference {
  int32_t book = 0;
  int32_t page = 0;
};
// The reference table and count of each answer of the question last loaded.
inline std::array<std::array<Reference, kReferences>, kAnswers> References{};
inline std::array<int, kAnswers> Counts{};

// The question's lines: words are moved off the front of the visual-order
// text (the end of the sentence) onto further lines until each line measures
// less than the limit; a word wider than the limit stays alone on its line.
std::vector<std::string> wrapQuestion(std::string_view question, int limit,
                                      const std::function<int(std::string_view)>& measure);

// An answer as the question file holds it: the answer proper and its
// references (byte 250, page, "/", book, byte 251). RangeError at an
// eleventh reference, after the first ten are written.
struct ParsedAnswer {
  std::string text;
  bool absent = true;
  int count = 0;
  std::array<Reference, kReferences> refs{};
};
ParsedAnswer parseAnswer(std::string_view whole);

// The Titles line of book b's name in the reference heading.
int bookNameLine(int book);

}  // namespace uni42

class Tfrm42 : public shell::Screen {
 public:
  Tfrm42();

  int position() const { return position_; }
  int currentTab() const { return tab_; }
  int currentReference() const { return ref_; }
  int currentCount() const { return count_; }
  const tk::StringList& questionLines() const;

  void FormCreate(tk::Component* sender);
  void FormShow(tk::Component* sender);
  void FormClose(tk::Component* sender, tk::CloseAction& action);
  void FormKeyDown(tk::Component* sender, int& key, tk::ShiftState shift);
  void Label8Click(tk::Component* sender);
  void Label2Click(tk::Component* sender);
  void labmtnClick(tk::Component* sender);
  void m2Click(tk::Component* sender);
  void m3Click(tk::Component* sender);
  void Label4Click(tk::Component* sender);
  void Label5Click(tk::Component* sender);
  void Label6Click(tk::Component* sender);
  void Label7Click(tk::Component* sender);
  void Label6MouseDown(tk::Component* sender, tk::MouseButton button, tk::ShiftState shift, int x, int y);
  void Label6MouseUp(tk::Component* sender, tk::MouseButton button, tk::ShiftState shift, int x, int y);
  void Label2MouseMove(tk::Component* sender, tk::ShiftState shift, int x, int y);
  void Label4MouseMove(tk::Component* sender, tk::ShiftState shift, int x, int y);
  void m1MouseMove(tk::Component* sender, tk::ShiftState shift, int x, int y);

 private:
  const browsers::QuestionStore& store() const;
  void chooseTab(int t);
  readers::PressPicture* pressed(tk::Component* hotspot);

  tk::ListBox* List1 = nullptr;
  tk::ListBox* List2 = nullptr;
  tk::ListBox* List3 = nullptr;
  tk::Memo* me2 = nullptr;
  tk::Memo* me3 = nullptr;
  tk::Image* m2 = nullptr;
  tk::Image* m3 = nullptr;
  tk::Shape* shp1 = nullptr;
  std::array<tk::Image*, 3> tabPictures_{};
  std::array<tk::Label*, 3> tabs_{};
  readers::PressPicture up_, down_;
  shell::RaisedHighlight back_;
  bool backRaised_ = false;
  tk::StringList lines_;
  int position_ = 0;
  int tab_ = 0;
  int count_ = 0;
  int ref_ = 1;
};

DECLARE_SCREEN(Tfrm42, frm42);
