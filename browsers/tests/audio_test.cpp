// The topic browser with audio clips through the headless driver: the loan
// of the main menu's music in each order of events, the clip box of a topic
// and its clips, the text window's steps, and the errors that must still
// let the user leave with the music handed back.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "browsers/audio/uni63.h"
#include "browsers/tests/browser_fixture.h"
#include "shell/menus/Kova1.h"
#include "toolkit/application.h"

namespace browsers {
namespace {

using readers::testing::f8;
using testing::BrowserTest;

// A mono 16-bit PCM wave of the given length, a quiet tone.
std::string wave(int ms, int rate = 8000) {
  const int n = rate * ms / 1000;
  std::string data;
  for (int i = 0; i < n; ++i) {
    const int16_t v = int16_t((i / 10) % 2 ? 3000 : -3000);
    data += char(v & 255);
    data += char((v >> 8) & 255);
  }
  auto u32 = [](uint32_t v) { return std::string{char(v & 255), char(v >> 8 & 255), char(v >> 16 & 255), char(v >> 24)}; };
  auto u16 = [](uint16_t v) { return std::string{char(v & 255), char(v >> 8)}; };
  return "RIFF" + u32(uint32_t(36 + data.size())) + "WAVEfmt " + u32(16) + u16(1) + u16(1) + u32(uint32_t(rate)) +
         u32(uint32_t(rate * 2)) + u16(2) + u16(16) + "data" + u32(uint32_t(data.size())) + data;
}

struct AudioTopic {
  int level;
  std::string text;
  int first = 0, last = 0;  // clip range
};

class AudioTest : public BrowserTest {
 protected:
  void SetUp() override {
    writeIcons();
    content().write("data1\\veram.wav", wave(3000));
    content().write("data1\\veram01.wav", wave(10000));
    std::string titles;
    for (int i = 1; i <= 101; ++i) titles += "T" + std::to_string(i) + "\r\n";
    content().write("data\\veram002", titles);
    std::string clips;
    for (int c = 0; c < 20; ++c) clips += f8(c * 400) + f8(c * 400 + 300);
    clips += f8(9800) + f8(12000);  // clip 21 ends past the sound
    content().write("data\\1veram612", clips + "\r\n");
    writeTree({{1, "text one", 1, 3}, {2, "child text", 4, 4}, {1, "no clips", 0, 5}, {1, "reversed", 5, 4},
               {1, "thirteen", 1, 13}, {1, "fourteen", 1, 14}, {1, "past the table", 19, 23}, {1, "past the sound", 21, 21}});
  }
  void writeTree(const std::vector<AudioTopic>& topics) {
    std::string index, titles, texts;
    for (const AudioTopic& t : topics) {
      const std::string title = "title " + std::to_string(&t - topics.data() + 1);
      index += f8(0) + f8(int(titles.size())) + f8(int(title.size())) + f8(int(texts.size())) +
               f8(int(t.text.size())) + f8(t.level) + f8(t.last) + f8(t.first);
      titles += title;
      texts += t.text;
    }
    content().write("data\\1veram69", index + "\r\n");
    content().write("data\\veram610", titles);
    content().write("data\\veram611", texts);
  }
  // The main menu with its music started (unless `early`), then the browser.
  void startMenu(bool early = false) {
    startDriver();
    d->run([] {
      tk::app().createForm(fkova1);
      fkova1->show();
    });
    if (!early) d->advance(500);
  }
  Tfrm63* openBrowser() {
    open("Tfrm63");
    return frm63;
  }
  void back() {
    d->click("frm63", "Label1");
    d->advance(100);
  }
  void fill(int column, int record) {
    d->run([=] { frm63->paneFill(column, record, "caption " + std::to_string(record)); });
  }
  std::vector<std::string> clipItems() {
    std::vector<std::string> out;
    auto* co1 = d->control<tk::ComboBox>("frm63", "co1");
    for (int i = 0; i < co1->count(); ++i) out.push_back(co1->item(i));
    return out;
  }
  void choose(int i) {
    auto* co1 = d->control<tk::ComboBox>("frm63", "co1");
    d->click(co1->clientToScreen({8, co1->height() / 2}));
    const tk::Rect r = co1->dropRect();
    d->click(frm63->clientToScreen({r.left + r.width / 2, r.top + 1 + i * co1->itemHeight() + co1->itemHeight() / 2}));
    d->advance(50);
  }
  tk::MediaMode music() { return fkova1->med1->mode(); }
};

TEST_F(AudioTest, TheMusicIsLentWhileOpenAndHandedBackInEachOrder) {
  struct Case {
    const char* name;
    bool early;      // opened before the menu's loop first started the music
    bool switchedOff;
    tk::MediaMode after;
  };
  for (const Case& c : {Case{"music on", false, false, tk::MediaMode::Playing},
                        Case{"music off", false, true, tk::MediaMode::Stopped},
                        Case{"opened early", true, false, tk::MediaMode::Stopped}}) {
    SCOPED_TRACE(c.name);
    startMenu(c.early);
    if (!c.early) {
      ASSERT_EQ(music(), tk::MediaMode::Playing);
    }
    if (c.switchedOff) {
      d->run([] { fkova1->ms1Click(fkova1->ms1); });
      ASSERT_FALSE(fkova1->ms1->visible());
    }
    openBrowser();
    EXPECT_FALSE(fkova1->Timer12->enabled());
    EXPECT_FALSE(fkova1->med1->isOpen());
    d->advance(1000);
    EXPECT_FALSE(fkova1->med1->isOpen());
    back();
    EXPECT_EQ(frm63, nullptr);
    EXPECT_TRUE(fkova1->Timer12->enabled());
    EXPECT_TRUE(fkova1->med1->isOpen());
    if (c.after == tk::MediaMode::Playing) {
      EXPECT_EQ(music(), tk::MediaMode::Playing);
      EXPECT_LT(fkova1->med1->position(), 200);  // again from the beginning
    } else {
      EXPECT_NE(music(), tk::MediaMode::Playing);
    }
    if (c.early) {
      // The loop's own start plays it afterwards.
      d->advance(500);
      EXPECT_EQ(music(), tk::MediaMode::Playing);
    }
    if (c.switchedOff) {
      d->advance(4000);
      EXPECT_NE(music(), tk::MediaMode::Playing);
      d->run([] { fkova1->ms2Click(fkova1->ms2); });
      EXPECT_EQ(music(), tk::MediaMode::Playing);
    }
    EXPECT_TRUE(d->boxes().empty());
    d.reset();
  }
}

TEST_F(AudioTest, LeavingWhileAClipPlaysEndsTheClip) {
  startMenu();
  openBrowser();
  fill(1, 1);
  EXPECT_EQ(clipItems(), (std::vector<std::string>{"1 T94", "2 T94", "3 T94"}));
  choose(1);
  auto* own = d->control<tk::MediaPlayer>("frm63", "med1");
  EXPECT_EQ(own->mode(), tk::MediaMode::Playing);
  EXPECT_GE(own->position(), 400);
  d->key(tk::keys::Escape);  // the focus is in me3
  d->advance(100);
  EXPECT_EQ(frm63, nullptr);
  EXPECT_EQ(music(), tk::MediaMode::Playing);
}

TEST_F(AudioTest, TheClipBoxListsTheTopicsClipsOnlyInTheFirstFiveColumns) {
  startMenu();
  openBrowser();
  auto* co1 = d->control<tk::ComboBox>("frm63", "co1");
  auto* name = d->control<tk::Label>("frm63", "L_name");
  fill(1, 1);
  EXPECT_EQ(co1->text(), "caption 1");
  EXPECT_EQ(name->caption(), "caption 1");
  EXPECT_EQ(frm63->clip(2), (std::pair<int32_t, int32_t>{400, 700}));
  choose(2);
  EXPECT_EQ(name->caption(), "3 T94");
  // A deeper column: the text shows, the clip box keeps what the render left.
  d->run([] { frm63->paneClear(); });
  fill(6, 2);
  EXPECT_EQ(d->control<tk::Label>("frm63", "lmtn")->caption(), "child text");
  EXPECT_TRUE(clipItems().empty());
  fill(5, 2);
  EXPECT_EQ(clipItems(), std::vector<std::string>{"1 T94"});
  // No clips: first 0, or last below first.
  fill(1, 3);
  EXPECT_TRUE(clipItems().empty());
  EXPECT_EQ(co1->text(), "");
  fill(1, 4);
  EXPECT_TRUE(clipItems().empty());
  fill(1, 5);
  EXPECT_EQ(clipItems().size(), 13u);
  EXPECT_EQ(clipItems().back(), "13 T94");
  EXPECT_TRUE(d->boxes().empty());
}

// The clip box opens like the viewers' chooser: a press anywhere on its face,
// the panel over its edit field and the name label in it included, drops its
// list; Esc closes the list and leaves the screen open.
TEST_F(AudioTest, APressAnywhereOnTheClipBoxFaceOpensItsList) {
  startMenu();
  openBrowser();
  fill(1, 1);
  auto* co1 = d->control<tk::ComboBox>("frm63", "co1");
  auto* panel = d->control<tk::Panel>("frm63", "Panel3");
  auto* name = d->control<tk::Label>("frm63", "L_name");
  const struct {
    const char* where;
    tk::Point desktop;
  } presses[] = {
      {"the arrow", co1->clientToScreen({8, co1->height() / 2})},
      {"the panel's bevel", panel->clientToScreen({0, panel->height() / 2})},
      {"the name's middle", name->clientToScreen({name->width() / 2, name->height() / 2})},
      {"the name's right end", name->clientToScreen({name->width() - 2, 2})},
  };
  for (const auto& p : presses) {
    SCOPED_TRACE(p.where);
    d->click(p.desktop);
    ASSERT_TRUE(co1->droppedDown());
    d->key(tk::keys::Escape);
    EXPECT_FALSE(co1->droppedDown());
    EXPECT_NE(frm63, nullptr);
  }
  // A list opened from the name plays what is chosen in it.
  d->click(presses[2].desktop);
  const tk::Rect r = co1->dropRect();
  d->click(frm63->clientToScreen({r.left + r.width / 2, r.top + 1 + co1->itemHeight() + co1->itemHeight() / 2}));
  d->advance(50);
  EXPECT_EQ(name->caption(), "2 T94");
  EXPECT_EQ(d->control<tk::MediaPlayer>("frm63", "med1")->mode(), tk::MediaMode::Playing);
}

TEST_F(AudioTest, TooManyClipsOrClipsPastTheTableListTheOnesBefore) {
  startMenu();
  openBrowser();
  fill(1, 6);
  EXPECT_EQ(clipItems().size(), 13u);
  ASSERT_EQ(d->boxes().size(), 1u);
  EXPECT_EQ(d->boxes()[0], "Range check error");
  d->dismissBox();
  EXPECT_EQ(d->control<tk::ComboBox>("frm63", "co1")->text(), "caption 6");
  choose(5);
  EXPECT_EQ(d->control<tk::MediaPlayer>("frm63", "med1")->mode(), tk::MediaMode::Playing);
  fill(1, 7);  // clips 19..23, the table has 21
  EXPECT_EQ(clipItems().size(), 3u);
  ASSERT_EQ(d->boxes().size(), 1u);
  EXPECT_NE(d->boxes()[0].find("is not a valid integer value"), std::string::npos);
  d->dismissBox();
  // A clip that ends past the sound plays nothing and says nothing.
  fill(1, 8);
  d->run([] { frm63->paneClear(); });
  fill(1, 8);
  choose(0);
  EXPECT_NE(d->control<tk::MediaPlayer>("frm63", "med1")->mode(), tk::MediaMode::Playing);
  EXPECT_TRUE(d->boxes().empty());
}

TEST_F(AudioTest, TheTextWindowSteps) {
  std::string twenty;
  for (int i = 1; i <= 20; ++i) twenty += (i > 1 ? "\r\nline " : "line ") + std::to_string(i);
  writeTree({{1, twenty}, {1, "a\r\nb\r\nc"}});
  startMenu();
  openBrowser();
  fill(1, 1);
  auto steps = [&](const char* hotspot) {
    d->click("frm63", hotspot);
    d->advance(600);
    return frm63->window().top();
  };
  EXPECT_EQ(steps("ldnmtp"), 7);
  EXPECT_EQ(steps("ldnmtp"), 13);
  EXPECT_EQ(steps("ldnmtp"), 13);
  EXPECT_EQ(steps("lupmtp"), 6);
  EXPECT_EQ(steps("lupmtp"), 0);
  for (int i = 0; i < 15; ++i) steps("ldnmts");
  EXPECT_EQ(frm63->window().top(), 12);
  fill(1, 2);
  for (const char* h : {"ldnmts", "ldnmtp", "lupmts", "lupmtp"}) EXPECT_EQ(steps(h), 0) << h;
}

TEST_F(AudioTest, AClipSoundThatCannotOpenStillLetsTheUserLeaveWithTheMusic) {
  content().remove("data1\\veram01.wav");
  startMenu();
  openBrowser();
  ASSERT_EQ(d->boxes().size(), 1u);
  d->dismissBox();
  ASSERT_NE(frm63, nullptr);
  EXPECT_FALSE(fkova1->Timer12->enabled());
  d->key(tk::keys::Escape);
  d->advance(100);
  EXPECT_EQ(frm63, nullptr);
  EXPECT_EQ(music(), tk::MediaMode::Playing);
  EXPECT_TRUE(fkova1->Timer12->enabled());
  EXPECT_TRUE(d->boxes().empty());
}

TEST_F(AudioTest, MusicTheMenuGaveUpStaysGivenUp) {
  content().remove("data1\\veram.wav");
  startMenu();
  ASSERT_EQ(d->boxes().size(), 1u);  // the menu's own error, once
  d->dismissBox();
  openBrowser();
  back();
  EXPECT_EQ(frm63, nullptr);
  EXPECT_FALSE(fkova1->Timer12->enabled());
  EXPECT_TRUE(d->boxes().empty());
}

}  // namespace
}  // namespace browsers
