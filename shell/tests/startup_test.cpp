// Start-up, the backdrop and the introductory video.

#include <SDL.h>
#include <dlfcn.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <thread>

#include "shell/menus/Kova1.h"
#include "shell/start/Unit6.h"
#include "shell/start/first.h"
#include "shell/tests/fixture.h"
#include "toolkit/application.h"
#include "toolkit/sdl/sdl_backend.h"
#include "toolkit/tests/special_files.h"
#include "toolkit/text.h"

// The display's start as the program calls it, watched: when armed, a start
// of the video subsystem while the process runs more than the one thread
// ends the process with code 4 (the desktop backend's contract,
// toolkit/sdl/sdl_backend.h). Everything else passes straight to SDL.
namespace {
bool watchDisplayStart = false;

int threadCount() {
  int n = 0;
  for ([[maybe_unused]] const auto& task : std::filesystem::directory_iterator("/proc/self/task")) ++n;
  return n;
}
}  // namespace

extern "C" int SDL_InitSubSystem(Uint32 flags) {
  using Init = int (*)(Uint32);
  static const Init real = reinterpret_cast<Init>(::dlsym(RTLD_NEXT, "SDL_InitSubSystem"));
  if (watchDisplayStart && (flags & SDL_INIT_VIDEO)) {
    if (int n = threadCount(); n != 1) {
      std::fprintf(stderr, "the display starts while %d threads run\n", n);
      std::_Exit(4);
    }
  }
  return real(flags);
}

