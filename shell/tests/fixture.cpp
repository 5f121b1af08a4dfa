// The shell tests' content folder and road to the main menu.
#include "shell/tests/fixture.h"

#include <fstream>

#include "shell/menus/Kova1.h"

namespace shelltest {

// Encodes the bitmap with testkit::bmpBytes and writes it through writeFile, so any missing
// folders on the way are made as well.
void writeBmp(const fs::path& file, const tk::Bitmap& bmp) { writeFile(file, testkit::bmpBytes(bmp)); }

void writeFile(const fs::path& file, const std::string& bytes) {
  // Every missing folder up to the file's own is made first, so a file can go into a content
  // folder that does not exist yet; the binary stream keeps CR LF exactly as given.
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
}

std::string numberedLines(int n) {
  std::string s;
  for (int i = 1; i <= n; ++i) s += "line " + std::to_string(i) + "\r\n";
  return s;
}

void ShellTest::prepare(const Content& c) {
  const fs::path dir = contentDir();
  // data and data1 are made even when every Content flag is off, so a test that leaves all content
  // out still starts on both folders.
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
  ownResources();
}

void ShellTest::toMainMenu() {
  testkit::ScreenTest::toMainMenu();
  // These ASSERTs end only this helper, not the calling test.
  ASSERT_NE(fkova1, nullptr);
  ASSERT_EQ(d->activeName(), "fkova1");
}

}  // namespace shelltest
