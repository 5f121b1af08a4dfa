/*
 * Browses three levels, each filled from index files loaded in FormCreate: group rows from me1,
 * then a clicked group's subgroups gathered into ME2 from me3, then a clicked subgroup's topics in
 * lst1. Each level keeps a table parallel to its list (subgroupTable_, topics_), whose entries
 * become row tags or the record handed to Tfrm03. Clicking or redrawing a level clears every level
 * below it and forgets that level's selection. The two row lists page through their own PageSteps,
 * and held line steps repeat through one AutoRepeat driven by t2.
 */
#pragma once
// Tfrm04: the category browser of the Tfrm01 menu: seven group rows, the
// chosen group's subgroups in seven rows, and the chosen subgroup's topics
// with an icon of their kind; a double click on a topic opens Tfrm03 on it.

#include <array>
#include <vector>

#include "readers/auto_repeat.h"
#include "readers/index_file.h"
#include "readers/overflow_label.h"
#include "readers/page_steps.h"
#include "readers/selection_colour.h"
#include "readers/text_source.h"
#include "readers/viewers/viewer_sources.h"
#include "shell/kit.h"
#include "shell/screens.h"

class Tfrm04 : public shell::Screen {
 public:
  // Each row list shows seven rows and pages by 6.
  static constexpr int kRows = 7;
  static constexpr int kPage = 6;
  // Capacities: the 52nd subgroup or the 102nd topic raises RangeError.
  static constexpr int kSubgroups = 51;
  static constexpr int kTopics = 101;

  Tfrm04();

  tk::Image* m1 = nullptr;
  tk::Image* m2 = nullptr;
  tk::Label* l2 = nullptr;
  std::array<tk::Label*, kRows> groups{};     // ls11 .. ls17
  std::array<tk::Label*, kRows> subgroups{};  // ls1 .. ls7
  tk::ListBox* lst1 = nullptr;
  tk::Label* labcamov = nullptr;
  // me1 holds the group names, me3 every subgroup name, and ME2 the chosen group's subgroup names
  // copied from me3.
  tk::ListBox *me1 = nullptr, *ME2 = nullptr, *me3 = nullptr;
  // Clicking these redraws rows: label15 redraws the groups, Label1 and Label3 the subgroups.
  tk::Label *label15 = nullptr, *Label1 = nullptr, *Label3 = nullptr;
  tk::Label *Label11 = nullptr, *Label12 = nullptr, *Label13 = nullptr, *Label14 = nullptr;
  tk::Label *l3 = nullptr, *l4 = nullptr, *l7 = nullptr, *l8 = nullptr;
  tk::Timer* t2 = nullptr;

  int32_t top1() const { return top1_; }
  int32_t top2() const { return top2_; }
  readers::PageSteps& groupSteps() { return steps1_; }
  readers::PageSteps& subgroupSteps() { return steps2_; }
  const std::vector<int32_t>& topicTable() const { return topics_; }
  tk::Label* selectedGroup() const { return groupSelection_.selected(); }
  tk::Label* selectedSubgroup() const { return subgroupSelection_.selected(); }
  const readers::SharedViewerSources& viewerSources() const { return sources_; }
  bool backRaised() const { return backRaised_; }

  void FormCreate(tk::Component* sender);
  void FormShow(tk::Component* sender);
  void FormActivate(tk::Component* sender);
  void FormClose(tk::Component* sender, tk::CloseAction& action);
  void FormKeyDown(tk::Component* sender, int& key, tk::ShiftState shift);
  void l2Click(tk::Component* sender);
  void ls11Click(tk::Component* sender);
  void ls1Click(tk::Component* sender);
  void lst1DblClick(tk::Component* sender);
  void lst1DrawItem(tk::Component* sender, int index, tk::Rect rect, bool selected);
  void Label15Click(tk::Component* sender);
  void Label1Click(tk::Component* sender);
  void Label3Click(tk::Component* sender);
  void Label11Click(tk::Component* sender);
  void Label12Click(tk::Component* sender);
  void Label13Click(tk::Component* sender);
  void Label14Click(tk::Component* sender);
  void l3Click(tk::Component* sender);
  void l4Click(tk::Component* sender);
  void l7Click(tk::Component* sender);
  void l8Click(tk::Component* sender);
  void StepMouseDown(tk::Component* sender, tk::MouseButton button, tk::ShiftState shift, int x, int y);
  void StepMouseUp(tk::Component* sender, tk::MouseButton button, tk::ShiftState shift, int x, int y);
  void t2Timer(tk::Component* sender);
  void Label4MouseMove(tk::Component* sender, tk::ShiftState shift, int x, int y);
  void l2MouseMove(tk::Component* sender, tk::ShiftState shift, int x, int y);
  void m1MouseMove(tk::Component* sender, tk::ShiftState shift, int x, int y);

 private:
  void renderSubgroups(bool hideRest);

  readers::IndexFile titles_, groupRanges_, subgroupNumbers_, subgroupRanges_, topicNumbers_;
  readers::TextSource titleText_;
  readers::SharedViewerSources sources_;
  // subgroupTable_ holds a 1-based subgroup number for each ME2 item, and topics_ holds a record
  // for each lst1 item.
  std::vector<int32_t> subgroupTable_, topics_;
  // The index of the first group and the first subgroup shown, moved by steps1_ and steps2_.
  int32_t top1_ = 0, top2_ = 0;
  // The repeat code that repeat_ works on; it is set to 0 when the mouse reaches the background.
  int code_ = 0;
  bool backRaised_ = false;
  readers::PageSteps steps1_, steps2_;
  readers::AutoRepeat repeat_;
  readers::SelectionColour groupSelection_, subgroupSelection_;
  readers::OverflowLabel overflow_;
  shell::RaisedHighlight back_;
};

DECLARE_SCREEN(Tfrm04, frm04);

namespace readers {
// The icon of a topic kind, stored in the program (BITMAP_1 .. BITMAP_9);
// null for a kind outside 1 to 9 or an icon that is not stored.
tk::PicturePtr topicIcon(int kind);
}  // namespace readers
