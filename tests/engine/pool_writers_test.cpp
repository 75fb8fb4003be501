// Two engines on one program folder, as the program and a script (or two scripts) are: what
// each saves stays in the pool's files, whatever the order of their loads and saves.
#include <gtest/gtest.h>

#include <functional>

#include "tests/engine/fixture.h"

using kelvane::Pitchlog;
using kelvane::Variant;
using testing_support::AppFolder;
using testing_support::NewEngine;

namespace {

using Change = std::function<void(Pitchlog&)>;

// The choice of that value in the sweep, as "member key|value".
std::string ChoiceOf(Pitchlog& engine, const std::string& sweep, const std::string& value) {
  const Variant list = engine.SweepMembers(sweep);
  if (!list.IsArray()) return "";
  const kelvane::Array& a = list.AsArray();
  for (int32_t j = 0; j <= a.UBound(2); ++j)
    if (a.at(1, j).ToString() == value) return a.at(0, j).ToString() + "|" + value;
  return "";
}

class PoolWritersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto engine = Loaded();
    engine->AddSweep("Office Pool", "Tournament Winner", "stake", 2);
    engine->AddMember("Ann");
    engine->SetSweepMember("Office Pool", Variant("ENG"), "Ann");
    engine->SaveMembers();
    engine->SaveSweeps();
  }

  // What a script does: a new member and his choice in the office pool, both files saved.
  static void AddChoiceOfNewMember(Pitchlog& script, const std::string& member, const std::string& value) {
    script.AddMember(member);
    script.SetSweepMember("Office Pool", Variant(value), member);
    script.SaveMembers();
    script.SaveSweeps();
  }

  std::unique_ptr<Pitchlog> Loaded() {
    auto engine = NewEngine(app_);
    EXPECT_TRUE(engine->LoadAll().ToBool());
    return engine;
  }

  AppFolder app_;
};

struct Case {
  const char* name;
  Change first, second;
  std::function<void(Pitchlog&)> check;
};

const Case kCases[] = {
    {"two new members", [](Pitchlog& e) { e.AddMember("Bob"); e.SaveMembers(); },
     [](Pitchlog& e) { e.AddMember("Cleo"); e.SaveMembers(); },
     [](Pitchlog& e) {
       EXPECT_TRUE(e.MemberExists("Bob"));
       EXPECT_TRUE(e.MemberExists("Cleo"));
     }},
    {"a payment, then a new member", [](Pitchlog& e) { e.SetMemberPaid("Ann", Variant("7.5")); e.SaveMembers(); },
     [](Pitchlog& e) { e.AddMember("Bob"); e.SaveMembers(); },
     [](Pitchlog& e) {
       EXPECT_EQ(e.Members("Ann", "paid"), Variant("7.5"));
       EXPECT_TRUE(e.MemberExists("Bob"));
     }},
    {"a member renamed, and a new member", [](Pitchlog& e) { e.MemberRename("Ann", "Anna"); e.SaveMembers(); e.SaveSweeps(); },
     [](Pitchlog& e) { e.AddMember("Bob"); e.SaveMembers(); },
     [](Pitchlog& e) {
       EXPECT_FALSE(e.MemberExists("Ann"));
       EXPECT_EQ(e.Members("Anna", "name"), Variant("Anna"));
       EXPECT_EQ(ChoiceOf(e, "Office Pool", "ENG"), "anna|ENG");
       EXPECT_TRUE(e.MemberExists("Bob"));
     }},
    {"two choices in one sweep",
     [](Pitchlog& e) { e.SetSweepMember("Office Pool", Variant("ARG"), "Ann"); e.SaveSweeps(); },
     [](Pitchlog& e) { e.SetSweepMember("Office Pool", Variant("FRA"), "Ann"); e.SaveSweeps(); },
     [](Pitchlog& e) {
       EXPECT_EQ(ChoiceOf(e, "Office Pool", "ARG"), "ann|ARG");
       EXPECT_EQ(ChoiceOf(e, "Office Pool", "FRA"), "ann|FRA");
       EXPECT_EQ(ChoiceOf(e, "Office Pool", "ENG"), "ann|ENG");
     }},
    {"a sweep's name in other letters, and a choice in it",
     [](Pitchlog& e) { e.SweepRename("Office Pool", "OFFICE POOL"); e.SaveSweeps(); },
     [](Pitchlog& e) { e.SetSweepMember("Office Pool", Variant("ARG"), "Ann"); e.SaveSweeps(); },
     [](Pitchlog& e) {
       EXPECT_EQ(e.Sweeps("Office Pool", "name"), Variant("OFFICE POOL"));
       EXPECT_EQ(ChoiceOf(e, "Office Pool", "ARG"), "ann|ARG");
       EXPECT_EQ(ChoiceOf(e, "Office Pool", "ENG"), "ann|ENG");
     }},
    {"a new sweep, and a choice taken away",
     [](Pitchlog& e) { e.AddSweep("Scorers", "Top Scorer", "bid"); },
     [](Pitchlog& e) { e.SweepChoiceClear("Office Pool", Variant("ENG")); e.SaveSweeps(); },
     [](Pitchlog& e) {
       EXPECT_TRUE(e.SweepExists("Scorers"));
       EXPECT_EQ(ChoiceOf(e, "Office Pool", "ENG"), "");
     }},
};

