#include "engine/data/id_encoding.h"

#include <unicode/uchar.h>

#include <algorithm>

#include "engine/data/file_names.h"
#include "engine/data/text.h"
#include "engine/pitchlog.h"
#include "platform/component/error.h"

namespace kelvane {
namespace {

// Length in bytes of the UTF-8 character starting at s[i]; a broken sequence counts as one byte.
size_t CharLength(std::string_view s, size_t i) {
  char32_t c = 0;
  return std::max<size_t>(text::DecodeUtf8(s.substr(i), c), 1);
}

bool Kept(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '.';
}

bool Blank(char32_t c) {
  return c < 0x80 ? c == ' ' || (c >= '\t' && c <= '\r') : u_isUWhiteSpace(static_cast<UChar32>(c));
}

// Soft hyphens, direction marks, zero-width characters: nobody sees them in a name.
bool Invisible(char32_t c) {
  return c >= 0x80 && !Blank(c) && u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

// Where XML lets no name hold a character: the Latin-1 signs (ª, ², ½ among them), general
// punctuation, arrows, the enclosed and other symbols.
bool OutsideNames(char32_t c) {
  return (c < 0xC0 && c != 0xB7) || (c >= 0x2000 && c < 0x2C00 && !(c >= 0x2070 && c < 0x2190)) ||
         (c >= 0x2FF0 && c <= 0x3000) || (c >= 0xD800 && c < 0xF900) || (c >= 0xFDD0 && c < 0xFDF0) ||
         (c >= 0xFFFE && c < 0x10000) || c >= 0xF0000;
}

// A letter, an accent or a digit of any script that a name may hold: it is kept, so that no two
// letters share a key.
bool Letter(char32_t c) {
  return (U_GET_GC_MASK(static_cast<UChar32>(c)) & (U_GC_L_MASK | U_GC_M_MASK | U_GC_N_MASK)) != 0 && !OutsideNames(c);
}

// The folded name's characters: letters and digits of every script as they are, "_" and "."
// too, the first ":" as well, every other character "_"; blanks at the ends and invisible
// characters left out, a run of blanks inside one "_".
std::string Body(std::string_view name) {
  std::string out;
  out.reserve(name.size());
  bool colon_seen = false;
  bool blank_before = false;
  for (size_t i = 0; i < name.size();) {
    char32_t c = 0;
    const size_t length = text::DecodeUtf8(name.substr(i), c);
    const std::string_view whole = name.substr(i, std::max<size_t>(length, 1));
    i += whole.size();
    if (length == 0) {
      c = 0xFFFD;  // a broken byte stands for a character nobody can read
    } else if (Blank(c)) {
      blank_before = true;
      continue;
    } else if (Invisible(c)) {
      continue;
    }
    if (blank_before && !out.empty()) out += '_';
    blank_before = false;
    if (c < 0x80 && Kept(static_cast<char>(c))) {
      out += static_cast<char>(c);
    } else if (c == ':' && !colon_seen) {
      colon_seen = true;
      out += ':';
    } else if (c >= 0x80 && length != 0 && Letter(c)) {
      out += whole;
    } else {
      out += '_';
    }
  }
  return text::Lower(out);
}

// A key must start as an XML name does: not with a digit, "." or an accent, nor with "xml".
bool NeedsPrefix(std::string_view body) {
  if (body.empty()) return false;
  if (text::StartsWith(body, "xml") || body[0] == '.' || (body[0] >= '0' && body[0] <= '9')) return true;
  char32_t c = 0;
  return text::DecodeUtf8(body, c) > 1 && !(U_GET_GC_MASK(static_cast<UChar32>(c)) & U_GC_L_MASK);
}

}  // namespace

// Folded first, so that names that differ only in letter case or in how their accents are
// written ("É" whole or "E" and its accent apart) are one name.
std::string EncodeXmlTag(std::string_view name) {
  size_t chars = 0;
  for (size_t i = 0; i < name.size(); i += CharLength(name, i))
    if (++chars > 32767) throw Error(ErrorKind::Overflow, "name too long to encode");
  const bool ascii = std::all_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  const std::string body = Body(ascii ? std::string(name) : files::FoldCase(name));
  return NeedsPrefix(body) ? "_" + body : body;
}

std::string TrimName(std::string_view name) {
  size_t first = name.size(), end = 0;
  for (size_t i = 0; i < name.size();) {
    char32_t c = 0;
    const size_t decoded = text::DecodeUtf8(name.substr(i), c);
    const size_t length = std::max<size_t>(decoded, 1);
    if (decoded == 0 || !Blank(c)) {
      first = std::min(first, i);
      end = i + length;
    }
    i += length;
  }
  return first < end ? std::string(name.substr(first, end - first)) : std::string();
}

std::string Pitchlog::XMLTagEncode(const std::string& tag_name) { return EncodeXmlTag(tag_name); }

}  // namespace kelvane
