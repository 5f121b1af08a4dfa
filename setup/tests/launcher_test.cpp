// The launcher through the headless driver: its sound, its place, its three
// hotspots and the rest of its picture, and what it sends and starts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "setup/Unit1.h"
#include "setup/program.h"
#include "setup/tests/support.h"
#include "toolkit/application.h"
#include "toolkit/driver.h"
#include "toolkit/progman.h"

namespace setuptest {
namespace {

constexpr tk::Point kOrigin{167, 134};

class LauncherTest : public ::testing::Test {
 protected:
  LauncherTest() {
    tk::setResourceRoot(SETUP_TEST_RES);
    // Nothing reaches the user's own menu: the program manager only records.
    tk::setDdeService("progman", service);
  }
  ~LauncherTest() override {
    d.reset();
    tk::setDdeService("progman", nullptr);
  }

  void withSound() {
    fs::create_directories(content.root() / "data1");
    fs::copy_file(fs::path(SETUP_TEST_MEDIA) / "setup.wav", content.root() / "data1" / "setup.wav");
  }

  void start(const fs::path& dir, tk::Size desktop = {640, 480}, tk::WindowMode mode = tk::WindowMode::Desktop) {
    d.reset();
    d = std::make_unique<tk::TestDriver>(dir.string(), desktop, mode);
    exitCode = -1;
    d->start([this] { return exitCode = setupMain(); });
  }

  // A click at a point of the form's client area.
  void clickAt(tk::Point p) { d->click(tk::Point{kOrigin.x + p.x, kOrigin.y + p.y}); }

  bool endedWithZero() const { return d->finished() && exitCode == 0; }

  TempDir content{"content"};
  std::shared_ptr<RecordingService> service = std::make_shared<RecordingService>();
  std::unique_ptr<tk::TestDriver> d;
  int exitCode = -1;
};

TEST_F(LauncherTest, ShowsItsPictureAtItsPlaceAndPlaysItsSoundOnce) {
  withSound();
  start(content.root());
  ASSERT_NE(Form1, nullptr);
  EXPECT_TRUE(d->boxes().empty());
  EXPECT_EQ(d->stackNames(), std::vector<std::string>{"Form1"});
  EXPECT_EQ(d->activeName(), "Form1");
  EXPECT_EQ(Form1->clientOrigin(), kOrigin);
  EXPECT_EQ(Form1->clientWidth(), 319);
  EXPECT_EQ(Form1->clientHeight(), 181);
  EXPECT_EQ(Form1->borderStyle, tk::BorderStyle::None);
  EXPECT_EQ(Form1->caption, "Form1");
  EXPECT_EQ(Form1->Image1->bounds(), (tk::Rect{0, 0, 319, 181}));

  EXPECT_EQ(Form1->med1->fileName, "data1\\setup.wav");
  EXPECT_EQ(Form1->med1->mode(), tk::MediaMode::Playing);
  d->advance(1000);
  EXPECT_GT(Form1->med1->soundPlayed(), 0);
  EXPECT_GT(Form1->med1->soundPeak(), 1000);
  // Once: the half-second sound has ended and does not start again.
  EXPECT_EQ(Form1->med1->mode(), tk::MediaMode::Stopped);
  int64_t played = Form1->med1->soundPlayed();
  d->advance(2000);
  EXPECT_EQ(Form1->med1->soundPlayed(), played);
  EXPECT_FALSE(d->finished());
}

TEST_F(LauncherTest, MissingSoundShowsTheErrorBoxAndTheLauncherStillWorks) {
  start(content.root());
  ASSERT_EQ(d->boxes().size(), 1u);
  EXPECT_NE(d->boxes()[0].find("setup.wav"), std::string::npos) << d->boxes()[0];
  // No title is set: the box is captioned with the program's name.
  EXPECT_EQ(tk::app().errorCaption(), "setup");
  d->dismissBox();
  ASSERT_NE(Form1, nullptr);
  EXPECT_EQ(d->stackNames(), std::vector<std::string>{"Form1"});
  EXPECT_NE(Form1->med1->mode(), tk::MediaMode::Playing);
  d->advance(500);
  EXPECT_EQ(d->boxLog().size(), 1u);
  clickAt({225 + 35, 111 + 24});
  EXPECT_TRUE(endedWithZero());
  EXPECT_EQ(service->traffic->commands.size(), 2u);
}

// In a window of its own on a large desktop, as the program's entry opens
// it: the window is the form, at its designed place within the centred 640
// by 480 desktop, with the program's title; the error box of a missing
// sound has a window too, and the quit hotspot ends the launcher.
TEST_F(LauncherTest, ItsWindowIsItsFormAtItsDesignedPlaceOnALargeDesktop) {
  struct Case { bool sound; tk::Size desktop; tk::Point corner; };
  const Case cases[] = {
      {true, {1280, 1024}, {320 + 167, 272 + 134}},
      {true, {640, 480}, kOrigin},
      {false, {1920, 1080}, {640 + 167, 300 + 134}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.desktop.width) + (c.sound ? " with sound" : " without sound"));
    fs::remove_all(content.root() / "data1");
    if (c.sound) withSound();
    start(content.root(), c.desktop, tk::WindowMode::Forms);
    const tk::Rect own{c.corner.x, c.corner.y, 319, 181};
    if (!c.sound) {
      ASSERT_EQ(d->boxes().size(), 1u);
      // The box comes as the form is made, before the form is shown.
      EXPECT_EQ(d->window(), tk::app().openMessageBoxes()[0]->frameRect());
      d->dismissBox();
    }
    ASSERT_NE(Form1, nullptr);
    EXPECT_EQ(Form1->clientOrigin(), c.corner);
    EXPECT_EQ(d->window(), own);
    const tk::Bitmap& frame = d->frame();
    ASSERT_EQ(frame.bounds(), (tk::Rect{0, 0, 319, 181}));
    // The window shows the form and only the form.
    const tk::Bitmap& form = Form1->surface();
    ASSERT_EQ(form.bounds(), frame.bounds());
    int differ = 0;
    for (int y = 0; y < 181; ++y)
      for (int x = 0; x < 319; ++x) differ += frame.pixel(x, y) != form.pixel(x, y);
    EXPECT_EQ(differ, 0);
    EXPECT_EQ(d->windowTitle(), "setup - Form1");
    d->click(tk::Point{c.corner.x + 28 + 34, c.corner.y + 112 + 24});
    EXPECT_TRUE(endedWithZero());
    EXPECT_TRUE(service->traffic->commands.empty());
  }
}

TEST_F(LauncherTest, HotspotsLieOverTheButtonsWithTheSystemHand) {
  withSound();
  start(content.root());
  struct Spot {
    const char* name;
    tk::Rect bounds;
  };
  for (const Spot& s : {Spot{"Label1", {225, 111, 70, 49}}, Spot{"Label3", {132, 110, 65, 51}},
                        Spot{"Label2", {28, 112, 69, 49}}}) {
    SCOPED_TRACE(s.name);
    auto* l = d->control<tk::Label>("Form1", s.name);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->bounds(), s.bounds);
    EXPECT_TRUE(l->transparent());
    EXPECT_TRUE(l->caption().empty());
    d->moveTo("Form1", s.name);
    EXPECT_EQ(tk::app().currentCursor(), tk::cursors::Hand);
  }
  d->moveTo(tk::Point{kOrigin.x + 160, kOrigin.y + 40});
  EXPECT_EQ(tk::app().currentCursor(), tk::cursors::Default);
}

