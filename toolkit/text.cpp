// The text engine: a font table of registered TrueType files plus the
// system's fonts found through fontconfig; FreeType renders the glyphs,
// HarfBuzz shapes ordinary text and FriBidi orders it.
//
// Two layouts:
// - Symbol character set: every byte is one glyph of the face's symbol map,
//   placed left to right as stored; no shaping, no reordering.
// - Ordinary text (Windows-1252, Windows-1256, UTF-8): decoded to code points,
//   levelled by the bidirectional algorithm, split into runs of one level and
//   one face (a face that lacks a character hands it to the next face of the
//   chain), each run shaped, the runs put in visual order.
//
// Every advance is rounded to whole pixels once, when it is laid out, and the
// drawing walks the same rounded advances, so a measured width is exactly the
// drawn width.

#include "toolkit/text.h"

#include <fontconfig/fontconfig.h>
#include <fribidi.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_SFNT_NAMES_H
#include FT_TRUETYPE_IDS_H
#include FT_TRUETYPE_TABLES_H
#include <hb-ot.h>
#include <hb.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "toolkit/codepages.h"
#include "toolkit/files.h"
#include "toolkit/strings.h"

namespace tk {

namespace {

// Sizes beyond this are clamped: no screen uses more than a few dozen pixels,
// and a garbled setting must not make the engine render huge glyph images.
constexpr int kMaxPixelHeight = 512;

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = char(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = char(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

int roundPixels(hb_position_t v) { return (v + 32) >> 6; }

// A font file held in memory, shared by the faces made from it at every size.
struct FontFile {
  std::string path;
  std::vector<unsigned char> data;
  std::vector<hb_face_t*> hb;    // one per face index, made on demand
  hb_blob_t* blob = nullptr;
  int numFaces = 0;

  ~FontFile() {
    for (hb_face_t* f : hb)
      if (f) hb_face_destroy(f);
    if (blob) hb_blob_destroy(blob);
  }
  hb_face_t* hbFace(int index) {
    if (index < 0 || index >= int(hb.size())) return nullptr;
    if (!hb[index]) hb[index] = hb_face_create(blob, unsigned(index));
    return hb[index];
  }
};

using FontFilePtr = std::shared_ptr<FontFile>;

// One face of a file, as the font table or fontconfig knows it.
struct FaceRef {
  FontFilePtr file;
  int index = 0;
  bool bold = false;  // the face itself is a bold design
  bool registered = false;  // from the font table: the system's line metrics
};

// A registered face of the font table.
struct TableFace {
  FaceRef ref;
  std::string family;  // lower case
  std::string key;     // the registered file
};

// A rendered glyph: its coverage image and where it sits against the pen.
struct Glyph {
  int left = 0;   // from the pen to the image's left column
  int top = 0;    // from the baseline up to the image's top row
  int width = 0;
  int rows = 0;
  int advance = 0;  // whole pixels, the bold widening included
  std::vector<uint8_t> coverage;
};

// A face at one pixel size, with its glyph cache.
struct SizedFace {
  FaceRef ref;
  int pixels = 0;
  FT_Face ft = nullptr;
  hb_font_t* hb = nullptr;
  int ascent = 0;   // whole pixels above the baseline
  int descent = 0;  // whole pixels below it
  bool symbolMap = false;  // the face's symbol character map is selected
  bool byteMapReady = false;
  std::array<uint32_t, 256> byteGlyph{};
  std::vector<std::unique_ptr<Glyph>> glyphs[2];  // [synthetic bold]

  ~SizedFace() {
    if (hb) hb_font_destroy(hb);
    if (ft) FT_Done_Face(ft);
  }
  bool hasChar(char32_t c) const { return FT_Get_Char_Index(ft, c) != 0; }
};

struct ChainFace {
  SizedFace* face = nullptr;
  bool synthBold = false;
};

// A font setting resolved to faces.
struct Resolved {
  int height = 0;
  bool bold = false;
  Charset charset = Charset::Default;
  bool byteLayout = false;  // symbol character set: one byte, one glyph
  std::vector<ChainFace> chain;  // chain[0] gives the line metrics
  int ascent = 0;
  int lineHeight = 0;
};

// A glyph placed by the layout of ordinary text.
struct Placed {
  SizedFace* face;
  bool synthBold;
  uint32_t glyph;
  int advance;
  int dx;
  int dy;
};

struct Run {
  size_t start;  // into the code points
  size_t length;
  int level;
  ChainFace face;
  size_t firstGlyph = 0;  // into the placed glyphs
  size_t glyphCount = 0;
};

struct StringHash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

enum class Source { Bytes1252, Bytes1256, Utf8 };

}  // namespace

struct TextEngine::Impl {
  std::mutex mutex;
  FT_Library ft = nullptr;
  bool fcReady = false;

  // The font table: registered files by host path, with their use counts.
  struct Registered {
    FontFilePtr file;
    int count = 0;
  };
  std::map<std::string, Registered> registered;
  std::vector<TableFace> table;

  // Files found through fontconfig, by path, and family look-ups.
  std::unordered_map<std::string, FontFilePtr> systemFiles;
  std::map<std::pair<std::string, bool>, std::optional<FaceRef>> familyCache;
  std::unordered_map<char32_t, std::optional<FaceRef>> charCache[2];

  std::map<std::tuple<const FontFile*, int, int>, std::unique_ptr<SizedFace>> sized;
  std::unordered_map<std::string, std::vector<std::unique_ptr<Resolved>>, StringHash, std::equal_to<>> resolved;

  // Work buffers of the ordinary layout, kept so that steady measuring does
  // not allocate.
  std::u32string cps;
  std::vector<FriBidiCharType> types;
  std::vector<FriBidiBracketType> brackets;
  std::vector<FriBidiLevel> levels;
  std::vector<ChainFace> faces;
  std::vector<uint8_t> neutral;
  std::vector<Run> runs;
  std::vector<size_t> order;
  std::vector<Placed> placed;
  hb_buffer_t* buffer = nullptr;
  hb_unicode_funcs_t* unicode = nullptr;

  Impl() {
    FT_Init_FreeType(&ft);
    fcReady = FcInit() == FcTrue;
    buffer = hb_buffer_create();
    unicode = hb_unicode_funcs_get_default();
  }
  ~Impl() {
    resolved.clear();
    sized.clear();
    table.clear();
    registered.clear();
    systemFiles.clear();
    familyCache.clear();
    charCache[0].clear();
    charCache[1].clear();
    hb_buffer_destroy(buffer);
    if (ft) FT_Done_FreeType(ft);
  }

  // ---- files and faces ----

  FontFilePtr loadFile(const std::string& path) {
    // A folder, a device or a file that fails part way is no font.
    std::string bytes;
    if (!readHostFile(path, bytes) || bytes.empty()) return nullptr;
    auto file = std::make_shared<FontFile>();
    file->path = path;
    file->data.assign(bytes.begin(), bytes.end());
    FT_Face probe = nullptr;
    if (FT_New_Memory_Face(ft, file->data.data(), FT_Long(file->data.size()), 0, &probe) != 0) return nullptr;
    bool scalable = FT_IS_SCALABLE(probe);
    file->numFaces = int(probe->num_faces);
    FT_Done_Face(probe);
    if (!scalable || file->numFaces <= 0) return nullptr;
    file->blob = hb_blob_create(reinterpret_cast<const char*>(file->data.data()), unsigned(file->data.size()),
                                HB_MEMORY_MODE_READONLY, nullptr, nullptr);
    file->hb.assign(size_t(file->numFaces), nullptr);
    return file;
  }

  FontFilePtr systemFile(const std::string& path) {
    auto it = systemFiles.find(path);
    if (it != systemFiles.end()) return it->second;
    FontFilePtr f = loadFile(path);
    systemFiles.emplace(path, f);
    return f;
  }

  SizedFace* sizedFace(const FaceRef& ref, int pixels) {
    auto key = std::make_tuple(ref.file.get(), ref.index, pixels);
    auto it = sized.find(key);
    if (it != sized.end()) return it->second.get();
    auto face = std::make_unique<SizedFace>();
    face->ref = ref;
    face->pixels = pixels;
    FontFile& file = *ref.file;
    if (FT_New_Memory_Face(ft, file.data.data(), FT_Long(file.data.size()), ref.index, &face->ft) != 0) {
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
    sized.emplace(key, std::move(face));
    return raw;
  }

  // The synthetic bold widening in pixels: one pixel up to 36 pixels, as a
  // double-struck stroke looks at screen sizes, and a little more above.
  static int boldExtra(int pixels) { return std::max(1, (pixels + 12) / 24); }

  const Glyph& glyph(SizedFace& face, uint32_t index, bool synthBold) {
    auto& slot = face.glyphs[synthBold ? 1 : 0];
    if (index >= slot.size()) index = 0;
    if (slot[index]) return *slot[index];
    auto g = std::make_unique<Glyph>();
    FT_Face f = face.ft;
    if (FT_Load_Glyph(f, index, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) == 0) {
      FT_GlyphSlot s = f->glyph;
      int extra = synthBold ? boldExtra(face.pixels) : 0;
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
    slot[index] = std::move(g);
    return *slot[index];
  }

  // The glyph of a byte in the byte layout: the symbol map at 0xF000 + b,
  // then b itself. A face without a symbol map (the stand-in of a face that
  // is not registered) reads the byte as a Windows-1252 character.
  uint32_t byteGlyph(SizedFace& face, unsigned char b) {
    if (!face.byteMapReady) {
      for (int i = 0; i < 256; ++i) {
        uint32_t g = 0;
        if (face.symbolMap) {
          g = FT_Get_Char_Index(face.ft, FT_ULong(0xF000 + i));
          if (!g) g = FT_Get_Char_Index(face.ft, FT_ULong(i));
        } else {
          g = FT_Get_Char_Index(face.ft, codepages::cp1252(static_cast<unsigned char>(i)));
          if (!g) g = FT_Get_Char_Index(face.ft, FT_ULong(0xF000 + i));
        }
        face.byteGlyph[size_t(i)] = g;
      }
      face.byteMapReady = true;
    }
    return face.byteGlyph[b];
  }

  // ---- the font table ----

  static std::string tableKey(std::string_view path) {
    std::error_code ec;
    std::filesystem::path p = std::filesystem::absolute(std::filesystem::path(hostPath(path)), ec);
    return p.lexically_normal().string();
  }

  // The names a face is found by: FreeType's family name and every legacy
  // family name (name 1) of the name table, which is what the system's font
  // table goes by; lower case, without repeats.
  static std::vector<std::string> familyNames(FT_Face f) {
    std::vector<std::string> names;
    auto add = [&](std::string n) {
      n = lowerAscii(n);
      if (!n.empty() && std::find(names.begin(), names.end(), n) == names.end()) names.push_back(std::move(n));
    };
    if (f->family_name) add(f->family_name);
    FT_UInt count = FT_Get_Sfnt_Name_Count(f);
    for (FT_UInt k = 0; k < count; ++k) {
      FT_SfntName name;
      if (FT_Get_Sfnt_Name(f, k, &name) != 0 || name.name_id != TT_NAME_ID_FONT_FAMILY) continue;
      std::string text;
      if (name.platform_id == TT_PLATFORM_MICROSOFT) {
        // UTF-16, big-endian; names outside ASCII are kept as UTF-8.
        for (FT_UInt b = 0; b + 1 < name.string_len; b += 2) {
          unsigned c = unsigned(name.string[b] << 8) | name.string[b + 1];
          if (c < 0x80) {
            text += char(c);
          } else if (c < 0x800) {
            text += char(0xC0 | (c >> 6));
            text += char(0x80 | (c & 0x3F));
          } else {
            text += char(0xE0 | (c >> 12));
            text += char(0x80 | ((c >> 6) & 0x3F));
            text += char(0x80 | (c & 0x3F));
          }
        }
      } else if (name.platform_id == TT_PLATFORM_MACINTOSH) {
        text.assign(reinterpret_cast<const char*>(name.string), name.string_len);
      } else {
        continue;
      }
      add(text);
    }
    return names;
  }

  bool addFontFile(std::string_view path) {
    std::string key = tableKey(path);
    auto it = registered.find(key);
    if (it != registered.end()) {
      ++it->second.count;
      return true;
    }
    FontFilePtr file = loadFile(key);
    if (!file) return false;
    for (int i = 0; i < file->numFaces; ++i) {
      FT_Face f = nullptr;
      if (FT_New_Memory_Face(ft, file->data.data(), FT_Long(file->data.size()), i, &f) != 0) continue;
      bool bold = (f->style_flags & FT_STYLE_FLAG_BOLD) != 0;
      for (const std::string& family : familyNames(f)) table.push_back({FaceRef{file, i, bold, true}, family, key});
      FT_Done_Face(f);
    }
    registered[key] = {file, 1};
    tableChanged();
    return true;
  }

  bool removeFontFile(std::string_view path) {
    std::string key = tableKey(path);
    auto it = registered.find(key);
    if (it == registered.end()) return false;
    if (--it->second.count > 0) return true;
    const FontFile* file = it->second.file.get();
    std::erase_if(table, [&](const TableFace& t) { return t.key == key; });
    tableChanged();
    std::erase_if(sized, [&](const auto& e) { return std::get<0>(e.first) == file; });
    registered.erase(it);
    return true;
  }

  // Resolved settings and remembered widths go when the font table changes.
  void tableChanged() {
    resolved.clear();
    for (WidthEntry& w : widths) w.font = nullptr;
    for (ShapedEntry& e : shaped) e.font = nullptr;
  }

  // The registered face of a family: the bold member when bold is asked for
  // and there is one, else the regular member, else any.
  std::optional<FaceRef> tableFace(std::string_view family, bool bold) {
    const TableFace* best = nullptr;
    int bestScore = -1;
    for (const TableFace& t : table) {
      if (!equalsIgnoreCase(t.family, family)) continue;
      int score = t.ref.bold == bold ? 2 : 1;
      if (score > bestScore) best = &t, bestScore = score;
    }
    if (!best) return std::nullopt;
    return best->ref;
  }

  // ---- fontconfig ----

  std::optional<FaceRef> fromPattern(FcPattern* match) {
    FcChar8* file = nullptr;
    int index = 0, weight = FC_WEIGHT_REGULAR;
    if (FcPatternGetString(match, FC_FILE, 0, &file) != FcResultMatch) return std::nullopt;
    FcPatternGetInteger(match, FC_INDEX, 0, &index);
    FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
    FontFilePtr f = systemFile(reinterpret_cast<const char*>(file));
    if (!f || index >= f->numFaces) return std::nullopt;
    return FaceRef{f, index, weight >= FC_WEIGHT_DEMIBOLD};
  }

  static FcPattern* basePattern(bool bold) {
    FcPattern* p = FcPatternCreate();
    FcPatternAddInteger(p, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(p, FC_SLANT, FC_SLANT_ROMAN);
    FcPatternAddBool(p, FC_SCALABLE, FcTrue);
    return p;
  }

  // An installed family by its exact name (fontconfig always answers with
  // something; an answer of another family counts as not installed).
  std::optional<FaceRef> systemFamily(const std::string& family, bool bold) {
    auto key = std::make_pair(lowerAscii(family), bold);
    auto it = familyCache.find(key);
    if (it != familyCache.end()) return it->second;
    std::optional<FaceRef> found;
    if (fcReady) {
      FcPattern* p = basePattern(bold);
      FcPatternAddString(p, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
      FcConfigSubstitute(nullptr, p, FcMatchPattern);
      FcDefaultSubstitute(p);
      FcResult result;
      if (FcPattern* m = FcFontMatch(nullptr, p, &result)) {
        FcChar8* name = nullptr;
        for (int i = 0; FcPatternGetString(m, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
          if (equalsIgnoreCase(reinterpret_cast<const char*>(name), family)) {
            found = fromPattern(m);
            break;
          }
        }
        FcPatternDestroy(m);
      }
      FcPatternDestroy(p);
    }
    familyCache.emplace(key, found);
    return found;
  }

  // Any installed face that has the character.
  std::optional<FaceRef> faceForChar(char32_t c, bool bold) {
    auto& cache = charCache[bold ? 1 : 0];
    auto it = cache.find(c);
    if (it != cache.end()) return it->second;
    std::optional<FaceRef> found;
    if (fcReady) {
      FcPattern* p = basePattern(bold);
      FcCharSet* cs = FcCharSetCreate();
      FcCharSetAddChar(cs, c);
      FcPatternAddCharSet(p, FC_CHARSET, cs);
      FcConfigSubstitute(nullptr, p, FcMatchPattern);
      FcDefaultSubstitute(p);
      FcResult result;
      if (FcFontSet* set = FcFontSort(nullptr, p, FcFalse, nullptr, &result)) {
        for (int i = 0; i < set->nfont && !found; ++i) {
          FcCharSet* has = nullptr;
          if (FcPatternGetCharSet(set->fonts[i], FC_CHARSET, 0, &has) == FcResultMatch && FcCharSetHasChar(has, c)) {
            FcPattern* full = FcFontRenderPrepare(nullptr, p, set->fonts[i]);
            found = fromPattern(full ? full : set->fonts[i]);
            if (full) FcPatternDestroy(full);
          }
        }
        FcFontSetDestroy(set);
      }
      FcCharSetDestroy(cs);
      FcPatternDestroy(p);
    }
    cache.emplace(c, found);
    return found;
  }

  // ---- resolving a font setting ----

  // The installed families that stand in for a face name, Latin first or
  // Arabic first. "Traditional Arabic" becomes Amiri (a traditional naskh
  // with Latin letters); every other name, known or not, a plain sans for
  // Latin and Noto Naskh Arabic for Arabic.
  // The installed families that stand in for a face name. "Traditional
  // Arabic" becomes Amiri (a traditional naskh with Latin letters); every
  // other name, known or not, Noto Naskh Arabic for Arabic and a plain sans
  // for Latin. The first face of the text's own script comes first, then the
  // first of the other script, then the alternatives.
  static std::vector<std::string> standInFamilies(std::string_view name, bool arabicFirst) {
    std::vector<std::string> latin, arabic;
    if (equalsIgnoreCase(name, "Traditional Arabic")) {
      arabic = {"Amiri", "Noto Naskh Arabic"};
      latin = {"Amiri", "Noto Serif", "DejaVu Serif"};
    } else {
      arabic = {"Noto Naskh Arabic", "Noto Sans Arabic", "Amiri"};
      latin = {"Noto Sans", "DejaVu Sans", "Liberation Sans"};
    }
    const auto& first = arabicFirst ? arabic : latin;
    const auto& second = arabicFirst ? latin : arabic;
    std::vector<std::string> out = {first[0], second[0]};
    out.insert(out.end(), first.begin() + 1, first.end());
    out.insert(out.end(), second.begin() + 1, second.end());
    out.push_back("DejaVu Sans");
    return out;
  }

  void addToChain(Resolved& r, const std::optional<FaceRef>& ref, int pixels) {
    if (!ref) return;
    for (const ChainFace& c : r.chain)
      if (c.face->ref.file == ref->file && c.face->ref.index == ref->index) return;
    if (SizedFace* f = sizedFace(*ref, pixels)) r.chain.push_back({f, r.bold && !ref->bold});
  }

  std::unique_ptr<Resolved> resolve(const Font& font, int pixels) {
    auto r = std::make_unique<Resolved>();
    r->height = font.height;
    r->bold = font.bold;
    r->charset = font.charset;
    std::string name = font.name;
    if (font.charset == Charset::Symbol) {
      r->byteLayout = true;
      addToChain(*r, tableFace(name, font.bold), pixels);
    } else {
      addToChain(*r, tableFace(name, font.bold), pixels);
      addToChain(*r, systemFamily(name, font.bold), pixels);
    }
    for (const std::string& family : standInFamilies(name, font.charset == Charset::Arabic))
      addToChain(*r, systemFamily(family, font.bold), pixels);
    if (r->chain.empty() && fcReady) {
      // No font of the list is installed: whatever fontconfig offers.
      FcPattern* p = basePattern(font.bold);
      FcConfigSubstitute(nullptr, p, FcMatchPattern);
      FcDefaultSubstitute(p);
      FcResult result;
      if (FcPattern* m = FcFontMatch(nullptr, p, &result)) {
        addToChain(*r, fromPattern(m), pixels);
        FcPatternDestroy(m);
      }
      FcPatternDestroy(p);
    }
    if (!r->chain.empty()) {
      r->ascent = r->chain[0].face->ascent;
      r->lineHeight = r->chain[0].face->ascent + r->chain[0].face->descent;
    }
    if (r->byteLayout && r->chain.size() > 1) r->chain.resize(1);
    return r;
  }

  static int pixelHeight(const Font& font) {
    int h = font.height < 0 ? -font.height : font.height;
    if (h == 0) h = Font{}.height;
    return std::min(h, kMaxPixelHeight);
  }

  // The resolved setting of a font; Unicode text never uses the byte layout,
  // so it asks with the symbol character set read as the default one.
  Resolved& fontFor(const Font& font, bool unicode = false) {
    Charset charset = unicode && font.charset == Charset::Symbol ? Charset::Default : font.charset;
    auto it = resolved.find(std::string_view(font.name));
    if (it != resolved.end()) {
      for (auto& r : it->second)
        if (r->height == font.height && r->bold == font.bold && r->charset == charset) return *r;
    } else {
      it = resolved.emplace(font.name, std::vector<std::unique_ptr<Resolved>>{}).first;
    }
    Font asked = font;
    asked.charset = charset;
    it->second.push_back(resolve(asked, pixelHeight(font)));
    return *it->second.back();
  }

  // ---- the byte layout ----

  int byteWidth(Resolved& r, std::string_view bytes) {
    if (r.chain.empty()) return 0;
    ChainFace cf = r.chain[0];
    int w = 0;
    for (unsigned char b : bytes) {
      if (b == 13 || b == 10) continue;
      w += glyph(*cf.face, byteGlyph(*cf.face, b), cf.synthBold).advance;
    }
    return w;
  }

  void byteDraw(Resolved& r, Bitmap& dst, const Rect& clip, int x, int y, Color color, std::string_view bytes) {
    if (r.chain.empty()) return;
    ChainFace cf = r.chain[0];
    int baseline = y + r.ascent;
    for (unsigned char b : bytes) {
      if (b == 13 || b == 10) continue;
      const Glyph& g = glyph(*cf.face, byteGlyph(*cf.face, b), cf.synthBold);
      blit(dst, clip, x + g.left, baseline - g.top, g, color);
      x += g.advance;
    }
  }

  // ---- the ordinary layout ----

  void decode(std::string_view text, Source source) {
    cps.clear();
    if (source == Source::Utf8) {
      codepages::appendUtf32(text, cps);
      std::erase_if(cps, [](char32_t c) { return c == 13 || c == 10; });
      return;
    }
    for (unsigned char b : text) {
      if (b == 13 || b == 10) continue;
      cps.push_back(source == Source::Bytes1256 ? codepages::cp1256(b) : codepages::cp1252(b));
    }
  }

  static bool covers(const ChainFace& cf, char32_t c) { return cf.face && cf.face->hasChar(c); }

  // The face of a character of its own script: the first face of the chain
  // that has it, else any installed face that has it, else the first face.
  ChainFace scriptFace(Resolved& r, char32_t c) {
    for (const ChainFace& cf : r.chain)
      if (cf.face->hasChar(c)) return cf;
    if (std::optional<FaceRef> ref = faceForChar(c, r.bold)) {
      if (SizedFace* f = sizedFace(*ref, r.chain[0].face->pixels)) return {f, r.bold && !ref->bold};
    }
    return r.chain[0];
  }

  // Chooses the face of every code point. Letters take their script's face;
  // blanks, digits, punctuation and marks stay with the letter before them
  // (or, at the start, the letter after them) when that face has them, so
  // that a Latin word keeps its full stop and an Arabic word its marks.
  void chooseFaces(Resolved& r) {
    const size_t n = cps.size();
    faces.assign(n, ChainFace{});
    neutral.assign(n, 0);
    for (size_t i = 0; i < n; ++i) {
      hb_script_t script = hb_unicode_script(unicode, cps[i]);
      neutral[i] = script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED || script == HB_SCRIPT_UNKNOWN;
      if (!neutral[i]) faces[i] = scriptFace(r, cps[i]);
    }
    ChainFace next{};
    for (size_t i = n; i-- > 0;) {
      if (!neutral[i]) {
        next = faces[i];
      } else if (covers(next, cps[i])) {
        faces[i] = next;  // provisional: the letter after it
      }
    }
    for (size_t i = 0; i < n; ++i) {
      if (!neutral[i]) continue;
      if (i > 0 && covers(faces[i - 1], cps[i])) {
        faces[i] = faces[i - 1];
      } else if (!faces[i].face) {
        faces[i] = scriptFace(r, cps[i]);
      }
    }
  }

  // Lays the decoded code points out into runs in visual order; returns the
  // width.
  int layout(Resolved& r, FriBidiParType baseDir) {
    runs.clear();
    order.clear();
    placed.clear();
    const size_t n = cps.size();
    if (n == 0 || r.chain.empty()) return 0;

    types.resize(n);
    brackets.resize(n);
    levels.resize(n);
    const FriBidiChar* text = reinterpret_cast<const FriBidiChar*>(cps.data());
    fribidi_get_bidi_types(text, FriBidiStrIndex(n), types.data());
    fribidi_get_bracket_types(text, FriBidiStrIndex(n), types.data(), brackets.data());
    FriBidiParType dir = baseDir;
    if (!fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), FriBidiStrIndex(n), &dir, levels.data()))
      std::fill(levels.begin(), levels.end(), FriBidiLevel(baseDir == FRIBIDI_PAR_RTL ? 1 : 0));

    // Runs of one level and one face, in logical order.
    chooseFaces(r);
    for (size_t i = 0; i < n; ++i) {
      const ChainFace& cf = faces[i];
      int level = levels[i];
      if (runs.empty() || runs.back().level != level || runs.back().face.face != cf.face ||
          runs.back().face.synthBold != cf.synthBold) {
        runs.push_back({i, 0, level, cf});
      }
      ++runs.back().length;
    }

    int width = 0;
    for (Run& run : runs) {
      hb_buffer_clear_contents(buffer);
      hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(cps.data()), int(n), unsigned(run.start),
                          int(run.length));
      hb_buffer_set_direction(buffer, (run.level & 1) ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
      hb_buffer_guess_segment_properties(buffer);
      hb_shape(run.face.face->hb, buffer, nullptr, 0);
      unsigned count = 0;
      const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
      const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer, nullptr);
      int extra = run.face.synthBold ? boldExtra(run.face.face->pixels) : 0;
      run.firstGlyph = placed.size();
      run.glyphCount = count;
      for (unsigned g = 0; g < count; ++g) {
        int advance = roundPixels(pos[g].x_advance);
        if (advance > 0) advance += extra;
        placed.push_back({run.face.face, run.face.synthBold, info[g].codepoint, advance, roundPixels(pos[g].x_offset),
                          roundPixels(pos[g].y_offset)});
        width += advance;
      }
    }

    // Visual order of the runs: from the highest level down to the lowest
    // odd one, reverse every stretch of runs at that level or above.
    order.resize(runs.size());
    int maxLevel = 0, minOdd = 255;
    for (size_t i = 0; i < runs.size(); ++i) {
      order[i] = i;
      maxLevel = std::max(maxLevel, runs[i].level);
      if (runs[i].level & 1) minOdd = std::min(minOdd, runs[i].level);
    }
    for (int level = maxLevel; level >= minOdd && level > 0; --level) {
      for (size_t i = 0; i < order.size();) {
        if (runs[order[i]].level < level) {
          ++i;
          continue;
        }
        size_t j = i;
        while (j < order.size() && runs[order[j]].level >= level) ++j;
        std::reverse(order.begin() + ptrdiff_t(i), order.begin() + ptrdiff_t(j));
        i = j;
      }
    }
    return width;
  }

  static FriBidiParType baseDirection(Source source, Charset charset) {
    if (source == Source::Utf8) return charset == Charset::Arabic ? FRIBIDI_PAR_WRTL : FRIBIDI_PAR_WLTR;
    return source == Source::Bytes1256 ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
  }

  // Widths of ordinary text are remembered: shaping costs microseconds, and
  // the line breakers measure the same words and lines again and again.
  // Direct-mapped; an entry's string keeps its storage when it is replaced.
  struct WidthEntry {
    const Resolved* font = nullptr;
    Source source = Source::Utf8;
    std::string text;
    int width = 0;
  };
  static constexpr size_t kWidthSlots = 1024;
  std::array<WidthEntry, kWidthSlots> widths;

  int ordinaryWidth(Resolved& r, std::string_view text, Source source) {
    size_t h = std::hash<std::string_view>{}(text) ^ (reinterpret_cast<uintptr_t>(&r) * 0x9E3779B97F4A7C15ull) ^
               size_t(source);
    WidthEntry& slot = widths[(h ^ (h >> 29)) % kWidthSlots];
    if (slot.font == &r && slot.source == source && slot.text == text) return slot.width;
    decode(text, source);
    int w = layout(r, baseDirection(source, r.charset));
    slot.font = &r;
    slot.source = source;
    slot.text.assign(text);
    slot.width = w;
    return w;
  }

  // Shaped texts are remembered the same way for drawing: screens draw the
  // same captions and lines each time they are painted or opened again.
  struct ShapedEntry {
    const Resolved* font = nullptr;
    Source source = Source::Utf8;
    std::string text;
    std::vector<Placed> glyphs;  // in visual order
  };
  static constexpr size_t kShapedSlots = 512;
  std::array<ShapedEntry, kShapedSlots> shaped;

  const std::vector<Placed>& shapedText(Resolved& r, std::string_view text, Source source) {
    size_t h = std::hash<std::string_view>{}(text) ^ (reinterpret_cast<uintptr_t>(&r) * 0x9E3779B97F4A7C15ull) ^
               size_t(source);
    ShapedEntry& slot = shaped[(h ^ (h >> 29)) % kShapedSlots];
    if (slot.font == &r && slot.source == source && slot.text == text) return slot.glyphs;
    decode(text, source);
    layout(r, baseDirection(source, r.charset));
    slot.font = &r;
    slot.source = source;
    slot.text.assign(text);
    slot.glyphs.clear();
    for (size_t k : order) {
      const Run& run = runs[k];
      slot.glyphs.insert(slot.glyphs.end(), placed.begin() + ptrdiff_t(run.firstGlyph),
                         placed.begin() + ptrdiff_t(run.firstGlyph + run.glyphCount));
    }
    return slot.glyphs;
  }

  void ordinaryDraw(Resolved& r, Bitmap& dst, const Rect& clip, int x, int y, Color color, std::string_view text,
                    Source source) {
    int baseline = y + r.ascent;
    for (const Placed& p : shapedText(r, text, source)) {
      const Glyph& g = glyph(*p.face, p.glyph, p.synthBold);
      blit(dst, clip, x + p.dx + g.left, baseline - p.dy - g.top, g, color);
      x += p.advance;
    }
  }

  // ---- pixels ----

  // Blends the glyph's coverage into the bitmap in colour c, as
  // Bitmap::blend does (each channel (p * (255 - a) + c * a) / 255), with the
  // division done by shifts. Coverage 255 gives c exactly, so only the empty
  // pixels, which come in long stretches, are skipped.
  static void blit(Bitmap& dst, const Rect& clip, int left, int top, const Glyph& g, Color color) {
    if (g.width == 0 || g.rows == 0) return;
    Rect area = clip.intersect(dst.bounds()).intersect({left, top, g.width, g.rows});
    if (area.empty()) return;
    const uint32_t cr = color.r, cg = color.g, cb = color.b;
    auto div255 = [](uint32_t x) { return (x + 1 + (x >> 8)) >> 8; };
    for (int yy = area.top; yy < area.bottom(); ++yy) {
      const uint8_t* src = g.coverage.data() + size_t(yy - top) * size_t(g.width) + size_t(area.left - left);
      uint32_t* out = dst.row(yy) + area.left;
      for (int n = area.width; n > 0; --n, ++src, ++out) {
        uint32_t a = *src;
        if (a == 0) continue;
        uint32_t p = *out, ia = 255 - a;
        uint32_t r = div255(((p >> 16) & 255) * ia + cr * a);
        uint32_t gg = div255(((p >> 8) & 255) * ia + cg * a);
        uint32_t b = div255((p & 255) * ia + cb * a);
        *out = (r << 16) | (gg << 8) | b;
      }
    }
  }

  static Source sourceOf(Charset c) { return c == Charset::Arabic ? Source::Bytes1256 : Source::Bytes1252; }
};

// Made once and never destroyed, so that whatever paints while the process
// ends still finds its fonts.
TextEngine& TextEngine::instance() {
  static TextEngine* engine = new TextEngine;
  return *engine;
}

TextEngine::TextEngine() : impl_(new Impl) {}
TextEngine::~TextEngine() { delete impl_; }

bool TextEngine::addFontFile(std::string_view path) {
  std::lock_guard lock(impl_->mutex);
  return impl_->addFontFile(path);
}

bool TextEngine::removeFontFile(std::string_view path) {
  std::lock_guard lock(impl_->mutex);
  return impl_->removeFontFile(path);
}

int TextEngine::textWidth(const Font& font, std::string_view bytes) {
  std::lock_guard lock(impl_->mutex);
  Resolved& r = impl_->fontFor(font);
  if (r.byteLayout) return impl_->byteWidth(r, bytes);
  return impl_->ordinaryWidth(r, bytes, Impl::sourceOf(font.charset));
}

int TextEngine::lineHeight(const Font& font) {
  std::lock_guard lock(impl_->mutex);
  return impl_->fontFor(font).lineHeight;
}

void TextEngine::drawText(Bitmap& dst, const Rect& clip, int x, int y, const Font& font, std::string_view bytes) {
  std::lock_guard lock(impl_->mutex);
  Resolved& r = impl_->fontFor(font);
  if (r.byteLayout) {
    impl_->byteDraw(r, dst, clip, x, y, font.color, bytes);
  } else {
    impl_->ordinaryDraw(r, dst, clip, x, y, font.color, bytes, Impl::sourceOf(font.charset));
  }
}

int TextEngine::textWidthUtf8(const Font& font, std::string_view utf8) {
  std::lock_guard lock(impl_->mutex);
  return impl_->ordinaryWidth(impl_->fontFor(font, true), utf8, Source::Utf8);
}

void TextEngine::drawTextUtf8(Bitmap& dst, const Rect& clip, int x, int y, const Font& font, std::string_view utf8) {
  std::lock_guard lock(impl_->mutex);
  impl_->ordinaryDraw(impl_->fontFor(font, true), dst, clip, x, y, font.color, utf8, Source::Utf8);
}

}  // namespace tk
