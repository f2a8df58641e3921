// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/ApiServeru.h"

#include "player/FormatZaznamu.h"
#include "player/PrehraniZaznamu.h"
#include "player/TextDuvodu.h"
#include "server/Kryptografie.h"
#include "storage/LevelSoubor.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <algorithm>

namespace {

using httplib::Request;
using httplib::Response;

// The longest name a player may take, in bytes of UTF-8.
constexpr std::size_t NejdelsiJmeno = 64;
// The most entries a list gives.
constexpr int NejvicPolozek = 500;

// Plain answers and chyba's refusals both go out through here as JSON; the file downloads bypass
// it and send their raw bytes themselves.
void posli(Response &res, int status, const QJsonObject &json) {
  res.status = status;
  res.set_content(
      QJsonDocument(json).toJson(QJsonDocument::Compact).toStdString(),
      "application/json");
}

// What went wrong, on one line.
void chyba(Response &res, int status, const QString &text,
           QJsonObject navic = {}) {
  // Inserted last, so the text wins over an "error" already present in `navic`, which otherwise
  // carries extra fields such as jsonDuvodu's.
  navic.insert(QStringLiteral("error"), text);
  posli(res, status, navic);
}

// Written in UTC, so the text does not depend on the server's time zone: 0 becomes
// 1970-01-01T00:00:00Z.
QString cas(std::int64_t sekundy) {
  return QDateTime::fromSecsSinceEpoch(sekundy, Qt::UTC).toString(Qt::ISODate);
}

QString zUtf8(const std::string &utf8) { return QString::fromStdString(utf8); }

// The link has to match the file route set up in cesty(), so the two change together.
QJsonObject jsonLevelu(const TLevelServeru &level) {
  return {{"hash", zUtf8(level.otisk)},
          {"author", zUtf8(level.autor)},
          {"shared", cas(level.sdilen)},
          {"file", zUtf8("/api/levels/" + level.otisk + "/file")}};
}

// The stored number is cast unchecked, and a value with no case of its own reads as "not over"
// instead of failing the whole list.
QString konec(int bajt) {
  switch (static_cast<TKonecHry>(bajt)) {
  case TKonecHry::GameOver:
    return QStringLiteral("game over");
  case TKonecHry::Vyhra:
    return QStringLiteral("won");
  case TKonecHry::Opustena:
    return QStringLiteral("left");
  default:
    return QStringLiteral("not over");
  }
}

// "verified" can be a constant because pridejZaznam stores a record only after its replay has
// agreed.
QJsonObject jsonZapisu(const TZapisTabule &z) {
  return {{"id", static_cast<qint64>(z.id)},
          {"player", zUtf8(z.hrac)},
          {"board", zUtf8(z.tabule)},
          {"score", z.skore},
          {"level", z.level},
          {"ending", konec(z.konec)},
          {"steps", static_cast<qint64>(z.kroku)},
          {"played", cas(z.hrano)},
          {"uploaded", cas(z.nahrano)},
          {"verified", true},
          {"record", zUtf8("/api/records/" + std::to_string(z.id) + "/file")}};
}

QJsonArray jsonTabule(const std::vector<TZapisTabule> &zapisy) {
  QJsonArray pole;
  for (const TZapisTabule &z : zapisy)
    pole.append(jsonZapisu(z));
  return pole;
}

// A name a player may go by: UTF-8 with no control characters, neither
// empty nor long, without spaces at either end.
bool platneJmeno(const std::string &jmeno) {
  // The limit counts bytes, not letters: a letter such as "ř" takes two, so 32 of them fill it.
  if (jmeno.empty() || jmeno.size() > NejdelsiJmeno)
    return false;
  const QString t = QString::fromStdString(jmeno);
  // Bytes that are not valid UTF-8 turn into replacement characters on decoding, so they do not
  // come back the same and the name is refused.
  if (t.toStdString() != jmeno || t.trimmed() != t)
    return false;
  return std::none_of(t.begin(), t.end(), [](QChar z) {
    // Format characters are mostly invisible, such as zero-width joiners and direction marks, and
    // would let two different names look alike.
    return z.category() == QChar::Other_Control ||
           z.category() == QChar::Other_Format;
  });
}

// The code and its three numbers let a client word the reason itself; the "error" text beside them
// is the server's own wording.
QJsonObject jsonDuvodu(const TDuvodZaznamu &duvod) {
  return {{"reason",
           QJsonObject{
               {"code", static_cast<int>(duvod.kod)},
               {"numbers", QJsonArray{static_cast<qint64>(duvod.cisla[0]),
                                      static_cast<qint64>(duvod.cisla[1]),
                                      static_cast<qint64>(duvod.cisla[2])}}}}};
}

// What the library's own refusals mean.
QString textStavu(int status) {
  switch (status) {
  case 404:
    return QStringLiteral("no such path");
  case 413:
    return QStringLiteral("the request is larger than any upload can be");
  case 400:
    return QStringLiteral("the request is not well formed");
  default:
    return QStringLiteral("the request cannot be served (HTTP %1)").arg(status);
  }
}

std::int64_t ted() { return QDateTime::currentSecsSinceEpoch(); }

} // namespace