TEST_F(LauncherTest, ClicksOutsideTheHotspotsAndKeysDoNothing) {
  withSound();
  start(content.root());
  // The title, the gaps between the buttons, just outside each hotspot.
  for (tk::Point p : std::vector<tk::Point>{{10, 10}, {160, 60}, {110, 135}, {210, 135}, {300, 135}, {250, 108},
                                            {250, 161}, {27, 130}, {318, 180}, {0, 0}}) {
    SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
    clickAt(p);
    EXPECT_FALSE(d->finished());
  }
  for (int key : {tk::keys::Escape, tk::keys::Return, tk::keys::Space, tk::keys::Tab}) {
    d->key(key);
    EXPECT_FALSE(d->finished());
  }
  d->advance(500);
  EXPECT_FALSE(d->finished());
  EXPECT_TRUE(service->traffic->topics.empty());
  EXPECT_TRUE(d->boxLog().empty());
}

TEST_F(LauncherTest, QuitAndTheWindowSystemsCloseEndTheLauncher) {
  withSound();
  start(content.root());
  clickAt({28 + 1, 112 + 1});
  EXPECT_TRUE(endedWithZero());
  EXPECT_TRUE(service->traffic->topics.empty());

  start(content.root());
  d->closeRequest();
  EXPECT_TRUE(endedWithZero());
  EXPECT_TRUE(service->traffic->topics.empty());
}

