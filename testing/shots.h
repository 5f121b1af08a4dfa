#pragma once
// What the screenshot tools share: a program run in the headless driver on a
// content folder with its artwork, PNGs written to an output folder, the
// clicks a user makes on the way, and a count of what went wrong.
//
//   <tool> <content folder> <resource folder> <output folder>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "toolkit/application.h"
#include "toolkit/controls/listbox.h"
#include "toolkit/driver.h"

namespace shots {

struct Session {
  std::filesystem::path out;
  std::unique_ptr<tk::TestDriver> driver;
  int failures = 0;

  // Reads the arguments and starts the program's main; false (after a usage
  // line) when they are not right.
  bool start(int argc, char** argv, std::function<int()> main) {
    if (argc != 4) {
      std::fprintf(stderr, "usage: %s <content folder> <resource folder> <output folder>\n", argv[0]);
      return false;
    }
    out = std::filesystem::absolute(argv[3]);
    std::filesystem::create_directories(out);
    tk::setResourceRoot(std::filesystem::absolute(argv[2]).string());
    driver = std::make_unique<tk::TestDriver>(argv[1]);
    driver->start(std::move(main));
    return true;
  }

  void shot(const std::string& name) {
    std::string path = (out / (name + ".png")).string();
    if (driver->saveFrame(path)) {
      std::printf("%s\n", path.c_str());
    } else {
      std::fprintf(stderr, "could not write %s\n", path.c_str());
      ++failures;
    }
  }

  // Ends the program and the driver (before the process's statics go) and
  // gives the tool's exit code.
  int finish(bool ok = true) {
    driver.reset();
    return ok && failures == 0 ? 0 : 1;
  }

  // Skips the introduction and closes the boxes shown on the way (a
  // content folder without video or music); true when the main menu is up.
  bool toMainMenu() {
    driver->advance(500);
    driver->key(tk::keys::Escape);
    driver->advance(100);
    while (!driver->boxes().empty()) driver->dismissBox();
    return expectActive("fkova1");
  }

  bool expectActive(const std::string& name) {
    if (driver->activeName() == name) return true;
    std::fprintf(stderr, "expected %s on top, found %s\n", name.c_str(), driver->activeName().c_str());
    ++failures;
    return false;
  }

  // A click on the centre of a control (a main menu tile, a named control),
  // then `settle` ms of the loop for what it opens (none: the loop is only
  // left idle).
  void tap(const tk::Control* c, int settle = 600) {
    driver->click(c->clientToScreen({c->width() / 2, c->height() / 2}));
    if (settle > 0) driver->advance(settle);
  }
  void tap(const std::string& form, const std::string& control, int settle = 600) {
    driver->click(form, control);
    if (settle > 0) driver->advance(settle);
  }
  // A click on item i of a list box.
  void tapItem(const std::string& form, const std::string& list, int i) {
    auto* lb = driver->control<tk::ListBox>(form, list);
    if (!lb) return;
    const tk::Rect r = lb->itemRect(i);
    driver->click(form, list, {r.left + r.width / 2, r.top + r.height / 2});
    driver->advance(600);
  }

  // Every box shown on the way, on the error output.
  void reportBoxes() const {
    for (const std::string& b : driver->boxLog()) std::fprintf(stderr, "error box: %s\n", b.c_str());
  }
};

}  // namespace shots
