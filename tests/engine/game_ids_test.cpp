// The one rule that tells a group game from a knock-out game by its id, whatever the letter case.
#include "engine/game_ids.h"

#include <gtest/gtest.h>

#include <string>

TEST(GameIDs, GroupGamesBeginWithALetterBeforeI) {
  struct Case {
    const char* id;
    bool group;
  } cases[] = {
      {"A1", true}, {"H6", true}, {"a1", true}, {"h6", true}, {"I1", false}, {"i1", false},
      {"V1", false}, {"v1", false}, {"Z1", false}, {"z1", false}, {"", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(kelvane::IsGroupGameID(c.id), c.group) << c.id;
    EXPECT_EQ(kelvane::IsKnockoutGameID(c.id), !c.group && *c.id != '\0') << c.id;
  }
  EXPECT_EQ(kelvane::kGroupLetters, "ABCDEFGH");
}

// The bracket's sixteen games: numbers 49 to 64, each stage's games in a row, every index in
// exactly one stage, and the stages found by their letter in either case.
TEST(GameIDs, KnockoutStagesCoverTheBracket) {
  EXPECT_EQ(kelvane::KnockoutGameNumber(0), 49);
  EXPECT_EQ(kelvane::KnockoutGameNumber(kelvane::kKnockoutGames - 1), 64);
  const std::pair<int, std::string_view> cases[] = {
      {0, "Round of 16"}, {7, "Round of 16"}, {8, "Quarter Final"}, {11, "Quarter Final"},
      {12, "Semi Final"}, {13, "Semi Final"}, {14, "Third Place"}, {15, "The Final"},
  };
  for (const auto& [index, name] : cases) EXPECT_EQ(kelvane::StageOfKnockoutIndex(index).game_name, name) << index;
  int next = 0;
  for (const kelvane::KnockoutStage& stage : kelvane::kKnockoutStages) {
    EXPECT_EQ(stage.first_index, next) << stage.letter;
    next += stage.games;
    EXPECT_EQ(kelvane::KnockoutStageOf(std::string(1, stage.letter)), &stage);
    EXPECT_EQ(kelvane::KnockoutStageOf(std::string(1, static_cast<char>(stage.letter - 'A' + 'a'))), &stage);
  }
  EXPECT_EQ(next, kelvane::kKnockoutGames);
  for (const char* other : {"A", "I", "", "VW"}) EXPECT_EQ(kelvane::KnockoutStageOf(other), nullptr) << other;
  for (const char* semi : {"X1", "x2"}) EXPECT_TRUE(kelvane::IsSemiFinalGameID(semi)) << semi;
  for (const char* other : {"W1", "Y1", ""}) EXPECT_FALSE(kelvane::IsSemiFinalGameID(other)) << other;
}