TEST_F(LauncherTest, InstallSendsTheTwoCommandsForTheCurrentDirectory) {
  withSound();
  TempDir base{"long"};
  // A folder whose full name is 150 characters long.
  std::string longName = base.root().string() + "/";
  fs::path longDir = longName + std::string(150 - longName.size(), 'x');
  fs::create_directories(longDir);
  ASSERT_EQ(longDir.string().size(), 150u);

  struct Case {
    fs::path dir;
    std::string addItem;
  };
  const std::string c = content.root().string();
  const std::string l = longDir.string();
  std::vector<Case> cases = {
      {content.root(), "[ADDITEM(\"" + c + "\\tulma.EXE\",\"Tulma\", \" " + c + "\",1)]"},
      // The root: a separator and then the backslash before the file name.
      {"/", "[ADDITEM(\"/\\tulma.EXE\",\"Tulma\", \" /\",1)]"},
      {longDir, "[ADDITEM(\"" + l + "\\tulma.EXE\",\"Tulma\", \" " + l + "\",1)]"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.dir.string());
    service->traffic = std::make_shared<Traffic>();
    start(k.dir);
    while (!d->boxes().empty()) d->dismissBox();
    clickAt({225 + 60, 111 + 40});
    EXPECT_TRUE(endedWithZero());
    EXPECT_EQ(service->traffic->topics, std::vector<std::string>{"progman"});
    EXPECT_EQ(service->traffic->commands, (std::vector<std::string>{"[creategroup(\"Dorvantis\")]", k.addItem}));
    // The link is closed before the launcher ends.
    EXPECT_EQ(service->traffic->openConversations, 0);
  }
  EXPECT_EQ(cases[2].addItem.size(), 338u);
}

TEST_F(LauncherTest, InstallEndsTheLauncherWhenTheLinkCannotBeOpened) {
  withSound();
  auto elsewhere = std::make_shared<RecordingService>("another topic");
  tk::setDdeService("progman", elsewhere);
  start(content.root());
  clickAt({226, 112});
  EXPECT_TRUE(endedWithZero());
  EXPECT_EQ(elsewhere->traffic->topics, std::vector<std::string>{"progman"});
  EXPECT_TRUE(elsewhere->traffic->commands.empty());
  EXPECT_TRUE(d->boxLog().empty());
}

TEST_F(LauncherTest, RunStartsTheMainProgramOfTheCurrentDirectory) {
  withSound();
  // Found without regard to case, with or without the ".exe" it is asked for.
  for (const char* file : {"tulma", "TULMA", "Tulma.Exe"}) {
    SCOPED_TRACE(file);
    TempDir dir{"run"};
    fs::path marker = dir.root() / "started";
    writeFile(dir.root() / file, markerProgram(marker), true);
    fs::create_directories(dir.root() / "data1");
    fs::copy_file(fs::path(SETUP_TEST_MEDIA) / "setup.wav", dir.root() / "data1" / "setup.wav");
    start(dir.root());
    clickAt({132 + 30, 110 + 25});
    EXPECT_TRUE(endedWithZero());
    // Started in the current directory, with no arguments.
    EXPECT_EQ(awaitMarker(marker), dir.root().string() + std::string(1, '\0'));
    EXPECT_TRUE(service->traffic->topics.empty());
  }
}

TEST_F(LauncherTest, RunFromAnotherCurrentDirectoryDoesNotFindTheProgram) {
  withSound();
  fs::path marker = content.root() / "started";
  writeFile(content.root() / "tulma", markerProgram(marker), true);
  TempDir elsewhere{"elsewhere"};
  start(elsewhere.root());
  while (!d->boxes().empty()) d->dismissBox();
  clickAt({132 + 30, 110 + 25});
  EXPECT_TRUE(endedWithZero());
  // The sound's error alone: a program that is not found is not reported.
  EXPECT_EQ(d->boxLog().size(), 1u);
  // Then from its own folder: only this run starts it.
  start(content.root());
  clickAt({132 + 30, 110 + 25});
  EXPECT_TRUE(endedWithZero());
  EXPECT_EQ(awaitMarker(marker), content.root().string() + std::string(1, '\0'));
}

TEST_F(LauncherTest, InstallThroughTheProgramManagerPutsTheMainProgramInTheMenu) {
  withSound();
  writeFile(content.root() / "tulma", "#!/bin/sh\n", true);
  TempDir xdg{"xdg"};
  tk::MenuFolders folders{(xdg.root() / "home").string(), (xdg.root() / "data").string(),
                          (xdg.root() / "config").string(), xdg.root().string(), "", ""};
  tk::setDdeService("progman", std::make_shared<tk::ProgramManager>(folders));
  start(content.root());
  clickAt({225 + 35, 111 + 24});
  EXPECT_TRUE(endedWithZero());
  EXPECT_EQ(filesBelow(xdg.root()),
            (std::vector<std::string>{"config/menus/applications-merged/user-progman-dorvantis.menu",
                                      "data/applications/progman-dorvantis-tulma.desktop",
                                      "data/desktop-directories/progman-dorvantis.directory"}));
  std::string entry = readFile(xdg.root() / "data/applications/progman-dorvantis-tulma.desktop");
  EXPECT_NE(entry.find("\nExec=\"" + content.root().string() + "/tulma\"\n"), std::string::npos) << entry;
  EXPECT_NE(entry.find("\nPath=" + content.root().string() + "\n"), std::string::npos) << entry;
  // The launcher itself wrote nothing in its folder.
  EXPECT_EQ(filesBelow(content.root()), (std::vector<std::string>{"data1/setup.wav", "tulma"}));
}

}  // namespace
}  // namespace setuptest
