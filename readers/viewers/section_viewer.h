#pragma once
// The sectioned text viewer: one topic text of an encyclopedia section, nine
// lines at a time, under the topic's title, with a chooser that switches
// between the whole text and any one of its named sections. One screen kind
// with five instances that differ in their files, their number of sections,
// the Titles lines of the chooser and a few small rules.

#include <string>
#include <utility>
#include <vector>

#include "readers/auto_repeat.h"
#include "readers/text_window.h"
#include "readers/viewers/viewer_sources.h"
#include "shell/kit.h"

namespace readers {

struct ViewerKind {
  const char* className;
  int sections;  // S
  int chooserCapacity;
  // Titles lines: the whole-text entry and the entries of sections 1..S.
  int wholeTextLine;
  std::vector<int> sectionLines;
  // A section is listed when its start and length are not 0 and, unless
  // this is set, the text it selects is not empty.
  bool listsEmptySections;
  // The topic record is SelectedRecord + recordAdjust.
  int recordAdjust;
  const char* shownMemo;  // me1 / Me1
  const char* topicMemo;  // me2 / Me2
  // The viewer's own files; empty when its opener hands them over.
  const char* topicIndex;
  const char* sectionIndex;
  const char* textFile;
  // The pressed pictures go behind the background at show instead of at
  // creation.
  bool pressedBackAtShow;
};

// The Titles line of the chooser's text when the viewer opens.
inline constexpr int kChooserTextLine = 17;

// Opens a viewer that reads its opener's files: they are handed over
// immediately before the viewer is created (Tfrm46, Tfrm03).
void openWithSources(const std::string& viewerClass, SharedViewerSources sources);

class SectionViewer : public shell::Screen {
 public:
  static constexpr int kLines = 9;
  static constexpr int kPage = 8;

  // The instance's constructor registers its own handlers, if any, and then
  // calls build().
  explicit SectionViewer(const ViewerKind& kind);

  tk::Image* m1 = nullptr;
  tk::Image* m9 = nullptr;
  tk::Label* l9 = nullptr;
  tk::Label* lname = nullptr;
  tk::Label* lmtn = nullptr;
  tk::ComboBox* co1 = nullptr;
  tk::Label* L_name = nullptr;
  tk::Label* l10 = nullptr;
  tk::Label* l11 = nullptr;
  tk::Label* l12 = nullptr;
  tk::Label* l13 = nullptr;
  tk::Image* Image1 = nullptr;
  tk::Image* Image2 = nullptr;
  tk::Memo* shownMemo = nullptr;  // me1: the shown text, whose lines the window shows
  tk::Memo* topicMemo = nullptr;  // me2: the topic text
  tk::Label* Label1 = nullptr;
  tk::Label* Label2 = nullptr;
  tk::Timer* t2 = nullptr;

  const ViewerKind& viewerKind() const { return kind_; }
  TextWindow& window() { return *window_; }
  const std::string& topicText() const { return topic_; }
  // Chooser entry i shows section chooserTable()[i] (0: the whole text).
  const std::vector<int>& chooserTable() const { return table_; }
  const std::vector<std::pair<int32_t, int32_t>>& pairs() const { return pairs_; }
  bool backRaised() const { return backRaised_; }
  int repeatCode() const { return code_; }
  const SharedViewerSources& sources() const { return sources_; }

  void FormCreate(tk::Component* sender);
  void FormShow(tk::Component* sender);
  void FormActivate(tk::Component* sender);
  void FormClose(tk::Component* sender, tk::CloseAction& action);
  void co1Click(tk::Component* sender);
  void co1Change(tk::Component* sender);
  void co1KeyDown(tk::Component* sender, int& key, tk::ShiftState shift);
  // Esc leaves the screen whichever control holds the focus: the form and
  // the two off-screen memos are bound to it as the chooser is.
  void FormKeyDown(tk::Component* sender, int& key, tk::ShiftState shift);
  void l9DblClick(tk::Component* sender);
  void l9MouseMove(tk::Component* sender, tk::ShiftState shift, int x, int y);
  void m1MouseMove(tk::Component* sender, tk::ShiftState shift, int x, int y);
  void l10Click(tk::Component* sender);
  void l11Click(tk::Component* sender);
  void l12Click(tk::Component* sender);
  void l13Click(tk::Component* sender);
  void l10MouseDown(tk::Component* sender, tk::MouseButton button, tk::ShiftState shift, int x, int y);
  void l10MouseUp(tk::Component* sender, tk::MouseButton button, tk::ShiftState shift, int x, int y);
  void t2Timer(tk::Component* sender);
  void Label1Click(tk::Component* sender);
  void Label2Click(tk::Component* sender);
  void l2Click(tk::Component* sender);

 protected:
  void build();

 private:
  // The bytes of section k (from 1) within the topic text.
  std::string section(int k) const;
  bool listed(int k) const;
  // The non-empty sections, each but section 1 preceded by CR LF CR LF: a
  // topic whose first section is empty starts with the separator.
  std::string wholeText() const;
  void showSectionCommand(int k);

  const ViewerKind& kind_;
  SharedViewerSources sources_;
  std::unique_ptr<TextWindow> window_;
  std::string topic_;
  std::vector<std::pair<int32_t, int32_t>> pairs_;
  std::vector<int> table_;
  int code_ = 0;
  bool backRaised_ = false;
  AutoRepeat repeat_;
  shell::RaisedHighlight back_;
};

}  // namespace readers
