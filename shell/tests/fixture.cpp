#include "shell/tests/fixture.h"

#include <fstream>

#include "shell/menus/Kova1.h"
#include "shell/un1.h"
#include "shell/menus/uni49.h"
#include "toolkit/application.h"

namespace shelltest {

void writeBmp(const fs::path& file, const tk::Bitmap& bmp) { writeFile(file, testkit::bmpBytes(bmp)); }

void writeFile(const fs::path& file, const std::string& bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
}

std::string numberedLines(int n) {
  std::string s;
  for (int i = 1; i <= n; ++i) s += "line " + std::to_string(i) + "\r\n";
  return s;
}

ShellTest::ShellTest() {
  // Module state starts at zero with every program start.
  un1::ListPos = un1::SelectedRecord = un1::TopicSet = un1::SearchOrigin = 0;
  un1::SelectedTitle.clear();
  for (auto& t : un1::Titles) t.clear();
  uni49::ringPos = 0;
  uni49::backRaised = false;
}

ShellTest::~ShellTest() {
  d.reset();
  tk::setResourceRoot(SHELL_TEST_RES);
}

void ShellTest::prepare(const Content& c) {
  const fs::path dir = content_.dir();
  fs::create_directories(dir / "data");
  fs::create_directories(dir / "data1");
  if (c.titles) writeFile(dir / "data" / "veram002", numberedLines(101));
  if (c.credits) writeFile(dir / "data" / "veram001", "first\r\nsecond\r\nthird\r\n");
  if (c.video) fs::copy_file(fs::path(SHELL_TEST_MEDIA) / "veram.avi", dir / "data1" / "veram.avi");
  if (c.music) fs::copy_file(fs::path(SHELL_TEST_MEDIA) / "veram.wav", dir / "data1" / "veram.wav");
  if (c.backPictures) {
    tk::Bitmap hovered(64, 64, tk::colors::yellow), normal(64, 64, tk::colors::navy);
    writeBmp(dir / "data1" / "veram001.bmp", hovered);
    writeBmp(dir / "data1" / "veram002.bmp", normal);
  }
  fs::create_directory_symlink(fs::path(SHELL_TEST_RES) / "forms", fs::path(res_.dir()) / "forms");
  tk::setResourceRoot(fs::path(res_.dir()).string());
}

void ShellTest::addArt(const std::string& formClass, const std::string& picture, const tk::Bitmap& bmp) {
  writeBmp(fs::path(res_.dir()) / "art" / formClass / picture, bmp);
}

void ShellTest::addCursor(int number) {
  writeBmp(fs::path(res_.dir()) / "cursors" / (std::to_string(number) + ".bmp"), tk::Bitmap(32, 32, tk::colors::fuchsia));
}

void ShellTest::start() {
  d = std::make_unique<tk::TestDriver>(content_.dir());
  d->start(tulmaMain);
}

void ShellTest::toMainMenu() {
  start();
  d->key(tk::keys::Escape);
  d->advance(100);
  ASSERT_NE(fkova1, nullptr);
  ASSERT_EQ(d->activeName(), "fkova1");
}

void ShellTest::openTile(int tag) {
  tk::Label* tile = fkova1->tiles[size_t(tag - 1)];
  d->click(tile->clientToScreen({tile->width() / 2, tile->height() / 2}));
}

tk::Point ShellTest::onForm(const std::string& form, tk::Point client) {
  return d->form(form)->clientToScreen(client);
}

std::string ShellTest::topName() {
  auto names = d->stackNames();
  return names.empty() ? std::string() : names.back();
}

}  // namespace shelltest
