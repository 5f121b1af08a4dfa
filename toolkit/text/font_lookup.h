#pragma once
// Font settings resolved to chains of faces: the font table, installed families, stand-ins, fallbacks.

#include <fontconfig/fontconfig.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "toolkit/font.h"
#include "toolkit/text/faces.h"
#include "toolkit/text/font_table.h"

namespace tk::text {

struct ChainFace {
  SizedFace* face = nullptr;
  bool synthBold = false;
};

// A font setting resolved to faces.
struct Resolved {
  int height = 0;
  bool bold = false;
  Charset charset = Charset::Default;
  bool byteLayout = false;       // symbol character set: one byte, one glyph
  std::vector<ChainFace> chain;  // chain[0] gives the line metrics
  int ascent = 0;
  int lineHeight = 0;
};

class FontLookup {
 public:
  FontLookup(Faces& faces, const FontTable& table);
  FontLookup(const FontLookup&) = delete;
  FontLookup& operator=(const FontLookup&) = delete;

  // The resolved setting of a font, made once; Unicode text never uses the
  // byte layout, so it asks with the symbol character set read as the
  // default one.
  Resolved& resolved(const Font& font, bool unicode = false);
  // Forgets the resolved settings, when the font table changes.
  void forget() { resolved_.clear(); }

  // The face of a character of its own script: the first face of the chain
  // that has it, else any installed face that has it, else the first face.
  ChainFace scriptFace(Resolved& r, char32_t c);

 private:
  std::unique_ptr<Resolved> resolve(const Font& font, int pixels);
  void addToChain(Resolved& r, const std::optional<FaceRef>& ref, int pixels);
  std::optional<FaceRef> fromPattern(FcPattern* match);
  FontFilePtr systemFile(const std::string& path);
  std::optional<FaceRef> systemFamily(const std::string& family, bool bold);
  std::optional<FaceRef> faceForChar(char32_t c, bool bold);
  std::optional<FaceRef> anyFace(bool bold);

  struct StringHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };

  Faces& faces_;
  const FontTable& table_;
  // fontconfig's configuration, read at the first look-up of an installed
  // font (true once loaded). The start-up screens draw only the display
  // fonts, so its megabyte and its few milliseconds come with the first
  // screen that needs it.
  static bool fcReady();
  // Files found through fontconfig, by path, and family look-ups.
  std::unordered_map<std::string, FontFilePtr> systemFiles_;
  std::map<std::pair<std::string, bool>, std::optional<FaceRef>> familyCache_;
  std::unordered_map<char32_t, std::optional<FaceRef>> charCache_[2];
  std::unordered_map<std::string, std::vector<std::unique_ptr<Resolved>>, StringHash, std::equal_to<>> resolved_;
};

}  // namespace tk::text
