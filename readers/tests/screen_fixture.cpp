// The readers tests' data files and search pictures.
#include "readers/tests/screen_fixture.h"

#include "testing/bitmaps.h"
#include "toolkit/bitmap.h"

namespace readers::testing {

// Joins with CR LF but adds none after the last line, so lines("a", 2) is "a 1\r\na 2" and n of 0
// gives an empty string.
std::string lines(const std::string& tag, int n) {
  std::string out;
  for (int i = 1; i <= n; ++i) {
    if (i > 1) out += "\r\n";
    out += tag + " " + std::to_string(i);
  }
  return out;
}

void ScreenTest::writeList(const std::string& index, const std::string& titles, const std::string& layout,
                           const std::vector<Entry>& entries) {
  std::string idx, text;
  for (const Entry& e : entries) {
    // Taken before the title is appended, so it is where this title starts in the titles file;
    // titles are laid end to end with no separator.
    const int offset = int(text.size());
    text += e.title;
    for (char f : layout) {
      switch (f) {
        case 'o': idx += testkit::field(offset); break;
        case 'l': idx += testkit::field(int(e.title.size())); break;
        case 'k': idx += testkit::field(e.key); break;
        case 'c': idx += testkit::field(e.category); break;
        // Any letter other than o, l, k or c writes a 0 field.
        default: idx += testkit::field(0); break;
      }
    }
  }
  content().write(index, idx + "\r\n");
  content().write(titles, text);
}

void ScreenTest::writeViewer(const std::string& topicIndex, const std::string& sectionIndex,
                             const std::string& textFile, int sections, const std::vector<Topic>& topics) {
  std::string tidx, sidx, text;
  for (const Topic& t : topics) {
    std::string topic = "lead\r\n";
    std::string pairs;
    for (int k = 0; k < sections; ++k) {
      // A section past the end of the topic's vector counts as absent, like nullopt.
      const std::optional<std::string>& s = k < int(t.size()) ? t[size_t(k)] : std::nullopt;
      if (!s) {
        pairs += testkit::field(0) + testkit::field(0);
        continue;
      }
      // The offset counts from the topic's start, which is never 0 because of the lead line; the
      // length leaves out the CR LF.
      pairs += testkit::field(int(topic.size())) + testkit::field(int(s->size()));
      topic += *s + "\r\n";
    }
    // The topic's offset is absolute within the text file.
    tidx += testkit::field(int(text.size())) + testkit::field(int(topic.size()));
    sidx += pairs;
    text += topic;
  }
  content().write(topicIndex, tidx);
  content().write(sectionIndex, sidx);
  content().write(textFile, text);
}

void ScreenTest::writeSearchPictures() {
  content().write("data1\\veramb1.bmp", testkit::bmpBytes(tk::Bitmap(64, 64, tk::colors::blue)));
  content().write("data1\\veramb2.bmp", testkit::bmpBytes(tk::Bitmap(64, 64, tk::colors::red)));
}

void ScreenTest::startProgram() {
  toMainMenu();
  // Two rounds, each dismissing what boxes are up and then advancing the driver by 100.
  for (int i = 0; i < 2; ++i) {
    dismissBoxes();
    d->advance(100);
  }
}

}  // namespace readers::testing