// Both load before either saves, in both orders; then the first saves both files once more, over
// what the second saved since, and its memory takes in the second's records too.
TEST_F(PoolWritersTest, EveryWritersSaveStandsInTheFile) {
  for (const Case& c : kCases) {
    for (const bool swapped : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (swapped ? ", second first" : ""));
      const std::string members = app_.Read("Data/members.xml"), sweeps = app_.Read("Data/sweeps.xml");
      auto program = Loaded();
      auto script = Loaded();
      (swapped ? c.second : c.first)(*program);
      (swapped ? c.first : c.second)(*script);
      program->AddMember("Dora");
      program->SaveMembers();
      program->SaveSweeps();
      c.check(*program);
      auto fresh = Loaded();
      c.check(*fresh);
      EXPECT_TRUE(fresh->MemberExists("Dora"));
      app_.Write("Data/members.xml", members);
      app_.Write("Data/sweeps.xml", sweeps);
    }
  }
}

// The files re-saved by another editor in a form of its own, with no record changed: the saves
// that follow take nothing for a change of the other program's.
TEST_F(PoolWritersTest, AFileReSavedInAnotherFormIsNoChange) {
  auto replaced = [](std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
      text.replace(at, from.size(), to);
    return text;
  };
  struct Form {
    const char* name;
    std::function<std::string(const std::string&)> edit;
  };
  const Form forms[] = {
      {"attributes in another order",
       [&](const std::string& t) { return replaced(t, "value=\"ENG\" memberid=\"ann\"", "memberid=\"ann\" value=\"ENG\""); }},
      {"names in CDATA sections",
       [&](const std::string& t) {
         return replaced(replaced(t, "<name>Ann</name>", "<name><![CDATA[Ann]]></name>"), "<name>Office Pool</name>",
                         "<name><![CDATA[Office Pool]]></name>");
       }},
      {"a comment in a record",
       [&](const std::string& t) { return replaced(t, "<name>", "<!-- checked --><name>"); }},
      {"lines ended with CRLF", [&](const std::string& t) { return replaced(t, "\n", "\r\n"); }},
  };
  for (const Form& form : forms) {
    SCOPED_TRACE(form.name);
    const std::string members = app_.Read("Data/members.xml"), sweeps = app_.Read("Data/sweeps.xml");
    auto program = Loaded();
    app_.Write("Data/members.xml", form.edit(members));
    app_.Write("Data/sweeps.xml", form.edit(sweeps));
    program->AddMember("Bob");
    program->SetMemberPaid("Ann", Variant("4"));
    program->SaveMembers();
    program->SetSweepMember("Office Pool", Variant("ARG"), "Bob");
    program->SaveSweeps();
    const auto fresh = Loaded();
    for (Pitchlog* engine : {program.get(), fresh.get()}) {
      EXPECT_TRUE(engine->MemberExists("Bob"));
      EXPECT_EQ(engine->Members("Ann", "paid"), Variant("4"));
      EXPECT_EQ(ChoiceOf(*engine, "Office Pool", "ARG"), "bob|ARG");
      EXPECT_EQ(ChoiceOf(*engine, "Office Pool", "ENG"), "ann|ENG");
    }
    app_.Write("Data/members.xml", members);
    app_.Write("Data/sweeps.xml", sweeps);
  }
}

// One record changed by both: the second save is refused with the file named, nothing of the
// first is lost, and the second engine reads the record as the first saved it and can go on.
TEST_F(PoolWritersTest, OneRecordChangedByBothRefusesTheSecondSave) {
  struct Clash {
    const char* file;
    Change first, second;
    std::function<void(Pitchlog&)> kept;
  };
  const Clash clashes[] = {
      {"members.xml", [](Pitchlog& e) { e.SetMemberPaid("Ann", Variant("5")); e.SaveMembers(); },
       [](Pitchlog& e) { e.SetMemberPaid("Ann", Variant("9")); e.SaveMembers(); },
       [](Pitchlog& e) { EXPECT_EQ(e.Members("Ann", "paid"), Variant("5")); }},
      {"sweeps.xml", [](Pitchlog& e) { e.SetSweepMember("Office Pool", Variant("ARG"), "Ann"); e.SaveSweeps(); },
       [](Pitchlog& e) { e.AddMember("Bob"); e.SetSweepMember("Office Pool", Variant("ARG"), "Bob"); e.SaveSweeps(); },
       [](Pitchlog& e) { EXPECT_EQ(ChoiceOf(e, "Office Pool", "ARG"), "ann|ARG"); }},
  };
  for (const Clash& clash : clashes) {
    SCOPED_TRACE(clash.file);
    const std::string members = app_.Read("Data/members.xml"), sweeps = app_.Read("Data/sweeps.xml");
    auto program = Loaded();
    auto script = Loaded();
    clash.first(*script);
    const std::string saved = app_.Read(std::string("Data/") + clash.file);
    try {
      clash.second(*program);
      ADD_FAILURE() << "the second save was taken";
    } catch (const kelvane::Error& e) {
      EXPECT_NE(std::string(e.what()).find(clash.file), std::string::npos) << std::string(e.what());
      EXPECT_NE(std::string(e.what()).find("changed by another program"), std::string::npos) << std::string(e.what());
    }
    EXPECT_EQ(app_.Read(std::string("Data/") + clash.file), saved);
    clash.kept(*program);
    program->AddSweep("Later", "Tournament Winner", "fun");
    program->AddMember("Later");
    program->SaveMembers();
    auto fresh = Loaded();
    clash.kept(*fresh);
    EXPECT_TRUE(fresh->SweepExists("Later"));
    EXPECT_TRUE(fresh->MemberExists("Later"));
    app_.Write("Data/members.xml", members);
    app_.Write("Data/sweeps.xml", sweeps);
  }
}

}  // namespace

