// Takes the shell's screenshots with the headless driver: the program run on
// a content folder with its artwork, one PNG per screen.
//
//   shell_screenshots <content folder> <resource folder> <output folder>

#include <cstdio>
#include <filesystem>
#include <string>

#include "shell/Kova1.h"
#include "shell/main.h"
#include "shell/sections.h"
#include "shell/uni49.h"
#include "toolkit/application.h"
#include "toolkit/driver.h"

namespace {

std::filesystem::path out;
int failures = 0;

void shot(tk::TestDriver& d, const std::string& name) {
  std::string path = (out / (name + ".png")).string();
  if (d.saveFrame(path)) {
    std::printf("%s\n", path.c_str());
  } else {
    std::fprintf(stderr, "could not write %s\n", path.c_str());
    ++failures;
  }
}

void expectActive(tk::TestDriver& d, const std::string& name) {
  if (d.activeName() != name) {
    std::fprintf(stderr, "expected %s on top, found %s\n", name.c_str(), d.activeName().c_str());
    ++failures;
  }
}

void clickTile(tk::TestDriver& d, int tag) {
  tk::Label* tile = fkova1->tiles[size_t(tag - 1)];
  d.click(tile->clientToScreen({tile->width() / 2, tile->height() / 2}));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s <content folder> <resource folder> <output folder>\n", argv[0]);
    return 2;
  }
  out = std::filesystem::absolute(argv[3]);
  std::filesystem::create_directories(out);
  tk::setResourceRoot(std::filesystem::absolute(argv[2]).string());
  tk::TestDriver d(argv[1]);
  d.start([] { tulmaMain(); });

  d.advance(100);
  d.advance(400);
  shot(d, "intro");
  d.key(tk::keys::Escape);
  d.advance(100);
  expectActive(d, "fkova1");
  d.advance(1500);
  d.moveTo({600, 470});
  shot(d, "main-menu");

  clickTile(d, 6);
  expectActive(d, "frm11");
  d.advance(1);
  d.advance(2000);
  shot(d, "section-Tfrm11");
  d.key(tk::keys::Escape);
  d.advance(1000);

  clickTile(d, 1);
  expectActive(d, "frm41");
  d.advance(1);
  d.advance(3000);
  shot(d, "section-Tfrm41");

  d.click("frm41", "Image15");
  expectActive(d, "frm49");
  tk::Image* book = frm49->books[6];
  d.moveTo(book->clientToScreen({book->width() / 2, book->height() / 2}));
  shot(d, "shelf-lit-book");
  d.key(tk::keys::Escape);
  d.advance(1000);
  d.key(tk::keys::Escape);
  d.advance(1000);

  d.moveTo({550, 30});
  d.click({550, 30});
  expectActive(d, "fabout");
  d.advance(1);
  d.advance(10);
  d.advance(3000);
  d.moveTo({300, 420});
  shot(d, "about");
  d.key(tk::keys::Escape);
  d.advance(1000);

  d.moveTo({230, 200});  // over the background: no highlight stays up
  d.click({320, 40});
  expectActive(d, "frm22");
  shot(d, "credits-card");
  d.key(tk::keys::Escape);
  d.key(tk::keys::Escape);
  for (const std::string& b : d.boxLog()) std::fprintf(stderr, "error box: %s\n", b.c_str());
  return failures == 0 && d.finished() ? 0 : 1;
}
