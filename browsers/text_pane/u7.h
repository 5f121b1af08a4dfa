#pragma once
// Tfrm7: the topic browser with a text pane: one of seventeen topic sets,
// chosen by TopicSet, in the column browser over a text window that shows
// the body of the topic selected last.

#include <memory>

#include "browsers/column_browser.h"
#include "readers/text_source.h"
#include "readers/text_window.h"
#include "shell/screens.h"

struct TopicSetFiles {
  const char* treeIndex;
  const char* treeTitles;
  const char* bodies;
  int headingLine;
};

class Tfrm7 : public browsers::ColumnBrowser {
 public:
  static constexpr int kSets = 17;
  static constexpr int kLines = 8;
  static constexpr int kPage = 7;
  // The files and heading of TopicSet s at [s - 1].
  static const TopicSetFiles kSetFiles[kSets];

  Tfrm7();

  tk::Label* lmtn = nullptr;
  tk::Memo* me3 = nullptr;
  tk::Label* labmtn = nullptr;

  readers::TextWindow& window() { return *window_; }

  void FormCreate(tk::Component* sender);
  void FormShow(tk::Component* sender);
  void labmtnClick(tk::Component* sender);
  void me3KeyDown(tk::Component* sender, int& key, tk::ShiftState shift);
  void lmtnMouseMove(tk::Component* sender, tk::ShiftState shift, int x, int y);

 private:
  void fill(int record);
  void clear();

  readers::TextSource bodies_;
  std::unique_ptr<readers::TextWindow> window_;
};

DECLARE_SCREEN(Tfrm7, frm7);
