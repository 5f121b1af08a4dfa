#pragma once
// Font files held in memory and their faces at one pixel size, each with its cache of rendered glyphs.

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace tk::text {

// A font file held in memory, shared by the faces made from it at every size.
struct FontFile {
  std::string path;
  std::vector<unsigned char> data;
  std::vector<hb_face_t*> hb;  // one per face index, made on demand
  hb_blob_t* blob = nullptr;
  int numFaces = 0;

  FontFile() = default;
  FontFile(const FontFile&) = delete;
  FontFile& operator=(const FontFile&) = delete;
  ~FontFile();
  hb_face_t* hbFace(int index);
};

using FontFilePtr = std::shared_ptr<FontFile>;

// One face of a file, as the font table or fontconfig knows it.
struct FaceRef {
  FontFilePtr file;
  int index = 0;
  bool bold = false;        // the face itself is a bold design
  bool registered = false;  // from the font table: the system's line metrics
};

// A rendered glyph: its coverage image and where it sits against the pen.
struct Glyph {
  int left = 0;  // from the pen to the image's left column
  int top = 0;   // from the baseline up to the image's top row
  int width = 0;
  int rows = 0;
  int advance = 0;  // whole pixels, the bold widening included
  std::vector<uint8_t> coverage;
};

// The synthetic bold widening in pixels: one pixel up to 36 pixels, as a
// double-struck stroke looks at screen sizes, and a little more above.
inline int boldExtra(int pixels) { return std::max(1, (pixels + 12) / 24); }

// A face at one pixel size, with its glyph cache.
struct SizedFace {
  FaceRef ref;
  int pixels = 0;
  FT_Face ft = nullptr;
  hb_font_t* hb = nullptr;
  int ascent = 0;          // whole pixels above the baseline
  int descent = 0;         // whole pixels below it
  bool symbolMap = false;  // the face's symbol character map is selected
  bool byteMapReady = false;
  std::array<uint32_t, 256> byteGlyphs{};
  std::vector<std::unique_ptr<Glyph>> glyphs[2];  // [synthetic bold]

  SizedFace() = default;
  SizedFace(const SizedFace&) = delete;
  SizedFace& operator=(const SizedFace&) = delete;
  ~SizedFace();

  bool hasChar(char32_t c) const { return FT_Get_Char_Index(ft, c) != 0; }

  // The glyph rendered, from the cache after the first time; an index the
  // face does not have is its missing glyph.
  const Glyph& glyph(uint32_t index, bool synthBold) {
    auto& slot = glyphs[synthBold ? 1 : 0];
    if (index >= slot.size()) index = 0;
    if (!slot[index]) slot[index] = render(index, synthBold);
    return *slot[index];
  }

  // The glyph of a byte in the byte layout: the symbol map at 0xF000 + b,
  // then b itself. A face without a symbol map (the stand-in of a face that
  // is not registered) reads the byte as a Windows-1252 character.
  uint32_t byteGlyph(unsigned char b) {
    if (!byteMapReady) mapBytes();
    return byteGlyphs[b];
  }

 private:
  std::unique_ptr<Glyph> render(uint32_t index, bool synthBold) const;
  void mapBytes();
};

// The FreeType library, the files it reads and the sized faces made from them.
class Faces {
 public:
  Faces();
  Faces(const Faces&) = delete;
  Faces& operator=(const Faces&) = delete;
  ~Faces();

  FT_Library library() const { return ft_; }
  // A scalable font file read whole; null for a missing file, a folder, a
  // device or anything that is not such a font.
  FontFilePtr load(const std::string& path);
  // The face at a pixel size, made once; null when FreeType cannot open it.
  SizedFace* sized(const FaceRef& ref, int pixels);
  // Drops the sized faces of a file that is going.
  void forget(const FontFile* file);

 private:
  FT_Library ft_ = nullptr;
  std::map<std::tuple<const FontFile*, int, int>, std::unique_ptr<SizedFace>> sized_;
};

}  // namespace tk::text
