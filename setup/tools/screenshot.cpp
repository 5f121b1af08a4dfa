// Takes the launcher's screenshot with the headless driver: the launcher run
// on a content folder with its artwork, the pointer resting on the run
// hotspot.
//
//   setup_screenshot <content folder> <resource folder> <output folder>

#include <cstdio>
#include <filesystem>
#include <string>

#include "setup/program.h"
#include "toolkit/application.h"
#include "toolkit/driver.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s <content folder> <resource folder> <output folder>\n", argv[0]);
    return 2;
  }
  std::filesystem::path out = std::filesystem::absolute(argv[3]);
  std::filesystem::create_directories(out);
  tk::setResourceRoot(std::filesystem::absolute(argv[2]).string());
  int failures = 0;
  {
    tk::TestDriver d(argv[1]);
    d.start([] { setupMain(); });
    d.advance(100);
    for (const std::string& box : d.boxes()) {
      std::fprintf(stderr, "error box: %s\n", box.c_str());
      ++failures;
    }
    d.moveTo("Form1", "Label3");
    d.advance(50);
    std::string path = (out / "TForm1.png").string();
    if (d.saveFrame(path)) {
      std::printf("%s\n", path.c_str());
    } else {
      std::fprintf(stderr, "could not write %s\n", path.c_str());
      ++failures;
    }
  }
  return failures == 0 ? 0 : 1;
}
