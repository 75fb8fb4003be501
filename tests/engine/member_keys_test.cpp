// Members and sweeps named in other scripts: each name its own record, also in files stored
// when such names all shared a kind of key.
#include <gtest/gtest.h>

#include <vector>

#include "tests/engine/fixture.h"
#include "tests/engine/names_apart.h"

using testing_support::AppFolder;
using testing_support::MembersFile;
using testing_support::NewEngine;
using testing_support::SweepsFile;

namespace {

const std::string kPetrov = "\xD0\x9F\xD0\xB5\xD1\x82\xD1\x80\xD0\xBE\xD0\xB2 \xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD";  // Петров Иван
const std::string kIvanov = "\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD\xD0\xBE\xD0\xB2 \xD0\x9F\xD1\x91\xD1\x82\xD1\x80";  // Иванов Пётр
const std::string kNikos = "\xCE\x9D\xCE\xAF\xCE\xBA\xCE\xBF\xCF\x82";                                          // Νίκος
const std::string kNikoi = "\xCE\x9D\xCE\xAF\xCE\xBA\xCE\xBF\xCE\xB9";                                          // Νίκοι
const std::string kWang = "\xE7\x8E\x8B\xE4\xBC\x9F";                                                           // 王伟
const std::string kLi = "\xE6\x9D\x8E\xE5\xA8\x9C";                                                             // 李娜

TEST(MemberKeys, EveryNameOfAnyAlphabetIsItsOwnMember) {
  AppFolder app;
  auto engine = NewEngine(app);
  ASSERT_TRUE(engine->LoadAll().ToBool());
  const std::string names[] = {kPetrov, kIvanov, kNikos, kNikoi, kWang, kLi};
  double paid = 1;
  for (const std::string& name : names) {
    EXPECT_FALSE(engine->MemberExists(name)) << name;
    engine->AddMember(name);
    engine->SetMemberPaid(name, paid++);
  }
  engine->AddSweep(kPetrov, "Winner", "stake", 2);
  engine->AddSweep(kIvanov, "Winner", "stake", 3);
  engine->SetSweepMember(kIvanov, "ARG", kNikos);
  engine->SaveMembers();
  engine->SaveSweeps();

  auto again = NewEngine(app);
  ASSERT_TRUE(again->LoadAll().ToBool());
  paid = 1;
  for (const std::string& name : names) {
    EXPECT_EQ(again->Members(name, "name").ToString(), name);
    EXPECT_DOUBLE_EQ(again->Members(name, "paid").ToDouble(), paid++) << name;
  }
  EXPECT_EQ(again->Sweeps(kIvanov, "stake").ToString(), "3");
  EXPECT_DOUBLE_EQ(again->MemberTotal(kNikos), 3);
  EXPECT_DOUBLE_EQ(again->MemberTotal(kNikoi), 0);
}

// Stored before: a member and a sweep with every Cyrillic letter a "_", and a choice under the
// member's old key.
void WriteOldKeys(const AppFolder& app) {
  app.Write("Data/members.xml",
            "<?xml version=\"1.0\"?>\n<!DOCTYPE members [<!ATTLIST member memberid ID #REQUIRED>]>\n"
            "<members><member memberid=\"___________\"><name>" + kPetrov + "</name><paid>12.5</paid></member>"
            "<member memberid=\"ann\"><name>Ann</name></member></members>\n");
  app.Write("Data/sweeps.xml",
            "<?xml version=\"1.0\"?>\n<!DOCTYPE sweeps [<!ATTLIST sweep sweepid ID #REQUIRED>]>\n"
            "<sweeps><sweep sweepid=\"____\"><name>\xCE\x9D\xCE\xAF\xCE\xBA\xCE\xB7</name><sweepoption>winner"
            "</sweepoption><type>stake</type><stake>2</stake><choice value=\"ARG\" memberid=\"___________\"/>"
            "<choice value=\"FRA\" memberid=\"ann\"/></sweep></sweeps>\n");
}

// Also when the files come to hold old keys after the engine first loaded them.
TEST(MemberKeys, RecordsStoredUnderTheOldKeysAreFoundAndFollowed) {
  AppFolder app;
  auto engine = NewEngine(app);
  ASSERT_TRUE(engine->LoadAll().ToBool());
  WriteOldKeys(app);
  ASSERT_TRUE(engine->LoadAll().ToBool());
  EXPECT_EQ(engine->Members(kPetrov, "paid").ToString(), "12.5");
  EXPECT_DOUBLE_EQ(engine->MemberTotal(kPetrov), 2);
  EXPECT_DOUBLE_EQ(engine->MemberTotal("Ann"), 2);
  EXPECT_TRUE(engine->SweepExists("\xCE\x9D\xCE\xAF\xCE\xBA\xCE\xB7"));
  engine->AddMember(kIvanov);
  EXPECT_TRUE(engine->MemberExists(kIvanov));
  EXPECT_DOUBLE_EQ(engine->MemberTotal(kIvanov), 0);

  // Saved one file at a time, the choices still find their member.
  engine->SaveMembers();
  auto again = NewEngine(app);
  ASSERT_TRUE(again->LoadAll().ToBool());
  EXPECT_DOUBLE_EQ(again->MemberTotal(kPetrov), 2);
  again->SetMemberPaid(kPetrov, 20.0);
  EXPECT_EQ(again->Members(kPetrov, "paid").ToString(), "20");
}


// Keys handed out by the lists find their records again, also after a rename into another script.
TEST(MemberKeys, KeysFromTheListsLeadBackToTheirRecords) {
  AppFolder app;
  auto engine = NewEngine(app);
  ASSERT_TRUE(engine->LoadAll().ToBool());
  const std::string olga_cyrillic = "\xD0\x9E\xD0\xBB\xD1\x8C\xD0\xB3\xD0\xB0";  // Ольга
  const std::string names[] = {"Zo\xC3\xAB \xF0\x9F\x8E\x89 Party", "\xD7\xA9\xD7\xA8\xD7\x94", kNikos, kWang, "Olga"};
  engine->AddSweep("Bids", "Winner", "bid");
  const char* teams[] = {"ARG", "FRA", "BRA", "ESP", "GER"};
  for (size_t i = 0; i < std::size(names); ++i) {
    engine->AddMember(names[i]);
    engine->SetSweepMember("Bids", teams[i], names[i]);
    engine->SetSweepBid("Bids", teams[i], 2.5);
  }
  engine->MemberRename("Olga", olga_cyrillic);
  const kelvane::Array choices = engine->SweepMembers("Bids").AsArray();
  ASSERT_EQ(choices.UBound(2), 4);
  for (int32_t c = 0; c <= 4; ++c) {
    const std::string key = choices.at(0, c).ToString();
    const std::string name = c == 4 ? olga_cyrillic : names[c];
    EXPECT_EQ(engine->Members(key, "name").ToString(), name) << key;
    EXPECT_DOUBLE_EQ(engine->MemberTotal(key), 2.5) << key;
    // A choice given again to the key it holds stays with the same member.
    engine->SetSweepMember("Bids", teams[c], key);
    EXPECT_EQ(engine->SweepMembers("Bids").AsArray().at(0, c).ToString(), key);
  }
}

// A pool stored while letters beyond ASCII became "_" or were spelled as code points: every
// choice and payment stays with its member, and the names that shared a key can now be added.
TEST(MemberKeys, PoolsStoredUnderEarlierKeysAreReadWhole) {
  AppFolder app;
  const std::string mueller = "M\xC3\xBCller", moeller = "M\xC3\xB6ller", pe = "\xD0\x9F";  // Müller, Möller, П
  app.Write("Data/members.xml",
            MembersFile("<member memberid=\"m_ller\"><name>" + mueller + "</name><paid>7</paid></member>"
                        "<member memberid=\"_-43f-\"><name>" + pe + "</name><paid>1</paid></member>"));
  app.Write("Data/sweeps.xml",
            SweepsFile("<sweep sweepid=\"zo__cup\"><name>Zo\xC3\xA9 Cup</name><sweepoption>winner</sweepoption>"
                       "<type>bid</type><choice value=\"ARG\" memberid=\"m_ller\"><bid>4</bid></choice>"
                       "<choice value=\"FRA\" memberid=\"_-43f-\"><bid>3</bid></choice></sweep>"));
  auto engine = NewEngine(app);
  ASSERT_TRUE(engine->LoadAll().ToBool());
  EXPECT_TRUE(engine->UnreadableFiles().IsEmpty());
  EXPECT_DOUBLE_EQ(engine->MemberTotal(mueller), 4);
  EXPECT_EQ(engine->Members(mueller, "paid").ToString(), "7");
  EXPECT_DOUBLE_EQ(engine->MemberTotal(pe), 3);

  EXPECT_FALSE(engine->MemberExists(moeller));
  EXPECT_FALSE(engine->MemberExists("_-43f-"));
  EXPECT_FALSE(engine->SweepExists("Zo\xC3\xAB Cup"));
  engine->AddMember(moeller);
  engine->AddMember("_-43f-");
  engine->AddSweep("Zo\xC3\xAB Cup", "Winner", "fun");
  EXPECT_EQ(engine->Members(moeller, "name").ToString(), moeller);
  EXPECT_EQ(engine->Members("_-43f-", "name").ToString(), "_-43f-");
  EXPECT_EQ(engine->Sweeps("Zo\xC3\xAB Cup", "type").ToString(), "fun");
  EXPECT_EQ(engine->Sweeps("Zo\xC3\xA9 Cup", "type").ToString(), "bid");
  EXPECT_DOUBLE_EQ(engine->MemberTotal(moeller), 0);
  EXPECT_DOUBLE_EQ(engine->MemberTotal("_-43f-"), 0);
  engine->SaveMembers();

  auto again = NewEngine(app);
  ASSERT_TRUE(again->LoadAll().ToBool());
  EXPECT_DOUBLE_EQ(again->MemberTotal(mueller), 4);
  EXPECT_EQ(again->Members(mueller, "paid").ToString(), "7");
  EXPECT_DOUBLE_EQ(again->MemberTotal(pe), 3);
  EXPECT_DOUBLE_EQ(again->MemberTotal(moeller), 0);
}

// Names that differ in one letter keep their own choices and payments through a save and a
// fresh start, and the keys the sweep lists hand out lead back to each of them.
TEST(MemberKeys, NamesOfManyLanguagesKeepTheirOwnChoices) {
  AppFolder app;
  auto engine = NewEngine(app);
  ASSERT_TRUE(engine->LoadAll().ToBool());
  std::vector<std::string> names;
  for (const auto& [a, b] : testing_support::kNamesApart) names.insert(names.end(), {a, b});
  engine->AddSweep("Bids", "Winner", "bid");
  for (size_t i = 0; i < names.size(); ++i) {
    ASSERT_FALSE(engine->MemberExists(names[i])) << names[i];
    engine->AddMember(names[i]);
    engine->SetMemberPaid(names[i], static_cast<double>(i));
    engine->SetSweepMember("Bids", std::to_string(i), names[i]);
    engine->SetSweepBid("Bids", std::to_string(i), 10.0 + static_cast<double>(i));
  }
  engine->SaveMembers();
  engine->SaveSweeps();

  auto again = NewEngine(app);
  ASSERT_TRUE(again->LoadAll().ToBool());
  EXPECT_TRUE(again->UnreadableFiles().IsEmpty());
  const kelvane::Array choices = again->SweepMembers("Bids").AsArray();
  ASSERT_EQ(choices.UBound(2) + 1, static_cast<int32_t>(names.size()));
  for (size_t i = 0; i < names.size(); ++i) {
    EXPECT_DOUBLE_EQ(again->MemberTotal(names[i]), 10.0 + static_cast<double>(i)) << names[i];
    EXPECT_DOUBLE_EQ(again->Members(names[i], "paid").ToDouble(), static_cast<double>(i)) << names[i];
    const std::string key = choices.at(0, static_cast<int32_t>(i)).ToString();
    EXPECT_EQ(again->Members(key, "name").ToString(), names[i]) << key;
  }
}

// Blanks at a name's ends are no part of it, and a name of blanks alone is no name.
TEST(MemberKeys, NamesAreTrimmed) {
  AppFolder app;
  auto engine = NewEngine(app);
  ASSERT_TRUE(engine->LoadAll().ToBool());
  engine->AddMember(" Bob\xC2\xA0");
  engine->AddMember("Bob ");
  engine->AddMember(" \t");
  engine->AddSweep(" Office Pool ", "Winner", "fun");
  engine->AddSweep("  ", "Winner", "fun");
  const kelvane::Array members = engine->MembersList().AsArray();
  ASSERT_EQ(members.UBound(), 0);
  EXPECT_EQ(members.at(0).ToString(), "Bob");
  const kelvane::Array sweeps = engine->SweepsList().AsArray();
  ASSERT_EQ(sweeps.UBound(), 0);
  EXPECT_EQ(sweeps.at(0).ToString(), "Office Pool");
  engine->MemberRename("Bob", " ");
  EXPECT_EQ(engine->Members("Bob", "name").ToString(), "Bob");
  engine->MemberRename("Bob", "Robert ");
  EXPECT_EQ(engine->Members("Robert", "name").ToString(), "Robert");
  engine->SweepRename("Office Pool", "  ");
  engine->SweepRename("Office Pool", " Pool");
  EXPECT_EQ(engine->Sweeps("Pool", "name").ToString(), "Pool");
}

// Records whose key does not follow from their name take their name's key when the file loads,
// and the member's choices follow; what is paid is then kept.
TEST(MemberKeys, RecordsKeyedApartFromTheirNamesAreKeyedAgain) {
  AppFolder app;
  app.Write("Data/members.xml",
            MembersFile("<member memberid=\"olga\"><name>Olga Petrova</name><paid>3</paid></member>"
                        "<member><name>Ben</name><paid>2</paid></member>"
                        "<member memberid=\"bob\"><name>Robert</name></member>"
                        "<member memberid=\"robert\"><name>Bob</name></member>"
                        "<member memberid=\"e_te_\"><name>E\xCC\x81te\xCC\x81</name></member>"));
  app.Write("Data/sweeps.xml",
            SweepsFile("<sweep sweepid=\"pool\"><name>Office Pool</name><sweepoption>winner</sweepoption>"
                       "<type>stake</type><stake>2</stake><choice value=\"ARG\" memberid=\"olga\"/>"
                       "<choice value=\"FRA\" memberid=\"bob\"/><choice value=\"BRA\" memberid=\"robert\"/>"
                       "<choice value=\"ESP\" memberid=\"robert\"/></sweep>"));
  auto engine = NewEngine(app);
  ASSERT_TRUE(engine->LoadAll().ToBool());
  EXPECT_TRUE(engine->UnreadableFiles().IsEmpty());
  EXPECT_EQ(engine->Members("Olga Petrova", "paid").ToString(), "3");
  EXPECT_EQ(engine->Members("Ben", "paid").ToString(), "2");
  EXPECT_DOUBLE_EQ(engine->MemberTotal("Olga Petrova"), 2);
  EXPECT_DOUBLE_EQ(engine->MemberTotal("Robert"), 2);
  EXPECT_DOUBLE_EQ(engine->MemberTotal("Bob"), 4);
  EXPECT_TRUE(engine->SweepExists("Office Pool"));
  EXPECT_TRUE(engine->MemberExists("\xC3\x89t\xC3\xA9"));  // the same name with its accents composed
  engine->SetMemberPaid("Olga Petrova", 25.0);
  engine->SaveMembers();

  auto again = NewEngine(app);
  ASSERT_TRUE(again->LoadAll().ToBool());
  EXPECT_EQ(again->Members("Olga Petrova", "paid").ToString(), "25");
  EXPECT_DOUBLE_EQ(again->MemberTotal("Bob"), 4);
}

// Two records whose names make one key can't both be found: the file is set aside and named,
// never used so that a payment or a removal reaches the other record.
TEST(MemberKeys, TwoRecordsUnderOneKeySetTheFileAside) {
  AppFolder app;
  const std::string members = MembersFile(
      "<member memberid=\"alice\"><name>Alice</name><paid>3</paid></member>"
      "<member memberid=\"alice\"><name>ALICE</name><paid>9</paid></member>");
  const std::string sweeps = SweepsFile(
      "<sweep sweepid=\"office_pool\"><name>Office Pool</name><sweepoption>winner</sweepoption><type>stake</type>"
      "<stake>2</stake><choice value=\"ARG\" memberid=\"alice\"/><choice value=\"FRA\" memberid=\"alice\"/></sweep>"
      "<sweep sweepid=\"office_pool_2\"><name>OFFICE POOL</name><sweepoption>winner</sweepoption><type>fun</type>"
      "</sweep>");
  app.Write("Data/members.xml", members);
  app.Write("Data/sweeps.xml", sweeps);
  auto engine = NewEngine(app);
  ASSERT_TRUE(engine->LoadAll().ToBool());
  const kelvane::Array unreadable = engine->UnreadableFiles().AsArray();
  ASSERT_EQ(unreadable.UBound(2), 1);
  EXPECT_EQ(unreadable.at(0, 0).ToString(), "Data/members.xml");
  EXPECT_EQ(unreadable.at(0, 1).ToString(), "Data/sweeps.xml");
  // Each named with the two records the organiser has to tell apart by hand.
  EXPECT_EQ(unreadable.at(2, 0).ToString(), "Alice");
  EXPECT_EQ(unreadable.at(3, 0).ToString(), "ALICE");
  EXPECT_EQ(unreadable.at(2, 1).ToString(), "Office Pool");
  EXPECT_EQ(unreadable.at(3, 1).ToString(), "OFFICE POOL");
  EXPECT_FALSE(engine->MemberExists("ALICE"));
  EXPECT_FALSE(engine->SweepExists("OFFICE POOL"));
  engine->SweepRemove("OFFICE POOL");
  engine->AddSweep("Second", "Winner", "fun");
  EXPECT_EQ(app.Read("Data/sweeps (unreadable).xml"), sweeps);
  EXPECT_EQ(app.Read("Data/members.xml"), members);
}

// A pool the program wrote while these names made two keys, whose names now read as one: set
// aside and named like a merged file, the file as it was, also in a stats tables file.
TEST(MemberKeys, NamesThatNowReadAsOneAreNamed) {
  const struct {
    const char* file;
    std::string content;
    std::string first, second;
  } cases[] = {
      {"Data/members.xml",
       MembersFile("<member memberid=\"stra_e\"><name>Stra\xC3\x9F" "e</name><paid>4</paid></member>"
                   "<member memberid=\"strasse\"><name>STRASSE</name></member>"),
       "Stra\xC3\x9F" "e", "STRASSE"},
      {"Data/sweeps.xml",
       SweepsFile("<sweep sweepid=\"_t_\"><name>\xC3\x89t\xC3\xA9</name><type>fun</type></sweep>"
                  "<sweep sweepid=\"e_te_\"><name>E\xCC\x81te\xCC\x81</name><type>fun</type></sweep>"),
       "\xC3\x89t\xC3\xA9", "E\xCC\x81te\xCC\x81"},
      {"Data/statstables.xml",
       "<?xml version=\"1.0\"?>\n<statstables><table tableid=\"goals\"><name>Goals</name></table>"
       "<table><name>GOALS</name></table></statstables>\n",
       "Goals", "GOALS"},
      // A name too long to key is named alone.
      {"Data/members.xml", MembersFile("<member><name>" + std::string(40000, 'x') + "</name></member>"),
       std::string(40000, 'x'), ""},
  };
  for (const auto& c : cases) {
    AppFolder app;
    app.Write(c.file, c.content);
    auto engine = NewEngine(app);
    ASSERT_TRUE(engine->LoadAll().ToBool()) << c.file;
    const kelvane::Variant unreadable = engine->UnreadableFiles();
    ASSERT_TRUE(unreadable.IsArray()) << c.file;
    const kelvane::Array& list = unreadable.AsArray();
    ASSERT_EQ(list.UBound(2), 0) << c.file;
    EXPECT_EQ(list.at(0, 0).ToString(), c.file);
    EXPECT_EQ(list.at(2, 0).ToString(), c.first);
    EXPECT_EQ(list.at(3, 0).ToString(), c.second);
    EXPECT_EQ(app.Read(c.file), c.content);
  }
}

// An option named with letters the fold changes ("ß" reads "ss") is found under its name's key,
// and a sweep made from it under the file's old key still finds it, also after the options reload.
TEST(MemberKeys, SweepsFindTheOptionTheyWereMadeFrom) {
  AppFolder app;
  const std::string option = "Gr\xC3\xB6\xC3\x9Ft" "e Niederlage";  // Größte Niederlage
  std::string options = app.Read("Data/sweepoptions.xml");
  options.insert(options.rfind("</sweepoptions>"),
                 "<option optionid=\"gr__te_niederlage\"><name>" + option +
                     "</name><source>teamtotals(2,?,1)</source><format>teamlist</format><order>asc</order>"
                     "<value>Goals</value></option>");
  app.Write("Data/sweepoptions.xml", options);
  app.Write("Data/sweeps.xml", SweepsFile("<sweep sweepid=\"old\"><name>Old</name><sweepoption>gr__te_niederlage"
                                          "</sweepoption><type>fun</type></sweep>"));
  auto engine = NewEngine(app);
  ASSERT_TRUE(engine->LoadAll().ToBool());
  engine->AddSweep("New", option, "fun");
  for (const char* sweep : {"Old", "New"}) {
    const std::string made_from = engine->Sweeps(sweep, "sweepoption").ToString();
    EXPECT_EQ(engine->SweepOptions(made_from, "format").ToString(), "teamlist") << sweep;
  }
  ASSERT_TRUE(engine->LoadOthers().ToBool());
  EXPECT_EQ(engine->SweepOptions(engine->Sweeps("Old", "sweepoption").ToString(), "format").ToString(), "teamlist");
  EXPECT_EQ(engine->SweepOptions(option, "format").ToString(), "teamlist");
}

}  // namespace
