#include "engine/sweeps/choice_reading.h"

#include <deque>
#include <optional>
#include <string_view>

#include "engine/data/id_encoding.h"
#include "platform/component/error.h"

namespace kelvane::choice_reading {
namespace {

// The attribute without a copy where it is one plain text; `held` keeps it otherwise.
std::string_view AttributeOf(const xml::Node& element, const char* name, std::string& held) {
  if (const std::optional<std::string_view> plain = element.PlainAttribute(name)) return *plain;
  held = element.Attribute(name);
  return held;
}

// The key the member holds who is stored as `key` in a choice; "" for nobody.
std::string MemberOf(std::string_view key, const std::unordered_set<std::string_view>& member_keys,
                     const std::map<std::string, std::string>& moved) {
  if (const auto found = moved.find(std::string(key)); found != moved.end()) return found->second;
  if (member_keys.count(key)) return std::string(key);
  std::string encoded;
  try {
    encoded = EncodeXmlTag(key);
  } catch (const kelvane::Error&) {  // too long to be anybody's key
    return "";
  }
  return member_keys.count(encoded) ? encoded : "";
}

}  // namespace

Reading Read(const xml::Document& sweeps, const std::unordered_set<std::string_view>* member_keys,
             const std::map<std::string, std::string>& moved) {
  Reading out;
  if (!sweeps.HasRoot()) return out;
  std::unordered_set<std::string_view> values;
  std::string held_value, held_key;
  for (xml::Node sweep = sweeps.Root().FirstElementChild(); sweep; sweep = sweep.NextElementSibling()) {
    if (!sweep.IsNamed("sweep")) continue;
    values.clear();
    std::deque<std::string> gathered;  // values that were no plain text, kept for the set
    for (xml::Node choice = sweep.FirstElementChild(); choice; choice = choice.NextElementSibling()) {
      if (!choice.IsNamed("choice")) continue;
      std::string_view value = AttributeOf(choice, "value", held_value);
      if (value.data() == held_value.data()) value = gathered.emplace_back(held_value);
      if (!values.insert(value).second) {
        const xml::Node name = sweep.FirstChild("name");
        out.fault = "holds two choices of \"" + std::string(value) + "\" in the sweep \"" +
                    (name ? name.Text() : sweep.Attribute("sweepid")) + "\"";
        return out;
      }
      if (!member_keys) continue;
      const std::string_view key = AttributeOf(choice, "memberid", held_key);
      if (key.empty() || (moved.empty() && member_keys->count(key))) continue;
      if (std::string member = MemberOf(key, *member_keys, moved); member != key)
        out.rekeyed.emplace_back(choice, std::move(member));
    }
  }
  return out;
}

}  // namespace kelvane::choice_reading
