#include <gtest/gtest.h>

#include "toolkit/application.h"
#include "toolkit/canvas.h"
#include "toolkit/controls.h"
#include "toolkit/driver.h"

using namespace tk;

namespace {

// Every byte 10 pixels wide, the blank 5.
int fixedWidth(std::string_view s) {
  int w = 0;
  for (char c : s) w += c == ' ' ? 5 : 10;
  return w;
}

TEST(BreakLines, WrapsBeforeTheWordThatWouldRunPast) {
  struct Case { const char* text; int width; bool wrap; std::vector<std::string> lines; };
  const Case cases[] = {
      {"", 100, true, {}},
      {"abc", 100, true, {"abc"}},
      {"abc\r\n", 100, true, {"abc"}},
      {"abc\r\n\r\ndef", 100, true, {"abc", "", "def"}},
      {"aaa bbb ccc", 75, true, {"aaa bbb ", "ccc"}},   // 30+5+30 = 65 fits, +5+30 does not
      {"aaa bbb ccc", 65, true, {"aaa bbb ", "ccc"}},   // exactly the width still fits
      {"aaa bbb ccc", 64, true, {"aaa ", "bbb ", "ccc"}},
      {"abcdefghij", 35, true, {"abc", "def", "ghi", "j"}},  // a word wider than the width is split
      {"ab abcdefgh", 40, true, {"ab ", "abcd", "efgh"}},
      {"aaa bbb ccc", 20, false, {"aaa bbb ccc"}},      // no wrap: only the text's own lines
      {"x\ny", 100, false, {"x", "y"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(breakLines(c.text, c.width, c.wrap, fixedWidth), c.lines) << c.text << " at " << c.width;
}

struct Fixture : ::testing::Test {
  TestDriver d;
  Form* f = nullptr;
  void SetUp() override {
    d.run([&] {
      f = new Form("TPlain");
      f->show();
    });
  }
};

TEST_F(Fixture, ImageKeepsItsPictureWhenAFileWillNotLoad) {
  Image* img = nullptr;
  d.run([&] {
    img = f->create<Image>("img");
    img->setParent(f);
    img->setBounds({0, 0, 10, 10});
    auto pic = std::make_shared<Bitmap>(4, 4, colors::red);
    img->setPicture(pic, "red");
    img->loadFromFile("data1\\missing.bmp");
  });
  ASSERT_EQ(d.boxes().size(), 1u);
  EXPECT_EQ(d.boxes()[0].rfind("Cannot open file \"data1\\missing.bmp\". ", 0), 0u) << d.boxes()[0];
  d.dismissBox();
  EXPECT_EQ(img->pictureName(), "red");
  ASSERT_NE(img->picture(), nullptr);
  EXPECT_EQ(img->picture()->colorAt(0, 0), colors::red);
}

TEST_F(Fixture, CanvasCopyRectLightsAHotspotAndFormDrawingNeverCoversPanels) {
  d.run([&] {
    auto* lit = f->create<Image>("lit");
    lit->setParent(f);
    lit->setBounds({0, 0, 100, 100});
    auto pic = std::make_shared<Bitmap>(100, 100, colors::yellow);
    pic->fill({50, 50, 10, 10}, colors::blue);
    lit->setPicture(pic);
    lit->setVisible(false);
    auto* spot = f->create<Image>("spot");
    spot->setParent(f);
    spot->setBounds({45, 45, 20, 20});
    spot->canvas().copyRect({0, 0, 20, 20}, lit->canvas(), {45, 45, 20, 20});
    auto* panel = f->create<Panel>("panel");
    panel->setParent(f);
    panel->setBounds({200, 0, 50, 50});
    panel->setColor(colors::green);
    panel->setBevelOuter(Bevel::None);
  });
  const Bitmap& frame = d.frame();
  EXPECT_EQ(frame.colorAt(46, 46), colors::yellow);
  EXPECT_EQ(frame.colorAt(56, 56), colors::blue);
  d.run([&] {
    Bitmap sheet(640, 480, colors::fuchsia);
    auto img = f->create<Image>("sheet");
    img->setPicture(std::make_shared<Bitmap>(sheet));
    img->setVisible(false);
    f->canvas().copyRect({0, 0, 640, 480}, img->canvas(), {0, 0, 640, 480});
  });
  const Bitmap& after = d.frame();
  EXPECT_EQ(after.colorAt(300, 300), colors::fuchsia);
  EXPECT_EQ(after.colorAt(210, 10), colors::green);  // the panel stays above the drawing
}

TEST_F(Fixture, ListBoxSelectsByKeyAndClickAndReportsIndexErrors) {
  ListBox* lb = nullptr;
  int clicks = 0;
  d.run([&] {
    lb = f->create<ListBox>("lb");
    lb->setParent(f);
    lb->setBounds({0, 0, 200, 100});
    lb->setItemHeight(22);
    for (int i = 0; i < 10; ++i) lb->add("item" + std::to_string(i));
    lb->onClick = [&](Component*) { ++clicks; };
    f->focusFirst();
  });
  EXPECT_EQ(lb->itemIndex(), -1);
  d.key(keys::Down);
  d.key(keys::Down);
  EXPECT_EQ(lb->itemIndex(), 1);
  d.key(keys::End);
  EXPECT_EQ(lb->itemIndex(), 9);
  EXPECT_GT(lb->topIndex(), 0);
  EXPECT_EQ(clicks, 3);
  EXPECT_THROW(lb->item(10), ListIndexError);
}

// A list box and a combo box click when a row is chosen, not on every
// release: a click on a row fires OnClick once (the row already chosen
// included), a double click fires OnClick then OnDblClick, and a click that
// opens or closes a combo box's list fires nothing.
TEST_F(Fixture, ListAndComboClicksComeFromTheSelectionOnly) {
  ListBox* lb = nullptr;
  ComboBox* cb = nullptr;
  std::vector<std::string> seen;
  d.run([&] {
    lb = f->create<ListBox>("lb");
    lb->setParent(f);
    lb->setBounds({0, 0, 200, 100});
    lb->setItemHeight(22);
    for (int i = 0; i < 3; ++i) lb->add("item" + std::to_string(i));
    lb->onClick = [&](Component*) { seen.push_back("list " + std::to_string(lb->itemIndex())); };
    lb->onDblClick = [&](Component*) { seen.push_back("double " + std::to_string(lb->itemIndex())); };
    cb = f->create<ComboBox>("cb");
    cb->setParent(f);
    cb->setBounds({300, 100, 150, 30});
    cb->setItemHeight(22);
    for (const char* s : {"one", "two"}) cb->add(s);
    cb->onClick = [&](Component*) { seen.push_back("combo " + std::to_string(cb->itemIndex())); };
  });
  d.click(lb->clientToScreen({50, 22 + 11}));
  EXPECT_EQ(seen, (std::vector<std::string>{"list 1"}));
  d.advance(1000);  // past the double-click time
  d.click(lb->clientToScreen({50, 22 + 11}));
  EXPECT_EQ(seen, (std::vector<std::string>{"list 1", "list 1"})) << "the same row again";
  d.advance(1000);
  seen.clear();
  d.doubleClick(lb->clientToScreen({50, 2 * 22 + 11}));
  EXPECT_EQ(seen, (std::vector<std::string>{"list 2", "double 2"}));
  seen.clear();
  d.click(cb->clientToScreen({cb->width() / 2, cb->height() / 2}));
  ASSERT_TRUE(cb->droppedDown());
  d.advance(1000);
  d.click(cb->clientToScreen({cb->width() / 2, cb->height() / 2}));
  EXPECT_FALSE(cb->droppedDown());
  EXPECT_TRUE(seen.empty()) << seen.front();
}

TEST_F(Fixture, ComboBoxChoosingFiresChangeAndClickWhileTextAssignmentDoesNot) {
  ComboBox* cb = nullptr;
  std::vector<std::string> seen;
  d.run([&] {
    cb = f->create<ComboBox>("cb");
    cb->setParent(f);
    cb->setBounds({100, 100, 150, 30});
    cb->setItemHeight(22);
    for (const char* s : {"one", "two", "three"}) cb->add(s);
    cb->onChange = [&](Component*) { seen.push_back("change " + cb->text()); };
    cb->onClick = [&](Component*) { seen.push_back("click " + std::to_string(cb->itemIndex())); };
    cb->setText("heading");
    f->focusFirst();
  });
  EXPECT_TRUE(seen.empty());
  d.key(keys::Down);
  EXPECT_EQ(seen, (std::vector<std::string>{"change one", "click 0"}));
  d.click({120, 115});  // drops the list down
  EXPECT_TRUE(cb->droppedDown());
  Rect r = cb->dropRect();
  d.click({r.left + 20, r.top + 1 + 2 * 22 + 5});
  EXPECT_FALSE(cb->droppedDown());
  EXPECT_EQ(cb->itemIndex(), 2);
  EXPECT_EQ(seen.back(), "click 2");
}

// The combo box as a drop-down list of the platform: its face is as high as
// an item, a press anywhere on it opens the list, the open list lights the
// item under the pointer and moves its light with the keys, and the keys it
// takes while open reach neither the box's handlers nor the form.
TEST_F(Fixture, ComboBoxListOpensFromItsFaceFollowsThePointerAndTakesItsKeys) {
  ComboBox* cb = nullptr;
  std::vector<std::string> seen;
  d.run([&] {
    cb = f->create<ComboBox>("cb");
    cb->setParent(f);
    cb->setBounds({100, 100, 150, 30});
    cb->setItemHeight(22);
    for (const char* s : {"one", "two", "three", "four"}) cb->add(s);
    cb->setItemIndex(0);
    cb->onChange = [&](Component*) { seen.push_back("change " + cb->text()); };
    cb->onKeyDown = [&](Component*, int& key, ShiftState) { seen.push_back("key " + std::to_string(key)); };
    cb->onKeyPress = [&](Component*, int& key) { seen.push_back("char " + std::to_string(key)); };
    f->onKeyDown = [&](Component*, int& key, ShiftState) { seen.push_back("form key " + std::to_string(key)); };
    f->focusFirst();
  });
  EXPECT_EQ(cb->height(), 22 + 2 * ComboBox::kBorder) << "no strip of the face below its item";
  // A press on the text side of the face, far from the button.
  d.click(cb->clientToScreen({cb->width() - 10, cb->height() / 2}));
  ASSERT_TRUE(cb->droppedDown());
  EXPECT_EQ(cb->hotIndex(), 0);
  Rect r = cb->dropRect();
  auto rowPoint = [&](int i) { return f->clientToScreen({r.left + 30, r.top + 1 + i * 22 + 11}); };
  d.moveTo(rowPoint(2));
  EXPECT_EQ(cb->hotIndex(), 2);
  EXPECT_EQ(d.frame().colorAt(rowPoint(2).x, rowPoint(2).y - 8), colors::highlight);
  EXPECT_EQ(d.frame().colorAt(rowPoint(0).x, rowPoint(0).y - 8), cb->color());
  d.key(keys::Down);
  EXPECT_EQ(cb->hotIndex(), 3);
  d.key(keys::Up);
  EXPECT_EQ(cb->hotIndex(), 2);
  EXPECT_EQ(cb->itemIndex(), 0) << "moving the light chooses nothing";
  // Esc closes the list only.
  d.key(keys::Escape);
  EXPECT_FALSE(cb->droppedDown());
  EXPECT_EQ(cb->itemIndex(), 0);
  EXPECT_TRUE(seen.empty()) << seen.front();
  // With the list closed, Esc is the box's again.
  d.key(keys::Escape);
  EXPECT_EQ(seen, (std::vector<std::string>{"key 27", "char 27"}));
  seen.clear();
  // Return chooses the lit item; a press on the face closes an open list.
  d.click(cb->clientToScreen({cb->width() / 2, cb->height() / 2}));
  d.moveTo(rowPoint(1));
  d.key(keys::Return);
  EXPECT_FALSE(cb->droppedDown());
  EXPECT_EQ(cb->itemIndex(), 1);
  EXPECT_EQ(seen, (std::vector<std::string>{"change two"}));
  d.click(cb->clientToScreen({cb->width() / 2, cb->height() / 2}));
  EXPECT_TRUE(cb->droppedDown());
  d.click(cb->clientToScreen({cb->width() / 2, cb->height() / 2}));
  EXPECT_FALSE(cb->droppedDown());
  // A press elsewhere closes it and chooses nothing.
  d.click(cb->clientToScreen({cb->width() / 2, cb->height() / 2}));
  d.click({600, 20});
  EXPECT_FALSE(cb->droppedDown());
  EXPECT_EQ(cb->itemIndex(), 1);
  EXPECT_EQ(d.frame().colorAt(rowPoint(2).x, rowPoint(2).y), f->color()) << "the list is gone from the form";
}

TEST_F(Fixture, MemoTypingChangesOnlyTheEditableBufferWithWhatHandlersLeave) {
  Memo *shown = nullptr, *buffer = nullptr;
  int changes = 0;
  d.run([&] {
    shown = f->create<Memo>("shown");
    shown->setParent(f);
    shown->setBounds({-1352, 0, 100, 20});
    shown->setText("fixed");
    shown->tabOrder = 0;
    buffer = f->create<Memo>("buffer");
    buffer->setParent(f);
    buffer->setBounds({0, 0, 100, 20});
    buffer->setEditable(true);
    buffer->setWordWrap(false);
    buffer->tabOrder = 1;
    buffer->onChange = [&](Component*) { ++changes; };
    buffer->onKeyPress = [](Component*, int& k) {
      if (k == 'x') k = 0;
    };
    f->focusFirst();
  });
  d.type("ab");
  EXPECT_EQ(shown->text(), "fixed");
  d.run([&] { f->setFocus(buffer); });
  d.type("axb");
  EXPECT_EQ(buffer->text(), "ab");
  EXPECT_EQ(buffer->selStart(), 2);
  d.key(keys::Back);
  EXPECT_EQ(buffer->text(), "a");
  EXPECT_EQ(changes, 3);
  // Return enters a line break only where the memo wants returns.
  d.key(keys::Return);
  d.type("b");
  EXPECT_EQ(buffer->text(), "a\r\nb");
  EXPECT_EQ(buffer->lines(), (std::vector<std::string>{"a", "b"}));
  d.run([&] { buffer->setWantReturns(false); });
  d.key(keys::Return);
  d.key(keys::Escape);
  EXPECT_EQ(buffer->text(), "a\r\nb");
  EXPECT_EQ(changes, 5);
}

}  // namespace
