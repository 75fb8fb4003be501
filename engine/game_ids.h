// The tournament's shape, and what a game's id says of it: a group game's id begins with its
// group letter "A" to "H", a knock-out game's with its stage letter "V" to "Z". The engine and
// the windows read it from here, so a file whose ids are written in lower case is read the same
// everywhere.
#pragma once

#include <iterator>
#include <string_view>

namespace kelvane {

// The groups, in the order of their letters.
inline constexpr std::string_view kGroupLetters = "ABCDEFGH";

// The knock-out games are numbered on from the group games; their index is the number less the
// first one.
inline constexpr int kFirstKnockoutGame = 49;
inline constexpr int kKnockoutGames = 16;

constexpr int KnockoutGameNumber(int ko_index) { return kFirstKnockoutGame + ko_index; }

// A knock-out stage: the letter its game ids begin with, its games' indexes, the heading the
// schedule gives it and the name a game's caption gives it.
struct KnockoutStage {
  char letter;
  int first_index;
  int games;
  std::string_view heading;
  std::string_view game_name;
};

inline constexpr KnockoutStage kKnockoutStages[] = {
    {'V', 0, 8, "Round of 16", "Round of 16"},  {'W', 8, 4, "Quarterfinals", "Quarter Final"},
    {'X', 12, 2, "Semifinals", "Semi Final"},   {'Y', 14, 1, "Third Place", "Third Place"},
    {'Z', 15, 1, "Final", "The Final"},
};

constexpr char UpperLetter(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// True for a group game: the id's first letter, upper-cased, sorts before "I".
constexpr bool IsGroupGameID(std::string_view game_id) {
  return !game_id.empty() && UpperLetter(game_id.front()) < 'I';
}

// True for a knock-out game: any other id but an empty one. A stage letter is an id too.
constexpr bool IsKnockoutGameID(std::string_view game_id) { return !game_id.empty() && !IsGroupGameID(game_id); }

// A semi-final: its loser goes on to the third-place game, through the slot "_" + id + "2".
constexpr bool IsSemiFinalGameID(std::string_view game_id) {
  return !game_id.empty() && UpperLetter(game_id.front()) == 'X';
}

// The stage of a knock-out index 0..15; an index outside falls to the first or the last stage.
constexpr const KnockoutStage& StageOfKnockoutIndex(int ko_index) {
  for (const KnockoutStage& stage : kKnockoutStages)
    if (ko_index < stage.first_index + stage.games) return stage;
  return kKnockoutStages[std::size(kKnockoutStages) - 1];
}

// The stage whose games' ids begin with `stage` (one letter, either case); null for any other.
constexpr const KnockoutStage* KnockoutStageOf(std::string_view stage) {
  if (stage.size() != 1) return nullptr;
  for (const KnockoutStage& s : kKnockoutStages)
    if (s.letter == UpperLetter(stage.front())) return &s;
  return nullptr;
}

}  // namespace kelvane
