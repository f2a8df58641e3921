// SPDX-License-Identifier: GPL-3.0-or-later
// The server's store on SQLite: its schema brought up to date, names tied to
// keys, levels kept once, boards of each player's best.

#include "server/UlozisteSqlite.h"
#include "server/SchemaSqlite.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>

namespace {

// A hash in shape only: 64 equal characters, the length of a SHA-256 in hex. Different letters
// give different keys, and the first character tells them apart again.
std::string otisk(char znak) { return std::string(64, znak); }

// A board entry where only player, board, score and upload time vary. The rest is equal in each
// game, so a tie in score can be decided only by the upload time. The id is left at 0; the tests
// use the one the store returns.
TZapisTabule hra(const std::string &hrac, const std::string &tabule, int skore,
                 std::int64_t nahrano) {
  return {0, hrac, tabule, skore, 3, 1, 1000, 1'700'000'000, nahrano};
}

class UlozisteSqlite : public ::testing::Test {
protected:
  // Gives the same path on each call, so a test can open the file a second time.
  std::string cesta() const {
    return QFile::encodeName(
               QDir(slozka.path()).filePath(QStringLiteral("server.sqlite")))
        .toStdString();
  }
  // Stands before the store because the store's path is inside it, and so it is also removed after
  // the store has closed.
  QTemporaryDir slozka;
  std::unique_ptr<TUlozisteSqlite> db =
      std::make_unique<TUlozisteSqlite>(cesta());
};

TEST_F(UlozisteSqlite, ANewFileGetsTheLatestSchemaAndKeepsItsDataWhenReopened) {
  // The version of a schema is the number of migrations applied, so a new migration raises the
  // expected value by itself.
  EXPECT_EQ(db->verzeSchematu(),
            static_cast<int>(SchemaSqlite::Migrace.size()));
  ASSERT_TRUE(db->ZaberJmeno("eva", "klic", 1));
  ASSERT_TRUE(db->PridejLevel({otisk('a'), "eva", 5}, "bajty"));

  // The new store opens the file before the assignment closes the old one, so the data must
  // already be written and not wait for the closing.
  db = std::make_unique<TUlozisteSqlite>(cesta());
  EXPECT_EQ(db->verzeSchematu(),
            static_cast<int>(SchemaSqlite::Migrace.size()));
  EXPECT_EQ(db->Klic("eva"), "klic");
  EXPECT_EQ(db->SouborLevelu(otisk('a')), "bajty");
}

TEST_F(UlozisteSqlite, ADatabaseOfANewerSchemaIsRefusedUntouched) {
  // The store is closed first, so the plain connection below is the only one changing the file.
  db.reset();
  sqlite3 *s = nullptr;
  ASSERT_EQ(sqlite3_open(cesta().c_str(), &s), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(s, "UPDATE schema_version SET version = 99", nullptr,
                         nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(s);
  EXPECT_THROW(TUlozisteSqlite{cesta()}, TChybaUloziste);
}

TEST_F(UlozisteSqlite, ANameBelongsToTheFirstKeyThatTakesIt) {
  EXPECT_TRUE(db->ZaberJmeno("eva", "prvni", 1));
  // Taking a name again with its own key succeeds, so a returning player needs no special case;
  // only a different key gets false.
  EXPECT_TRUE(db->ZaberJmeno("eva", "prvni", 2));
  EXPECT_FALSE(db->ZaberJmeno("eva", "druhy", 3));
  EXPECT_EQ(db->Klic("eva"), "prvni");
  EXPECT_EQ(db->Klic("adam"), std::nullopt);
}

// Quotes and SQL in a value are only ever data.
TEST_F(UlozisteSqlite, ValuesThatLookLikeSqlAreKeptAsTheyAre) {
  const std::string jmeno = "x'); DROP TABLE levels; --";
  ASSERT_TRUE(db->ZaberJmeno(jmeno, "k", 1));
  // The length is given because the value starts with a zero byte, where a string made from the
  // literal alone would end.
  const std::string soubor("\0\1'\"", 4);
  ASSERT_TRUE(db->PridejLevel({otisk('b'), jmeno, 7}, soubor));
  TFiltrLevelu filtr;
  // The hostile name is used in a search as well, so it passes through a query's condition and not
  // only through an insert.
  filtr.autor = jmeno;
  const auto levely = db->Levely(filtr);
  ASSERT_EQ(levely.size(), 1u);
  EXPECT_EQ(levely[0].autor, jmeno);
  EXPECT_EQ(db->SouborLevelu(otisk('b')), soubor);
}

TEST_F(UlozisteSqlite, TheSameLevelTwiceIsOneLevelKeptAsFirstShared) {
  db->ZaberJmeno("eva", "k1", 1);
  db->ZaberJmeno("adam", "k2", 1);
  EXPECT_TRUE(db->PridejLevel({otisk('a'), "eva", 10}, "prvni"));
  // The same hash with other bytes, author and time, so that the checks below can tell which of
  // the two was kept.
  EXPECT_FALSE(db->PridejLevel({otisk('a'), "adam", 20}, "druhy"));
  const auto level = db->Level(otisk('a'));
  ASSERT_TRUE(level);
  EXPECT_EQ(level->autor, "eva");
  EXPECT_EQ(level->sdilen, 10);
  EXPECT_EQ(db->SouborLevelu(otisk('a')), "prvni");
  EXPECT_EQ(db->Levely({}).size(), 1u);
}

TEST_F(UlozisteSqlite, LevelsAreListedNewestFirstByAuthorAndSinceADate) {
  db->ZaberJmeno("eva", "k1", 1);
  db->ZaberJmeno("adam", "k2", 1);
  db->PridejLevel({otisk('a'), "eva", 10}, "a");
  db->PridejLevel({otisk('b'), "adam", 20}, "b");
  db->PridejLevel({otisk('c'), "eva", 30}, "c");
  // The bound in time is inclusive: from 20 keeps the level shared at 20, while from 11 drops
  // eva's level of 10. A limit of 2 keeps the two newest, c and b.
  const struct {
    std::optional<std::string> autor;
    std::int64_t od;
    int nejvic;
    std::vector<char> cekane;
  } pripady[] = {
      {std::nullopt, 0, 100, {'c', 'b', 'a'}},
      {"eva", 0, 100, {'c', 'a'}},
      {std::nullopt, 20, 100, {'c', 'b'}},
      {"eva", 11, 100, {'c'}},
      {"nikdo", 0, 100, {}},
      {std::nullopt, 0, 2, {'c', 'b'}},
  };
  for (const auto &p : pripady) {
    SCOPED_TRACE(p.autor.value_or("*") + " od " + std::to_string(p.od));
    std::vector<char> nalezene;
    for (const TLevelServeru &l : db->Levely({p.autor, p.od, p.nejvic}))
      nalezene.push_back(l.otisk.front());
    EXPECT_EQ(nalezene, p.cekane);
  }
}

TEST_F(UlozisteSqlite, ABoardHoldsEachPlayersBestGameBestFirst) {
  db->ZaberJmeno("eva", "k1", 1);
  db->ZaberJmeno("adam", "k2", 1);
  const std::string tabule = otisk('a');
  // Eva has 100 and 300 on this board and only the 300 may show. Adam's 300 came at time 3, after
  // hers at time 2, so he is second.
  const std::int64_t slaba =
      db->PridejZaznam(hra("eva", tabule, 100, 1), otisk('1'), "slaba");
  const std::int64_t nejlepsi =
      db->PridejZaznam(hra("eva", tabule, 300, 2), otisk('2'), "nejlepsi");
  const std::int64_t adamova =
      db->PridejZaznam(hra("adam", tabule, 300, 3), otisk('3'), "adamova");
  const std::int64_t dodana = db->PridejZaznam(
      hra("eva", std::string(TabuleDodanych), 50, 4), otisk('4'), "dodana");

  const auto zapisy = db->Tabule(tabule, 10);
  ASSERT_EQ(zapisy.size(), 2u);
  // Equal scores: the earlier upload first.
  EXPECT_EQ(zapisy[0].id, nejlepsi);
  EXPECT_EQ(zapisy[1].id, adamova);
  EXPECT_EQ(zapisy[0].skore, 300);
  EXPECT_EQ(db->Tabule(tabule, 1).size(), 1u);

  // A player's list has one best game for each board: 300 on the level's board, then 50 on the
  // shipped one.
  const auto evy = db->Hrace("eva");
  ASSERT_EQ(evy.size(), 2u);
  EXPECT_EQ(evy[0].id, nejlepsi);
  EXPECT_EQ(evy[1].id, dodana);
  // The weaker game is off the board, but its file can still be fetched.
  EXPECT_EQ(db->SouborZaznamu(slaba), "slaba");
  EXPECT_EQ(db->SouborZaznamu(dodana + 100), std::nullopt);
}

TEST_F(UlozisteSqlite, TheSameRecordFileKeptTwiceIsOneRecord) {
  db->ZaberJmeno("eva", "k1", 1);
  const std::int64_t id =
      db->PridejZaznam(hra("eva", otisk('a'), 100, 1), otisk('1'), "soubor");
  // The same file hash with a later upload time returns the first id and adds no row.
  EXPECT_EQ(
      db->PridejZaznam(hra("eva", otisk('a'), 100, 2), otisk('1'), "soubor"),
      id);
  EXPECT_EQ(db->Tabule(otisk('a'), 10).size(), 1u);
}

} // namespace
