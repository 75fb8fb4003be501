// The statistics column lists and the named statistics tables.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <map>

#include "tests/engine/fixture.h"

using kelvane::Array;
using kelvane::ErrorKind;
using kelvane::Variant;
using testing_support::AppFolder;
using testing_support::ErrorOf;
using testing_support::NewEngine;

namespace {

// Two tables in the shape the engine reads: "goals" mixes columns with and without an index and
// carries a sort of "abc" and averages of "True", which the readers must not convert; "mine" has
// one column and no index anywhere.
const char* kTables = R"(<?xml version="1.0"?>
<!DOCTYPE statstables [<!ATTLIST table tableid ID #REQUIRED>]>
<statstables>
  <table tableid="goals"><type>teams</type><name>Goals</name><stage>2</stage><averages>True</averages>
    <sort>abc</sort><sequence>desc</sequence><system>true</system>
    <column><heading>GF</heading><width>500</width><index>4</index><position>3</position></column>
    <column><heading>Not shown</heading></column>
    <column><align>left</align><index>-2</index></column>
    <column><heading>GA</heading><index>5</index></column>
  </table>
  <table tableid="mine"><type>players</type><name>Mine</name><stage>1</stage><averages>true</averages>
    <sort>-3</sort><sequence>asc</sequence>
    <column><heading>Goals</heading></column>
  </table>
</statstables>
)";

class StatsTablesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Written after the engine is built and before LoadAll, which is the call that must pick the
    // tables up.
    app_.Write("Data/statstables.xml", kTables);
    ASSERT_TRUE(engine_->LoadAll().ToBool());
  }

  // Table names in list order, taken from the one-dimensional list over 0 to UBound(1).
  std::vector<std::string> Names() {
    const Array list = engine_->StatsTablesList().AsArray();
    std::vector<std::string> names;
    for (int32_t i = 0; i <= list.UBound(1); ++i) names.push_back(list.at(i).ToString());
    return names;
  }

  // Builds the rows 0 to 4 by columns layout that SaveStats takes: heading "H<i>" in row 0, row 1
  // left Empty, a width of 1440.5 in row 2, 1 in row 3 and index i - 1 in row 4, so Layout(2)
  // gives indexes -1 and 0.
  static Array Layout(int32_t columns) {
    Array layout(0, 4, 0, columns - 1);
    for (int32_t i = 0; i < columns; ++i) {
      layout.Set(0, i, "H" + std::to_string(i));
      layout.Set(2, i, 1440.5f);  // the view hands in widths as Singles
      layout.Set(3, i, int16_t{1});
      layout.Set(4, i, static_cast<int16_t>(i - 1));
    }
    return layout;
  }

  AppFolder app_;
  // Members are built in declaration order, so app_ must stay above engine_ for NewEngine to get a
  // constructed folder.
  std::unique_ptr<kelvane::Pitchlog> engine_ = NewEngine(app_);
};

TEST_F(StatsTablesTest, ColumnsWithAnIndexEachGiveOneColumn) {
  const Variant table = engine_->StatsTables("GOALS");
  ASSERT_TRUE(table.IsArray());
  const Array& columns = table.AsArray();
  // StatsTables gives rows 0 to 5 per table column: heading in row 0, width in 2, align in 3,
  // index in 4 and position in 5, each as the text the file holds.
  ASSERT_EQ(columns.UBound(1), 5);
  ASSERT_EQ(columns.UBound(2), 2);  // the column without an index is left out
  EXPECT_EQ(columns.at(0, 0), Variant("GF"));
  EXPECT_EQ(columns.at(2, 0), Variant("500"));
  EXPECT_EQ(columns.at(5, 0), Variant("3"));
  // Row 1 has no element in the file, so the cell stays Empty rather than empty text.
  EXPECT_TRUE(columns.at(1, 0).IsEmpty());
  // Without a heading the column still counts, and nothing of its neighbours leaks into it.
  EXPECT_TRUE(columns.at(0, 1).IsEmpty());
  EXPECT_EQ(columns.at(3, 1), Variant("left"));
  EXPECT_EQ(columns.at(4, 1), Variant("-2"));
  EXPECT_EQ(columns.at(0, 2), Variant("GA"));
  EXPECT_EQ(columns.at(4, 2), Variant("5"));
  EXPECT_TRUE(columns.at(2, 2).IsEmpty());

  // A table whose columns all lack an index is one empty column; an unknown table is Empty.
  const Array none = engine_->StatsTables("Mine").AsArray();
  EXPECT_EQ(none.UBound(2), 0);
  EXPECT_TRUE(none.at(0, 0).IsEmpty());
  EXPECT_TRUE(engine_->StatsTables("Other").IsEmpty());
}

