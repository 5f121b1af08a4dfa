// Font files, sized faces and glyph rendering through FreeType and HarfBuzz.

#include "toolkit/text/faces.h"

#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H
#include <hb-ot.h>

#include <cstring>

#include "toolkit/codepages.h"
#include "toolkit/files.h"

namespace tk::text {

FontFile::~FontFile() {
  for (hb_face_t* f : hb)
    if (f) hb_face_destroy(f);
  if (blob) hb_blob_destroy(blob);
}

hb_face_t* FontFile::hbFace(int index) {
  if (index < 0 || index >= int(hb.size())) return nullptr;
  if (!hb[index]) hb[index] = hb_face_create(blob, unsigned(index));
  return hb[index];
}

SizedFace::~SizedFace() {
  if (hb) hb_font_destroy(hb);
  if (ft) FT_Done_Face(ft);
}

std::unique_ptr<Glyph> SizedFace::render(uint32_t index, bool synthBold) const {
  auto g = std::make_unique<Glyph>();
  FT_Face f = ft;
  if (FT_Load_Glyph(f, index, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) == 0) {
    FT_GlyphSlot s = f->glyph;
    int extra = synthBold ? boldExtra(pixels) : 0;
    if (synthBold && s->format == FT_GLYPH_FORMAT_OUTLINE) {
      FT_Pos strength = FT_Pos(extra) * 64;
      FT_Outline_EmboldenXY(&s->outline, strength, 0);
      FT_Outline_Translate(&s->outline, strength / 2, 0);
    }
    g->advance = int((s->advance.x + 32) >> 6) + extra;
    // A glyph that renders to no pixels (a damaged font may give a bitmap
    // of no width, or none at all) keeps no coverage.
    if (FT_Render_Glyph(s, FT_RENDER_MODE_NORMAL) == 0 && s->bitmap.pixel_mode == FT_PIXEL_MODE_GRAY &&
        s->bitmap.buffer && s->bitmap.width > 0 && s->bitmap.rows > 0) {
      const FT_Bitmap& b = s->bitmap;
      g->left = s->bitmap_left;
      g->top = s->bitmap_top;
      g->width = int(b.width);
      g->rows = int(b.rows);
      g->coverage.resize(size_t(g->width) * size_t(g->rows));
      for (int r = 0; r < g->rows; ++r) {
        const unsigned char* src = b.pitch >= 0 ? b.buffer + ptrdiff_t(r) * b.pitch
                                                : b.buffer + ptrdiff_t(g->rows - 1 - r) * -b.pitch;
        std::memcpy(g->coverage.data() + size_t(r) * size_t(g->width), src, size_t(g->width));
      }
    }
  }
  return g;
}

void SizedFace::mapBytes() {
  for (int i = 0; i < 256; ++i) {
    uint32_t g = 0;
    if (symbolMap) {
      g = FT_Get_Char_Index(ft, FT_ULong(0xF000 + i));
      if (!g) g = FT_Get_Char_Index(ft, FT_ULong(i));
    } else {
      g = FT_Get_Char_Index(ft, codepages::cp1252(static_cast<unsigned char>(i)));
      if (!g) g = FT_Get_Char_Index(ft, FT_ULong(0xF000 + i));
    }
    byteGlyphs[size_t(i)] = g;
  }
  byteMapReady = true;
}

Faces::Faces() { FT_Init_FreeType(&ft_); }

Faces::~Faces() {
  sized_.clear();
  if (ft_) FT_Done_FreeType(ft_);
}

FontFilePtr Faces::load(const std::string& path) {
  // A folder, a device or a file that fails part way is no font.
  std::string bytes;
  if (!readHostFile(path, bytes) || bytes.empty()) return nullptr;
  auto file = std::make_shared<FontFile>();
  file->path = path;
  file->data.assign(bytes.begin(), bytes.end());
  FT_Face probe = nullptr;
  if (FT_New_Memory_Face(ft_, file->data.data(), FT_Long(file->data.size()), 0, &probe) != 0) return nullptr;
  bool scalable = FT_IS_SCALABLE(probe);
  file->numFaces = int(probe->num_faces);
  FT_Done_Face(probe);
  if (!scalable || file->numFaces <= 0) return nullptr;
  file->blob = hb_blob_create(reinterpret_cast<const char*>(file->data.data()), unsigned(file->data.size()),
                              HB_MEMORY_MODE_READONLY, nullptr, nullptr);
  file->hb.assign(size_t(file->numFaces), nullptr);
  return file;
}

SizedFace* Faces::sized(const FaceRef& ref, int pixels) {
  auto key = std::make_tuple(ref.file.get(), ref.index, pixels);
  auto it = sized_.find(key);
  if (it != sized_.end()) return it->second.get();
  auto face = std::make_unique<SizedFace>();
  face->ref = ref;
  face->pixels = pixels;
  FontFile& file = *ref.file;
  if (FT_New_Memory_Face(ft_, file.data.data(), FT_Long(file.data.size()), ref.index, &face->ft) != 0) {
    face->ft = nullptr;
    return nullptr;
  }
  // The em is `pixels` high: the character height without internal leading.
  FT_Set_Pixel_Sizes(face->ft, 0, FT_UInt(pixels));
  face->symbolMap = FT_Select_Charmap(face->ft, FT_ENCODING_MS_SYMBOL) == 0;
  if (!face->symbolMap) FT_Select_Charmap(face->ft, FT_ENCODING_UNICODE);
  // Line metrics: a registered font is spaced as the system spaces it, by
  // the Windows ascent and descent of its OS/2 table; a stand-in face by
  // its horizontal header, since some (Amiri) give Windows metrics several
  // ems high for their deepest marks.
  const FT_Size_Metrics& m = face->ft->size->metrics;
  face->ascent = int((m.ascender + 63) >> 6);
  face->descent = int((-m.descender + 63) >> 6);
  const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face->ft, FT_SFNT_OS2));
  if (ref.registered && os2 && os2->version != 0xFFFF && os2->usWinAscent + os2->usWinDescent > 0 &&
      face->ft->units_per_EM > 0) {
    const int upem = face->ft->units_per_EM;
    face->ascent = (os2->usWinAscent * pixels + upem / 2) / upem;
    face->descent = (os2->usWinDescent * pixels + upem / 2) / upem;
  }
  if (face->ascent + face->descent <= 0) face->ascent = pixels;
  face->hb = hb_font_create(file.hbFace(ref.index));
  hb_ot_font_set_funcs(face->hb);
  hb_font_set_scale(face->hb, pixels * 64, pixels * 64);
  hb_font_set_ppem(face->hb, unsigned(pixels), unsigned(pixels));
  unsigned n = unsigned(std::max<FT_Long>(face->ft->num_glyphs, 1));
  face->glyphs[0].resize(n);
  face->glyphs[1].resize(n);
  SizedFace* raw = face.get();
  sized_.emplace(key, std::move(face));
  return raw;
}

void Faces::forget(const FontFile* file) {
  std::erase_if(sized_, [&](const auto& e) { return std::get<0>(e.first) == file; });
}

}  // namespace tk::text
