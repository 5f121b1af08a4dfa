#pragma once
// The lines of a stored form description (see FORMS.md), as the reader
// parses them: for the artwork's and the tests' own looks at the stored forms.

#include <string>
#include <utility>
#include <vector>

namespace tk {

struct DescriptionLine {
  std::string kind, name;
  std::vector<std::pair<std::string, std::string>> props;  // in the order written
  int line = 0;
  // The value of a property, or empty when it is not given.
  std::string prop(const std::string& key) const;
};

// Parses a description file; raises Error naming the file and line of a
// malformed one, or when it cannot be read.
std::vector<DescriptionLine> readDescription(const std::string& file);

}  // namespace tk
