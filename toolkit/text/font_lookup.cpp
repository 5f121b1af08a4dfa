// Resolving font settings: registered faces, fontconfig's installed families and stand-ins, per-character fallback.

#include "toolkit/text/font_lookup.h"

#include <algorithm>

#include "toolkit/strings.h"

namespace tk::text {

namespace {

// Sizes beyond this are clamped: no screen uses more than a few dozen pixels,
// and a garbled setting must not make the engine render huge glyph images.
constexpr int kMaxPixelHeight = 512;

int pixelHeight(const Font& font) {
  int h = font.height < 0 ? -font.height : font.height;
  if (h == 0) h = Font{}.height;
  return std::min(h, kMaxPixelHeight);
}

FcPattern* basePattern(bool bold) {
  FcPattern* p = FcPatternCreate();
  FcPatternAddInteger(p, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(p, FC_SLANT, FC_SLANT_ROMAN);
  FcPatternAddBool(p, FC_SCALABLE, FcTrue);
  return p;
}

// The installed families that stand in for a face name. "Traditional
// Arabic" becomes Amiri (a traditional naskh with Latin letters); every
// other name, known or not, Noto Naskh Arabic for Arabic and a plain sans
// for Latin. The first face of the text's own script comes first, then the
// first of the other script, then the alternatives.
std::vector<std::string> standInFamilies(std::string_view name, bool arabicFirst) {
  std::vector<std::string> latin, arabic;
  if (equalsIgnoringCase(name, "Traditional Arabic")) {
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

}  // namespace

FontLookup::FontLookup(Faces& faces, const FontTable& table) : faces_(faces), table_(table) {}

bool FontLookup::fcReady() {
  static const bool loaded = FcInit() == FcTrue;
  return loaded;
}

// ---- fontconfig ----

FontFilePtr FontLookup::systemFile(const std::string& path) {
  auto it = systemFiles_.find(path);
  if (it != systemFiles_.end()) return it->second;
  FontFilePtr f = faces_.load(path);
  systemFiles_.emplace(path, f);
  return f;
}

std::optional<FaceRef> FontLookup::fromPattern(FcPattern* match) {
  FcChar8* file = nullptr;
  int index = 0, weight = FC_WEIGHT_REGULAR;
  if (FcPatternGetString(match, FC_FILE, 0, &file) != FcResultMatch) return std::nullopt;
  FcPatternGetInteger(match, FC_INDEX, 0, &index);
  FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
  FontFilePtr f = systemFile(reinterpret_cast<const char*>(file));
  if (!f || index >= f->numFaces) return std::nullopt;
  return FaceRef{f, index, weight >= FC_WEIGHT_DEMIBOLD};
}

// An installed family by its exact name (fontconfig always answers with
// something; an answer of another family counts as not installed).
std::optional<FaceRef> FontLookup::systemFamily(const std::string& family, bool bold) {
  auto key = std::make_pair(lowerAscii(family), bold);
  auto it = familyCache_.find(key);
  if (it != familyCache_.end()) return it->second;
  std::optional<FaceRef> found;
  if (fcReady()) {
    FcPattern* p = basePattern(bold);
    FcPatternAddString(p, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcConfigSubstitute(nullptr, p, FcMatchPattern);
    FcDefaultSubstitute(p);
    FcResult result;
    if (FcPattern* m = FcFontMatch(nullptr, p, &result)) {
      FcChar8* name = nullptr;
      for (int i = 0; FcPatternGetString(m, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
        if (equalsIgnoringCase(reinterpret_cast<const char*>(name), family)) {
          found = fromPattern(m);
          break;
        }
      }
      FcPatternDestroy(m);
    }
    FcPatternDestroy(p);
  }
  familyCache_.emplace(key, found);
  return found;
}

// Any installed face that has the character.
std::optional<FaceRef> FontLookup::faceForChar(char32_t c, bool bold) {
  auto& cache = charCache_[bold ? 1 : 0];
  auto it = cache.find(c);
  if (it != cache.end()) return it->second;
  std::optional<FaceRef> found;
  if (fcReady()) {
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

// Whatever fontconfig offers, for a setting none of whose families is
// installed.
std::optional<FaceRef> FontLookup::anyFace(bool bold) {
  std::optional<FaceRef> found;
  if (!fcReady()) return found;
  FcPattern* p = basePattern(bold);
  FcConfigSubstitute(nullptr, p, FcMatchPattern);
  FcDefaultSubstitute(p);
  FcResult result;
  if (FcPattern* m = FcFontMatch(nullptr, p, &result)) {
    found = fromPattern(m);
    FcPatternDestroy(m);
  }
  FcPatternDestroy(p);
  return found;
}

// ---- resolving a font setting ----

void FontLookup::addToChain(Resolved& r, const std::optional<FaceRef>& ref, int pixels) {
  if (!ref) return;
  for (const ChainFace& c : r.chain)
    if (c.face->ref.file == ref->file && c.face->ref.index == ref->index) return;
  if (SizedFace* f = faces_.sized(*ref, pixels)) r.chain.push_back({f, r.bold && !ref->bold});
}

std::unique_ptr<Resolved> FontLookup::resolve(const Font& font, int pixels) {
  auto r = std::make_unique<Resolved>();
  r->height = font.height;
  r->bold = font.bold;
  r->charset = font.charset;
  std::string name = font.name;
  if (font.charset == Charset::Symbol) {
    r->byteLayout = true;
    addToChain(*r, table_.face(name, font.bold), pixels);
  } else {
    addToChain(*r, table_.face(name, font.bold), pixels);
    addToChain(*r, systemFamily(name, font.bold), pixels);
  }
  for (const std::string& family : standInFamilies(name, font.charset == Charset::Arabic))
    addToChain(*r, systemFamily(family, font.bold), pixels);
  if (r->chain.empty()) addToChain(*r, anyFace(font.bold), pixels);
  if (!r->chain.empty()) {
    r->ascent = r->chain[0].face->ascent;
    r->lineHeight = r->chain[0].face->ascent + r->chain[0].face->descent;
  }
  if (r->byteLayout && r->chain.size() > 1) r->chain.resize(1);
  return r;
}

Resolved& FontLookup::resolved(const Font& font, bool unicode) {
  Charset charset = unicode && font.charset == Charset::Symbol ? Charset::Default : font.charset;
  auto it = resolved_.find(std::string_view(font.name));
  if (it != resolved_.end()) {
    for (auto& r : it->second)
      if (r->height == font.height && r->bold == font.bold && r->charset == charset) return *r;
  } else {
    it = resolved_.emplace(font.name, std::vector<std::unique_ptr<Resolved>>{}).first;
  }
  Font asked = font;
  asked.charset = charset;
  it->second.push_back(resolve(asked, pixelHeight(font)));
  return *it->second.back();
}

ChainFace FontLookup::scriptFace(Resolved& r, char32_t c) {
  for (const ChainFace& cf : r.chain)
    if (cf.face->hasChar(c)) return cf;
  if (std::optional<FaceRef> ref = faceForChar(c, r.bold)) {
    if (SizedFace* f = faces_.sized(*ref, r.chain[0].face->pixels)) return {f, r.bold && !ref->bold};
  }
  return r.chain[0];
}

}  // namespace tk::text