TEST_F(StatsTablesTest, PropertiesConvertOnlyWhatTheyMust) {
  struct Case {
    const char* id;
    std::string name, sequence, type;
    int16_t sort, stage;
    bool averages, system, exists;
  } cases[] = {
      {"goals", "Goals", "desc", "teams", 0, 2, false, true, true},  // "abc" sorts on 0, "True" is no "true"
      {"MINE", "Mine", "asc", "players", -3, 1, true, false, true},
      {"nothing", "", "", "", 0, 0, false, false, false},
      {"", "", "", "", 0, 0, false, false, false},
  };
  // Every property reader is tried on every id; the lookup ignores letter case ("MINE" finds
  // "mine"), and a missing or empty id yields empty text, 0 and false rather than an error.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(engine_->StatsTableName(c.id), c.name);
    EXPECT_EQ(engine_->StatsTableSequence(c.id), c.sequence);
    EXPECT_EQ(engine_->StatsTableType(c.id), c.type);
    EXPECT_EQ(engine_->StatsTableSort(c.id), c.sort);
    EXPECT_EQ(engine_->StatsTableStage(c.id), c.stage);
    EXPECT_EQ(engine_->StatsTableAverages(c.id), c.averages);
    EXPECT_EQ(engine_->StatsTableSystem(c.id), c.system);
    EXPECT_EQ(engine_->StatsTableExists(c.id), c.exists);
  }
}

TEST_F(StatsTablesTest, SavedTableIsKeyedByItsEncodedNameAndReplacesTheOld) {
  // The arguments after the layout run type, stage, averages, sort, sequence, as the reads after
  // the reload confirm: stage 1, averages true, sort -2, sequence "desc".
  engine_->SaveStats("My Table", Layout(2), "teams", 1, true, -2, "desc");
  EXPECT_TRUE(engine_->StatsTableExists("MY table"));
  // The key is the name in lower case with the blank turned to an underscore, so "MY table" and
  // "my_table" both find it.
  EXPECT_NE(app_.Read("Data/statstables.xml").find("tableid=\"my_table\""), std::string::npos);

  // Saving over a table takes its place at the end and drops what the engine does not write.
  engine_->SaveStats("goals", engine_->StatsTables("Goals"), "groups", 0, false, 4, "asc");
  // The old "Goals" leaves the front of the list and the new entry, named "goals" as given, is
  // appended.
  EXPECT_EQ(Names(), (std::vector<std::string>{"Mine", "My Table", "goals"}));
  EXPECT_FALSE(engine_->StatsTableSystem("goals"));
  EXPECT_EQ(engine_->StatsTableType("goals"), "groups");
  // The three indexed columns survive the round trip.
  EXPECT_EQ(engine_->StatsTables("goals").AsArray().UBound(2), 2);
  EXPECT_TRUE(engine_->StatsTables("goals").AsArray().at(5, 0).IsEmpty());  // position not kept

  // What was saved is what a fresh start reads.
  auto again = NewEngine(app_);
  ASSERT_TRUE(again->LoadAll().ToBool());
  EXPECT_EQ(again->StatsTableName("my_table"), "My Table");
  // A layout named with a letter of its own is a layout of its own; blanks around a name are
  // no part of it.
  again->SaveStats(" Gr\xC3\xB6\xC3\x9F" "e ", Layout(1), "teams", 0, false, 0, "asc");
  again->SaveStats("Gr\xC3\xBC\xC3\x9F" "e", Layout(2), "teams", 0, false, 0, "asc");
  // Another spelling of the first name is expected to find it, and the stored name is the trimmed
  // one.
  EXPECT_EQ(again->StatsTableName("GR\xC3\x96SSE"), "Gr\xC3\xB6\xC3\x9F" "e");
  // The first layout keeps its single column and the second its two, so neither save replaced the
  // other.
  EXPECT_EQ(again->StatsTables("Gr\xC3\xB6\xC3\x9F" "e").AsArray().UBound(2), 0);
  EXPECT_EQ(again->StatsTables("Gr\xC3\xBC\xC3\x9F" "e").AsArray().UBound(2), 1);
  EXPECT_EQ(again->StatsTableStage("My Table"), 1);
  EXPECT_TRUE(again->StatsTableAverages("My Table"));
  EXPECT_EQ(again->StatsTableSort("My Table"), -2);
  EXPECT_EQ(again->StatsTableSequence("My Table"), "desc");
  // Column 1 of Layout(2) shows how each cell type comes back: every value is read as text, the
  // Single 1440.5 as "1440.5" and the int16 values 1 and 0 as "1" and "0".
  const Array columns = again->StatsTables("My Table").AsArray();
  ASSERT_EQ(columns.UBound(2), 1);
  EXPECT_EQ(columns.at(0, 1), Variant("H1"));
  EXPECT_EQ(columns.at(1, 1), Variant(""));  // an Empty cell is stored as an empty text
  EXPECT_EQ(columns.at(2, 1), Variant("1440.5"));
  EXPECT_EQ(columns.at(3, 1), Variant("1"));
  EXPECT_EQ(columns.at(4, 1), Variant("0"));
}