// The limiter and the semaphore read nastaveni_, as the parameter has been moved from by then, so
// nastaveni_ must be declared before them. At least one replay is allowed at a time; with none, an
// uploaded record would wait forever at the semaphore.
TApiServeru::TApiServeru(TUlozisteServeru &uloziste,
                         std::vector<TMapa> dodaneLevely,
                         TNastaveniServeru nastaveni)
    : uloziste_(uloziste), dodane_(std::move(dodaneLevely)),
      nastaveni_(std::move(nastaveni)),
      omezeni_(nastaveni_.pozadavkuZaMinutu, nastaveni_.davkaPozadavku),
      overovani_(std::max<std::ptrdiff_t>(1, nastaveni_.overovani)) {
  // The clock can be replaced through the settings; without one, the system's time in whole
  // seconds is used.
  if (!nastaveni_.hodiny)
    nastaveni_.hodiny = ted;
  cesty();
}

// Port 0 lets the system pick a free port. The result is the port actually bound, or -1 when
// binding failed.
int TApiServeru::Navaz(const std::string &adresa, int port) {
  if (port == 0)
    return server_.bind_to_any_port(adresa);
  return server_.bind_to_port(adresa, port) ? port : -1;
}

// Serves on what Navaz bound, so that call comes first, and blocks until the server stops.
bool TApiServeru::Obsluhuj() { return server_.listen_after_bind(); }

// Has to come from another thread or a signal's handling, since Obsluhuj keeps its own thread
// busy.
void TApiServeru::Zastav() { server_.stop(); }