namespace shelltest {
namespace {

using StartupTest = ShellTest;

TEST_F(StartupTest, BuildsTheThreeScreensBackdropFirstAndShowsTheIntro) {
  prepare();
  start();
  EXPECT_EQ(tk::app().title, "tulmav1");
  EXPECT_EQ(tk::app().mainForm(), Form6);
  ASSERT_NE(fkova1, nullptr);
  EXPECT_FALSE(fkova1->visible());
  EXPECT_EQ(d->stackNames(), (std::vector<std::string>{"Form6", "firstflc"}));
  EXPECT_EQ(Form6->caption, "tulm");
  EXPECT_EQ(d->form("firstflc")->width(), 640);
  EXPECT_EQ(d->form("firstflc")->height(), 480);
  EXPECT_TRUE(d->boxLog().empty());
}

// Task switchers and docks show the window's title and icon: the
// application's title with the active screen's caption, and the program's
// stored icon.
TEST_F(StartupTest, TheWindowCarriesTheTitleTheCaptionAndTheIcon) {
  prepare();
  tk::Bitmap icon(32, 32, tk::colors::navy);
  icon.fill({0, 0, 4, 4}, tk::colors::fuchsia);
  writeBmp(fs::path(tk::resourceRoot()) / "icon.bmp", icon);
  start();
  EXPECT_EQ(d->windowTitle(), "tulmav1") << "the intro sets no caption";
  ASSERT_EQ(d->windowIcon().width(), 32);
  EXPECT_EQ(d->windowIcon().colorAt(10, 10), tk::colors::navy);
  EXPECT_EQ(d->windowIcon().colorAt(1, 1), tk::colors::fuchsia);
  d->key(tk::keys::Escape);
  d->advance(100);
  ASSERT_EQ(d->activeName(), "fkova1");
  EXPECT_EQ(d->windowTitle(), "tulmav1 - tulm");
}

TEST_F(StartupTest, WithoutAStoredIconTheWindowKeepsTheSystemOne) {
  prepare();
  start();
  EXPECT_EQ(d->windowIcon().width(), 0);
  EXPECT_TRUE(d->boxLog().empty());
}

struct CursorCase {
  const char* name;
  std::vector<int> stored;
  int registered;  // numbers 1 to this are in the table, none above
  friend void PrintTo(const CursorCase& c, std::ostream* os) { *os << c.name; }
};

class CursorTest : public ShellTest, public ::testing::WithParamInterface<CursorCase> {};

TEST_P(CursorTest, RegistersFromOneUpToTheFirstMissing) {
  prepare();
  for (int n : GetParam().stored) addCursor(n);
  start();
  for (int n = 1; n <= 6; ++n) EXPECT_EQ(tk::app().hasCursor(n), n <= GetParam().registered) << "cursor " << n;
}

INSTANTIATE_TEST_SUITE_P(Stored, CursorTest,
                         ::testing::Values(CursorCase{"AllFive", {1, 2, 3, 4, 5}, 5},
                                           CursorCase{"FourMissing", {1, 2, 3, 5}, 3},
                                           CursorCase{"OneMissing", {2, 3, 4, 5}, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartupTest, VideoPlaysToItsEndThenTheMainMenuShowsItself) {
  prepare();
  start();
  d->advance(100);  // the first tick opens and plays the video
  ASSERT_NE(firstflc, nullptr);
  EXPECT_EQ(firstflc->med1->mode(), tk::MediaMode::Playing);
  EXPECT_EQ(firstflc->med1->fileName, "data1\\veram.avi");
  // Any key but Esc and Enter changes nothing.
  d->key(tk::keys::Space);
  d->key('A');
  d->advance(500);
  EXPECT_NE(firstflc, nullptr);
  EXPECT_FALSE(fkova1->visible());
  d->advance(1000);
  EXPECT_EQ(firstflc, nullptr);
  EXPECT_TRUE(fkova1->visible());
  EXPECT_EQ(d->activeName(), "fkova1");
  EXPECT_TRUE(d->boxLog().empty());
}

struct SkipCase {
  const char* name;
  std::function<void(tk::TestDriver&)> skip;
  friend void PrintTo(const SkipCase& c, std::ostream* os) { *os << c.name; }
};

class IntroSkipTest : public ShellTest, public ::testing::WithParamInterface<std::tuple<SkipCase, bool>> {};

// Every way of skipping, before the first tick and while the video plays:
// the main menu is there at the next tick and the intro is gone.
TEST_P(IntroSkipTest, EndsTheIntroAtTheNextTick) {
  const auto& [way, playing] = GetParam();
  prepare();
  start();
  if (playing) d->advance(150);
  way.skip(*d);
  ASSERT_NE(firstflc, nullptr) << "the intro ends only at a tick";
  d->advance(playing ? 50 : 100);
  EXPECT_EQ(firstflc, nullptr);
  EXPECT_TRUE(fkova1->visible());
  EXPECT_EQ(d->activeName(), "fkova1");
  EXPECT_TRUE(d->boxLog().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Ways, IntroSkipTest,
    ::testing::Combine(
        ::testing::Values(SkipCase{"FrameClick", [](tk::TestDriver& d) { d.click({20, 20}); }},
                          SkipCase{"VideoPanelClick", [](tk::TestDriver& d) { d.click("firstflc", "p1"); }},
                          SkipCase{"FormClick", [](tk::TestDriver& d) { d.run([] { firstflc->FormClick(firstflc); }); }},
                          SkipCase{"Escape", [](tk::TestDriver& d) { d.key(tk::keys::Escape); }},
                          SkipCase{"Enter", [](tk::TestDriver& d) { d.key(tk::keys::Return); }}),
        ::testing::Bool()),
    [](const auto& info) {
      return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "WhilePlaying" : "BeforeFirstTick");
    });

TEST_F(StartupTest, VideoThatCannotBeOpenedShowsOneErrorAndHandsOverAtOnce) {
  prepare({.video = false});
  start();
  d->advance(100);
  EXPECT_EQ(firstflc, nullptr);
  EXPECT_TRUE(fkova1->visible());
  ASSERT_EQ(d->boxes().size(), 1u);
  EXPECT_NE(d->boxes()[0].find("veram.avi"), std::string::npos) << d->boxes()[0];
  d->dismissBox();
  d->advance(2000);
  EXPECT_EQ(d->boxLog().size(), 1u);
  EXPECT_EQ(d->activeName(), "fkova1");
}

TEST_F(StartupTest, IntroRefusesTheCloseRequest) {
  prepare();
  start();
  d->advance(100);
  d->closeRequest();
  ASSERT_NE(firstflc, nullptr);
  EXPECT_TRUE(firstflc->visible());
}

TEST_F(StartupTest, BackdropCoversTheDesktopAndTakesNoInput) {
  prepare();
  d = std::make_unique<tk::TestDriver>(contentDir().string(), tk::Size{800, 600});
  d->start(tulmaMain);
  d->key(tk::keys::Escape);
  d->advance(100);
  EXPECT_EQ(Form6->bounds(), (tk::Rect{0, 0, 800, 600}));
  EXPECT_FALSE(Form6->enabled());
  // The menu is centred; a click beside it falls on the backdrop.
  EXPECT_EQ(fkova1->clientOrigin(), (tk::Point{80, 60}));
  d->click({10, 10});
  d->key(tk::keys::Down);
  EXPECT_EQ(d->activeName(), "fkova1");
  EXPECT_EQ(d->frame().colorAt(10, 10), tk::colors::black);
  // The ring works on the centred menu: Down put the pointer on the exit picture.
  EXPECT_EQ(d->pointer(), (tk::Point{80 + 23 + 32, 60 + 4 + 32}));
}

TEST_F(StartupTest, ExitEndsTheProgramAndAltF4DoesNot) {
  prepare();
  toMainMenu();
  d->closeRequest();
  EXPECT_FALSE(d->finished());
  EXPECT_TRUE(fkova1->visible());
  // The exit picture takes the click once the hover has raised it.
  d->moveTo({50, 30});
  EXPECT_TRUE(fkova1->exitRaised());
  d->click({50, 30});
  EXPECT_TRUE(d->finished());
}

// The display fonts are in the font table for the run and out of it after.
TEST_F(StartupTest, DisplayFontsAreRegisteredForTheRunOnly) {
  prepare();
  for (const char* f : {"rulo01.ttf", "rulo01b.ttf"})
    fs::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", contentDir() / f);
  toMainMenu();
  tk::TextEngine& text = tk::TextEngine::instance();
  const std::string regular = (contentDir() / "rulo01.ttf").string(), bold = (contentDir() / "rulo01b.ttf").string();
  bool registered[2] = {false, false};
  d->run([&] {
    // Taking one away and putting it back leaves the program's registration.
    registered[0] = text.removeFontFile(regular) && text.addFontFile(regular);
    registered[1] = text.removeFontFile(bold) && text.addFontFile(bold);
  });
  EXPECT_TRUE(registered[0]);
  EXPECT_TRUE(registered[1]);
  d->key(tk::keys::Escape);
  ASSERT_TRUE(d->finished());
  EXPECT_FALSE(text.removeFontFile(regular));
  EXPECT_FALSE(text.removeFontFile(bold));
}

TEST_F(StartupTest, MissingFontFilesDoNotStopTheStart) {
  prepare();
  toMainMenu();
  EXPECT_TRUE(d->boxLog().empty());
}

// A display font path that holds no readable font is ignored and the start
// goes on, whatever stands there.
class FontPathTest : public ShellTest, public ::testing::WithParamInterface<tk::testing::Special> {};

TEST_P(FontPathTest, AFontPathThatCannotBeReadDoesNotStopTheStart) {
  prepare();
  ASSERT_TRUE(tk::testing::makeSpecial(contentDir() / "rulo01.ttf", GetParam()));
  ASSERT_TRUE(tk::testing::makeSpecial(contentDir() / "rulo01b.ttf", GetParam()));
  toMainMenu();
  EXPECT_TRUE(d->boxLog().empty());
  EXPECT_EQ(d->activeName(), "fkova1");
  d->key(tk::keys::Escape);
  EXPECT_TRUE(d->finished());
}

INSTANTIATE_TEST_SUITE_P(Kinds, FontPathTest, ::testing::ValuesIn(tk::testing::specialKinds()),
                         [](const auto& info) { return tk::testing::specialTestName(info.param); });

TEST_F(StartupTest, EscOnTheMainMenuEndsTheProgram) {
  prepare();
  toMainMenu();
  d->key(tk::keys::Escape);
  EXPECT_TRUE(d->finished());
}

// The real program on the desktop backend (SDL's dummy drivers), ended the
// ways a user or the system ends it: the run must come back to the entry and
// the process exit normally, with every screen, the music and the display
// closed in order (under the sanitizers, any use of a freed object fails it).
enum class Ending { EscOnTheMainMenu, TerminatingSignal, HangUp };

// The run as the program's entry (shell/main.cpp) makes it.
int runAsTheEntryDoes() { return tk::runOnDesktop("tulma", tk::WindowMode::Desktop, runTulma, preloadStartupPictures); }

void pushEscape() {
  for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&e);
  }
}

[[noreturn]] void runTheProgramAndEnd(const fs::path& content, Ending ending) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  fs::current_path(content);
  std::thread user([ending] {
    using namespace std::chrono_literals;
    // The intro (a video of one second) hands over to the main menu, whose
    // music plays by then.
    std::this_thread::sleep_for(3000ms);
    switch (ending) {
      case Ending::EscOnTheMainMenu:
        // On a slow machine the intro may still be playing: its Esc hands
        // over to the main menu, whose Esc then ends the program.
        for (int i = 0; i < 30; ++i) {
          pushEscape();
          std::this_thread::sleep_for(1s);
        }
        break;
      case Ending::TerminatingSignal: std::raise(SIGTERM); break;
      case Ending::HangUp: std::raise(SIGHUP); break;
    }
    std::this_thread::sleep_for(30s);
    std::_Exit(3);  // the program did not end
  });
  user.detach();
  std::exit(runAsTheEntryDoes());
}

class ProgramEndTest : public ShellTest, public ::testing::WithParamInterface<Ending> {};

TEST_P(ProgramEndTest, TheProgramClosesInOrderAndExitsNormally) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  prepare();
  EXPECT_EXIT(runTheProgramAndEnd(contentDir(), GetParam()), ::testing::ExitedWithCode(0), "");
}

INSTANTIATE_TEST_SUITE_P(Endings, ProgramEndTest,
                         ::testing::Values(Ending::EscOnTheMainMenu, Ending::TerminatingSignal, Ending::HangUp));

// The program's start as its entry makes it, on the desktop backend, to its
// first painted frame: the intro's pictures decode on a worker thread, and
// no thread but the main one runs while the display starts (a fork there,
// with another thread in the allocator, can leave the start waiting for
// ever). The intro's picture is large enough that its decoding is still
// going on if the worker were started before the display.
TEST_F(StartupTest, NoOtherThreadRunsWhileTheDisplayStarts) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  prepare();
  writeBmp(fs::path(tk::resourceRoot()) / "art" / "Tfirstflc" / "Image1.bmp",
           tk::Bitmap(640, 480, tk::colors::navy));
  const fs::path content = contentDir();
  EXPECT_EXIT(
      {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // The process ends at its first painted frame.
        setenv("TULMA_BENCH_EXIT_AFTER", "0", 1);
        fs::current_path(content);
        watchDisplayStart = true;
        std::exit(runAsTheEntryDoes() == 0 ? 5 : 6);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace shelltest
