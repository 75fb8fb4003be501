// Files loaded again: the document they gave while neither the file nor the document changed,
// the file as it is now whenever either did.
#include "engine/data/loaded_files.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "tests/engine/fixture.h"

using kelvane::LoadedFiles;
using testing_support::AppFolder;
using testing_support::NewEngine;

namespace {

const char* kSweeps = "<!DOCTYPE sweeps [<!ATTLIST sweep sweepid ID #REQUIRED>]>\n"
                      "<sweeps><sweep sweepid=\"alpha\"><name>Alpha</name></sweep></sweeps>\n";

std::string Name(const LoadedFiles::DocumentPtr& doc) { return doc->Root().FirstChild("sweep").FirstChild("name").Text(); }

class LoadedFilesTest : public ::testing::Test {
 protected:
  std::string Path() const { return app_.File("Data/sweeps.xml").string(); }
  AppFolder app_{AppFolder::kEmpty};
  LoadedFiles files_;
};

TEST_F(LoadedFilesTest, AnUnchangedFileGivesTheSameDocument) {
  app_.Write("Data/sweeps.xml", kSweeps);
  const auto first = files_.Load(Path());
  EXPECT_EQ(Name(first), "Alpha");
  EXPECT_EQ(files_.Load(Path()), first);
}

// Written at once after the load, in the same tick of the file clock and at the same size: only
// the bytes tell the change.
TEST_F(LoadedFilesTest, EveryChangeOfTheFileIsRead) {
  const std::vector<std::pair<const char*, std::function<void()>>> changes = {
      {"same size, in place", [&] { app_.Write("Data/sweeps.xml", std::string(kSweeps).replace(95, 5, "Omega")); }},
      {"longer", [&] { app_.Write("Data/sweeps.xml", std::string(kSweeps).replace(95, 5, "Longer")); }},
      {"replaced by another file", [&] {
         app_.Write("Data/other.xml", std::string(kSweeps).replace(95, 5, "Other"));
         std::filesystem::rename(app_.File("Data/other.xml"), app_.File("Data/sweeps.xml"));
       }},
  };
  for (const auto& [how, change] : changes) {
    app_.Write("Data/sweeps.xml", kSweeps);
    const auto before = files_.Load(Path());
    ASSERT_EQ(Name(before), "Alpha") << how;
    change();
    EXPECT_NE(Name(files_.Load(Path())), "Alpha") << how;
    EXPECT_EQ(Name(before), "Alpha") << how;
  }
}

TEST_F(LoadedFilesTest, AChangedDocumentIsReadAgainAndASavedOneIsKept) {
  app_.Write("Data/sweeps.xml", kSweeps);
  auto doc = files_.Load(Path());
  doc->Root().FirstChild("sweep").FirstChild("name").SetText("Changed");
  const auto again = files_.Load(Path());
  EXPECT_NE(again, doc);
  EXPECT_EQ(Name(again), "Alpha");

  again->Root().FirstChild("sweep").FirstChild("name").SetText("Saved");
  again->Save(Path());
  files_.Saved(Path(), *again);
  EXPECT_EQ(files_.Load(Path()), again);
  // A document saved over a file kept for another is not taken for it.
  doc->Save(Path());
  files_.Saved(Path(), *doc);
  EXPECT_EQ(Name(files_.Load(Path())), "Changed");
}

TEST_F(LoadedFilesTest, WhatCannotBeUsedIsReadEveryTime) {
  app_.Write("Data/sweeps.xml", "<sweeps><sweep>");
  EXPECT_FALSE(files_.Load(Path())->HasRoot());
  app_.Write("Data/sweeps.xml", kSweeps);
  const auto refuse = [](kelvane::xml::Document&) { return false; };
  EXPECT_FALSE(files_.Load(Path(), refuse)->HasRoot());
  EXPECT_EQ(Name(files_.Load(Path())), "Alpha");
  app_.Remove("Data/sweeps.xml");
  EXPECT_FALSE(files_.Load(Path())->HasRoot());
}

// Through the engine: a reload shows the files as they are now and drops what was not saved.
TEST(Reload, ShowsTheFilesAsTheyAreNow) {
  AppFolder app;
  app.Write("Data/sweeps.xml", kSweeps);
  auto engine = NewEngine(app);
  ASSERT_TRUE(engine->LoadAll().ToBool());
  engine->SweepRename("Alpha", "Unsaved");
  engine->LoadSweeps();
  EXPECT_EQ(engine->SweepsList().AsArray().at(0).ToString(), "Alpha");
  app.Write("Data/sweeps.xml", std::string(kSweeps).replace(95, 5, "Omega"));
  engine->LoadSweeps();
  EXPECT_EQ(engine->SweepsList().AsArray().at(0).ToString(), "Omega");
  engine->SweepRename("Omega", "Saved");  // the hand-renamed record took its new name's key
  engine->SaveSweeps();
  ASSERT_TRUE(engine->LoadAll().ToBool());
  EXPECT_EQ(engine->SweepsList().AsArray().at(0).ToString(), "Saved");
}

}  // namespace
