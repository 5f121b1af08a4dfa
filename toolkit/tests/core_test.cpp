// The application, forms, routing, timers and the test driver.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "testing/content_folder.h"
#include "toolkit/application.h"
#include "toolkit/canvas.h"
#include "toolkit/controls.h"
#include "toolkit/driver.h"
#include "toolkit/files.h"
#include "toolkit/headless/headless_backend.h"

using namespace tk;

namespace {

// A form built in code, 640 by 480, with a log of the events it saw.
struct LogForm : Form {
  // The class name given here becomes the form's name without its leading T, which is why the
  // tests look up TLog as Log, TBelow as Below and so on.
  explicit LogForm(std::string cls = "TLog") : Form(std::move(cls)) {
    setColor(colors::black);
    // Every activation and deactivation is appended to log, so tests can check the order in which
    // a form gained and lost activation.
    onActivate = [this](Component*) { log.push_back("activate " + name()); };
    onDeactivate = [this](Component*) { log.push_back("deactivate " + name()); };
  }
  template <class T>
  T* add(const std::string& n, Rect r, Control* parent = nullptr) {
    T* c = create<T>(n);
    c->setParent(parent ? parent : this);
    c->setBounds(r);
    return c;
  }
  std::vector<std::string> log;
};

// Shared click log for every test in this file; Core::SetUp clears it, and tests outside that
// fixture must clear it themselves.
std::vector<std::string> events;

// Builds a click handler that appends "click <what>" to events, so a test can tell from the log
// which control took a click.
NotifyEvent logClick(const std::string& what) {
  return [what](Component*) { events.push_back("click " + what); };
}

// Each test gets a fresh TestDriver, and forms are built and changed inside d.run.
class Core : public ::testing::Test {
 protected:
  void SetUp() override { events.clear(); }
  TestDriver d;
};

// The panel and the image cover the same 100 by 100 square, so the click at (150,150) lies on
// both; only the panel may take it. paintOrder lists the image first, painting it beneath the
// panel.
TEST_F(Core, WindowedControlsLieAboveGraphicOnesWhateverTheirOrder) {
  LogForm* f = nullptr;
  d.run([&] {
    f = new LogForm;
    auto* panel = f->add<Panel>("panel", {100, 100, 100, 100});
    auto* img = f->add<Image>("img", {100, 100, 100, 100});
    panel->onClick = logClick("panel");
    img->onClick = logClick("img");
    img->bringToFront();  // never lifts an image over a panel
    f->show();
  });
  d.click({150, 150});
  EXPECT_EQ(events, std::vector<std::string>{"click panel"});
  auto order = f->paintOrder();
  ASSERT_EQ(order.size(), 2u);
  EXPECT_EQ(order[0]->name(), "img");
  EXPECT_EQ(order[1]->name(), "panel");
}

// A control placed on itself or on a control lying on it is refused, and
// the controls stay where they lay.
TEST_F(Core, AControlCannotLieOnItselfOrOnOneOfItsOwn) {
  // Each case must throw an Error carrying its message; ADD_FAILURE is reached only when setParent
  // accepts the parent. The checks after the loop confirm that a refused move left every parent as
  // it was.
  d.run([&] {
    auto* f = new LogForm;
    auto* outer = f->add<Panel>("outer", {0, 0, 100, 100});
    auto* inner = f->add<Panel>("inner", {0, 0, 50, 50}, outer);
    auto* innermost = f->add<Panel>("innermost", {0, 0, 20, 20}, inner);
    struct Case { Panel* control; Panel* parent; const char* error; };
    const Case cases[] = {
        {outer, outer, "outer cannot lie on itself"},
        {outer, inner, "outer cannot lie on inner, which lies on it"},
        {outer, innermost, "outer cannot lie on innermost, which lies on it"},
        {inner, innermost, "inner cannot lie on innermost, which lies on it"},
    };
    for (const Case& c : cases) {
      try {
        c.control->setParent(c.parent);
        ADD_FAILURE() << c.error;
      } catch (const Error& e) {
        EXPECT_EQ(std::string(e.what()), c.error);
      }
    }
    EXPECT_EQ(outer->parent(), f);
    EXPECT_EQ(inner->parent(), outer);
    EXPECT_EQ(innermost->parent(), inner);
    EXPECT_EQ(innermost->form(), f);
  });
}

// All four controls share one square. The hidden label and the disabled shape never take the
// clicks. The first click reaches b, bringToFront makes a take the second, and sendToBack returns
// the third to b.
TEST_F(Core, BringToFrontAndSendToBackReorderWithinAKind) {
  d.run([&] {
    auto* f = new LogForm;
    auto* a = f->add<Image>("a", {0, 0, 50, 50});
    auto* b = f->add<Label>("b", {0, 0, 50, 50});
    auto* hidden = f->add<Label>("hidden", {0, 0, 50, 50});
    hidden->setVisible(false);
    auto* off = f->add<Shape>("off", {0, 0, 50, 50});
    off->setEnabled(false);  // a disabled shape lets the pointer through
    a->onClick = logClick("a");
    b->onClick = logClick("b");
    f->show();
  });
  d.click({10, 10});
  d.run([&] { d.form("Log")->get<Image>("a")->bringToFront(); });
  d.advance(600);  // no double click
  d.click({10, 10});
  d.run([&] { d.form("Log")->get<Image>("a")->sendToBack(); });
  // Same pause as before, keeping the third click apart from the second.
  d.advance(600);
  d.click({10, 10});
  EXPECT_EQ(events, (std::vector<std::string>{"click b", "click a", "click b"}));
}

// a spans x 10 to 60 and b spans x 100 to 150, so the release at (120,20) lies over b. Because the
// press captured a, the move and the release still go to a, and no click follows, since the
// release is not over a.
TEST_F(Core, PressCapturesAndTheClickComesOnlyOnReleaseOverTheSameControl) {
  std::vector<Point> moves;
  d.run([&] {
    auto* f = new LogForm;
    auto* a = f->add<Label>("a", {10, 10, 50, 50});
    auto* b = f->add<Label>("b", {100, 10, 50, 50});
    a->onClick = logClick("a");
    b->onClick = logClick("b");
    a->onMouseMove = [&](Component*, ShiftState, int x, int y) { moves.push_back({x, y}); };
    a->onMouseUp = [](Component*, MouseButton, ShiftState, int x, int) {
      events.push_back("up a " + std::to_string(x));
    };
    f->show();
  });
  d.press({20, 20});
  d.moveTo({120, 20});  // still goes to a, in a's coordinates
  d.release({120, 20});
  EXPECT_EQ(events, std::vector<std::string>{"up a 110"});
  ASSERT_FALSE(moves.empty());
  // Capture keeps a's coordinates: (120,20) minus a's origin (10,10) gives (110,10).
  EXPECT_EQ(moves.back(), (Point{110, 10}));
  d.advance(600);
  // A full click on a: the click event comes just before the mouse-up, which reports 20 - 10 = 10.
  d.click({20, 20});
  EXPECT_EQ(events.back(), "up a 10");
  EXPECT_EQ(events[events.size() - 2], "click a");
}

// The image starts beneath the label. The label's mouse-down lifts the image above it, yet the
// click still goes to the label that was pressed.
TEST_F(Core, APictureRaisedByThePressDoesNotSwallowTheClick) {
  d.run([&] {
    auto* f = new LogForm;
    auto* pressed = f->add<Image>("pressed", {10, 10, 50, 50});
    pressed->sendToBack();
    auto* step = f->add<Label>("step", {10, 10, 50, 50});
    step->onMouseDown = [pressed](Component*, MouseButton, ShiftState, int, int) { pressed->bringToFront(); };
    step->onClick = logClick("step");
    pressed->onClick = logClick("pressed");
    f->show();
  });
  d.click({30, 30});
  EXPECT_EQ(events, std::vector<std::string>{"click step"});
}

// Two parts: first, a double click whose first click releases the form it lands on; second, the
// order of events in an ordinary double click.
TEST_F(Core, DoubleClickOrderAndTheSecondPressOfAReleasedScreen) {
  d.run([&] {
    auto* below = new LogForm("TBelow");
    below->onClick = logClick("below");
    below->onMouseDown = [](Component*, MouseButton, ShiftState, int, int) { events.push_back("down below"); };
    below->show();
    auto* top = new LogForm("TTop");
    auto* l = top->add<Label>("l", {0, 0, 640, 480});
    l->onClick = [top](Component*) {
      events.push_back("click l");
      top->release();
    };
    // Both events share one handler, so a double click that reached the label would release the
    // form twice.
    l->onDblClick = l->onClick;
    top->show();
  });
  d.doubleClick({30, 30});
  // The first click releases the top screen; the second press and its
  // release do not reach the screen beneath.
  EXPECT_EQ(events, std::vector<std::string>{"click l"});
  EXPECT_EQ(d.activeName(), "Below");

  events.clear();
  d.run([&] {
    auto* f = new LogForm("TDbl");
    auto* l = f->add<Label>("l", {0, 0, 100, 100});
    l->onClick = logClick("l");
    l->onDblClick = [](Component*) { events.push_back("dbl l"); };
    l->onMouseDown = [](Component*, MouseButton, ShiftState s, int, int) {
      events.push_back((s & ssDouble) ? "down2" : "down");
    };
    f->show();
  });
  // Waits out the double-click pairing with the earlier clicks, so the next press starts a fresh
  // double click.
  d.advance(600);
  d.doubleClick({30, 30});
  // The first press arrives plain and the second carries ssDouble. OnDblClick runs before that
  // second press's mouse-down, and no second click is reported.
  EXPECT_EQ(events, (std::vector<std::string>{"down", "click l", "dbl l", "down2"}));
}

// The label's handler releases its own form while still running. The test checks that the form
// stays usable until the handler returns, then vanishes with its timer and any work posted for it.
TEST_F(Core, ReleaseIsDeferredUntilTheHandlerReturnsAndDropsQueuedWork) {
  bool usedAfterRelease = false;
  int ticks = 0;
  d.run([&] {
    auto* menu = new LogForm("TMenu");
    menu->show();
    auto* f = new LogForm("TScreen");
    auto* t = f->create<Timer>("t");
    t->setInterval(10);
    t->onTimer = [&](Component*) { ++ticks; };
    auto* l = f->add<Label>("back", {0, 0, 100, 100});
    l->onClick = [&, f, l](Component*) {
      f->release();
      l->setCaption("still valid");  // the form lives until the handler returns
      usedAfterRelease = l->caption() == "still valid";
      // The work is posted with f as its second argument; when f goes, the work is dropped, so
      // events must stay empty.
      app().post([] { events.push_back("dropped work ran"); }, f);
    };
    f->show();
  });
  d.click({50, 50});
  EXPECT_TRUE(usedAfterRelease);
  EXPECT_EQ(d.form("Screen"), nullptr);
  EXPECT_EQ(d.activeName(), "Menu");
  int before = ticks;
  // The released form's timer (interval 10) would tick about ten times in 100 ms if it had
  // survived.
  d.advance(100);
  EXPECT_EQ(ticks, before);
  EXPECT_TRUE(events.empty());
}

// A screen that hands over to the next in one handler: the released form's
// surface is at once the next one's, and the next is what shows.
TEST_F(Core, AReleasedFormHandsItsSurfaceToTheFormShownNext) {
  // intro is shown; menu is built but not yet shown.
  LogForm *intro = nullptr, *menu = nullptr;
  d.run([&] {
    intro = new LogForm("TIntro");
    intro->add<Label>("l", {0, 0, 10, 10});
    intro->show();
    menu = new LogForm("TMenu");
    menu->setColor(colors::navy);
    menu->add<Label>("l", {0, 0, 10, 10});
  });
  // Keep the address of intro's pixel buffer to compare it with menu's after the handover.
  const uint32_t* introPixels = intro->surface().data();
  ASSERT_NE(introPixels, nullptr);
  // Release and show happen in one run: intro's surface is emptied at once, and menu takes over
  // the same buffer.
  d.run([&] {
    intro->release();
    EXPECT_TRUE(intro->surface().empty());
    menu->show();
  });
  EXPECT_EQ(menu->surface().data(), introPixels);
  EXPECT_EQ(d.frame().colorAt(320, 240), colors::navy);
  EXPECT_EQ(d.stackNames(), std::vector<std::string>{"Menu"});
}

// A, B and C are shown in that order. Hiding C activates B, and releasing B activates A, leaving A
// alone on the stack.
TEST_F(Core, ActivationMovesToTheHighestRemainingForm) {
  LogForm *a = nullptr, *b = nullptr, *c = nullptr;
  d.run([&] {
    a = new LogForm("TA");
    b = new LogForm("TB");
    c = new LogForm("TC");
    a->show();
    b->show();
    c->show();
  });
  EXPECT_EQ(d.activeName(), "C");
  d.run([&] { c->hide(); });
  EXPECT_EQ(d.activeName(), "B");
  EXPECT_EQ(b->log.back(), "activate B");
  d.run([&] { b->release(); });
  EXPECT_EQ(d.activeName(), "A");
  // A was activated when shown, deactivated when B appeared above it, and activated again once B
  // was released.
  EXPECT_EQ(a->log, (std::vector<std::string>{"activate A", "deactivate A", "activate A"}));
  EXPECT_EQ(d.stackNames(), std::vector<std::string>{"A"});
}

// showModal does not return until the card closes. Meanwhile, the opener's timer keeps ticking and
// the opener takes no input.
TEST_F(Core, ModalFormWaitsWhileOtherTimersTickAndReactivatesTheOpener) {
  int ticks = 0;
  bool returned = false;
  LogForm* opener = nullptr;
  d.run([&] {
    opener = new LogForm("TOpener");
    auto* t = opener->create<Timer>("t");
    t->setInterval(100);
    t->onTimer = [&](Component*) { ++ticks; };
    auto* l = opener->add<Label>("open", {0, 0, 100, 100});
    l->onClick = [&](Component*) {
      auto* card = new LogForm("TCard");
      card->setBounds({0, 0, 300, 200});
      card->add<Label>("x", {0, 0, 300, 200})->onClick = [card](Component*) { card->close(); };
      // Blocks here until the card's label calls close; only then are returned and release
      // reached.
      card->showModal();
      returned = true;
      card->release();
    };
    opener->show();
  });
  d.click({50, 50});
  EXPECT_EQ(d.activeName(), "Card");
  EXPECT_FALSE(returned);
  d.advance(1000);
  // One thousand milliseconds at an interval of 100 gives 10 ticks while the modal card waits.
  EXPECT_EQ(ticks, 10);
  // The opener receives no input while the card is open.
  d.click({600, 400});
  EXPECT_FALSE(returned);
  // Clicking the label that covers the whole card closes it, so showModal returns and the opener
  // is active again.
  d.click(d.centreOf("Card", "x"));
  EXPECT_TRUE(returned);
  EXPECT_EQ(d.activeName(), "Opener");
  EXPECT_EQ(opener->log.back(), "activate Opener");
}

// Each handler that throws opens one error box with the exception's message. Dismissing a box lets
// the program go on, and boxLog keeps all three messages after the boxes close.
TEST_F(Core, FailingHandlersShowTheErrorBoxAndTheProgramGoesOn) {
  d.run([] { app().title = "tulmav1"; });
  struct Failing : LogForm {
    Failing() : LogForm("TFailing") {
      onCreate = [](Component*) { throw RangeError(); };
      onShow = [](Component*) { throw ConvertError("  12x"); };
      auto* t = create<Timer>("t");
      t->setInterval(50);
      // The timer disables itself before throwing, so the tick at 50 ms raises a single box.
      t->onTimer = [t](Component*) {
        t->setEnabled(false);
        throw FileOpenError("data\\x", "The system cannot find the file specified.");
      };
    }
  };
  Failing* f = nullptr;
  d.run([&] {
    // createForm runs OnCreate, whose RangeError opens the first box; show's ConvertError follows
    // once that box is dismissed.
    app().createForm(f);
    f->show();
  });
  // The creation error box is open; dismissing it lets the show go on.
  ASSERT_EQ(d.boxes(), std::vector<std::string>{"Range check error"});
  d.dismissBox();
  ASSERT_EQ(d.boxes(), std::vector<std::string>{"'  12x' is not a valid integer value"});
  d.dismissBox();
  EXPECT_TRUE(f->visible());
  EXPECT_EQ(d.activeName(), "Failing");
  d.advance(50);
  ASSERT_EQ(d.boxes(), std::vector<std::string>{"Cannot open file \"data\\x\". The system cannot find the file specified."});
  d.dismissBox();
  EXPECT_TRUE(d.boxes().empty());
  EXPECT_EQ(d.boxLog().size(), 3u);
}

// The first tick comes 1 ms after start and sets the interval to 500. The later ticks fall at 501,
// 1001 and 1501, so 1600 ms hold exactly 4 ticks, each 500 apart.
TEST_F(Core, ATimerMayChangeItsOwnIntervalAndTicksNeverOverlap) {
  std::vector<uint64_t> at;
  d.run([&] {
    auto* f = new LogForm;
    auto* t = f->create<Timer>("t");
    t->setInterval(1);
    t->onTimer = [&, t](Component*) {
      at.push_back(app().now());
      t->setInterval(500);
    };
  });
  uint64_t start = d.now();
  d.advance(1600);
  ASSERT_EQ(at.size(), 4u);
  EXPECT_EQ(at[0] - start, 1u);
  EXPECT_EQ(at[1] - at[0], 500u);
  EXPECT_EQ(at[3] - at[2], 500u);
}

// setCursorPos only queues the move. It is delivered after the key handler returns, to the control
// under (30,30), in that control's coordinates.
TEST_F(Core, SettingThePointerQueuesTheMoveForTheControlUnderIt) {
  std::vector<std::string> seen;
  d.run([&] {
    auto* f = new LogForm("TRing");
    auto* a = f->add<Label>("a", {10, 10, 40, 40});
    a->onMouseMove = [&](Component*, ShiftState, int x, int y) {
      seen.push_back("move " + std::to_string(x) + "," + std::to_string(y));
    };
    f->onKeyDown = [&](Component*, int& key, ShiftState) {
      if (key == keys::Down) {
        app().setCursorPos({30, 30});
        seen.push_back("after set");  // the move comes after the handler
      }
    };
    f->show();
  });
  d.key(keys::Down);
  // Label a lies at (10,10), so (30,30) arrives as (20,20).
  EXPECT_EQ(seen, (std::vector<std::string>{"after set", "move 20,20"}));
  EXPECT_EQ(d.pointer(), (Point{30, 30}));
}

// Both memos lie off the screen yet take focus. The lower tab order, m0, is focused first, and the
// hidden memo is skipped. The keys go to the focused memo, so the form's own handler never runs.
TEST_F(Core, KeysGoToTheFocusedControlElseTheFormAndTabReachesTheHandler) {
  std::vector<std::string> keysSeen;
  d.run([&] {
    auto* f = new LogForm("TKeys");
    f->onKeyDown = [&](Component*, int& k, ShiftState) { keysSeen.push_back("form " + std::to_string(k)); };
    auto* m = f->add<Memo>("m", {-1352, 0, 100, 50});  // off the screen, still focusable
    m->tabOrder = 1;
    auto* m0 = f->add<Memo>("m0", {-1352, 0, 100, 50});
    m0->tabOrder = 0;
    auto* hidden = f->add<Memo>("hidden", {0, 0, 10, 10});
    hidden->tabOrder = -1;
    hidden->setVisible(false);
    m0->onKeyDown = [&](Component*, int& k, ShiftState) { keysSeen.push_back("m0 " + std::to_string(k)); };
    m->onKeyDown = [&](Component*, int& k, ShiftState) { keysSeen.push_back("m " + std::to_string(k)); };
    f->show();
  });
  d.key(keys::Escape);
  d.key(keys::Tab);
  d.key(keys::Escape);
  // Escape arrives as 27 and Tab as 9. Tab is still passed to m0's handler before focus moves to
  // m.
  EXPECT_EQ(keysSeen, (std::vector<std::string>{"m0 27", "m0 9", "m 27"}));
}

// The main form is the one made by createForm. B refuses both the close request and Alt+F4 by
// setting CloseAction::None. Without that handler B hides, and a close request on the main form
// terminates the application.
TEST_F(Core, CloseRequestsFollowTheCloseAction) {
  d.run([&] {
    LogForm* a = nullptr;
    app().createForm(a);  // the first form created is the main form
    a->show();
    auto* b = new LogForm("TB");
    b->onClose = [](Component*, CloseAction& act) { act = CloseAction::None; };
    b->show();
  });
  d.closeRequest();  // refused
  EXPECT_EQ(d.activeName(), "B");
  d.key(keys::F4, ssAlt);
  EXPECT_EQ(d.activeName(), "B");
  d.run([&] { d.form("B")->onClose = nullptr; });
  d.closeRequest();  // the default for a form that is not the main form: hide
  // Only the main form, a plain LogForm named Log, is left shown.
  EXPECT_EQ(d.stackNames(), std::vector<std::string>{"Log"});
  EXPECT_FALSE(app().terminated());
  d.closeRequest();  // closing the main form ends the program
  EXPECT_TRUE(app().terminated());
}

// A 640 by 480 form is centred on a 1024 by 768 desktop: (1024 - 640) / 2 = 192 and (768 - 480) /
// 2 = 144.
TEST(Desktop, CentringAndTheRingConversionOnALargeDesktop) {
  TestDriver d({}, {1024, 768});
  LogForm* f = nullptr;
  d.run([&] {
    f = new LogForm("TBig");
    f->onShow = [f](Component*) { f->setBounds({f->left(), f->top(), 640, 480}); };
    f->add<Label>("l", {10, 20, 30, 40});
    f->show();
  });
  EXPECT_EQ(f->clientOrigin(), (Point{192, 144}));
  // The label's centre is its left and top plus half its size: 10 + 15 and 20 + 20, offset by the
  // client origin.
  EXPECT_EQ(d.centreOf("Big", "l"), (Point{192 + 25, 144 + 40}));
}

// A form with a designed position stands at its designed place on the
// 640 by 480 desktop it was designed for, centred on a larger desktop, and
// kept whole on a smaller one.
TEST(Desktop, ADesignedPositionIsAPlaceOnTheCentredDesignedDesktop) {
  struct Case { Size desktop; BorderStyle border; Point expected; };
  // On a larger desktop, the designed place is offset by half the extra size. For 1280 by 1024
  // that is (1280 - 640) / 2 = 320 and (1024 - 480) / 2 = 272. With the dialog frame, the 269 by
  // 138 form grows to 275 by 163.
  const Case cases[] = {
      {{640, 480}, BorderStyle::Dialog, {259, 293}},
      {{1280, 1024}, BorderStyle::Dialog, {320 + 259, 272 + 293}},
      {{1920, 1080}, BorderStyle::None, {640 + 259, 300 + 293}},
      // 275 by 163 with the dialog frame: the most that keeps it whole.
      {{320, 240}, BorderStyle::Dialog, {320 - 275, 240 - 163}},
      // Larger than the desktop: its top left corner at the desktop's.
      {{200, 100}, BorderStyle::None, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.desktop.width) + "x" + std::to_string(c.desktop.height));
    // A fresh driver for each desktop size, so no form carries over between cases.
    TestDriver d({}, c.desktop);
    LogForm* f = nullptr;
    d.run([&] {
      f = new LogForm("TPlaced");
      f->position = FormPosition::Designed;
      f->borderStyle = c.border;
      f->setBounds({259, 293, 269, 138});
      f->add<Label>("l", {0, 0, 10, 10});
      f->show();
    });
    EXPECT_EQ((Point{f->left(), f->top()}), c.expected);
    // Shown again, it stays where it was placed.
    d.run([&] {
      f->hide();
      f->show();
    });
    EXPECT_EQ((Point{f->left(), f->top()}), c.expected);
  }
}

