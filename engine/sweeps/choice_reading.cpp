#include "engine/sweeps/choice_reading.h"

#include <deque>
#include <optional>

#include "engine/data/id_encoding.h"
#include "platform/component/error.h"

namespace kelvane::choice_reading {
namespace {

// The attribute without a copy where it is one plain text; `held` keeps it otherwise.
std::string_view AttributeOf(const xml::Node& element, const char* name, std::deque<std::string>& held) {
  if (const std::optional<std::string_view> plain = element.PlainAttribute(name)) return *plain;
  return held.emplace_back(element.Attribute(name));
}

// The key the member holds who is stored as `key` in a choice; "" for nobody.
std::string MemberOf(std::string_view key, const KeyPlaces<std::string_view>& member_keys,
                     const std::map<std::string, std::string>& moved) {
  if (const auto found = moved.find(std::string(key)); found != moved.end()) return found->second;
  if (member_keys[key]) return std::string(key);
  std::string encoded;
  try {
    encoded = EncodeXmlTag(key);
  } catch (const kelvane::Error&) {  // too long to be anybody's key
    return "";
  }
  return member_keys[encoded] ? encoded : "";
}

}  // namespace

Reading Read(const xml::Document& sweeps, const KeyPlaces<std::string_view>* member_keys,
             const std::map<std::string, std::string>& moved) {
  Reading out;
  if (!sweeps.HasRoot()) return out;
  std::vector<std::string_view> values;
  for (xml::Node sweep = sweeps.Root().FirstElementChild(); sweep; sweep = sweep.NextElementSibling()) {
    if (!sweep.IsNamed("sweep")) continue;
    std::deque<std::string> held;  // what is no plain text, kept for the views
    values.clear();
    for (xml::Node choice = sweep.FirstElementChild(); choice; choice = choice.NextElementSibling()) {
      if (!choice.IsNamed("choice")) continue;
      values.push_back(AttributeOf(choice, "value", held));
      if (!member_keys) continue;
      const std::string_view key = AttributeOf(choice, "memberid", held);
      if (key.empty() || (moved.empty() && (*member_keys)[key])) continue;
      if (std::string member = MemberOf(key, *member_keys, moved); member != key)
        out.rekeyed.emplace_back(choice, std::move(member));
    }
    if (const std::optional<size_t> again = KeyPlaces<std::string_view>(values).Repeated()) {
      const xml::Node name = sweep.FirstChild("name");
      out.fault = "holds two choices of \"" + std::string(values[*again]) + "\" in the sweep \"" +
                  (name ? name.Text() : sweep.Attribute("sweepid")) + "\"";
      return out;
    }
  }
  return out;
}

}  // namespace kelvane::choice_reading
