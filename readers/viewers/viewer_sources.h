#pragma once
// The three inputs of a sectioned text viewer: its topic index (W 16: text
// offset, text length), its section index (W 16 × S: S pairs start, length)
// and its text file. Two viewers get them from the screen that opens them.

#include <memory>
#include <string_view>

#include "readers/index_file.h"
#include "readers/text_source.h"

namespace readers {

struct ViewerSources {
  IndexFile topics;
  IndexFile sections;
  TextSource text;

  // Loads the two indexes and opens the text file, in that order; a missing
  // index raises FileOpenError and leaves the rest unloaded.
  void load(std::string_view topicIndex, std::string_view sectionIndex, int sectionCount,
            std::string_view textFile) {
    topics.load(topicIndex, 16);
    sections.load(sectionIndex, 16 * sectionCount);
    text.open(textFile);
  }
};

using SharedViewerSources = std::shared_ptr<ViewerSources>;

}  // namespace readers