// In the Forms mode the window covers the forms shown and nothing else:
// one form's own rectangle, the rectangle holding two, none while none is
// shown; the frame is that part of the desktop, and input stays in desktop
// coordinates.
TEST(Desktop, AWindowInTheFormsModeCoversTheFormsShownAndNothingElse) {
  // This test does not use the Core fixture, so it clears the shared log itself.
  events.clear();
  TestDriver d({}, {1280, 1024}, WindowMode::Forms);
  EXPECT_TRUE(d.window().empty());
  LogForm* f = nullptr;
  LogForm* box = nullptr;
  d.run([&] {
    f = new LogForm("TLauncher");
    f->position = FormPosition::Designed;
    f->setBounds({167, 134, 319, 181});
    f->setColor(colors::navy);
    auto* hot = f->add<Panel>("hot", {10, 20, 30, 40});
    hot->setColor(colors::maroon);
    hot->onClick = logClick("hot");
    f->show();
  });
  // The designed place on the centred desktop: 320 + 167 = 487 and 272 + 134 = 406.
  const Rect own{320 + 167, 272 + 134, 319, 181};
  EXPECT_EQ(d.window(), own);
  // The frame is read in window coordinates, so its pixel (0,0) is the form's top left corner and
  // the panel's centre is at (25,40).
  ASSERT_EQ(d.frame().bounds(), (Rect{0, 0, 319, 181}));
  EXPECT_EQ(d.frame().colorAt(0, 0), colors::navy);
  EXPECT_EQ(d.frame().colorAt(10 + 15, 20 + 20), colors::maroon);
  // Input is given in desktop coordinates and still reaches the panel.
  d.click({own.left + 10 + 15, own.top + 20 + 20});
  EXPECT_EQ(events, std::vector<std::string>{"click hot"});

  // A second form, centred on the desktop and wider than the first: the
  // window holds both, black where neither lies.
  d.run([&] {
    box = new LogForm("TBox");
    box->setBounds({0, 0, 600, 100});
    box->setColor(colors::green);
    box->add<Label>("l", {0, 0, 5, 5});
    box->show();
  });
  // Centred: (1280 - 600) / 2 = 340 and (1024 - 100) / 2 = 462.
  const Rect boxRect{340, 462, 600, 100};
  EXPECT_EQ((Rect{box->left(), box->top(), 600, 100}), boxRect);
  // The union of the launcher (487 to 806 across, 406 to 587 down) and the box (340 to 940, 462 to
  // 562) spans 340 to 940 and 406 to 587, so it is 600 by 181.
  const Rect w{340, 406, 600, 181};
  EXPECT_EQ(d.window(), w);
  ASSERT_EQ(d.frame().bounds(), (Rect{0, 0, 600, 181}));
  EXPECT_EQ(d.frame().colorAt(500 - w.left, 420 - w.top), colors::navy);
  EXPECT_EQ(d.frame().colorAt(900 - w.left, 500 - w.top), colors::green);
  // The point (900,420) lies right of the launcher and above the box, so neither covers it.
  EXPECT_EQ(d.frame().colorAt(900 - w.left, 420 - w.top), colors::black);

  // Hiding the box shrinks the window back to the launcher; hiding the launcher too leaves it
  // empty.
  d.run([&] { box->hide(); });
  EXPECT_EQ(d.window(), own);
  EXPECT_EQ(d.frame().colorAt(0, 0), colors::navy);
  d.run([&] { f->hide(); });
  EXPECT_TRUE(d.window().empty());
}

