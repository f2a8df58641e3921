// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string_view>

// The SQLite schema as its migrations: migration N brings version N - 1 to
// N, and runs once, in a transaction with raising schema_version. A release
// only ever appends to this list.
namespace SchemaSqlite {

inline constexpr std::array<std::string_view, 1> Migrace{
    R"sql(
CREATE TABLE players (
  name TEXT PRIMARY KEY,
  public_key TEXT NOT NULL,
  since INTEGER NOT NULL
);
CREATE TABLE levels (
  hash TEXT PRIMARY KEY,
  author TEXT NOT NULL REFERENCES players (name),
  shared INTEGER NOT NULL,
  file BLOB NOT NULL
);
CREATE INDEX levels_by_date ON levels (shared);
CREATE INDEX levels_by_author ON levels (author, shared);
CREATE TABLE records (
  id INTEGER PRIMARY KEY,
  hash TEXT NOT NULL UNIQUE,
  player TEXT NOT NULL REFERENCES players (name),
  board TEXT NOT NULL,
  score INTEGER NOT NULL,
  level INTEGER NOT NULL,
  ending INTEGER NOT NULL,
  steps INTEGER NOT NULL,
  played INTEGER NOT NULL,
  uploaded INTEGER NOT NULL,
  file BLOB NOT NULL
);
CREATE INDEX records_by_board ON records (board, score DESC);
CREATE INDEX records_by_player ON records (player, board);
)sql",
};

} // namespace SchemaSqlite