void TApiServeru::cesty() {
  // A request larger than the largest upload is cut off unread.
  server_.set_payload_max_length(nastaveni_.nejvetsiZaznam);
  // Seconds of waiting for the socket on one read or write, not a limit on the whole request.
  server_.set_read_timeout(10);
  server_.set_write_timeout(10);
  // Runs before the routes are matched, so requests for unknown paths count against the address
  // too. Unhandled lets the request go on to its route.
  server_.set_pre_routing_handler([this](const Request &req, Response &res) {
    if (omezeni_.Povol(req.remote_addr, TOmezeniRychlosti::THodiny::now()))
      return httplib::Server::HandlerResponse::Unhandled;
    chyba(res, 429, QStringLiteral("too many requests from this address"));
    return httplib::Server::HandlerResponse::Handled;
  });
  // Whatever the library answers by itself (no such path, too large a body)
  // is said in JSON too.
  server_.set_error_handler([](const Request &, Response &res) {
    // The library calls this for the refusals made by chyba as well; those have a body already and
    // must keep their own text.
    if (res.body.empty())
      chyba(res, res.status, textStavu(res.status));
  });
  server_.set_exception_handler(
      [](const Request &, Response &res, std::exception_ptr vyjimka) {
        QString co = QStringLiteral("the server failed");
        try {
          // Throwing it again is how the stored exception's type is found. The client gets a fixed
          // sentence, not the exception's own message.
          std::rethrow_exception(vyjimka);
        } catch (const TChybaUloziste &e) {
          co = QStringLiteral("the server's store failed");
        } catch (...) {
        }
        chyba(res, 500, co);
      });

  server_.Post("/api/levels", [this](const Request &req, Response &res) {
    pridejLevel(req, res);
  });
  server_.Get("/api/levels",
              [this](const Request &req, Response &res) { levely(req, res); });
  // The hash is 64 lowercase hex digits; one in capitals matches no route and is answered as an
  // unknown path.
  server_.Get(R"(/api/levels/([0-9a-f]{64}))",
              [this](const Request &req, Response &res) {
                const auto level = uloziste_.Level(req.matches[1]);
                if (level)
                  posli(res, 200, jsonLevelu(*level));
                else
                  chyba(res, 404, QStringLiteral("no such level"));
              });
  server_.Get(R"(/api/levels/([0-9a-f]{64})/file)",
              [this](const Request &req, Response &res) {
                const auto soubor = uloziste_.SouborLevelu(req.matches[1]);
                if (soubor)
                  res.set_content(*soubor, "application/octet-stream");
                else
                  chyba(res, 404, QStringLiteral("no such level"));
              });
  server_.Post("/api/records", [this](const Request &req, Response &res) {
    pridejZaznam(req, res);
  });
  server_.Get(R"(/api/boards/(shipped|[0-9a-f]{64}))",
              [this](const Request &req, Response &res) {
                const std::string tabule = req.matches[1];
                // The shipped levels' board belongs to no single shared level, so it is not looked
                // up in the store.
                if (tabule != TabuleDodanych && !uloziste_.Level(tabule))
                  return chyba(res, 404, QStringLiteral("no such level"));
                posli(res, 200,
                      {{"board", zUtf8(tabule)},
                       {"entries",
                        jsonTabule(uloziste_.Tabule(tabule, NejvicPolozek))}});
              });
  server_.Get(R"(/api/players/([^/]+))",
              [this](const Request &req, Response &res) {
                const std::string jmeno = req.matches[1];
                // A name is known once zaber has claimed it, so somebody who has only shared
                // levels is found here too.
                if (!uloziste_.Klic(jmeno))
                  return chyba(res, 404, QStringLiteral("no such player"));
                posli(res, 200,
                      {{"player", zUtf8(jmeno)},
                       {"best", jsonTabule(uloziste_.Hrace(jmeno))}});
              });
  server_.Get(R"(/api/records/([0-9]{1,18})/file)", [this](const Request &req,
                                                           Response &res) {
    // The route admits at most 18 digits, and the largest such number fits in 64 bits, so the
    // conversion cannot overflow.
    const auto soubor = uloziste_.SouborZaznamu(std::stoll(req.matches[1]));
    if (soubor)
      res.set_content(*soubor, "application/octet-stream");
    else
      chyba(res, 404, QStringLiteral("no such record"));
  });
}

// Returns who signed the upload, or writes the refusal into `res` and returns nothing, in which
// case the caller must just return. It checks the name but does not claim it; zaber does that once
// the upload has passed.
std::optional<TApiServeru::TPodpis> TApiServeru::podepsany(const Request &req,
                                                           Response &res) {
  const std::string jmeno = req.get_header_value("X-Cihlobij-Name");
  const auto klic =
      Kryptografie::ZBase64(req.get_header_value("X-Cihlobij-Key"));
  const auto podpis =
      Kryptografie::ZBase64(req.get_header_value("X-Cihlobij-Signature"));
  if (!platneJmeno(jmeno)) {
    chyba(res, 400,
          QStringLiteral("X-Cihlobij-Name must be a name of 1 to %1 bytes of "
                         "UTF-8, without control characters or spaces at "
                         "its ends")
              .arg(NejdelsiJmeno));
    return std::nullopt;
  }
  // The signature covers the body with the name appended directly, nothing in between, so a client
  // has to join them the same way.
  if (!klic || !podpis ||
      !Kryptografie::PodpisSouhlasi(req.body + jmeno, *podpis, *klic)) {
    chyba(res, 401,
          QStringLiteral("the upload is not signed by X-Cihlobij-Key "
                         "(X-Cihlobij-Signature over the body and the name)"));
    return std::nullopt;
  }
  // The key is encoded afresh from its decoded bytes, so it is stored and compared in one spelling
  // however the header wrote it.
  TPodpis kdo{jmeno, Kryptografie::Base64(*klic)};
  const auto drzitel = uloziste_.Klic(jmeno);
  // A name nobody holds yet passes here and stays free until zaber.
  if (drzitel && *drzitel != kdo.klic) {
    chyba(
        res, 403,
        QStringLiteral("the name %1 belongs to another key").arg(zUtf8(jmeno)));
    return std::nullopt;
  }
  return kdo;
}

