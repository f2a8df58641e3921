// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/Mapa.h"
#include "server/OmezeniRychlosti.h"
#include "server/UlozisteServeru.h"

#include <httplib.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <semaphore>
#include <string>
#include <vector>

class TZaznam;

// The bounds every client is held to (docs/server.md says them to clients).
struct TNastaveniServeru {
  // A record file larger than this is refused unread (413).
  std::size_t nejvetsiZaznam = 4u << 20; // bytes
  // A record of more steps is refused before it is replayed (413), so the
  // replay work stays bounded whatever the file claims: some 28 hours of
  // play, replayed in about half a second (2 million steps took 40 ms).
  std::uint32_t nejvicKroku = 20'000'000; // steps
  // Requests each client address may make: a burst, then so many a minute.
  double pozadavkuZaMinutu = 120;
  double davkaPozadavku = 60;
  // Records replayed at once; the others wait their turn.
  unsigned overovani = 1;
  // The time uploads are stamped with, seconds since 1970 UTC.
  std::function<std::int64_t()> hodiny;
};

// The HTTP API over a store: levels shared, records verified by replaying
// them, the boards they make. The shipped levels (from level 1) tell which
// records go on the shipped levels' board.
class TApiServeru {
public:
  TApiServeru(TUlozisteServeru &uloziste, std::vector<TMapa> dodaneLevely,
              TNastaveniServeru nastaveni);
  TApiServeru(const TApiServeru &) = delete;
  TApiServeru &operator=(const TApiServeru &) = delete;

  // Binds the address; port 0 takes any free one. The port bound, or -1.
  int Navaz(const std::string &adresa, int port);
  // Serves until Zastav(), from any thread. A stop asked for before the
  // serving has begun (bezi()) is not seen.
  bool Obsluhuj();
  bool bezi() const { return server_.is_running(); }
  void Zastav();

private:
  void cesty();
  void pridejLevel(const httplib::Request &req, httplib::Response &res);
  void levely(const httplib::Request &req, httplib::Response &res);
  void pridejZaznam(const httplib::Request &req, httplib::Response &res);
  // Who signed the upload: a name and its key, base64. Nothing when `res`
  // already says why not: no valid signature, or a name another key holds.
  struct TPodpis {
    std::string jmeno;
    std::string klic;
  };
  std::optional<TPodpis> podepsany(const httplib::Request &req,
                                   httplib::Response &res);
  // Ties the name to its key once the upload is found good, so that a
  // refused upload takes no name; whether it could.
  bool zaber(const TPodpis &podpis, httplib::Response &res);
  // The board a record's levels put it on, if any.
  std::optional<std::string> tabuleZaznamu(const TZaznam &zaznam) const;

  TUlozisteServeru &uloziste_;
  std::vector<TMapa> dodane_;
  TNastaveniServeru nastaveni_;
  TOmezeniRychlosti omezeni_;
  std::counting_semaphore<> overovani_;
  httplib::Server server_;
};
