// Turns a name that a user typed into a key that is a legal XML name.
#pragma once

#include <string>
#include <string_view>

namespace kelvane {

// The name folded first (letter case, accents written apart or composed, "ß" as "ss"), so
// names that read alike are one name; then letters, accents and digits of every script kept as
// they are, "_" and "." too, the first ":" as well, every other character "_", invisible
// characters (soft hyphen, direction marks, zero-width characters) left out, blanks at the ends
// dropped and a run of them inside one "_"; a "_" in front when the key would start with "xml",
// ".", a digit or an accent. No two letters share a key. A key is its own key: passed back, it
// finds the same record. Counts UTF-8 characters; more than 32,767 of them is an overflow.
std::string EncodeXmlTag(std::string_view name);

// The name without blanks at its ends (spaces of any script, tabs, line breaks).
std::string TrimName(std::string_view name);

}  // namespace kelvane