// What another engine saved is read in without a save of this one's, and nothing is written.
// While this engine holds a change unsaved in either file neither is read (choices name members:
// one read alone would leave the other's choices naming nobody), and the save merges. A file
// missing when read is read once the other engine writes it.
TEST_F(PoolWritersTest, WhatAnotherEngineSavedIsReadInWhereNothingIsUnsaved) {
  auto program = Loaded();
  auto script = Loaded();
  AddChoiceOfNewMember(*script, "Bob", "ARG");
  const std::string members = app_.Read("Data/members.xml"), sweeps = app_.Read("Data/sweeps.xml");
  program->ReadPoolSaves();
  EXPECT_TRUE(program->MemberExists("Bob"));
  EXPECT_EQ(ChoiceOf(*program, "Office Pool", "ARG"), "bob|ARG");
  EXPECT_EQ(app_.Read("Data/members.xml"), members);
  EXPECT_EQ(app_.Read("Data/sweeps.xml"), sweeps);

  program->SetMemberPaid("Ann", Variant("3"));
  AddChoiceOfNewMember(*script, "Cleo", "FRA");
  program->ReadPoolSaves();
  EXPECT_EQ(program->Members("Ann", "paid"), Variant("3"));
  EXPECT_FALSE(program->MemberExists("Cleo"));
  EXPECT_EQ(ChoiceOf(*program, "Office Pool", "FRA"), "");
  program->SaveMembers();
  EXPECT_TRUE(program->MemberExists("Cleo"));
  program->ReadPoolSaves();
  EXPECT_EQ(ChoiceOf(*program, "Office Pool", "FRA"), "cleo|FRA");
  EXPECT_EQ(Loaded()->Members("Ann", "paid"), Variant("3"));

  app_.Remove("Data/sweeps.xml");
  auto without = Loaded();
  script->SaveSweeps();
  without->ReadPoolSaves();
  EXPECT_EQ(ChoiceOf(*without, "Office Pool", "FRA"), "cleo|FRA");
}

// The sweeps file read again (a sweep picked, changes dropped) while another engine saved a new
// member and his choice: the choice finds him, and a save of this engine's keeps it his.
TEST_F(PoolWritersTest, SweepsReadAgainFindTheMembersAnotherEngineSaved) {
  auto program = Loaded();
  auto script = Loaded();
  AddChoiceOfNewMember(*script, "Dan", "BRA");
  program->LoadSweeps();
  EXPECT_TRUE(program->MemberExists("Dan"));
  EXPECT_EQ(ChoiceOf(*program, "Office Pool", "BRA"), "dan|BRA");
  program->SetSweepMember("Office Pool", Variant("GER"), "Ann");
  program->SaveSweeps();
  EXPECT_EQ(ChoiceOf(*Loaded(), "Office Pool", "BRA"), "dan|BRA");

  // Members changed here and not saved are not read over: the save merges them.
  program->SetMemberPaid("Ann", Variant("4"));
  script->AddMember("Eve");
  script->SaveMembers();
  program->LoadSweeps();
  EXPECT_EQ(program->Members("Ann", "paid"), Variant("4"));
  program->SaveMembers();
  auto fresh = Loaded();
  EXPECT_EQ(fresh->Members("Ann", "paid"), Variant("4"));
  EXPECT_TRUE(fresh->MemberExists("Eve"));
}

// Another program leaves the members file cut short: reading the pool again keeps the members
// held here, and their save is refused rather than written over what can't be read.
TEST_F(PoolWritersTest, AFileLeftUnreadableElsewhereIsNotReadOverWhatIsHeld) {
  auto program = Loaded();
  app_.Write("Data/members.xml", "<members><member memberid=\"ann\">");
  program->ReadPoolSaves();
  program->LoadSweeps();
  EXPECT_TRUE(program->MemberExists("Ann"));
  EXPECT_EQ(ChoiceOf(*program, "Office Pool", "ENG"), "ann|ENG");
  EXPECT_THROW(program->SaveMembers(), kelvane::Error);
  EXPECT_EQ(app_.Read("Data/members.xml"), "<members><member memberid=\"ann\">");
}
