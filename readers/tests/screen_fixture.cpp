#include "readers/tests/screen_fixture.h"

#include "shell/main.h"
#include "shell/menus/Kova1.h"
#include "shell/screens.h"
#include "testing/bitmaps.h"
#include "shell/un1.h"
#include "toolkit/application.h"
#include "toolkit/bitmap.h"
#include "toolkit/picture.h"

namespace readers::testing {

std::string lines(const std::string& tag, int n) {
  std::string out;
  for (int i = 1; i <= n; ++i) {
    if (i > 1) out += "\r\n";
    out += tag + " " + std::to_string(i);
  }
  return out;
}

ScreenTest::ScreenTest() {
  tk::setResourceRoot(READERS_TEST_RES);
  un1::ListPos = 0;
  un1::SelectedRecord = 0;
  un1::TopicSet = 0;
  un1::SelectedTitle.clear();
  un1::SearchOrigin = 0;
  for (std::string& t : un1::Titles) t.clear();
  for (int i = 1; i <= 120; ++i) un1::Titles[size_t(i)] = "T" + std::to_string(i);
}

ScreenTest::~ScreenTest() { d.reset(); }

void ScreenTest::writeList(const std::string& index, const std::string& titles, const std::string& layout,
                           const std::vector<Entry>& entries) {
  std::string idx, text;
  for (const Entry& e : entries) {
    const int offset = int(text.size());
    text += e.title;
    for (char f : layout) {
      switch (f) {
        case 'o': idx += testkit::field(offset); break;
        case 'l': idx += testkit::field(int(e.title.size())); break;
        case 'k': idx += testkit::field(e.key); break;
        case 'c': idx += testkit::field(e.category); break;
        default: idx += testkit::field(0); break;
      }
    }
  }
  content_.write(index, idx + "\r\n");
  content_.write(titles, text);
}

void ScreenTest::writeViewer(const std::string& topicIndex, const std::string& sectionIndex,
                             const std::string& textFile, int sections, const std::vector<Topic>& topics) {
  std::string tidx, sidx, text;
  for (const Topic& t : topics) {
    std::string topic = "lead\r\n";
    std::string pairs;
    for (int k = 0; k < sections; ++k) {
      const std::optional<std::string>& s = k < int(t.size()) ? t[size_t(k)] : std::nullopt;
      if (!s) {
        pairs += testkit::field(0) + testkit::field(0);
        continue;
      }
      pairs += testkit::field(int(topic.size())) + testkit::field(int(s->size()));
      topic += *s + "\r\n";
    }
    tidx += testkit::field(int(text.size())) + testkit::field(int(topic.size()));
    sidx += pairs;
    text += topic;
  }
  content_.write(topicIndex, tidx);
  content_.write(sectionIndex, sidx);
  content_.write(textFile, text);
}

void ScreenTest::writeSearchPictures() {
  content_.write("data1\\veramb1.bmp", testkit::bmpBytes(tk::Bitmap(64, 64, tk::colors::blue)));
  content_.write("data1\\veramb2.bmp", testkit::bmpBytes(tk::Bitmap(64, 64, tk::colors::red)));
}

void ScreenTest::startDriver() { d = std::make_unique<tk::TestDriver>(content_.dir()); }

void ScreenTest::open(const std::string& cls) {
  if (!d) startDriver();
  d->run([cls] { shell::openScreen(cls); });
}

std::string ScreenTest::top() const {
  auto names = d->stackNames();
  return names.empty() ? std::string() : names.back();
}

void ScreenTest::startProgram() {
  if (!d) startDriver();
  d->start(tulmaMain);
  d->key(tk::keys::Escape);
  d->advance(100);
  for (int i = 0; i < 2; ++i) {
    while (!d->boxes().empty()) d->dismissBox();
    d->advance(100);
  }
}

void ScreenTest::clickTile(int tile) {
  tk::Label* t = fkova1->tiles[size_t(tile - 1)];
  d->click(t->clientToScreen({t->width() / 2, t->height() / 2}));
  d->advance(600);
}

std::vector<std::string> ScreenTest::ourBoxes() {
  std::vector<std::string> b = d->boxes();
  while (!b.empty() && b.back().find("data1\\veram.") != std::string::npos) {
    d->dismissBox();
    b = d->boxes();
  }
  return b;
}

}  // namespace readers::testing
