#include "engine/data/id_encoding.h"

#include <gtest/gtest.h>

#include <set>

#include "tests/engine/fixture.h"
#include "tests/engine/names_apart.h"

TEST(XMLTagEncode, Cases) {
  struct Case {
    std::string in, out;
  } cases[] = {
      {"Team Totals", "team_totals"},
      {"2006 table", "_2006_table"},
      {".hidden", "_.hidden"},
      {"XmlData", "_xmldata"},
      {"xml", "_xml"},
      {"MyXML", "myxml"},
      {"a:b:c", "a:b_c"},
      {"O'Neil & Co", "o_neil___co"},
      {"M\xC3\xBCller", "m\xC3\xBCller"},  // a letter beyond ASCII as it is
      {"\xE2\x82\xAC" "5", "_5"},            // a symbol "_"
      {"N\xC2\xBA \xE2\x91\xA0", "n___"},      // Nº ①: signs that no XML name may hold
      {"  Bob \t Smith  ", "bob_smith"},     // blanks at the ends left out, a run inside one "_"
      {"Bob", "bob"},
      {"BOB", "bob"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(kelvane::EncodeXmlTag(c.in), c.out) << c.in;
}

TEST(XMLTagEncode, LongestNameAndOverflow) {
  EXPECT_EQ(kelvane::EncodeXmlTag(std::string(32767, 'a')).size(), 32767u);
  EXPECT_EQ(testing_support::ErrorOf([] { kelvane::EncodeXmlTag(std::string(32768, 'a')); }),
            kelvane::ErrorKind::Overflow);
}

// Names written in other scripts once all became "_" for each letter; now each gets its own key,
// and letter case still makes no difference.
TEST(XMLTagEncode, OtherScriptsAreKeyedApart) {
  const char* names[] = {
      "\xD0\x9F\xD0\xB5\xD1\x82\xD1\x80\xD0\xBE\xD0\xB2 \xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD",          // Петров Иван
      "\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD\xD0\xBE\xD0\xB2 \xD0\x9F\xD1\x91\xD1\x82\xD1\x80",          // Иванов Пётр
      "\xCE\x9D\xCE\xAF\xCE\xBA\xCE\xBF\xCF\x82",                                                  // Νίκος
      "\xCE\x9D\xCE\xAF\xCE\xBA\xCE\xBF\xCE\xB9",                                                  // Νίκοι
      "\xE7\x8E\x8B\xE4\xBC\x9F",                                                                  // 王伟
      "\xE6\x9D\x8E\xE5\xA8\x9C",                                                                  // 李娜
      "\xD7\x93\xD7\x95\xD7\x93",                                                                  // דוד
      "\xD8\xB9\xD9\x84\xD9\x8A",                                                                  // علي
      "Ivan \xD0\x9F",                                                                             // Ivan П
      "Ivan ?",
  };
  std::set<std::string> keys;
  for (const char* name : names) {
    const std::string key = kelvane::EncodeXmlTag(name);
    EXPECT_TRUE(keys.insert(key).second) << name << " shares its key " << key;
    EXPECT_EQ(key.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ !?-'"), std::string::npos) << key;
  }
  // ПЕТРОВ ИВАН and петров иван: one member, as Bob and BOB are.
  EXPECT_EQ(kelvane::EncodeXmlTag("\xD0\x9F\xD0\x95\xD0\xA2\xD0\xA0\xD0\x9E\xD0\x92"),
            kelvane::EncodeXmlTag("\xD0\xBF\xD0\xB5\xD1\x82\xD1\x80\xD0\xBE\xD0\xB2"));
  EXPECT_EQ(kelvane::EncodeXmlTag("\xD0\x9F"), "\xD0\xBF");
  // A name typed in ASCII is never the key of one in another script.
  EXPECT_NE(kelvane::EncodeXmlTag("_-43f-"), kelvane::EncodeXmlTag("\xD0\xBF"));
  EXPECT_EQ(kelvane::EncodeXmlTag("O\xE2\x80\x99Neil"), "o_neil");
  EXPECT_EQ(kelvane::EncodeXmlTag("\xC3\x89t\xC3\xA9 2006"), "\xC3\xA9t\xC3\xA9_2006");
  EXPECT_EQ(kelvane::EncodeXmlTag("\xD9\xA3 Team"), "_\xD9\xA3_team");  // ٣ Team: a name starts with a letter
}

// Names that differ in a letter, in any language, are two names; names that differ only in what
// nobody reads apart are one.
TEST(XMLTagEncode, EveryLetterCounts) {
  for (const auto& [a, b] : testing_support::kNamesApart)
    EXPECT_NE(kelvane::EncodeXmlTag(a), kelvane::EncodeXmlTag(b)) << a << " / " << b;

  const std::pair<const char*, const char*> one[] = {
      {"M\xC3\xBCller", "M\xC3\x9CLLER"},                           // letter case
      {"\xC5\x81ukasz", "\xC5\x82UKASZ"},
      {"Nguy\xE1\xBB\x85n", "Nguye\xCC\x82\xCC\x83n"},               // accents composed or apart
      {" Bob ", "Bob"},                                              // blanks
      {"Mary  Jane\xC2\xA0Smith", "Mary Jane Smith"},                // a run, a no-break space
      {"Mary-Jane Smith", "Mary Jane Smith"},                         // punctuation
      {"M\xC3\xBCl\xC2\xADler", "M\xC3\xBCller"},                     // soft hyphen
      {"\xE2\x80\x8FJos\xC3\xA9\xE2\x80\x8B", "Jos\xC3\xA9"},         // direction mark, zero-width space
      {"\xEF\xBB\xBF" "Ann", "Ann"},                                 // byte order mark
  };
  for (const auto& [a, b] : one) EXPECT_EQ(kelvane::EncodeXmlTag(a), kelvane::EncodeXmlTag(b)) << a << " / " << b;
  EXPECT_EQ(kelvane::EncodeXmlTag(" \xC2\xA0\xE2\x80\x8B "), "");
  EXPECT_EQ(kelvane::TrimName("\xC2\xA0 Bob Smith\t"), "Bob Smith");
  EXPECT_EQ(kelvane::TrimName(" \xE3\x80\x80"), "");
}

// Names that read alike are one name, and every key handed out finds itself again, so a window
// or page that passes a key back reaches the same record.
TEST(XMLTagEncode, FoldedNamesAndKeysPassedBack) {
  const std::pair<const char*, const char*> alike[] = {
      {"\xC3\x89t\xC3\xA9 Dupont", "E\xCC\x81te\xCC\x81 Dupont"},  // Été composed, and with accents apart
      {"Stra\xC3\x9F" "e", "STRASSE"},
      {"Re\xC5\xBFults", "Results"},  // long s
  };
  for (const auto& [a, b] : alike) EXPECT_EQ(kelvane::EncodeXmlTag(a), kelvane::EncodeXmlTag(b)) << a;
  const char* names[] = {"Zo\xC3\xAB \xF0\x9F\x8E\x89 Party",                    // Zoë 🎉 Party
                         "\xD7\xA9\xD7\xA8\xD7\x94 \xD7\x9B\xD7\x94\xD7\x9F",  // שרה כהן
                         "Ivan \xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD\xD0\xBE\xD0\xB2",  // Ivan Иванов
                         "Plain Pat", "xml:a:b", "2006 table", "\xD0\x9E\xD0\xBB\xD1\x8C\xD0\xB3\xD0\xB0",
                         " \xC5\x81ukasz  M\xC3\xB6ller ", "\xD9\xA3 Team"};
  for (const char* name : names) {
    const std::string key = kelvane::EncodeXmlTag(name);
    EXPECT_EQ(kelvane::EncodeXmlTag(key), key) << name;
  }
  // A "-" is a "_", also in a name that spells a key of the kind files once held.
  for (const auto& [name, key] : std::initializer_list<std::pair<const char*, const char*>>{
           {"_a-b", "_a_b"}, {"_-41-", "__41_"}, {"_-043f-", "__043f_"}, {"_-43F-", "__43f_"}, {"a-43f-", "a_43f_"}})
    EXPECT_EQ(kelvane::EncodeXmlTag(name), key) << name;
}
