// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/UlozisteSqlite.h"

#include "server/SchemaSqlite.h"

#include <sqlite3.h>

#include <variant>

namespace {

// Keeps players, levels and records in one SQLite file over a single connection. The constructor
// opens the file and migrates its schema before any store method can run. Each method of the store
// interface then holds zamek_ while it runs its TPrikaz statements and copies the rows out. A
// failed prepare, bind, step or script ends up here and leaves as TChybaUloziste with SQLite's own
// message.
[[noreturn]] void selhani(sqlite3 *db, std::string_view co) {
  throw TChybaUloziste(std::string(co) + ": " + sqlite3_errmsg(db));
}

// A file's bytes, bound as a blob.
struct TBajty {
  // A type of its own, so that THodnota can tell a blob from text; both are string_views
  // underneath. It does not own the bytes.
  std::string_view data;
};
// A value bound to a parameter: the statements' text never holds one.
using THodnota =
    std::variant<std::nullptr_t, std::int64_t, std::string_view, TBajty>;

// One prepared statement with its parameters bound, in order, from ?1.
class TPrikaz {
public:
  // Compiles only the first statement of `sql`, as the tail is not asked for; scripts of several
  // statements go through proved().
  TPrikaz(sqlite3 *db, std::string_view sql,
          std::initializer_list<THodnota> hodnoty = {})
      : db_(db) {
    if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &st_,
                           nullptr) != SQLITE_OK)
      selhani(db, "prepare");
    // SQLite counts parameters from 1, so the first value goes to ?1.
    int i = 0;
    for (const THodnota &h : hodnoty)
      svaz(++i, h);
  }
  // Callers declare the statement after their lock, so it is finalised before zamek_ is released.
  ~TPrikaz() { sqlite3_finalize(st_); }
  TPrikaz(const TPrikaz &) = delete;
  TPrikaz &operator=(const TPrikaz &) = delete;

  // Whether a row came; false once done.
  bool Radek() {
    // An INSERT or DELETE does its work in this one step and gives SQLITE_DONE, so callers run it
    // with a single Radek() and ignore the false.
    const int r = sqlite3_step(st_);
    if (r == SQLITE_ROW)
      return true;
    if (r != SQLITE_DONE)
      selhani(db_, "step");
    return false;
  }
  std::int64_t cislo(int sloupec) const {
    return sqlite3_column_int64(st_, sloupec);
  }
  std::string text(int sloupec) const {
    // Read as a blob so that zero bytes inside a file survive. The pointer dies with the next step
    // or finalise, hence the copy; NULL and an empty blob both give a null pointer and become an
    // empty string.
    const auto *data = sqlite3_column_blob(st_, sloupec);
    const int delka = sqlite3_column_bytes(st_, sloupec);
    return data ? std::string(static_cast<const char *>(data),
                              static_cast<std::size_t>(delka))
                : std::string();
  }

private:
  // SQLITE_TRANSIENT makes SQLite copy the bytes while binding, so the views need not outlive the
  // constructor call.
  void svaz(int i, const THodnota &h) {
    int r = SQLITE_OK;
    if (std::holds_alternative<std::nullptr_t>(h))
      r = sqlite3_bind_null(st_, i);
    else if (const auto *n = std::get_if<std::int64_t>(&h))
      r = sqlite3_bind_int64(st_, i, *n);
    else if (const auto *t = std::get_if<std::string_view>(&h))
      r = sqlite3_bind_text64(st_, i, t->data(), t->size(), SQLITE_TRANSIENT,
                              SQLITE_UTF8);
    else {
      const std::string_view b = std::get<TBajty>(h).data;
      r = sqlite3_bind_blob64(st_, i, b.data(), b.size(), SQLITE_TRANSIENT);
    }
    if (r != SQLITE_OK)
      selhani(db_, "bind");
  }

  sqlite3 *db_;
  sqlite3_stmt *st_ = nullptr;
};

// Runs every statement in a zero-terminated script, stopping at the first that fails. It binds
// nothing and drops any rows.
void proved(sqlite3 *db, const char *sql) {
  if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
    selhani(db, "exec");
}

// The order is what zapis() reads by position: a column added or moved here must be changed there
// too.
constexpr std::string_view SloupceZapisu =
    "id, player, board, score, level, ending, steps, played, uploaded";

TZapisTabule zapis(const TPrikaz &p) {
  return {p.cislo(0),
          p.text(1),
          p.text(2),
          static_cast<int>(p.cislo(3)),
          static_cast<int>(p.cislo(4)),
          static_cast<int>(p.cislo(5)),
          p.cislo(6),
          p.cislo(7),
          p.cislo(8)};
}

} // namespace