// Repeats the refusal of podepsany because another upload may have claimed the name since that
// check, for instance while a record was being replayed.
bool TApiServeru::zaber(const TPodpis &podpis, Response &res) {
  if (uloziste_.ZaberJmeno(podpis.jmeno, podpis.klic, nastaveni_.hodiny()))
    return true;
  chyba(res, 403,
        QStringLiteral("the name %1 belongs to another key")
            .arg(zUtf8(podpis.jmeno)));
  return false;
}

void TApiServeru::pridejLevel(const Request &req, Response &res) {
  // Tested before the signature, as it needs nothing but the length: a longer body gets 413, a
  // shorter one 400.
  if (req.body.size() != static_cast<std::size_t>(Cihlobij::VelikostLevelu))
    return chyba(res, req.body.size() > Cihlobij::VelikostLevelu ? 413 : 400,
                 QStringLiteral("a level file is exactly %1 bytes")
                     .arg(Cihlobij::VelikostLevelu));
  const auto podpis = podepsany(req, res);
  if (!podpis)
    return;
  const auto mapa = LevelSoubor::CtiZDat(
      QByteArrayView(req.body.data(), static_cast<qsizetype>(req.body.size())),
      QStringLiteral("level"));
  if (!mapa)
    return chyba(res, 422, mapa.chyba().text);
  if (!Cihlobij::LzeDohrat(*mapa))
    return chyba(res, 422,
                 QStringLiteral("the level has no brick to break, so it "
                                "could never be cleared"));
  // Claimed only after the checks on the level, so a refused upload does not take the name.
  if (!zaber(*podpis, res))
    return;
  // A level is known by the SHA-256 of its file, so the same bytes sent twice are the same level.
  const TLevelServeru level{Kryptografie::Sha256(req.body), podpis->jmeno,
                            nastaveni_.hodiny()};
  const bool novy = uloziste_.PridejLevel(level, req.body);
  // Read back from the store instead of echoed, so the answer shows the entry as it is kept. The
  // status tells a new level (201) from one already there (200).
  posli(res, novy ? 201 : 200, jsonLevelu(*uloziste_.Level(level.otisk)));
}

void TApiServeru::levely(const Request &req, Response &res) {
  TFiltrLevelu filtr;
  if (req.has_param("author"))
    filtr.autor = req.get_param_value("author");
  if (req.has_param("since")) {
    const QString od = zUtf8(req.get_param_value("since"));
    QDateTime kdy = QDateTime::fromString(od, Qt::ISODate);
    if (!kdy.isValid())
      kdy = QDateTime(QDate::fromString(od, Qt::ISODate), QTime(0, 0), Qt::UTC);
    if (!kdy.isValid())
      return chyba(res, 400,
                   QStringLiteral("since is a date or a date and time in ISO "
                                  "8601 (2025-01-31, 2025-01-31T12:00:00Z)"));
    // A time given without a zone is read as local. Changing only the zone keeps the digits, so
    // 2025-01-31T12:00:00 means noon UTC wherever the server runs.
    if (kdy.timeSpec() == Qt::LocalTime)
      kdy.setTimeSpec(Qt::UTC);
    filtr.od = kdy.toSecsSinceEpoch();
  }
  filtr.nejvic = NejvicPolozek;
  QJsonArray pole;
  for (const TLevelServeru &level : uloziste_.Levely(filtr))
    pole.append(jsonLevelu(level));
  posli(res, 200, {{"levels", pole}});
}

