#include "engine/data/id_encoding.h"

#include <algorithm>
#include <cstdio>

#include "engine/data/file_names.h"
#include "engine/data/text.h"
#include "engine/pitchlog.h"
#include "platform/component/error.h"

namespace kelvane {
namespace {

// Length in bytes of the UTF-8 character starting at s[i]; a broken sequence counts as one byte.
size_t CharLength(std::string_view s, size_t i) {
  const auto lead = static_cast<unsigned char>(s[i]);
  size_t len = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
  if (i + len > s.size()) return 1;
  for (size_t k = 1; k < len; ++k)
    if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 1;
  return len;
}

bool Kept(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '.';
}

// Characters that have always become "_" and still do: the Latin letters beyond ASCII with their
// accents, and the spaces, punctuation and symbols of general use. Stored keys of names written
// with them stay as they were.
bool BecomesUnderscore(char32_t c) {
  return (c >= 0x80 && c <= 0x36F) || (c >= 0x1E00 && c <= 0x1EFF) || (c >= 0x2000 && c <= 0x2BFF) ||
         (c >= 0xFB00 && c <= 0xFB06) || (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF;
}

// The character of another script at s[i] (Cyrillic, Greek, Arabic, Chinese and the like); 0 for
// any other character.
char32_t OtherScript(std::string_view s, size_t i) {
  char32_t c = 0;
  if (CharLength(s, i) == 1 || text::DecodeUtf8(s.substr(i), c) == 0 || BecomesUnderscore(c)) return 0;
  return c;
}

bool HasOtherScript(std::string_view name) {
  for (size_t i = 0; i < name.size(); i += CharLength(name, i))
    if (OtherScript(name, i)) return true;
  return false;
}

// Letters, digits, "_" and "." as they are, the first ":" too, every other character "_"; with
// `spell`, a character of another script is spelled "-", its code point in hex, "-" instead, so
// names written in them don't all share one key. No other key holds a "-".
std::string Body(std::string_view name, bool spell) {
  std::string out;
  out.reserve(name.size() + 1);
  bool colon_seen = false;
  size_t chars = 0;
  for (size_t i = 0; i < name.size(); i += CharLength(name, i)) {
    if (++chars > 32767) throw Error(ErrorKind::Overflow, "name too long to encode");
    const char c = name[i];
    const char32_t other = spell ? OtherScript(name, i) : 0;
    if (other) {
      char hex[16];
      std::snprintf(hex, sizeof hex, "-%x-", static_cast<unsigned>(other));
      out += hex;
    } else if (CharLength(name, i) == 1 && Kept(c)) {
      out += c;
    } else if (c == ':' && !colon_seen) {
      colon_seen = true;
      out += c;
    } else {
      out += '_';
    }
  }
  return out;
}

// A key spelled with "-" code points, as EncodeXmlTag hands it out: "_" first, small letters,
// digits, "_", "." and one ":" at most, and each "-" opening or closing the hex of a character of
// another script. Such a key, passed back, is its own key.
bool IsSpelledKey(std::string_view s) {
  if (s.empty() || s[0] != '_' || s.find('-') == std::string_view::npos) return false;
  if (std::count(s.begin(), s.end(), ':') > 1) return false;
  for (size_t i = 1; i < s.size(); ++i) {
    const char c = s[i];
    if (c == '-') {
      const size_t end = s.find('-', i + 1);
      if (end == std::string_view::npos || end == i + 1 || end - i - 1 > 6 || s[i + 1] == '0') return false;
      char32_t point = 0;
      for (size_t k = i + 1; k < end; ++k) {
        const char h = s[k];
        if (!((h >= '0' && h <= '9') || (h >= 'a' && h <= 'f'))) return false;
        point = point * 16 + static_cast<char32_t>(h <= '9' ? h - '0' : h - 'a' + 10);
      }
      if (point < 0x80 || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF) || BecomesUnderscore(point))
        return false;
      i = end;
    } else if (!(Kept(c) && !(c >= 'A' && c <= 'Z')) && c != ':') {
      return false;
    }
  }
  return true;
}

std::string PlainKey(std::string_view name) {
  const std::string out = Body(name, false);
  const bool prefix = text::Lower(name.substr(0, 3)) == "xml" || (!name.empty() && (name[0] == '.' || (name[0] >= '0' && name[0] <= '9')));
  return text::Lower(prefix ? "_" + out : out);
}

}  // namespace

// Folded first, so that names that differ only in letter case or in how their accents are
// written ("É" whole or "E" and its accent apart) are one name.
std::string EncodeXmlTag(std::string_view name) {
  std::string key = PlainKey(name);  // counts the characters of the name as typed
  // A name of plain ASCII folds to its small letters, which its key has already.
  if (std::all_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
    return IsSpelledKey(name) ? std::string(name) : key;
  const std::string folded = files::FoldCase(name);
  // The leading "_" makes the key a name whatever comes first.
  if (HasOtherScript(folded)) return "_" + text::Lower(Body(folded, true));
  return PlainKey(folded);
}

std::string Pitchlog::XMLTagEncode(const std::string& tag_name) { return EncodeXmlTag(tag_name); }

}  // namespace kelvane
