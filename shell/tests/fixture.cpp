#include "shell/tests/fixture.h"

#include <atomic>
#include <fstream>

#include "shell/menus/Kova1.h"
#include "shell/un1.h"
#include "shell/menus/uni49.h"
#include "toolkit/application.h"

namespace shelltest {

namespace {
std::atomic<int> counter{0};

void put16(std::string& s, uint32_t v) { s += char(v & 255), s += char((v >> 8) & 255); }
void put32(std::string& s, uint32_t v) { put16(s, v & 0xFFFF), put16(s, v >> 16); }
}  // namespace

TempDir::TempDir(const std::string& tag) {
  path_ = fs::temp_directory_path() /
          ("shell-" + tag + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  fs::remove_all(path_);
  fs::create_directories(path_);
}

TempDir::~TempDir() {
  std::error_code ec;
  fs::remove_all(path_, ec);
}

tk::Bitmap positionPicture(int width, int height) {
  tk::Bitmap b(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) b.setPixel(x, y, {uint8_t(x & 255), uint8_t(x >> 8), uint8_t(y & 255)});
  return b;
}

tk::Color cellColor(int i) { return {uint8_t(40 + (i % 200)), uint8_t(i / 200 * 60 + 30), 77}; }

tk::Bitmap cellSheet(int cells, int cellWidth, int height) {
  tk::Bitmap b(cells * cellWidth, height);
  for (int i = 0; i < cells; ++i) b.fill({i * cellWidth, 0, cellWidth, height}, cellColor(i));
  return b;
}

void writeBmp(const fs::path& file, const tk::Bitmap& bmp) {
  const int w = bmp.width(), h = bmp.height();
  const int stride = (w * 3 + 3) / 4 * 4;
  std::string s = "BM";
  put32(s, uint32_t(54 + stride * h));
  put32(s, 0);
  put32(s, 54);
  put32(s, 40);
  put32(s, uint32_t(w));
  put32(s, uint32_t(h));
  put16(s, 1);
  put16(s, 24);
  put32(s, 0);
  put32(s, uint32_t(stride * h));
  put32(s, 2835);
  put32(s, 2835);
  put32(s, 0);
  put32(s, 0);
  for (int y = h - 1; y >= 0; --y) {
    std::string row;
    for (int x = 0; x < w; ++x) {
      tk::Color c = bmp.colorAt(x, y);
      row += char(c.b), row += char(c.g), row += char(c.r);
    }
    row.resize(size_t(stride), '\0');
    s += row;
  }
  writeFile(file, s);
}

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
  const fs::path dir = content_.path();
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
  fs::create_directory_symlink(fs::path(SHELL_TEST_RES) / "forms", res_.path() / "forms");
  tk::setResourceRoot(res_.path().string());
}

void ShellTest::addArt(const std::string& formClass, const std::string& picture, const tk::Bitmap& bmp) {
  writeBmp(res_.path() / "art" / formClass / picture, bmp);
}

void ShellTest::addCursor(int number) {
  writeBmp(res_.path() / "cursors" / (std::to_string(number) + ".bmp"), tk::Bitmap(32, 32, tk::colors::fuchsia));
}

void ShellTest::start() {
  d = std::make_unique<tk::TestDriver>(content_.path().string());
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
