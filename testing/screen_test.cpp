// The screen tests' fixture.
#include "testing/screen_test.h"

#include <filesystem>

#include "shell/main.h"
#include "shell/menus/Kova1.h"
#include "shell/menus/uni49.h"
#include "shell/screens.h"
#include "shell/un1.h"
#include "testing/bitmaps.h"
#include "toolkit/application.h"

namespace fs = std::filesystem;

namespace testkit {

// Resources point back at the shared test root, and the un1 and uni49 state is reset here, so each
// test starts from the same state even when an earlier test in the process changed it.
ScreenTest::ScreenTest() {
  tk::setResourceRoot(TULMA_TEST_RES);
  // Module state starts at zero with every program start.
  un1::ListPos = un1::SelectedRecord = un1::TopicSet = un1::SearchOrigin = 0;
  un1::SelectedTitle.clear();
  for (std::string& t : un1::Titles) t.clear();
  uni49::ringPos = 0;
  uni49::backRaised = false;
}

// The driver goes first, while res_ and content_ still exist; the root is reset because res_'s
// folder is removed once the members are destroyed after this body.
ScreenTest::~ScreenTest() {
  d.reset();
  tk::setResourceRoot(TULMA_TEST_RES);
}

void ScreenTest::nameTitles() {
  // Titles is used from index 1, so element 0 keeps the constructor's empty value; for example
  // Titles[7] becomes "T7".
  for (int i = 1; i <= 120; ++i) un1::Titles[size_t(i)] = "T" + std::to_string(i);
}

// Only the first call makes the folder, links the stored forms into it and switches the resource
// root; later calls return the same root.
fs::path ScreenTest::ownResources() {
  if (!res_) {
    res_ = std::make_unique<ContentFolder>("screen-res");
    fs::create_directory_symlink(fs::path(TULMA_TEST_RES) / "forms", res_->root() / "forms");
    tk::setResourceRoot(res_->dir());
  }
  return res_->root();
}

void ScreenTest::addArt(const std::string& formClass, const std::string& picture, const tk::Bitmap& bmp) {
  ownResources();
  // The program name's backslashes become folders, so addArt("Tfrm12", "m2.bmp", b) writes
  // art/Tfrm12/m2.bmp in the test's resource folder.
  res_->write("art\\" + formClass + "\\" + picture, bmpBytes(bmp));
}

void ScreenTest::addCursor(int number) {
  ownResources();
  // The file is named by number alone, for example cursors\5.bmp, and holds a 32 by 32 bitmap
  // filled with fuchsia.
  res_->write("cursors\\" + std::to_string(number) + ".bmp", bmpBytes(tk::Bitmap(32, 32, tk::colors::fuchsia)));
}

void ScreenTest::startDriver() {
  // A driver that already exists is kept, so open() after start() works on the same driver and the
  // same box log.
  if (!d) d = std::make_unique<tk::TestDriver>(content_.dir());
}

void ScreenTest::start() {
  startDriver();
  d->start(tulmaMain);
}

void ScreenTest::toMainMenu() {
  start();
  d->key(tk::keys::Escape);
  d->advance(100);
}

void ScreenTest::openTile(int tag, int settle) {
  // On failure ASSERT_NE returns from this function only, so the calling test goes on; tag 1 is
  // tiles[0].
  ASSERT_NE(fkova1, nullptr) << "the main menu is not open";
  tk::Label* tile = fkova1->tiles[size_t(tag - 1)];
  d->click(tile->clientToScreen({tile->width() / 2, tile->height() / 2}));
  if (settle > 0) d->advance(settle);
}

void ScreenTest::tap(const std::string& form, const std::string& control, int settle) {
  d->click(form, control);
  if (settle > 0) d->advance(settle);
}

void ScreenTest::tap(tk::Point desktop, int settle) {
  d->click(desktop);
  if (settle > 0) d->advance(settle);
}

void ScreenTest::open(const std::string& cls) {
  startDriver();
  d->run([cls] { shell::openScreen(cls); });
}

std::string ScreenTest::top() const {
  auto names = d->stackNames();
  return names.empty() ? std::string() : names.back();
}

tk::Point ScreenTest::onForm(const std::string& form, tk::Point client) const {
  return d->form(form)->clientToScreen(client);
}

void ScreenTest::act(const std::function<void()>& f) {
  d->run([&] { tk::app().guard(f); });
}

void ScreenTest::dismissBoxes() {
  while (!d->boxes().empty()) d->dismissBox();
}

std::vector<std::string> ScreenTest::ourBoxes() {
  std::vector<std::string> b = d->boxes();
  // Boxes are closed from the top while the top one names a data1\veram. file; a test's own box
  // stops the loop, and any boxes beneath it stay open.
  while (!b.empty() && b.back().find("data1\\veram.") != std::string::npos) {
    d->dismissBox();
    b = d->boxes();
  }
  return b;
}

void ScreenTest::expectFirstBox(const std::string& error) {
  const auto& log = d->boxLog();
  // The log holds every box since the driver started, and only its first entry is matched, by
  // substring; the boxes are closed whether or not the check passes.
  if (error.empty()) {
    EXPECT_EQ(log, std::vector<std::string>{});
  } else if (log.empty()) {
    ADD_FAILURE() << "no error box, expected " << error;
  } else {
    EXPECT_NE(log[0].find(error), std::string::npos) << log[0];
  }
  dismissBoxes();
}

}  // namespace testkit