// Leaves either an open, migrated database or an exception with the connection closed.
TUlozisteSqlite::TUlozisteSqlite(const std::string &cesta) {
  const int r = sqlite3_open_v2(cesta.c_str(), &db_,
                                SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE |
                                    SQLITE_OPEN_FULLMUTEX,
                                nullptr);
  if (r != SQLITE_OK) {
    // A failed open usually still gives a handle, which holds the message and has to be closed; it
    // is null only when there was no memory for one, and closing null does nothing.
    const std::string text = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(r);
    sqlite3_close(db_);
    throw TChybaUloziste(cesta + ": " + text);
  }
  // The destructor does not run for an object whose constructor threw, so the connection is closed
  // here.
  try {
    // Another process may hold the file a moment (a backup): wait for it
    // rather than fail the request.
    sqlite3_busy_timeout(db_, 5000);
    // SQLite keeps foreign_keys per connection, so it is set at each opening, and outside a
    // transaction, where it would have no effect. With it on, a level or record whose player is
    // not in `players` is refused and the insert throws.
    proved(db_, "PRAGMA foreign_keys = ON; PRAGMA journal_mode = WAL;");
    migruj();
  } catch (...) {
    sqlite3_close(db_);
    throw;
  }
}

TUlozisteSqlite::~TUlozisteSqlite() { sqlite3_close(db_); }

// Each migration commits on its own, so a failure in a later one keeps the earlier ones and the
// next opening resumes from there.
void TUlozisteSqlite::migruj() {
  proved(db_, "CREATE TABLE IF NOT EXISTS schema_version "
              "(version INTEGER NOT NULL)");
  const int verze = verzeSchematu();
  if (verze > static_cast<int>(SchemaSqlite::Migrace.size()))
    throw TChybaUloziste("the database's schema is version " +
                         std::to_string(verze) +
                         ", newer than this server knows");
  // Migrace[v] brings version v to v + 1: a new file starts at 0, runs Migrace[0] and ends at 1; a
  // file at 1 skips the loop.
  for (int v = verze; v < static_cast<int>(SchemaSqlite::Migrace.size()); ++v) {
    // IMMEDIATE takes the write lock at once, so waiting for another process happens here and not
    // halfway through the migration.
    proved(db_, "BEGIN IMMEDIATE");
    try {
      proved(db_, std::string(SchemaSqlite::Migrace[v]).c_str());
      // The table keeps one row: the old version goes and the new one comes in the same
      // transaction as the schema change.
      TPrikaz(db_, "DELETE FROM schema_version").Radek();
      TPrikaz(db_, "INSERT INTO schema_version (version) VALUES (?1)",
              {std::int64_t{v + 1}})
          .Radek();
      proved(db_, "COMMIT");
    } catch (...) {
      // Called directly, not through proved(), so that a failing rollback cannot replace the error
      // being rethrown.
      sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
      throw;
    }
  }
}

int TUlozisteSqlite::verzeSchematu() const {
  // max() over an empty table is NULL, which coalesce turns into 0, the version of a database not
  // yet migrated.
  TPrikaz p(db_, "SELECT coalesce(max(version), 0) FROM schema_version");
  return p.Radek() ? static_cast<int>(p.cislo(0)) : 0;
}

bool TUlozisteSqlite::ZaberJmeno(const std::string &jmeno,
                                 const std::string &klic, std::int64_t kdy) {
  const std::lock_guard z(zamek_);
  // A name already taken keeps its key and its `since`. Reading the key back then settles every
  // case: a new name or the same key again gives true, another key false.
  TPrikaz(db_,
          "INSERT INTO players (name, public_key, since) VALUES (?1, ?2, ?3) "
          "ON CONFLICT (name) DO NOTHING",
          {jmeno, klic, kdy})
      .Radek();
  TPrikaz p(db_, "SELECT public_key FROM players WHERE name = ?1", {jmeno});
  return p.Radek() && p.text(0) == klic;
}

std::optional<std::string>
TUlozisteSqlite::Klic(const std::string &jmeno) const {
  const std::lock_guard z(zamek_);
  TPrikaz p(db_, "SELECT public_key FROM players WHERE name = ?1", {jmeno});
  return p.Radek() ? std::optional(p.text(0)) : std::nullopt;
}

bool TUlozisteSqlite::PridejLevel(const TLevelServeru &level,
                                  std::string_view soubor) {
  const std::lock_guard z(zamek_);
  TPrikaz(db_,
          "INSERT INTO levels (hash, author, shared, file) "
          "VALUES (?1, ?2, ?3, ?4) ON CONFLICT (hash) DO NOTHING",
          {level.otisk, level.autor, level.sdilen, TBajty{soubor}})
      .Radek();
  // The count belongs to the connection's latest insert, so it must be read under the same lock: 1
  // for a new level, 0 when the hash was there already.
  return sqlite3_changes(db_) == 1;
}