// Finds the board a record belongs to: the shipped one, or that of the shared level the game began
// on, named by its hash. For a shared level only the first level decides; nothing means the record
// has no board here.
std::optional<std::string>
TApiServeru::tabuleZaznamu(const TZaznam &zaznam) const {
  const auto &levely = zaznam.levely();
  // Without the first level's codes there is no map to compare or hash, and the code below takes
  // the map without asking.
  if (levely.empty() || !levely.front().kody)
    return std::nullopt;
  // The shipped levels' board takes a game begun at level 1 that played
  // them as shipped, and no other level after them.
  const bool dodane =
      zaznam.hlavicka().prvniLevel == 1 && !dodane_.empty() &&
      std::ranges::all_of(
          levely, [&, i = std::size_t{0}](const TLevelZaznamu &l) mutable {
            // Counts along with the levels. With three shipped levels, entries 0 to 2 must equal
            // them and any later entry must carry no codes; a game that ended sooner just has
            // fewer entries.
            const std::size_t cislo = i++;
            return cislo < dodane_.size() ? l.mapa() == dodane_[cislo]
                                          : !l.kody.has_value();
          });
  if (dodane)
    return std::string(TabuleDodanych);
  // The map is written out as a level file again so that its hash can equal the one pridejLevel
  // took; this holds only while Zapis produces the very bytes that were uploaded.
  const QByteArray soubor = LevelSoubor::Zapis(*levely.front().mapa());
  const std::string otisk = Kryptografie::Sha256(std::string_view(
      soubor.constData(), static_cast<std::size_t>(soubor.size())));
  if (uloziste_.Level(otisk))
    return otisk;
  return std::nullopt;
}

// The checks run from cheap to costly: signature, format, length, name, ending and board all come
// before the replay, and the name is claimed and the record stored only after it.
void TApiServeru::pridejZaznam(const Request &req, Response &res) {
  const auto podpis = podepsany(req, res);
  if (!podpis)
    return;
  const std::string &hrac = podpis->jmeno;
  const auto precteno = FormatZaznamu::Precti(
      reinterpret_cast<const std::uint8_t *>(req.body.data()), req.body.size());
  if (!precteno.zaznam)
    return chyba(res, 422, TextDuvodu(precteno.chyba),
                 jsonDuvodu(precteno.chyba));
  const TZaznam &zaznam = *precteno.zaznam;
  const THlavickaZaznamu &h = zaznam.hlavicka();
  // The replay's work grows with the steps, so the limit has to be applied before it starts.
  if (zaznam.pocetKroku() > nastaveni_.nejvicKroku)
    return chyba(res, 413,
                 QStringLiteral("the record has %1 steps, this server replays "
                                "at most %2")
                     .arg(zaznam.pocetKroku())
                     .arg(nastaveni_.nejvicKroku));
  // The name inside the record must be the signer's, so a game played under one name cannot be
  // entered under another.
  if (h.jmeno != hrac)
    return chyba(res, 422,
                 QStringLiteral("the record is of a game played as %1, not %2")
                     .arg(zUtf8(h.jmeno), zUtf8(hrac)));
  if (h.konec == TKonecHry::Rozehrana)
    return chyba(res, 422, QStringLiteral("the game is not over"));
  const auto tabule = tabuleZaznamu(zaznam);
  if (!tabule)
    return chyba(res, 422,
                 QStringLiteral("the game began neither at the shipped level 1 "
                                "nor on a level shared here"));
  const TOvereniZaznamu overeni = [&] {
    // Waits here while the permitted number of replays are running; the request is delayed, not
    // refused.
    overovani_.acquire();
    // Its destructor gives the permit back even when the replay throws; a lost permit would lower
    // the number of replays for as long as the server runs.
    const struct TUvolni {
      std::counting_semaphore<> &s;
      ~TUvolni() { s.release(); }
    } uvolni{overovani_};
    return OverZaznam(zaznam);
  }();
  if (!overeni.souhlasi) {
    // A replay that disagrees without giving a reason is reported as interrupted, so the client
    // still gets a code.
    const TDuvodZaznamu duvod =
        overeni.duvod.value_or(TDuvodZaznamu{TKodDuvodu::OvereniPreruseno, {}});
    return chyba(res, 422, TextDuvodu(duvod), jsonDuvodu(duvod));
  }
  if (!zaber(*podpis, res))
    return;
  // The score, level and ending come from the record's header, used only now that the replay has
  // agreed. The id stays 0 until the store assigns one.
  TZapisTabule zapis{0,
                     hrac,
                     *tabule,
                     h.skore,
                     h.level,
                     static_cast<int>(h.konec),
                     static_cast<std::int64_t>(zaznam.pocetKroku()),
                     h.datum,
                     nastaveni_.hodiny()};
  // The id must be filled in before answering, since jsonZapisu builds the record's link from it.
  zapis.id =
      uloziste_.PridejZaznam(zapis, Kryptografie::Sha256(req.body), req.body);
  posli(res, 201, jsonZapisu(zapis));
}
