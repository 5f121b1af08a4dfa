// The search dialog: every searchable title of the demonstration content
// typed key by key through the typing engine; the dialog through the
// headless driver (typing, Enter, from the start and continuing, blanks,
// another keyboard layout, Esc, bad search tables); and a search from each
// of the seven list screens on the demonstration content.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "testing/content_folder.h"
#include "readers/lists/uni34.h"
#include "readers/lists/uni05.h"
#include "readers/lists/uni47.h"
#include "readers/search/glyph_shaper.h"
#include "readers/search/search.h"
#include "readers/tests/screen_fixture.h"
#include "readers/text_source.h"
#include "readers/title_lists/uni45.h"
#include "shell/titles.h"
#include "shell/un1.h"
#include "toolkit/errors.h"

namespace readers {
namespace {

using testing::Entry;
using testing::ScreenTest;
using testing::Topic;

std::string typed(GlyphShaper& s, const std::string& keys) {
  GlyphShaper::Buffer b;
  for (char k : keys) s.press(b, uint8_t(k));
  return b.text;
}

struct Searchable {
  std::string file;
  int64_t offset, length;
  bool whole;
  std::string keys;
};

std::vector<Searchable> manifest() {
  std::ifstream in(testkit::ContentFolder::demoDir() + "/typing/searchable.txt", std::ios::binary);
  std::vector<Searchable> out;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::istringstream f(line);
    Searchable s;
    std::string mode;
    std::getline(f, s.file, '\t');
    f >> s.offset >> s.length;
    f.ignore(1);
    std::getline(f, mode, '\t');
    std::getline(f, s.keys);
    s.whole = mode == "title";
    out.push_back(s);
  }
  return out;
}

TEST(SearchableTitles, EveryTitleIsWhatTypingItsKeysBuilds) {
  const auto titles = manifest();
  ASSERT_GT(titles.size(), 4000u);
  testkit::ContentFolder::CurrentDirectory here(testkit::ContentFolder::demoDir());
  GlyphShaper shaper;
  shaper.load();
  std::map<std::string, TextSource> files;
  int checked = 0;
  for (const Searchable& t : titles) {
    auto [it, fresh] = files.try_emplace(t.file);
    if (fresh) it->second.open(t.file);
    const std::string stored = it->second.read(t.offset, t.length);
    const std::string query = typed(shaper, t.keys);
    SCOPED_TRACE(t.file + " at " + std::to_string(t.offset) + ": " + t.keys);
    if (t.whole) EXPECT_EQ(query, stored);
    else EXPECT_NE(stored.find(query), std::string::npos);
    ++checked;
  }
  EXPECT_EQ(checked, int(titles.size()));
}

// Titles as typing builds them, worked out by hand.
const std::string kBab = "\x4A\x42\x4D";           // باب: f h f
const std::string kKitab = "\x4A\x42\x54\x9F";     // كتاب: ; j h f
const std::string kFiqh = "\xB3\x9A\x97";          // فقه: t r i
const std::string kAmal = "\xA5\xAB\x45";          // أمل: H l g
const std::string kSalam = "\xA8\xC0\x77";         // سلام: s g h l

class SearchDialogTest : public ScreenTest {
 protected:
  void SetUp() override {
    for (const char* t : {"data\\13.txt", "data\\1c2.txt", "data\\1c1.txt"}) copyDemo(t);
    writeSearchPictures();
  }
  void copyDemo(const std::string& name) {
    std::ifstream in(testkit::ContentFolder::demoDir() + "/data/" + name.substr(5), std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    content().write(name, s.str());
  }
  // Tfrm45 with the titles given, and its viewer's files.
  void list45(const std::vector<std::string>& titles) {
    std::vector<Entry> e;
    std::vector<Topic> topics;
    for (size_t i = 0; i < titles.size(); ++i) {
      e.push_back({titles[i], int(i) + 1});
      topics.push_back(Topic{std::string("text")});
    }
    writeList("data\\1veram49", "data\\veram490", "olk", e);
    writeViewer("data\\1veram410", "data\\1veram411", "data\\veram48", 7, topics);
  }
  Tsear* openSearch() {
    open("Tfrm45");
    d->click("frm45", "Image4");
    return sear;
  }
  std::vector<int> bytes(const std::string& s) {
    std::vector<int> out;
    for (char c : s) out.push_back(uint8_t(c));
    return out;
  }
};

TEST_F(SearchDialogTest, TypingFindsTheTitleFromTheStartAndContinues) {
  // Eleven titles, so that a hit past the first page moves the list.
  list45({kAmal, kKitab, kFiqh, kBab, kSalam, kAmal, kBab, kFiqh, kFiqh, kSalam, kKitab});
  Tsear* s = openSearch();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(d->stackNames().back(), "sear");
  EXPECT_TRUE(s->rad1->checked());
  EXPECT_EQ(s->focused(), s->me1);
  d->type(";jhf");  // كتاب
  EXPECT_EQ(bytes(s->me1->text()), bytes(kKitab));
  EXPECT_EQ(s->labe->caption(), kKitab);
  d->key(tk::keys::Return);
  EXPECT_EQ(un1::ListPos, 1);
  EXPECT_EQ(frm45->rows[0]->caption(), kKitab);
  // From the start again: the same hit; continuing: the next one.
  d->key(tk::keys::Return);
  EXPECT_EQ(un1::ListPos, 1);
  d->click("sear", "Label4");
  EXPECT_TRUE(s->rad2->checked());
  d->click("sear", "Label2");
  EXPECT_EQ(un1::ListPos, 10);
  EXPECT_EQ(frm45->rows[0]->caption(), kKitab);
  // No hit after the last: nothing moves, nothing is shown.
  d->click("sear", "Label2");
  EXPECT_EQ(un1::ListPos, 10);
  EXPECT_TRUE(d->boxes().empty());
  EXPECT_EQ(d->stackNames().back(), "sear");
  // Back to the start: فقه.
  d->click("sear", "Label3");
  for (int i = 0; i < 4; ++i) d->key(tk::keys::Back);
  EXPECT_EQ(s->me1->text(), "");
  d->type("tri");
  d->key(tk::keys::Return);
  EXPECT_EQ(un1::ListPos, 2);
  // Esc closes the dialog and the list is on top again.
  d->key(tk::keys::Escape);
  EXPECT_EQ(sear, nullptr);
  EXPECT_EQ(d->stackNames().back(), "frm45");
  EXPECT_TRUE(d->boxes().empty());
}

TEST_F(SearchDialogTest, BlanksOtherLayoutsAndEmptyQueriesDoNotSearch) {
  list45({kAmal, kKitab, kBab});
  Tsear* s = openSearch();
  ASSERT_NE(s, nullptr);
  d->key(tk::keys::Return);  // empty
  EXPECT_EQ(un1::ListPos, 0);
  d->type("  ");
  EXPECT_EQ(s->me1->text(), "  ");
  d->click("sear", "Label2");
  EXPECT_EQ(un1::ListPos, 0);
  // A character of another layout: the message, then the query is that
  // character alone.
  d->type("\xC7");
  ASSERT_EQ(d->boxes(), std::vector<std::string>{"change the keyboard language to english"});
  d->dismissBox();
  EXPECT_EQ(s->me1->text(), "\xC7");
  EXPECT_EQ(d->stackNames().back(), "sear");
  // Ctrl+H's code 8 without a Backspace types like any key: nothing here.
  d->type("\x08");
  EXPECT_EQ(s->me1->text(), "\xC7");
  EXPECT_TRUE(d->boxes().empty());
  d->click("sear", "Label1");
  EXPECT_EQ(sear, nullptr);
}

TEST_F(SearchDialogTest, TheCaretFollowsTheQuery) {
  list45({kBab});
  Tsear* s = openSearch();
  ASSERT_NE(s, nullptr);
  const int emptyLeft = s->labe->left() + s->labe->width() - 2;
  d->advance(250);
  EXPECT_EQ(s->Shp1->left(), emptyLeft);
  d->type("fhf");
  d->advance(250);
  EXPECT_LT(s->Shp1->left(), emptyLeft - 10);  // at the left end of the query
  const int atLeft = s->Shp1->left();
  d->key(tk::keys::Home);  // the right end
  d->advance(250);
  EXPECT_GT(s->Shp1->left(), atLeft);
  const bool shown = s->Shp1->visible();
  d->advance(250);
  EXPECT_NE(s->Shp1->visible(), shown);
}

TEST_F(SearchDialogTest, MissingOrGarbledTablesAreReportedAndTheDialogStaysUsable) {
  list45({kBab});
  content().remove("data\\1c1.txt");
  Tsear* s = openSearch();
  ASSERT_NE(s, nullptr);
  ASSERT_EQ(d->boxes().size(), 1u);
  EXPECT_NE(d->boxes()[0].find("Cannot open file"), std::string::npos);
  d->dismissBox();
  EXPECT_EQ(d->stackNames().back(), "sear");
  // A key finds no table: the conversion error, and the query stays empty.
  d->type("f");
  ASSERT_EQ(d->boxes().size(), 1u);
  EXPECT_NE(d->boxes()[0].find("is not a valid integer value"), std::string::npos);
  d->dismissBox();
  EXPECT_EQ(s->me1->text(), "");
  d->key(tk::keys::Escape);
  EXPECT_EQ(sear, nullptr);
  EXPECT_EQ(d->stackNames().back(), "frm45");
}

// A search from each of the seven list screens on the demonstration
// content: the keys of a title near the end of the list find it. On the
// program's own desktop and on a larger one, the dialog stands at its
// designed place on the screen, clear of the row the search found.
class CallerSearchTest : public ::testing::TestWithParam<tk::Size> {
 protected:
  void SetUp() override {
    tk::setResourceRoot(READERS_TEST_RES);
    d = std::make_unique<tk::TestDriver>(testkit::ContentFolder::demoDir(), GetParam());
    d->run([] { shell::loadTitles(); });
    titles_ = manifest();
  }
  // The keys of the last whole title of a titles file.
  std::string lastKeys(const std::string& file) {
    for (auto it = titles_.rbegin(); it != titles_.rend(); ++it)
      if (it->file == file && it->whole) return it->keys;
    ADD_FAILURE() << "no title of " << file;
    return {};
  }
  void search(const std::string& screen, const std::string& button, const std::string& keys) {
    d->click(screen.substr(1), button);
    ASSERT_NE(sear, nullptr);
    d->type(keys);
    d->key(tk::keys::Return);
  }
  std::unique_ptr<tk::TestDriver> d;
  std::vector<Searchable> titles_;
};

TEST_P(CallerSearchTest, EveryCallerShowsTheHit) {
  struct Caller {
    const char* screen;
    int topicSet, selected;
    const char* titles;
    const char* button;
    const char* category;  // Tfrm34: the category button clicked first
  };
  const Caller callers[] = {
      {"Tfrm12", 1, 0, "data\\veram11", "Image6", nullptr},
      {"Tfrm82", 0, 0, "data\\veram88", "Image1", nullptr},
      {"Tfrm45", 0, 0, "data\\veram490", "Image4", nullptr},
      {"Tfrm02", 0, 8, "data\\veram02", "Image3", nullptr},
      {"Tfrm05", 0, 2, "data\\veram019", "Image1", nullptr},
      {"Tfrm34", 0, 0, "data\\veram320", "Image9", "Image2"},
      {"Tfrm47", 0, 0, "data\\veram42", "Image1", nullptr},
  };
  for (const Caller& c : callers) {
    SCOPED_TRACE(c.screen);
    un1::TopicSet = c.topicSet;
    un1::SelectedRecord = c.selected;
    d->run([&] { shell::openScreen(c.screen); });
    const std::string form = std::string(c.screen).substr(1);
    ASSERT_NE(d->form(form), nullptr);
    if (c.category) d->click(form, c.category);
    std::string keys = lastKeys(c.titles);
    if (std::string(c.screen) == "Tfrm34") {
      // The last title of the category shown (category 4, the first button).
      keys.clear();
      for (const Searchable& t : titles_)
        if (t.file == c.titles && t.whole) {
          TextSource src;
          testkit::ContentFolder::CurrentDirectory here(testkit::ContentFolder::demoDir());
          src.open(t.file);
          const std::string title = src.read(t.offset, t.length);
          for (int i = 0; i < frm34->titles->count(); ++i)
            if (frm34->titles->item(i) == title) keys = t.keys;
        }
    }
    ASSERT_FALSE(keys.empty());
    search(c.screen, c.button, keys);
    const std::string query = sear->me1->text();
    ASSERT_FALSE(query.empty());
    // The screen stands centred, the dialog at (259, 293) on it.
    tk::Form* screen = d->form(form);
    const tk::Rect onScreen{screen->left(), screen->top(), 640, 480};
    EXPECT_EQ(onScreen, tk::Form::designedDesktop(GetParam()));
    EXPECT_EQ((tk::Point{sear->left(), sear->top()}), (tk::Point{onScreen.left + 259, onScreen.top + 293}));
    const tk::Rect dialog = sear->frameRect();
    EXPECT_EQ(dialog.intersect(onScreen), dialog);
    if (std::string(c.screen) == "Tfrm47") {
      const int hit = frm47->LS1->itemIndex();
      ASSERT_GE(hit, 800);
      EXPECT_NE(frm47->LS1->item(hit).find(query), std::string::npos);
      EXPECT_GT(frm47->List1->count(), 0);
    } else {
      EXPECT_GT(un1::ListPos, 0);
      tk::Label* first = d->control<tk::Label>(form, c.screen == std::string("Tfrm05") ||
                                                                 c.screen == std::string("Tfrm34")
                                                             ? "Label2"
                                                             : "ls1");
      ASSERT_NE(first, nullptr);
      EXPECT_NE(first->caption().find(query), std::string::npos);
      const tk::Point o = screen->clientOrigin(), at = first->formOrigin();
      const tk::Rect row{o.x + at.x, o.y + at.y, first->width(), first->height()};
      EXPECT_TRUE(row.intersect(dialog).empty()) << "the dialog covers the row found";
    }
    d->key(tk::keys::Escape);
    EXPECT_EQ(sear, nullptr);
    d->key(tk::keys::Escape);
    EXPECT_EQ(d->form(form), nullptr);
    EXPECT_TRUE(d->boxes().empty()) << d->boxes()[0];
  }
}

INSTANTIATE_TEST_SUITE_P(Desktops, CallerSearchTest,
                         ::testing::Values(tk::Size{640, 480}, tk::Size{1280, 1024}, tk::Size{1920, 1080}),
                         [](const ::testing::TestParamInfo<tk::Size>& p) {
                           return std::to_string(p.param.width) + "x" + std::to_string(p.param.height);
                         });

}  // namespace
}  // namespace readers