std::vector<TLevelServeru>
TUlozisteSqlite::Levely(const TFiltrLevelu &filtr) const {
  const std::lock_guard z(zamek_);
  // A null ?1 switches the author condition off. The hash settles the order of levels shared in
  // the same second, and SQLite takes a negative LIMIT as none.
  TPrikaz p(db_,
            "SELECT hash, author, shared FROM levels "
            "WHERE (?1 IS NULL OR author = ?1) AND shared >= ?2 "
            "ORDER BY shared DESC, hash LIMIT ?3",
            {filtr.autor ? THodnota(std::string_view(*filtr.autor))
                         : THodnota(nullptr),
             filtr.od, std::int64_t{filtr.nejvic}});
  std::vector<TLevelServeru> levely;
  while (p.Radek())
    levely.push_back({p.text(0), p.text(1), p.cislo(2)});
  return levely;
}

std::optional<TLevelServeru>
TUlozisteSqlite::Level(const std::string &otisk) const {
  const std::lock_guard z(zamek_);
  TPrikaz p(db_, "SELECT hash, author, shared FROM levels WHERE hash = ?1",
            {otisk});
  if (!p.Radek())
    return std::nullopt;
  return TLevelServeru{p.text(0), p.text(1), p.cislo(2)};
}

std::optional<std::string>
TUlozisteSqlite::SouborLevelu(const std::string &otisk) const {
  const std::lock_guard z(zamek_);
  TPrikaz p(db_, "SELECT file FROM levels WHERE hash = ?1", {otisk});
  return p.Radek() ? std::optional(p.text(0)) : std::nullopt;
}

std::int64_t TUlozisteSqlite::PridejZaznam(const TZapisTabule &zapis,
                                           const std::string &otisk,
                                           std::string_view soubor) {
  const std::lock_guard z(zamek_);
  // `zapis.id` is not used; SQLite assigns the id. It is looked up by hash afterwards because a
  // duplicate inserts nothing, and the last inserted rowid would then belong to some other record.
  TPrikaz(db_,
          "INSERT INTO records (hash, player, board, score, level, ending, "
          "steps, played, uploaded, file) "
          "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10) "
          "ON CONFLICT (hash) DO NOTHING",
          {otisk, zapis.hrac, zapis.tabule, std::int64_t{zapis.skore},
           std::int64_t{zapis.level}, std::int64_t{zapis.konec}, zapis.kroku,
           zapis.hrano, zapis.nahrano, TBajty{soubor}})
      .Radek();
  TPrikaz p(db_, "SELECT id FROM records WHERE hash = ?1", {otisk});
  if (!p.Radek())
    throw TChybaUloziste("a record just kept is not there");
  return p.cislo(0);
}

std::vector<TZapisTabule> TUlozisteSqlite::Tabule(const std::string &tabule,
                                                  int nejvic) const {
  const std::lock_guard z(zamek_);
  // Numbers each player's games from the best and keeps number 1. With scores 50, 80 and 80, the
  // 80 uploaded first gets 1 and stands for the player. The numbering sits in an inner query
  // because WHERE cannot use a window function directly.
  TPrikaz p(db_,
            "SELECT " + std::string(SloupceZapisu) +
                " FROM (SELECT *, row_number() OVER (PARTITION BY player "
                "ORDER BY score DESC, uploaded, id) AS poradi "
                "FROM records WHERE board = ?1) "
                "WHERE poradi = 1 ORDER BY score DESC, uploaded, id LIMIT ?2",
            {tabule, std::int64_t{nejvic}});
  std::vector<TZapisTabule> zapisy;
  while (p.Radek())
    zapisy.push_back(zapis(p));
  return zapisy;
}

std::vector<TZapisTabule>
TUlozisteSqlite::Hrace(const std::string &jmeno) const {
  const std::lock_guard z(zamek_);
  // The same choice as in Tabule(), but numbered within each board for one player, so each board
  // gives one row. An unknown player gives an empty list.
  TPrikaz p(db_,
            "SELECT " + std::string(SloupceZapisu) +
                " FROM (SELECT *, row_number() OVER (PARTITION BY board "
                "ORDER BY score DESC, uploaded, id) AS poradi "
                "FROM records WHERE player = ?1) "
                "WHERE poradi = 1 ORDER BY board",
            {jmeno});
  std::vector<TZapisTabule> zapisy;
  while (p.Radek())
    zapisy.push_back(zapis(p));
  return zapisy;
}

std::optional<std::string>
TUlozisteSqlite::SouborZaznamu(std::int64_t id) const {
  const std::lock_guard z(zamek_);
  TPrikaz p(db_, "SELECT file FROM records WHERE id = ?1", {id});
  // Nothing means no such id; a record kept with an empty file would give an empty string instead.
  return p.Radek() ? std::optional(p.text(0)) : std::nullopt;
}