// Names may use backslashes and any letter case. Each part is matched against what exists on disk,
// and the name is returned with the disk's own case and forward slashes.
TEST(Files, BackslashNamesAndOtherCaseResolve) {
  namespace fs = std::filesystem;
  testkit::ContentFolder folder("tk-files");
  fs::path dir = folder.dir();
  fs::create_directories(dir / "DATA1" / "Sub");
  std::ofstream(dir / "DATA1" / "Sub" / "Veram001.BMP") << "x";
  std::ofstream(dir / "DATA1" / "exact") << "y";
  std::string base = dir.string() + "/";
  EXPECT_EQ(hostPath(base + "data1\\sub\\veram001.bmp"), base + "DATA1/Sub/Veram001.BMP");
  EXPECT_EQ(hostPath(base + "DATA1\\exact"), base + "DATA1/exact");
  EXPECT_TRUE(fileExists(base + "data1\\SUB\\VERAM001.bmp"));
  EXPECT_FALSE(fileExists(base + "data1\\nothing"));
  std::string text;
  EXPECT_TRUE(readWholeFile(base + "data1\\Exact", text));
  EXPECT_EQ(text, "y");
  RawFile raw(base + "data1\\exact");
  // read(offset, count) returns at most count bytes from offset; past the end of the file it
  // returns an empty string.
  EXPECT_EQ(raw.read(0, 10), "y");
  EXPECT_EQ(raw.read(5, 10), "");
  RawFile none(base + "missing");
  // A file that cannot be opened reports isOpen false, and its reads return an empty string.
  EXPECT_FALSE(none.isOpen());
  EXPECT_EQ(none.read(0, 10), "");
}

