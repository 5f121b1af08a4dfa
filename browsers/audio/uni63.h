#pragma once
// Tfrm63: the topic browser of section 7 with audio clips: the topic tree in
// the column browser, the chosen topic's text eight lines at a time, and the
// clip box that plays the topic's clips, stretches of one wave file. While it
// is open the main menu's music is silent; it is handed back on leaving.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "browsers/column_browser.h"
#include "readers/index_file.h"
#include "readers/text_source.h"
#include "readers/text_window.h"
#include "toolkit/media.h"

// The loan of the main menu's music: taken when the screen is created and
// given back when it is left, whatever failed in between. Music the menu had
// given up (it could not be played) stays given up.
class MenuMusicLoan {
 public:
  void borrow();
  void giveBack();
  bool lent() const { return lent_; }

 private:
  bool lent_ = false;
  bool loopWasRunning_ = false;
};

class Tfrm63 : public browsers::ColumnBrowser {
 public:
  static constexpr int kClipSlots = 13;
  static constexpr int kShownLines = 8;
  static constexpr int kPageStep = 7;
  static constexpr int kClipColumns = 5;
  static constexpr const char* kClipSound = "data1\\veram01.wav";

  Tfrm63();

  const MenuMusicLoan& music() const { return music_; }
  const readers::TextWindow& window() const { return *window_; }
  int clipCount() const;
  // Start and end of clip slot i (1..13).
  std::pair<int32_t, int32_t> clip(int i) const { return {start_[size_t(i - 1)], end_[size_t(i - 1)]}; }

  // The pane hooks: the topic of record n chosen in column N, whose row
  // shows caption; the empty pane.
  void paneFill(int column, int record, const std::string& caption);
  void paneClear();

  // Back: the clip ends, the music is handed back, the screen goes.
  void back() override;

  void FormCreate(tk::Component* sender);
  void FormShow(tk::Component* sender);
  void labmtnClick(tk::Component* sender);
  void co1Click(tk::Component* sender);
  void co1Change(tk::Component* sender);
  void co1KeyDown(tk::Component* sender, int& key, tk::ShiftState shift);

 private:
  // Empties the clip box: no items, no text.
  void emptyClipBox();

  tk::ComboBox* co1 = nullptr;
  tk::Label* L_name = nullptr;
  tk::MediaPlayer* med1 = nullptr;
  tk::Memo* me3 = nullptr;
  std::unique_ptr<readers::TextWindow> window_;
  readers::IndexFile clips_;
  readers::TextSource texts_;
  std::array<int32_t, kClipSlots> start_{};
  std::array<int32_t, kClipSlots> end_{};
  MenuMusicLoan music_;
};

DECLARE_SCREEN(Tfrm63, frm63);
