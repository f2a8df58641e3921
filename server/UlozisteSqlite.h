// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "server/UlozisteServeru.h"

#include <mutex>
#include <string>

struct sqlite3;

// The store in one SQLite file: the default, for a server on one machine.
// Opening it brings its schema up to date (SchemaSqlite.h); one connection
// serves every thread in turn. Values reach SQL only as bound parameters.
class TUlozisteSqlite : public TUlozisteServeru {
public:
  // Creates the file when there is none; throws TChybaUloziste.
  explicit TUlozisteSqlite(const std::string &cesta);
  ~TUlozisteSqlite() override;
  TUlozisteSqlite(const TUlozisteSqlite &) = delete;
  TUlozisteSqlite &operator=(const TUlozisteSqlite &) = delete;

  // The schema's version after opening.
  int verzeSchematu() const;

  bool ZaberJmeno(const std::string &jmeno, const std::string &klic,
                  std::int64_t kdy) override;
  std::optional<std::string> Klic(const std::string &jmeno) const override;
  bool PridejLevel(const TLevelServeru &level,
                   std::string_view soubor) override;
  std::vector<TLevelServeru> Levely(const TFiltrLevelu &filtr) const override;
  std::optional<TLevelServeru> Level(const std::string &otisk) const override;
  std::optional<std::string>
  SouborLevelu(const std::string &otisk) const override;
  std::int64_t PridejZaznam(const TZapisTabule &zapis, const std::string &otisk,
                            std::string_view soubor) override;
  std::vector<TZapisTabule> Tabule(const std::string &tabule,
                                   int nejvic) const override;
  std::vector<TZapisTabule> Hrace(const std::string &jmeno) const override;
  std::optional<std::string> SouborZaznamu(std::int64_t id) const override;

private:
  void migruj();

  sqlite3 *db_ = nullptr;
  mutable std::mutex zamek_;
};
