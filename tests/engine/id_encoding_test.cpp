#include "engine/data/id_encoding.h"

#include <gtest/gtest.h>

#include <set>

#include "tests/engine/fixture.h"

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
      {"M\xC3\xBCller", "m_ller"},     // one "_" for a two-byte character
      {"\xE2\x82\xAC" "5", "_5"},      // and for a three-byte one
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
// and letter case still makes no difference. Latin names keep the keys their files hold.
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
    EXPECT_EQ(key.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_.:-"), std::string::npos) << key;
    if (key.find('-') != std::string::npos) {
      EXPECT_EQ(key[0], '_') << key;  // a name whatever comes first
    }
  }
  // ПЕТРОВ ИВАН and петров иван: one member, as Bob and BOB are.
  EXPECT_EQ(kelvane::EncodeXmlTag("\xD0\x9F\xD0\x95\xD0\xA2\xD0\xA0\xD0\x9E\xD0\x92"),
            kelvane::EncodeXmlTag("\xD0\xBF\xD0\xB5\xD1\x82\xD1\x80\xD0\xBE\xD0\xB2"));
  EXPECT_EQ(kelvane::EncodeXmlTag("\xD0\xBF"), "_-43f-");
  // Latin names keep the keys their files hold.
  EXPECT_EQ(kelvane::EncodeXmlTag("Jos\xC3\xA9"), "jos_");
  EXPECT_EQ(kelvane::EncodeXmlTag("O\xE2\x80\x99Neil"), "o_neil");
  EXPECT_EQ(kelvane::EncodeXmlTag("\xC3\x89t\xC3\xA9 2006"), "_t__2006");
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
                         "Plain Pat", "xml:a:b", "2006 table", "\xD0\x9E\xD0\xBB\xD1\x8C\xD0\xB3\xD0\xB0"};
  for (const char* name : names) {
    const std::string key = kelvane::EncodeXmlTag(name);
    EXPECT_EQ(kelvane::EncodeXmlTag(key), key) << name;
  }
  // Only what the scheme writes passes as a spelled key: a "-" elsewhere is still a "_".
  for (const auto& [name, key] : std::initializer_list<std::pair<const char*, const char*>>{
           {"_a-b", "_a_b"}, {"_-41-", "__41_"}, {"_-043f-", "__043f_"}, {"_-43F-", "__43f_"}, {"a-43f-", "a_43f_"}})
    EXPECT_EQ(kelvane::EncodeXmlTag(name), key) << name;
}
