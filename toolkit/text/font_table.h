#pragma once
// The font table: TrueType files added and removed by name, and the registered faces found by family.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/text/faces.h"

namespace tk::text {

class FontTable {
 public:
  explicit FontTable(Faces& faces) : faces_(faces) {}

  // Adds the faces of a file (false when the file is missing or is not a
  // font); a file added again is only counted. changed tells whether the
  // table now holds other faces.
  bool add(std::string_view path, bool& changed);
  // Takes one count of a file away (false when it was never added); its
  // faces go, sized faces and all, with the last one.
  bool remove(std::string_view path, bool& changed);

  // The registered face of a family: the bold member when bold is asked for
  // and there is one, else the regular member, else any.
  std::optional<FaceRef> face(std::string_view family, bool bold) const;

 private:
  struct Registered {
    FontFilePtr file;
    int count = 0;
  };
  struct Entry {
    FaceRef ref;
    std::string family;  // lower case
    std::string key;     // the registered file
  };

  Faces& faces_;
  std::map<std::string, Registered> registered_;  // by host path, with use counts
  std::vector<Entry> entries_;
};

}  // namespace tk::text
