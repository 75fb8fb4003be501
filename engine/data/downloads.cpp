// Downloads from the web site named by the setting "downloadurl": results, the message, data
// files and players. A download that fails leaves every local file as it was.
#include <chrono>
#include <cstdio>
#include <future>
#include <random>
#include <set>
#include <utility>

#include "engine/data/data_file_checks.h"
#include "engine/data/text.h"
#include "engine/data/file_names.h"
#include "engine/data/result_set_names.h"
#include "engine/pitchlog.h"
#include "platform/net/fetch.h"
#include "platform/threads/apart.h"

namespace kelvane {
namespace {

// Only makes each address unique, so no cache on the way answers with an old copy.
std::string CacheNumber() {
  static std::mt19937 generator(
      static_cast<unsigned>(std::chrono::system_clock::now().time_since_epoch().count()));
  std::uniform_real_distribution<float> number(0.0f, 10000.0f);
  char text[32];
  std::snprintf(text, sizeof text, "%.7g", static_cast<double>(number(generator)));
  return text;
}

// The setting without the spaces and line breaks that a hand edit of the settings file leaves
// around it: the program's own check of the address passes it so.
std::string DownloadBase(Pitchlog& engine) {
  return text::Trim(engine.Properties("downloadurl").ToString(), " \t\r\n\f\v");
}

}  // namespace

Pitchlog::DownloadCommand::DownloadCommand(Pitchlog& engine) : engine_(engine) {
  if (engine_.download_depth_++ > 0) return;
  if (!engine_.download_hook_) engine_.failed_servers_.clear();
  engine_.download_error_.clear();
  engine_.download_refused_ = false;
  engine_.download_unanswered_ = false;
  engine_.download_unreached_ = false;
}

Pitchlog::DownloadCommand::~DownloadCommand() { --engine_.download_depth_; }

void Pitchlog::SetDownloadHook(std::shared_ptr<net::TransferHook> hook) {
  download_hook_ = std::move(hook);
  failed_servers_.clear();
}

void Pitchlog::SetDownloadLimits(const net::Limits& limits) { download_limits_ = limits; }

std::string Pitchlog::DownloadAddress(const std::string& segment, const std::string& file) {
  return DownloadBase(*this) + segment + "/" + file + "?Cache=" + CacheNumber();
}

std::string Pitchlog::SourceSegment() {
  const std::string source = Properties("source").ToString();
  return source.empty() ? std::string() : "/" + source;
}

void Pitchlog::NoteUnreached(const std::string& file, const std::string& why, bool unanswered, bool unreached) {
  download_error_ = "Could not download " + file + ": " + why + ".";
  download_refused_ = false;
  download_unanswered_ = unanswered;
  download_unreached_ = unreached;
}

bool Pitchlog::Refuse(const std::string& file, const std::string& fault, std::string_view kept) {
  download_error_ = "The downloaded file " + file + " " + fault + "; " + std::string(kept) + ".";
  download_refused_ = true;
  download_unanswered_ = false;
  download_unreached_ = false;
  return false;
}

std::string Pitchlog::LastDownloadError() { return download_error_; }

bool Pitchlog::LastDownloadRefused() { return download_refused_; }

bool Pitchlog::LastDownloadUnanswered() { return download_unanswered_; }

bool Pitchlog::LastDownloadUnreached() { return download_unreached_; }

bool Pitchlog::Watched(const std::string& what, const std::function<void()>& work) const {
  if (!download_hook_) {
    work();
    return true;
  }
  constexpr std::chrono::milliseconds kPoll(20);
  std::future<void> done = threads::RunApart(work);
  bool go_on = true;
  while (done.wait_for(kPoll) != std::future_status::ready) go_on = download_hook_->Working(what) && go_on;
  download_hook_->Rested();
  done.get();
  return go_on;
}

void Pitchlog::Replace(DocumentPtr& slot, DocumentPtr fresh) const {
  DocumentPtr old = std::exchange(slot, std::move(fresh));
  Watched("", [&old] { old.reset(); });
}

std::optional<xml::Document> Pitchlog::DownloadDocument(const std::string& segment, const std::string& file,
                                                        std::string_view kept, const Check& fault) {
  if (DownloadBase(*this).empty()) {
    NoteUnreached(file, "no download address is set");
    return std::nullopt;
  }
  const std::string url = DownloadAddress(segment, file);
  const std::string server = net::ServerOf(url);
  if (const auto failed = failed_servers_.find(server); failed != failed_servers_.end()) {
    NoteUnreached(file, "the server " + server + " " + failed->second.what + " a moment ago", failed->second.unanswered,
                  failed->second.unreached);
    return std::nullopt;
  }
  net::FetchResult reply = net::Fetch(url, download_limits_, download_hook_.get());
  if (reply.server_failed) failed_servers_[server] = {reply.unanswered, reply.unreached, reply.server_fault};
  // It arrived: the connection is not at fault.
  if (reply.too_large) {
    Refuse(file, "is larger than " + std::to_string(net::kMaxReplyBytes / (1024 * 1024)) + " MB, the most the program takes",
           kept);
    return std::nullopt;
  }
  if (!reply.ok) {
    NoteUnreached(file, reply.reason, reply.unanswered, reply.unreached);
    return std::nullopt;
  }
  xml::Document doc;
  std::string refusal;
  const bool go_on = Watched("Checking " + file, [&] {
    if (!doc.LoadText(reply.body) || !doc.HasRoot())
      refusal = reply.body.empty() ? "is empty" : "is not a readable XML file";
    // Entities cost nothing to send and grow without bound on every read of the text.
    else if (doc.DeclaresEntities())
      refusal = "declares XML entities, which the program does not take";
    else if (fault)
      refusal = fault(doc);
  });
  if (!go_on) {
    NoteUnreached(file, "the download was cancelled");
    return std::nullopt;
  }
  if (!refusal.empty()) {
    Refuse(file, refusal, kept);
    return std::nullopt;
  }
  return doc;
}

std::string Pitchlog::DataPathIgnoringCase(const std::string& file) const {
  return files::FindIgnoringCase(app_path_ + "/Data", file).string();
}

bool Pitchlog::DownloadResults() {
  DownloadCommand command(*this);
  constexpr std::string_view kKept = "your results are kept";
  // Read here: the checks run beside the program's own thread.
  std::set<std::string> teams;
  if (teams_ && teams_->HasRoot())
    for (const xml::Node& team : teams_->Root().Children("team")) teams.insert(team.Attribute("teamid"));
  auto doc = DownloadDocument("", "Results.xml", kKept, [&teams](xml::Document& d) {
    const std::string fault = checks::ReadiedResultsFault(d);
    return fault.empty() ? checks::ForeignTeamFault(d, teams) : fault;
  });
  if (!doc) return false;
  SaveDocument(*doc, ResultSetPath(app_path_, "Results").string());
  Watched("", [&doc] { doc.reset(); });
  return LoadResultsSet("Results").ToBool();
}

std::string Pitchlog::DownloadMessage(bool show_error) {
  DownloadCommand command(*this);
  constexpr std::string_view kKept = "nothing was changed";
  auto doc = DownloadDocument("", "message.xml", kKept, &checks::MessageFault);
  if (!doc) return show_error ? "[Error]" : "";
  return doc->Root().Text();
}

bool Pitchlog::DownloadXML(const Variant& file_name, const std::string& source) {
  DownloadCommand command(*this);
  const std::string name = file_name.ToString();
  const std::string file = name + ".xml";
  if (!files::IsPlainFileName(file)) {
    download_error_ = "\"" + name + "\" is not the name of a data file.";
    download_refused_ = false;
    return false;
  }
  auto doc = DownloadDocument(source.empty() ? "" : "/" + source, file, kOwnFileKept,
                              [&name](xml::Document& d) {
                                // Written without its id declaration, it gets one, as when read from disk.
                                static_cast<void>(checks::KeysFault(name + ".xml", d));
                                return checks::DataFileFault(name, d);
                              });
  if (!doc) return false;
  if (text::Lower(name) == "sweepoptions") {
    if (const auto losing = SweepsLosingTheirOption(*doc); !losing.empty()) {
      std::string sweeps;
      for (const std::string& sweep : losing) sweeps += (sweeps.empty() ? "\"" : ", \"") + sweep + "\"";
      return Refuse(file, "no longer holds the option that " + std::string(losing.size() == 1 ? "the sweep " : "the sweeps ") +
                              sweeps + (losing.size() == 1 ? " is" : " are") + " made from",
                    kOwnFileKept);
    }
  }
  SaveDocument(*doc, DataPathIgnoringCase(name + ".xml"));
  Watched("", [&doc] { doc.reset(); });
  return true;
}

// Merged into the local squads: a known player is replaced where he stands, a new one joins his
// team, and local players the download doesn't mention stay. The merge works on a copy that
// takes the squads' place only once every player is in, so a download that fails half way
// leaves the squads in memory as they were.
bool Pitchlog::DownloadPlayers() {
  DownloadCommand command(*this);
  constexpr std::string_view kKept = "your squads are kept";
  auto doc = DownloadDocument("", "players.xml", kKept, &checks::PlayersFault);
  if (!doc) return false;
  const DocumentPtr squads = players_ ? players_ : std::make_shared<xml::Document>();
  players_ = std::make_shared<xml::Document>(squads->Copy());
  bool merged = false;
  try {
    merged = MergePlayers(*doc);
  } catch (...) {
    players_ = squads;
    throw;
  }
  if (merged) return true;
  players_ = squads;
  return Refuse("players.xml", "uses an id that your squads already give to another player or team", kKept);
}

bool Pitchlog::MergePlayers(const xml::Document& download) {
  for (xml::Node player : download.Root().Descendants("player")) {
    const std::string player_id = player.Attribute("playerid");
    if (xml::Node local = players_->ElementById(player_id)) {
      // An id that names a team here would make two elements of one id.
      if (local.Name() != "player") return false;
      local.ReplaceWithCopy(player);
      continue;
    }
    const std::string team_id = player.Parent().Attribute("teamid");
    xml::Node root = PlayersRoot();
    xml::Node team = players_->ElementById(team_id);
    if (team && team.Name() != "team") return false;
    if (!team) {
      team = root.AppendChild("team");
      team.SetAttribute("teamid", team_id);
    }
    team.AppendCopy(player);
    // Ids the copy could not take (one held already) would leave a player nobody finds.
    const xml::Node added = players_->ElementById(player_id);
    if (!added || added.Name() != "player" || !(players_->ElementById(team_id) == team)) return false;
  }
  return true;
}

}  // namespace kelvane
