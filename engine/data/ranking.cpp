// Recomputing a group's table from its games, and handing its winner and runner-up on.
#include <algorithm>
#include <string_view>

#include "engine/data/ranking_rules.h"
#include "engine/pitchlog.h"

namespace kelvane {
namespace {

constexpr const char* kTotals[] = {"p", "w", "d", "l", "f", "a"};

int16_t* Field(ranking::Totals& t, int i) {
  int16_t* fields[] = {&t.p, &t.w, &t.d, &t.l, &t.f, &t.a};
  return fields[i];
}

// A stored number read with "0" in front, so that an empty text is 0. Plain digits, as the
// engine writes them, skip the general conversion, which fails on anything that is no number.
int16_t Number16(const std::string& text) {
  if (text.size() <= 4 && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    int16_t value = 0;
    for (char c : text) value = static_cast<int16_t>(value * 10 + (c - '0'));
    return value;
  }
  return Variant("0" + text).ToInt16();
}

// Adds a game's team record (p, w, d, l, f, a) to the totals; a missing figure adds nothing.
// One walk over the record finds the first element of each figure.
void AddRecord(ranking::Totals& totals, const xml::Node& record) {
  static constexpr std::string_view kNames[] = {"p", "w", "d", "l", "f", "a"};
  std::array<xml::Node, 6> fields;
  for (xml::Node child = record.FirstElementChild(); child; child = child.NextElementSibling())
    if (const int i = child.NameIndex(kNames); i >= 0 && !fields[static_cast<size_t>(i)])
      fields[static_cast<size_t>(i)] = child;
  for (int i = 0; i < 6; ++i)
    if (fields[static_cast<size_t>(i)])
      *Field(totals, i) = ranking::Add16(*Field(totals, i), Number16(fields[static_cast<size_t>(i)].Text()));
}

int16_t RowNumber(const xml::Node& row, const char* field) {
  if (!row) return 0;
  xml::Node child = row.FirstChild(field);
  return Number16(child ? child.Text() : std::string());
}

// Rewriting a text with itself changes nothing, so it is left alone.
void WriteText(xml::Node field, const std::string& value) {
  if (field.Text() != value) field.SetText(value);
}

}  // namespace

// The team records of a group's own games, by the group's team rows, in one walk over the games.
// Only the group's games count, also in the head-to-head table: two teams of a group can meet
// again in the knock-out games, and that result must not reorder a finished group.
std::array<std::vector<xml::Node>, 4> Pitchlog::GroupGameRecords(const std::string& group,
                                                                 const std::array<std::string, 4>& teams) const {
  std::array<std::vector<xml::Node>, 4> records;
  xml::Node games = results_->Root().FirstChild("games");
  if (!games || group.empty()) return records;
  for (xml::Node game = games.FirstElementChild(); game; game = game.NextElementSibling()) {
    const std::string id = game.Attribute("gameid");
    if (id.empty() || id[0] != group[0]) continue;
    for (xml::Node record = game.FirstElementChild(); record; record = record.NextElementSibling()) {
      if (!record.IsNamed("team")) continue;
      const std::string team = record.Attribute("teamid");
      for (size_t t = 0; t < teams.size(); ++t)
        if (teams[t] == team) records[t].push_back(record);
    }
  }
  return records;
}

void Pitchlog::CalcGroupTable(const std::string& group) {
  xml::Node group_node;
  if (groups_)
    for (const xml::Node& g : groups_.Children("group"))
      if (g.Attribute("groupid") == group) {
        group_node = g;
        break;
      }
  if (!group_node) throw kelvane::Error(ErrorKind::ObjectMissing, "the results hold no group \"" + group + "\"");

  // The rows by index, as GroupTeamID reads them; a row made for a missing team joins them.
  std::vector<xml::Node> by_index = group_node.Children("groupteam");
  auto row_at = [&](int t) { return static_cast<size_t>(t) < by_index.size() ? by_index[static_cast<size_t>(t)] : xml::Node(); };
  std::array<std::string, 4> teams;
  std::array<xml::Node, 4> rows;
  for (int t = 0; t < 4; ++t) {
    if (xml::Node indexed = row_at(t)) teams[t] = indexed.Attribute("teamid");
    for (const xml::Node& row : by_index)
      if (row.Attribute("teamid") == teams[t]) {
        rows[t] = row;
        break;
      }
    if (!rows[t]) {
      rows[t] = group_node.AppendChild("groupteam");
      rows[t].SetAttribute("teamid", teams[t]);
      by_index.push_back(rows[t]);
      results_changed_ = true;
    }
  }

  const std::array<std::vector<xml::Node>, 4> records = GroupGameRecords(group, teams);
  std::array<ranking::Totals, 4> totals{};
  std::array<double, 4> scores{};
  for (int t = 0; t < 4; ++t) {
    for (const xml::Node& record : records[t]) AddRecord(totals[t], record);
    const xml::Node indexed = row_at(t);
    const int16_t lots = RowNumber(indexed, "lots");
    const int16_t deduction = indexed ? Number16(indexed.Attribute("deduction")) : 0;
    scores[t] = ranking::Score(totals[t], deduction, lots);
  }

  std::array<int, 4> order = ranking::Order(scores);
  std::array<double, 4> by_place{};
  for (int k = 0; k < 4; ++k) by_place[k] = scores[order[k]];
  if (auto run = ranking::LevelRun(by_place)) {
    std::vector<std::string> members;
    for (int k = run->first; k <= run->second; ++k) members.push_back(teams[order[k]]);
    auto in_run = [&](const std::string& id) { return std::find(members.begin(), members.end(), id) != members.end(); };
    for (int k = run->first; k <= run->second; ++k) {
      const int t = order[k];
      ranking::Totals h2h;
      for (const xml::Node& record : records[t]) {
        const Variant game_id(record.Parent().Attribute("gameid"));
        if (in_run(HomeTeam(game_id)) && in_run(AwayTeam(game_id))) AddRecord(h2h, record);
      }
      if (h2h.p >= 1) scores[t] += ranking::HeadToHeadBonus(h2h);
    }
    order = ranking::Order(scores);
    for (int k = 0; k < 4; ++k) by_place[k] = scores[order[k]];
  }
  const std::array<std::string, 4> labels = ranking::Labels(by_place);

  for (int t = 0; t < 4; ++t) {
    for (int i = 0; i < 6; ++i) WriteText(ResultField(rows[t], kTotals[i]), std::to_string(*Field(totals[t], i)));
    WriteText(ResultField(rows[t], "rank"), ranking::ScoreText(scores[t]));
    const auto place = std::find(order.begin(), order.end(), t) - order.begin();
    WriteText(ResultField(rows[t], "pos"), labels[place]);
  }

  bool complete = labels[0].back() != '=' && labels[1].back() != '=';
  for (int t = 0; t < 4; ++t) complete = complete && RowNumber(row_at(t), "p") >= 3;
  const std::string winner = complete ? teams[order[0]] : "";
  const std::string runner_up = complete ? teams[order[1]] : "";
  WriteText(ResultField(group_node, "complete"), complete ? "true" : "false");
  WriteText(ResultField(group_node, "winner"), winner);
  WriteText(ResultField(group_node, "runner-up"), runner_up);

  SetProgression("_" + group + "1", winner);
  SetProgression("_" + group + "2", runner_up);
}

}  // namespace kelvane
