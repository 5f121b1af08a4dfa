// The book reader through the headless driver: its heading by book, the page
// list of an entry with previous and next page passing over empty pages, the
// text window's bound and steps, the held next page, a page that cannot be
// read, and the way back.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "browsers/books/uni410.h"
#include "browsers/tests/browser_fixture.h"
#include "shell/un1.h"

namespace browsers {
namespace {

using readers::testing::f8;
using testing::BrowserTest;

// n lines "<tag> 1" .. "<tag> n".
std::string pageLines(const std::string& tag, int n) { return readers::testing::lines(tag, n); }

class BookReaderTest : public BrowserTest {
 protected:
  // Page p (record p, book 0) reads "page p" on one line, except the pages
  // given here; records 8061.. are book 3's first pages.
  void writePages(const std::vector<std::pair<int, std::string>>& special = {}, int records = 8070) {
    std::string index, text;
    for (int n = 1; n <= records; ++n) {
      std::string page = "page " + std::to_string(n);
      for (const auto& [p, t] : special)
        if (p == n) page = t;
      index += f8(int(text.size())) + f8(int(page.size()));
      text += page;
    }
    index_ = index;
    content().write("data\\1veram44", index + "\r\n");
    content().write("data\\veram45", text);
    writeIcons();
    for (int k : {0, 3, 10}) writeToc(k, {{1, "entry", 1, 3}});
  }
  struct Entry {
    int level;
    std::string title;
    int first, last;
  };
  // Book k's table of contents (layout 40) and its titles.
  void writeToc(int k, const std::vector<Entry>& entries) {
    std::string index, titles;
    for (const Entry& e : entries) {
      index += f8(int(titles.size())) + f8(int(e.title.size())) + f8(e.level) + f8(e.first) + f8(e.last);
      titles += e.title;
    }
    content().write("data\\1veram" + std::to_string(454 + 2 * k), index + "\r\n");
    content().write("data\\veram" + std::to_string(453 + 2 * k), titles);
  }
  void openBook(int k) {
    un1::SelectedRecord = k;
    open("Tfrm410");
    ASSERT_NE(frm410, nullptr);
  }
  void fill(int first, int last) {
    d->run([=] {
      frm410->paneClear();
      frm410->paneFill(first, last);
    });
  }
  std::string window() { return d->control<tk::Label>("frm410", "lmtn")->caption(); }
  int step(const char* hotspot) {
    d->click("frm410", hotspot);
    d->advance(600);
    return frm410->window().top();
  }
  std::string index_;
};

TEST_F(BookReaderTest, TheHeadingNamesTheBook) {
  writePages();
  openBook(0);
  EXPECT_EQ(d->control<tk::Label>("frm410", "Label4")->caption(), "T50 - T44");
  d->key(tk::keys::Escape);
  EXPECT_EQ(frm410, nullptr);
  openBook(10);
  EXPECT_EQ(d->control<tk::Label>("frm410", "Label4")->caption(), "T51 - T53 - T47");
  EXPECT_EQ(frm410->bookBase(), 30850);
}

TEST_F(BookReaderTest, PreviousAndNextMoveThroughTheEntrysPages) {
  writePages();
  openBook(0);
  EXPECT_EQ(window(), "");
  fill(1, 3);
  EXPECT_EQ(window(), "page 1");
  EXPECT_EQ(frm410->pageCount(), 3);
  step("Label8");
  EXPECT_EQ(window(), "page 2");
  step("Label8");
  step("Label8");
  EXPECT_EQ(window(), "page 3");
  EXPECT_EQ(frm410->currentSlot(), 3);
  step("Label7");
  EXPECT_EQ(window(), "page 2");
  // An entry without pages empties the pane: the steps do nothing.
  for (auto [first, last] : {std::pair{0, 3}, std::pair{3, 0}, std::pair{5, 4}}) {
    fill(first, last);
    EXPECT_EQ(window(), "");
    step("Label8");
    step("Label7");
    EXPECT_EQ(window(), "");
    EXPECT_EQ(frm410->currentSlot(), 0);
  }
  // One page: previous and next change nothing.
  fill(7, 7);
  step("Label8");
  step("Label7");
  EXPECT_EQ(window(), "page 7");
  EXPECT_TRUE(d->boxes().empty());
}

TEST_F(BookReaderTest, ABooksPagesFollowItsBase) {
  writePages();
  openBook(3);
  fill(1, 2);
  EXPECT_EQ(window(), "page 8061");
}

TEST_F(BookReaderTest, EmptyPagesArePassedOverInTheDirectionOfTravel) {
  writePages({{13, ""}, {14, ""}, {23, ""}, {24, ""}});
  openBook(0);
  fill(12, 15);
  step("Label8");
  EXPECT_EQ(window(), "page 15");
  step("Label7");
  EXPECT_EQ(window(), "page 12");
  // The last pages empty: next ends on the list's last page, empty.
  fill(20, 24);
  step("Label8");
  step("Label8");
  step("Label8");
  EXPECT_EQ(window(), "");
  EXPECT_EQ(frm410->currentSlot(), 5);
  step("Label7");
  EXPECT_EQ(window(), "page 22");
  // An entry whose first page is empty shows it empty.
  fill(13, 16);
  EXPECT_EQ(window(), "");
  step("Label8");
  EXPECT_EQ(window(), "page 15");
}

TEST_F(BookReaderTest, TheWindowsBoundLeavesTheLastLineOnTheSixthRow) {
  writePages({{5, pageLines("five", 6)}, {6, pageLines("nine", 9)}, {7, pageLines("twenty", 20)}});
  openBook(0);
  fill(5, 7);
  for (const char* h : {"ldnmts", "ldnmtp", "lupmts", "lupmtp"}) EXPECT_EQ(step(h), 0) << h;
  step("Label8");  // nine lines, B = 3
  for (int i = 0; i < 5; ++i) step("ldnmts");
  EXPECT_EQ(frm410->window().top(), 3);
  EXPECT_EQ(step("lupmtp"), 0);
  EXPECT_EQ(step("ldnmtp"), 4);
  EXPECT_EQ(window(), "nine 5\r\n nine 6 \r\n nine 7 \r\n nine 8 \r\n nine 9 ");
  step("Label8");  // twenty lines, B = 14, shown from the first line
  EXPECT_EQ(frm410->window().top(), 0);
  EXPECT_EQ(step("ldnmtp"), 5);
  EXPECT_EQ(step("ldnmtp"), 10);
  EXPECT_EQ(step("ldnmtp"), 15);
  EXPECT_EQ(step("ldnmtp"), 15);
  EXPECT_EQ(step("ldnmts"), 15);
  EXPECT_EQ(step("lupmts"), 14);
}

TEST_F(BookReaderTest, HoldingNextPageTurnsEvery100Ms) {
  writePages();
  openBook(0);
  fill(1, 10);
  const tk::Point c = d->centreOf("frm410", "Label8");
  d->press(c);
  d->advance(350);
  EXPECT_EQ(frm410->currentSlot(), 4);
  auto* img = d->control<tk::Control>("frm410", "Image4");
  auto* m1 = d->control<tk::Control>("frm410", "m1");
  const auto& kids = frm410->children();
  auto z = [&](tk::Control* x) { return std::find(kids.begin(), kids.end(), x) - kids.begin(); };
  EXPECT_GT(z(img), z(m1));
  d->advance(1000);
  EXPECT_EQ(frm410->currentSlot(), 10);
  d->release(c);
  EXPECT_LT(z(img), z(m1));
  // The right button does nothing.
  fill(1, 10);
  d->press(c, tk::MouseButton::Right);
  d->advance(500);
  d->release(c, tk::MouseButton::Right);
  EXPECT_EQ(frm410->currentSlot(), 1);
}

// A page the index does not hold: the conversion error; the slot has moved
// onto it, so the next step goes on beyond it, and the window keeps the page
// it showed.
TEST_F(BookReaderTest, APageThatCannotBeReadKeepsTheWindowAndTheSlotMovesOn) {
  writePages();
  // Record 3's offset garbled.
  std::string index = index_;
  index.replace(2 * 16, 8, "  bad   ");
  content().write("data\\1veram44", index + "\r\n");
  openBook(0);
  fill(1, 5);
  // The step alone, without the press that would start the repeat timer.
  auto next = [&] { d->run([] { shell::runClick(frm410->get<tk::Label>("Label8")); }); };
  next();
  next();
  ASSERT_EQ(d->boxes().size(), 1u);
  EXPECT_NE(d->boxes()[0].find("is not a valid integer value"), std::string::npos);
  d->dismissBox();
  EXPECT_EQ(window(), "page 2");
  EXPECT_EQ(frm410->currentSlot(), 3);
  next();
  EXPECT_EQ(window(), "page 4");
}

TEST_F(BookReaderTest, AMissingPageIndexShowsTheFileErrorAndTheReaderStillGoesBack) {
  openBook(0);
  ASSERT_EQ(d->boxes().size(), 1u);
  EXPECT_NE(d->boxes()[0].find("Cannot open file"), std::string::npos);
  d->dismissBox();
  EXPECT_EQ(top(), "frm410");
  d->closeRequest();
  EXPECT_EQ(top(), "frm410");
  d->click("frm410", "Label1");
  d->advance(100);
  EXPECT_EQ(frm410, nullptr);
}

}  // namespace
}  // namespace browsers