TEST_F(StatsTablesTest, LayoutThatCannotBeWrittenLeavesTheOldTable) {
  // A one-dimensional array and one of rows 0 to 3 both lack row 4 and fail with
  // SubscriptOutOfRange; a Null width cell or a plain string fails with TypeMismatch; an empty or
  // blank-only name fails with Other.
  Array one_row(0, 4);
  Array four_rows(0, 3, 0, 0);
  Array null_cell = Layout(2);
  null_cell.Set(2, 1, Variant(kelvane::Null{}));
  struct Case {
    const char* what;
    std::string name;
    Variant layout;
    ErrorKind kind;
  } cases[] = {
      {"not an array", "Goals", Variant("layout"), ErrorKind::TypeMismatch},
      {"one dimension", "Goals", one_row, ErrorKind::SubscriptOutOfRange},
      {"four rows", "Goals", four_rows, ErrorKind::SubscriptOutOfRange},
      {"a cell without text", "Goals", null_cell, ErrorKind::TypeMismatch},
      {"no name", "", Layout(1), ErrorKind::Other},
      {"blanks alone", " \t ", Layout(1), ErrorKind::Other},
  };
  // Taken once before all cases: every failed save must leave the same bytes, the same Goals
  // layout and the same list order.
  const std::string file = app_.Read("Data/statstables.xml");
  const Variant before = engine_->StatsTables("Goals");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ErrorOf([&] { engine_->SaveStats(c.name, c.layout, "teams", 0, false, 0, "asc"); }), c.kind);
    EXPECT_EQ(engine_->StatsTables("Goals"), before);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Goals", "Mine"}));
  }
  EXPECT_EQ(app_.Read("Data/statstables.xml"), file);
}

TEST_F(StatsTablesTest, FailedSaveLeavesTheFileAsItWas) {
  const std::string file = app_.Read("Data/statstables.xml");
  // A read-only mode makes the write fail, so both saving and removing report File and the file
  // keeps its bytes.
  chmod(app_.File("Data/statstables.xml").c_str(), 0444);
  EXPECT_EQ(ErrorOf([&] { engine_->SaveStats("New", Layout(1), "teams", 0, false, 0, "asc"); }), ErrorKind::File);
  EXPECT_EQ(ErrorOf([&] { engine_->StatsTableRemove("Mine"); }), ErrorKind::File);
  EXPECT_EQ(app_.Read("Data/statstables.xml"), file);
}

TEST_F(StatsTablesTest, RemovingTheLastTableLeavesAListOfOneEmptyEntry) {
  const std::string file = app_.Read("Data/statstables.xml");
  engine_->StatsTableRemove("No such table");
  EXPECT_EQ(app_.Read("Data/statstables.xml"), file);  // not even rewritten

  // Ids are matched regardless of letter case here as in lookups.
  engine_->StatsTableRemove("GOALS");
  engine_->StatsTableRemove("mine");
  EXPECT_FALSE(engine_->StatsTableExists("Mine"));
  // The next start reads the emptied file like any other.
  auto again = NewEngine(app_);
  ASSERT_TRUE(again->LoadAll().ToBool());
  // The live engine and a fresh load must agree: an array with a single Empty entry, not Empty
  // itself.
  for (auto* engine : {engine_.get(), again.get()}) {
    const Variant list = engine->StatsTablesList();
    ASSERT_TRUE(list.IsArray());
    EXPECT_EQ(list.AsArray().UBound(1), 0);
    EXPECT_TRUE(list.AsArray().at(0).IsEmpty());
  }
}

TEST(StatsTablesFile, MissingFileIsCreatedWithItsIdsOnTheFirstSave) {
  AppFolder app;
  app.Remove("Data/statstables.xml");
  auto engine = NewEngine(app);
  // A missing file is no load failure; the list still holds one Empty entry.
  ASSERT_TRUE(engine->LoadAll().ToBool());
  EXPECT_TRUE(engine->StatsTablesList().AsArray().at(0).IsEmpty());
  Array layout(0, 4, 0, 0);
  // Only the index cell is set, and as the text "0", so every other cell of the layout is Empty.
  layout.Set(4, 0, "0");
  engine->SaveStats("First", layout, "teams", 0, false, 0, "asc");

  auto again = NewEngine(app);
  ASSERT_TRUE(again->LoadAll().ToBool());
  // Finding the table by its lower-case key after a fresh load is the check that the created file
  // carries table ids.
  EXPECT_EQ(again->StatsTableName("first"), "First");
}

