// Takes the launcher's screenshot with the headless driver: the launcher run
// on a content folder with its artwork, the pointer resting on the run
// hotspot.
//
//   setup_screenshot <content folder> <resource folder> <output folder>

#include <cstdio>
#include <string>

#include "setup/program.h"
#include "testing/shots.h"

int main(int argc, char** argv) {
  shots::Session session;
  if (!session.start(argc, argv, setupMain)) return 2;
  tk::TestDriver& d = *session.driver;
  d.advance(100);
  for (const std::string& box : d.boxes()) {
    std::fprintf(stderr, "error box: %s\n", box.c_str());
    ++session.failures;
  }
  d.moveTo("Form1", "Label3");
  d.advance(50);
  session.shot("TForm1");
  return session.finish();
}