TEST(Files, LineReaderErrorsAndEndOfFileMark) {
  namespace fs = std::filesystem;
  testkit::ContentFolder folder("tk-lines");
  fs::path p = fs::path(folder.dir()) / "lines";
  // CRLF and LF both end a line, and the 0x1A byte ends the file, so nothing after it is read.
  std::ofstream(p, std::ios::binary) << "one\r\ntwo\nthree\x1aignored";
  LineReader r(p.string());
  std::vector<std::string> lines;
  while (!r.eof()) lines.push_back(r.readLine());
  EXPECT_EQ(lines, (std::vector<std::string>{"one", "two", "three"}));
  fs::remove(p);
  EXPECT_THROW({ LineReader missing(p.string()); }, FileNotFound);
  // The second construction checks the exception's message, which EXPECT_THROW alone does not
  // show.
  try {
    LineReader missing(p.string());
  } catch (const Error& e) {
    EXPECT_STREQ(e.what(), "File not found");
  }
}

}  // namespace

namespace {

// A desktop whose window system shows no cursors of the program's own.
struct NoCursorBackend : HeadlessBackend {
  using HeadlessBackend::HeadlessBackend;
  // Reporting false makes the application draw its own cursor into the frame.
  bool drawsCursor() const override { return false; }
};

// The test drives the application directly, without a TestDriver. It installs this backend first
// and puts the plain headless backend back at the end, so later tests do not inherit it.
TEST(Cursor, TheFrameCarriesTheCursorWhereTheWindowSystemCannot) {
  Application::install(std::make_unique<NoCursorBackend>(Size{640, 480}));
  // Cursor shape 2 is a 4 by 4 red bitmap with its hotspot at (1,1). With the pointer at
  // (100,100), it covers pixels 99 to 102 on each axis.
  app().setCursorShape(2, CursorShape{Bitmap(4, 4, colors::red), {1, 1}, colors::fuchsia});
  auto* f = new Form("TCursor");
  f->setColor(colors::black);
  auto* l = f->create<Label>("hot");
  l->setParent(f);
  l->setBounds({50, 50, 200, 200});
  l->setTransparent(true);
  l->setCursor(2);
  f->show();
  InputEvent move;
  move.kind = InputEvent::Kind::MouseMove;
  move.pos = {100, 100};
  app().dispatch(move);
  app().paintAndPresent();
  EXPECT_EQ(app().frame().colorAt(99, 99), colors::red);
  EXPECT_EQ(app().frame().colorAt(102, 102), colors::red);
  EXPECT_EQ(app().frame().colorAt(103, 103), colors::black);
  // (400,400) lies outside the label's 50 to 250 square, so shape 2 no longer applies.
  move.pos = {400, 400};  // off the hotspot: the default cursor, ours gone
  app().dispatch(move);
  app().paintAndPresent();
  EXPECT_EQ(app().frame().colorAt(100, 100), colors::black);
  Application::install(std::make_unique<HeadlessBackend>(Size{640, 480}));
}

}  // namespace
