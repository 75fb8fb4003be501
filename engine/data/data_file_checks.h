// What a downloaded or opened file must hold before it may replace the engine's own: the ID
// declarations the lookups rely on, and records of the shape the readers expect.
#pragma once

#include <set>
#include <string>
#include <string_view>

#include "platform/xml/document.h"

namespace kelvane::checks {

// Each check names the first fault it finds in plain words, to follow "The file ...": "holds no
// stadiums"; "" when the file may be taken.

// A results file: groups and games, with game and knock-out slot ids declared.
std::string ResultsFault(const xml::Document& doc);
inline bool IsResultsDocument(const xml::Document& doc) { return ResultsFault(doc).empty(); }

// Results of another tournament: a team that the groups, games or knock-out places name is none of
// `teams` (the tournament's team ids). None are checked when `teams` is empty.
std::string ForeignTeamFault(const xml::Document& doc, const std::set<std::string>& teams);

// A data file of `Data` named `file_name` (without ".xml", any letter case): never a web page.
// The program's own kinds are rooted in an element named like the file. The keyed files (games,
// teams, stadia, sweep options) need their id declaration and at least one readable record; the
// stats columns, links, link-bar, home and home version files the records their readers take;
// any other file only a root.
std::string DataFileFault(std::string_view file_name, const xml::Document& doc);
inline bool IsReadableDataFile(std::string_view file_name, const xml::Document& doc) {
  return DataFileFault(file_name, doc).empty();
}

// Readies a loaded data file of `Data` (`file_name` with ".xml", any letter case) that the engine
// reads by declared ids: one written without its declaration gets it. Names the fault when such
// a file can't be used whole: its root is of another kind, or it declares an id as something
// else. Any other file, and an empty document, pass.
std::string KeysFault(std::string_view file_name, xml::Document& doc);

// Readies a loaded results file the same way: one written without its declaration gets the game
// and knock-out slot ids declared. False when it declares either as something else; an empty
// document passes.
bool DeclareResultKeys(xml::Document& doc);

// Readies a results file as above and names its fault as ResultsFault does: one rule for a file
// read from disk and one downloaded.
std::string ReadiedResultsFault(xml::Document& doc);

// A server's message: a document rooted in `message` (any letter case); never a web page, an
// error document (a server's error sent as if it were the file) or a file of another kind.
std::string MessageFault(const xml::Document& doc);

// At least one player, all in teams below the root, each with its id, and nothing nested.
std::string PlayersFault(const xml::Document& doc);
inline bool HasPlayersShape(const xml::Document& doc) { return PlayersFault(doc).empty(); }

}  // namespace kelvane::checks