TEST(StatsColumns, EveryColumnElementIsItsOwnColumn) {
  AppFolder app;
  // Four column elements: one with heading and description, one without a heading, one with an
  // empty heading element and one with a heading only.
  app.Write("Data/statscolumns.xml", R"(<statscolumns><teams><array>
      <column><heading>P</heading><description>Played</description></column>
      <column><description>No heading</description></column>
      <column><heading></heading></column>
      <column><heading>W</heading></column>
    </array></teams></statscolumns>)");
  auto engine = NewEngine(app);
  ASSERT_TRUE(engine->LoadAll().ToBool());
  const Array columns = engine->StatsColumnsArray("teams").AsArray();
  // All four count, giving UBound 3, and row 1 holds the description.
  ASSERT_EQ(columns.UBound(2), 3);
  EXPECT_TRUE(columns.at(0, 1).IsEmpty());
  EXPECT_EQ(columns.at(1, 1), Variant("No heading"));
  // An empty heading element gives empty text, while a missing one gives Empty.
  EXPECT_EQ(columns.at(0, 2), Variant(""));
  EXPECT_TRUE(columns.at(1, 2).IsEmpty());
  EXPECT_EQ(columns.at(0, 3), Variant("W"));
  EXPECT_TRUE(columns.at(1, 3).IsEmpty());
  EXPECT_TRUE(engine->StatsLabelsArray("teams").IsEmpty());  // no kind element
}

// The shipped layouts fit the statistics they describe and the list that shows them.
TEST(ShippedStatsFiles, SystemLayoutsNameColumnsThatExist) {
  AppFolder app;
  auto engine = NewEngine(app);
  ASSERT_TRUE(engine->LoadAll().ToBool());
  // Expected counts of data columns for each statistics type; the type of every shipped table must
  // be one of these keys.
  const std::map<std::string, int32_t> statistics = {{"teams", 19}, {"players", 5}, {"groups", 5}};
  for (const auto& [source, count] : statistics) {
    SCOPED_TRACE(source);
    const Array data = engine->StatsColumnsArray(source).AsArray();
    const Array labels = engine->StatsLabelsArray(source).AsArray();
    EXPECT_EQ(data.UBound(2) + 1, count);
    // Each UBound is one less than its count, hence the + 2: data and label columns together may
    // number at most 21.
    EXPECT_LE(data.UBound(2) + labels.UBound(2) + 2, 21);  // the list's headers beyond item and key
    for (const Array* list : {&data, &labels})
      for (int32_t j = 0; j <= list->UBound(2); ++j) {
        // Each column needs a non-empty heading in row 0, a positive width in row 2 and an align
        // of left, right or centre in row 3.
        EXPECT_FALSE(list->at(0, j).ToString().empty()) << j;
        EXPECT_GT(list->at(2, j).ToDouble(), 0) << j;
        const std::string align = list->at(3, j).ToString();
        EXPECT_TRUE(align == "left" || align == "right" || align == "centre") << align;
      }
  }

  const Array names = engine->StatsTablesList().AsArray();
  // Three shipped tables, each of which must be marked system.
  ASSERT_EQ(names.UBound(1), 2);
  for (int32_t i = 0; i <= names.UBound(1); ++i) {
    const std::string name = names.at(i).ToString();
    SCOPED_TRACE(name);
    EXPECT_TRUE(engine->StatsTableSystem(name));
    const std::string type = engine->StatsTableType(name);
    ASSERT_TRUE(statistics.count(type));
    const int32_t data_upper = engine->StatsColumnsArray(type).AsArray().UBound(2);
    const int32_t label_upper = engine->StatsLabelsArray(type).AsArray().UBound(2);
    // A non-negative index c names data column c; a negative one names label column -c - 1, so -1
    // is label 0 and -2 is label 1.
    auto in_range = [&](int16_t c) { return c >= 0 ? c <= data_upper : -c - 1 <= label_upper; };
    EXPECT_TRUE(in_range(engine->StatsTableSort(name)));
    const Array columns = engine->StatsTables(name).AsArray();
    for (int32_t k = 0; k <= columns.UBound(2); ++k) {
      // Row 4 must be numeric so that ToInt16 gives the index itself.
      ASSERT_TRUE(columns.at(4, k).IsNumeric()) << k;
      EXPECT_TRUE(in_range(columns.at(4, k).ToInt16())) << k;
    }
  }
}

}  // namespace
