// The font table: registered files by host path, their faces by every family name they carry.

#include "toolkit/text/font_table.h"

#include FT_SFNT_NAMES_H
#include FT_TRUETYPE_IDS_H

#include <algorithm>
#include <filesystem>

#include "toolkit/files.h"
#include "toolkit/strings.h"

namespace tk::text {

namespace {

// The host path is made absolute and lexically normalised, so two spellings of one file give the
// same key; the error_code overload keeps a failing absolute() from throwing.
std::string tableKey(std::string_view path) {
  std::error_code ec;
  std::filesystem::path p = std::filesystem::absolute(std::filesystem::path(hostPath(path)), ec);
  return p.lexically_normal().string();
}

// The names a face is found by: FreeType's family name and every legacy
// family name (name 1) of the name table, which is what the system's font
// table goes by; lower case, without repeats.
std::vector<std::string> familyNames(FT_Face f) {
  std::vector<std::string> names;
  // Each name is lower-cased and kept only if it is non-empty and not already listed, so the
  // result holds no repeats.
  auto add = [&](std::string n) {
    n = lowerAscii(n);
    if (!n.empty() && std::find(names.begin(), names.end(), n) == names.end()) names.push_back(std::move(n));
  };
  if (f->family_name) add(f->family_name);
  FT_UInt count = FT_Get_Sfnt_Name_Count(f);
  for (FT_UInt k = 0; k < count; ++k) {
    FT_SfntName name;
    // Only family-name entries (name id 1) are used; entries FreeType cannot read are skipped.
    if (FT_Get_Sfnt_Name(f, k, &name) != 0 || name.name_id != TT_NAME_ID_FONT_FAMILY) continue;
    std::string text;
    if (name.platform_id == TT_PLATFORM_MICROSOFT) {
      // UTF-16, big-endian; names outside ASCII are kept as UTF-8.
      for (FT_UInt b = 0; b + 1 < name.string_len; b += 2) {
        // Two bytes, high first, make one UTF-16 unit, e.g. 0x00 0x41 gives 'A'; a trailing odd
        // byte is dropped by the b + 1 < string_len test.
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
      // Macintosh names are copied byte for byte, without conversion.
      text.assign(reinterpret_cast<const char*>(name.string), name.string_len);
    } else {
      // Names of any other platform are ignored.
      continue;
    }
    add(text);
  }
  return names;
}

}  // namespace

bool FontTable::add(std::string_view path, bool& changed) {
  changed = false;
  std::string key = tableKey(path);
  auto it = registered_.find(key);
  if (it != registered_.end()) {
    // A repeated add only raises the use count; changed stays false because the entries are
    // unchanged.
    ++it->second.count;
    return true;
  }
  FontFilePtr file = faces_.load(key);
  if (!file) return false;
  for (int i = 0; i < file->numFaces; ++i) {
    FT_Face f = nullptr;
    // Every face index is opened from the file's in-memory data; a face that fails to open adds no
    // entries.
    if (FT_New_Memory_Face(faces_.library(), file->data.data(), FT_Long(file->data.size()), i, &f) != 0) continue;
    bool bold = (f->style_flags & FT_STYLE_FLAG_BOLD) != 0;
    // One entry per family name, so a face carrying several names is found by each of them.
    for (const std::string& family : familyNames(f)) entries_.push_back({FaceRef{file, i, bold, true}, family, key});
    FT_Done_Face(f);
  }
  registered_[key] = {file, 1};
  changed = true;
  return true;
}

bool FontTable::remove(std::string_view path, bool& changed) {
  changed = false;
  std::string key = tableKey(path);
  auto it = registered_.find(key);
  if (it == registered_.end()) return false;
  // Earlier counts leave the entries in place; only the last remove drops them.
  if (--it->second.count > 0) return true;
  std::erase_if(entries_, [&](const Entry& e) { return e.key == key; });
  // Faces forgets the file while the registration still holds its pointer, then the registration
  // is erased.
  faces_.forget(it->second.file.get());
  registered_.erase(it);
  changed = true;
  return true;
}

std::optional<FaceRef> FontTable::face(std::string_view family, bool bold) const {
  const Entry* best = nullptr;
  int bestScore = -1;
  for (const Entry& e : entries_) {
    if (!equalsIgnoringCase(e.family, family)) continue;
    // An entry whose boldness matches scores 2, any other 1; the strict comparison keeps the
    // earliest entry among equal scores, e.g. asking bold with a regular then a bold entry picks
    // the bold one.
    int score = e.ref.bold == bold ? 2 : 1;
    if (score > bestScore) best = &e, bestScore = score;
  }
  if (!best) return std::nullopt;
  return best->ref;
}

}  // namespace tk::text
