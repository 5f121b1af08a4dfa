// The volume shelf: the lit books, the hand-over to the book reader, the
// back hotspot and the module-level ring.

#include <ostream>

#include "shell/menus/sections.h"
#include "shell/tests/fixture.h"
#include "shell/un1.h"
#include "shell/menus/uni49.h"

namespace shelltest {
namespace {

class ShelfTest : public ShellTest {
 protected:
  void openShelf() {
    toMainMenu();
    openTile(1);
    d->click("frm41", "Image15");
    ASSERT_EQ(d->activeName(), "frm49");
  }
  tk::Point bookCentre(int i) {
    tk::Image* b = frm49->books[size_t(i - 1)];
    return b->clientToScreen({b->width() / 2, b->height() / 2});
  }
};

TEST_F(ShelfTest, PointerLightsOneBookAtATimeAndTheBackgroundNone) {
  prepare();
  addArt("Tfrm49", "Image1.bmp", positionPicture(450, 268));
  openShelf();
  d->moveTo(bookCentre(1));
  tk::Image* first = frm49->books[0];
  ASSERT_EQ(frm49->litBook(), first);
  // The lit copy's rectangle under the book, from (1, 1) for the first book.
  ASSERT_NE(first->picture(), nullptr);
  EXPECT_EQ(first->picture()->width(), 27);
  EXPECT_EQ(first->picture()->colorAt(0, 0), (tk::Color{1, 0, 1}));
  EXPECT_EQ(first->picture()->colorAt(26, 264), (tk::Color{27, 0, 265 & 255}));
  // Straight onto the next book: the next is lit, the first unlit.
  d->moveTo({frm49->books[1]->left() + 1, 200});
  EXPECT_EQ(frm49->litBook(), frm49->books[1]);
  EXPECT_EQ(first->picture(), nullptr);
  EXPECT_EQ(frm49->books[1]->picture()->colorAt(0, 0), (tk::Color{133 - 101, 0, 102 - 99}));
  // The background: none lit.
  d->key(tk::keys::Down);
  ASSERT_NE(uni49::ringPos, 0);
  d->moveTo({600, 20});
  EXPECT_EQ(frm49->litBook(), nullptr);
  EXPECT_EQ(frm49->books[1]->picture(), nullptr);
  EXPECT_EQ(uni49::ringPos, 0);
}

struct BookCase {
  int book;    // from the left, 1 to 12
  int volume;  // handed to the book reader
  friend void PrintTo(const BookCase& c, std::ostream* os) { *os << "book " << c.book; }
};

class ShelfBookTest : public ShelfTest, public ::testing::WithParamInterface<BookCase> {};

TEST_P(ShelfBookTest, ClickHandsOverItsVolume) {
  prepare();
  openShelf();
  un1::SelectedRecord = -1;
  d->click(bookCentre(GetParam().book));
  EXPECT_EQ(un1::SelectedRecord, GetParam().volume);
  // The book reader is a later screen: until it is built nothing opens.
  EXPECT_EQ(d->activeName(), shell::hasScreen("Tfrm410") ? "frm410" : "frm49");
}

INSTANTIATE_TEST_SUITE_P(Books, ShelfBookTest,
                         ::testing::Values(BookCase{1, 5}, BookCase{2, 8}, BookCase{3, 4}, BookCase{4, 6},
                                           BookCase{5, 7}, BookCase{6, 3}, BookCase{7, 0}, BookCase{8, 1},
                                           BookCase{9, 2}, BookCase{10, 10}, BookCase{11, 11}, BookCase{12, 9}),
                         [](const auto& info) { return "Book" + std::to_string(info.param.book); });

TEST_F(ShelfTest, RingLightsTheFirstBookAndUpGoesToTheBackHotspot) {
  prepare();
  openShelf();
  d->key(tk::keys::Down);
  EXPECT_EQ(uni49::ringPos, 1);
  EXPECT_EQ(frm49->litBook(), frm49->books[0]);
  d->key(tk::keys::Up);
  EXPECT_EQ(uni49::ringPos, 13);
  EXPECT_TRUE(uni49::backRaised);
  EXPECT_EQ(frm49->paintOrder().back(), frm49->l2) << "l2 stays above its highlight";
  EXPECT_EQ(frm49->litBook(), frm49->books[0]) << "the back hotspot is not part of the light group";
  // Moving on from the back hotspot lowers its highlight by the tail.
  d->key(tk::keys::Down);
  EXPECT_FALSE(uni49::backRaised);
  EXPECT_EQ(frm49->litBook(), frm49->books[0]);
}

TEST_F(ShelfTest, EnterOnABookOpensItAndOnTheBackgroundNothing) {
  prepare();
  openShelf();
  un1::SelectedRecord = -1;
  d->moveTo({600, 20});
  d->key(tk::keys::Return);
  EXPECT_EQ(un1::SelectedRecord, -1);
  EXPECT_EQ(uni49::ringPos, 0);
  d->moveTo(bookCentre(7));
  d->key(tk::keys::Return);
  EXPECT_EQ(un1::SelectedRecord, 0);
  EXPECT_EQ(uni49::ringPos, 7);
}

TEST_F(ShelfTest, RingPositionOutlivesTheShelf) {
  prepare();
  openShelf();
  for (int i = 0; i < 5; ++i) d->key(tk::keys::Down);
  d->key(tk::keys::Escape);
  ASSERT_EQ(d->activeName(), "frm41");
  EXPECT_EQ(frm49, nullptr);
  EXPECT_EQ(uni49::ringPos, 5);
  // Back in by the section menu's ring, so that no pointer move crosses the shelf.
  for (int i = 0; i < 14; ++i) d->key(tk::keys::Down);
  d->key(tk::keys::Return);
  ASSERT_EQ(d->activeName(), "frm49");
  d->key(tk::keys::Down);
  EXPECT_EQ(uni49::ringPos, 6);
  EXPECT_EQ(frm49->litBook(), frm49->books[5]);
}

TEST_F(ShelfTest, BackHotspotRaisesItsHighlightAndLeaves) {
  prepare();
  openShelf();
  d->moveTo({30, 380});
  EXPECT_TRUE(uni49::backRaised);
  d->moveTo({600, 20});
  EXPECT_FALSE(uni49::backRaised);
  d->closeRequest();
  EXPECT_EQ(d->activeName(), "frm49");
  d->click({30, 380});
  EXPECT_EQ(d->activeName(), "frm41");
  EXPECT_EQ(frm49, nullptr);
}

}  // namespace
}  // namespace shelltest
