// A pool's members and sweeps files opened in other editors and saved again: whatever the editor
// does to the bytes, the names in other scripts read the same and survive the program's own save.
#include <gtest/gtest.h>

#include <regex>

#include "tests/engine/fixture.h"

using kelvane::Variant;
using testing_support::AppFolder;
using testing_support::NewEngine;

namespace {

// Cyrillic, Greek, Arabic, CJK (one beyond the 16-bit plane), Latin with marks, markup.
const char* const kNames[] = {"\xD0\x90\xD0\xBB\xD1\x91\xD0\xBD\xD0\xB0 \xD0\xA9\xD1\x83\xD0\xBA\xD0\xB8\xD0\xBD\xD0\xB0",
                              "\xCE\x93\xCE\xB9\xCF\x8E\xCF\x81\xCE\xB3\xCE\xBF\xCF\x82",
                              "\xD9\x85\xD8\xAD\xD9\x85\xD8\xAF \xD8\xA7\xD9\x84\xD8\xB9\xD9\x84\xD9\x8A",
                              "\xE7\x8E\x8B\xE5\xB0\x8F\xE6\x98\x8E \xF0\xA0\xAE\xB7",
                              "Jos\xC3\xA9 M\xC3\xBCller", "Zo\xC3\xAB & <Ann>"};
// Sweep name looked up by SweepMembers in Pool. Like kNames, it holds bytes beyond ASCII that
// every edit below must carry through.
const char* const kSweep = "\xD0\x9A\xD1\x83\xD0\xB1\xD0\xBE\xD0\xBA \xE6\x9D\xB1\xE4\xBA\xAC";

// Turns UTF-8 bytes into code points. The lead byte picks the sequence length, and masking it with
// 0x7F >> length keeps its payload bits. For "\xC3\xA9", the length is 2, the lead gives 0xC3 &
// 0x1F = 3, and the next byte gives 0xA9 & 0x3F = 0x29, so (3 << 6) | 0x29 = 0xE9. The input is
// assumed to be well-formed UTF-8.
std::u32string Decode(const std::string& utf8) {
  std::u32string out;
  for (size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (size_t k = 1; k < length; ++k) c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    out += c;
    i += length;
  }
  return out;
}

// Re-encodes the UTF-8 text as UTF-16 in the chosen byte order, starting with a byte order mark.
std::string Utf16(const std::string& utf8, bool big_endian) {
  std::string out;
  const auto unit = [&](char16_t u) {
    const char high = static_cast<char>(u >> 8), low = static_cast<char>(u & 0xFF);
    out += big_endian ? std::string{high, low} : std::string{low, high};
  };
  unit(0xFEFF);
  for (char32_t c : Decode(utf8)) {
    if (c < 0x10000) {
      unit(static_cast<char16_t>(c));
    } else {
      // Code points above 0xFFFF become a surrogate pair. For 0x10437, the offset is 0x437, so the
      // pair is 0xD800 + 1 = 0xD801 followed by 0xDC00 + 0x37 = 0xDC37.
      unit(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
      unit(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
    }
  }
  return out;
}

std::string Replace(const std::string& text, const char* pattern, const char* with) {
  return std::regex_replace(text, std::regex(pattern), with);
}

// Rewrites only an existing UTF-8 declaration. Text without that exact string comes back
// unchanged.
std::string Declared(const std::string& text, const char* encoding) {
  return Replace(text, "encoding=\"UTF-8\"", (std::string("encoding=\"") + encoding + "\"").c_str());
}

// Every character beyond ASCII as a numeric reference, as editors that write ASCII do.
std::string References(const std::string& text) {
  std::string out;
  size_t at = 0;
  for (char32_t c : Decode(text)) {
    // Gives the byte length of the code point in the source, so at advances through text in step
    // with Decode. For example, 0xE9 takes 2 bytes and is written as "&#233;".
    const size_t length = c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
    out += c < 0x80 ? text.substr(at, 1) : "&#" + std::to_string(static_cast<uint32_t>(c)) + ";";
    at += length;
  }
  return out;
}

struct Edit {
  const char* name;
  std::string (*apply)(const std::string&);
};

// Each edit is applied to both the members and the sweeps file. Several edits leave the declared
// encoding disagreeing with the actual bytes, and the test still expects the same pool. The regex
// edits only touch what their patterns match: "comments and CDATA" skips names holding < or &, and
// the attribute swap exchanges only the first two attributes of a choice.
const Edit kEdits[] = {
    {"CR LF line ends", [](const std::string& t) { return Replace(t, "\n", "\r\n"); }},
    {"a byte order mark", [](const std::string& t) { return "\xEF\xBB\xBF" + t; }},
    {"UTF-16LE", [](const std::string& t) { return Utf16(Declared(t, "UTF-16"), false); }},
    {"UTF-16BE", [](const std::string& t) { return Utf16(Declared(t, "UTF-16"), true); }},
    {"UTF-16LE still declared UTF-8", [](const std::string& t) { return Utf16(t, false); }},
    {"UTF-16LE declared windows-1252", [](const std::string& t) { return Utf16(Declared(t, "windows-1252"), false); }},
    {"UTF-8 declared windows-1252", [](const std::string& t) { return Declared(t, "windows-1252"); }},
    {"UTF-8 with a mark declared ISO-8859-1",
     [](const std::string& t) { return "\xEF\xBB\xBF" + Declared(t, "ISO-8859-1"); }},
    {"references declared ISO-8859-1", [](const std::string& t) { return References(Declared(t, "ISO-8859-1")); }},
    {"tabs", [](const std::string& t) { return Replace(t, "  ", "\t"); }},
    {"one line", [](const std::string& t) { return Replace(t, ">\\s+<", "><"); }},
    {"comments and CDATA",
     [](const std::string& t) { return Replace(t, "<name>([^<&]*)</name>", "<name><!-- edited --><![CDATA[$1]]></name>"); }},
    {"no document type", [](const std::string& t) { return Replace(t, "<!DOCTYPE[^\\]]*\\]>\\s*", ""); }},
    {"no declaration", [](const std::string& t) { return Replace(t, "<\\?xml[^>]*\\?>\\s*", ""); }},
    {"empty elements opened and closed", [](const std::string& t) { return Replace(t, "<(\\w+)/>", "<$1></$1>"); }},
    {"attributes in another order",
     [](const std::string& t) { return Replace(t, "<choice (\\w+=\"[^\"]*\") (\\w+=\"[^\"]*\")", "<choice $2 $1"); }},
};

// What the pool shows of its members and sweep.
std::vector<Variant> Pool(kelvane::Pitchlog& engine) {
  // Pool's content and order must match between runs, because the test compares whole vectors by
  // Variant equality.
  std::vector<Variant> seen{engine.MembersList(), engine.SweepsList(), engine.SweepMembers(kSweep)};
  for (const char* name : kNames) seen.push_back(engine.Members(name, "paid"));
  return seen;
}

TEST(EditedFiles, NamesInOtherScriptsSurviveOtherEditorsAndTheProgramsSave) {
  AppFolder seed;
  std::vector<Variant> want;
  {
    auto engine = NewEngine(seed);
    ASSERT_TRUE(engine->LoadAll().ToBool());
    engine->AddSweep(kSweep, "Tournament Winner", "fun");
    const char* const teams[] = {"ARG", "FRA", "CRO", "MAR", "NED", "ENG"};
    for (size_t i = 0; i < std::size(kNames); ++i) {
      engine->AddMember(kNames[i]);
      // Each member gets a distinct, non-integer paid amount (0.5, 1.5, …), so a swapped or lost
      // value shows up as a difference.
      engine->SetMemberPaid(kNames[i], Variant(static_cast<double>(i) + 0.5));
      engine->SetSweepMember(kSweep, Variant(teams[i]), kNames[i]);
    }
    engine->SaveMembers();
    engine->SaveSweeps();
    want = Pool(*engine);
  }
  // These are the program's own UTF-8 output, and each edit transforms them afresh.
  const std::string members = seed.Read("Data/members.xml"), sweeps = seed.Read("Data/sweeps.xml");

  for (const Edit& edit : kEdits) {
    SCOPED_TRACE(edit.name);
    // Each edit gets a fresh folder seeded with shipped data, then both files are overwritten with
    // the edited bytes.
    AppFolder app;
    app.Write("Data/members.xml", edit.apply(members));
    app.Write("Data/sweeps.xml", edit.apply(sweeps));
    auto engine = NewEngine(app);
    ASSERT_TRUE(engine->LoadAll().ToBool());
    EXPECT_TRUE(engine->UnreadableFiles().IsEmpty());
    EXPECT_EQ(Pool(*engine), want);

    // Adding a member forces the members file to be rewritten from the edited input.
    engine->AddMember("Eva");
    engine->SaveMembers();
    engine->SaveSweeps();
    auto again = NewEngine(app);
    ASSERT_TRUE(again->LoadAll().ToBool());
    EXPECT_TRUE(again->MemberExists("Eva"));
    // Removing the added member on the reloaded engine lets the pool be compared with the
    // original.
    again->MemberRemove("Eva");
    EXPECT_EQ(Pool(*again), want);
    // rfind(..., 0) == 0 is a prefix test. Whatever the edit did, the program's save must start
    // with the UTF-8 declaration.
    for (const char* file : {"Data/members.xml", "Data/sweeps.xml"})
      EXPECT_EQ(app.Read(file).rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n", 0), 0u) << app.Read(file);
  }
}

}  // namespace
