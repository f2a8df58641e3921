// SPDX-License-Identifier: GPL-3.0-or-later
// The server's HTTP API, served in this process on a free loopback port and
// called as a client would: levels shared once, records ranked only once
// replayed, names kept to their keys, every refusal a one-line JSON error.

#include "Pripravky.h"

#include "player/FormatZaznamu.h"
#include "player/PrehraniZaznamu.h"
#include "player/TextDuvodu.h"
#include "rules/Partie.h"
#include "server/ApiServeru.h"
#include "server/Kryptografie.h"
#include "server/UlozisteSqlite.h"
#include "tests/autopilot/DlouhyZaznam.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <httplib.h>
#include <sodium.h>

#include <algorithm>
#include <memory>
#include <thread>

namespace {

// A player as the game makes one: a name and an Ed25519 key pair.
class THrac {
public:
  // Each construction draws a fresh key pair, so two players given the same name are still two
  // different keys; the tests on taken names and on foreign signatures rest on this.
  explicit THrac(std::string jmeno) : jmeno_(std::move(jmeno)) {
    // sodium_init returns 1 when the library is already set up, which happens from the second
    // player on, so only a negative result counts as a failure.
    if (sodium_init() < 0 || crypto_sign_keypair(verejny_, tajny_) != 0)
      throw std::runtime_error("no key pair");
  }
  const std::string &jmeno() const { return jmeno_; }
  // The headers of an upload of `telo` signed by this player.
  httplib::Headers Podpis(const std::string &telo) const {
    // The name is signed along with the body. A signature made for "eva" therefore does not hold
    // when the same body is sent under "adam", even with the right key.
    const std::string zprava = telo + jmeno_;
    unsigned char podpis[crypto_sign_BYTES];
    // An Ed25519 signature has a fixed length, crypto_sign_BYTES, so the length it would report is
    // not asked for.
    crypto_sign_detached(podpis, nullptr,
                         reinterpret_cast<const unsigned char *>(zprava.data()),
                         zprava.size(), tajny_);
    // The key and the signature are raw bytes and go into headers as base64, built from pointer
    // and size because either may contain a zero byte.
    return {{"X-Cihlobij-Name", jmeno_},
            {"X-Cihlobij-Key",
             Kryptografie::Base64(std::string_view(
                 reinterpret_cast<const char *>(verejny_), sizeof verejny_))},
            {"X-Cihlobij-Signature",
             Kryptografie::Base64(std::string_view(
                 reinterpret_cast<const char *>(podpis), sizeof podpis))}};
  }

private:
  std::string jmeno_;
  unsigned char verejny_[crypto_sign_PUBLICKEYBYTES];
  unsigned char tajny_[crypto_sign_SECRETKEYBYTES];
};

// The size is passed explicitly: level files and records are binary, and a string built from the
// pointer alone would end at the first zero byte.
std::string bajty(const QByteArray &data) {
  return std::string(data.constData(), static_cast<std::size_t>(data.size()));
}
std::string bajty(const std::vector<std::uint8_t> &data) {
  return std::string(data.begin(), data.end());
}

// A game of the shipped levels (the one level of a short game) played by
// the rules to its loss.
TZaznam hraDodanych(const std::string &jmeno) {
  TZaznam zaznam = KratkaHra(1'765'000'000, 4000, true);
  // The name inside the record has to equal the name of the uploader, otherwise the server answers
  // 422 even to a well played game.
  zaznam.setJmeno(jmeno);
  return zaznam;
}

// A game on a level of its own, lost after `kroku` steps kept alive.
TZaznam hraNaLevelu(const std::string &jmeno, std::uint32_t kroku = 2000) {
  // More steps make a longer record; the test of the step limit asks for 5000 and sets the limit
  // from the count the record then reports.
  TZaznam zaznam = DlouhyZaznam(kroku, {10, 10}, {100, 20}, true);
  zaznam.setJmeno(jmeno);
  return zaznam;
}

// Gives the level a record was played on in the form a client uploads it. Tests share this file
// first, because a record of a level the server does not have is refused. The record must hold at
// least one level.
std::string souborLevelu(const TZaznam &zaznam) {
  return bajty(LevelSoubor::Zapis(*zaznam.levely().front().mapa()));
}

// Needs a response that arrived, since the result is dereferenced. A body that is not a JSON
// object comes out as an empty object, so its fields read as empty strings, arrays or zero.
QJsonObject json(const httplib::Result &odpoved) {
  return QJsonDocument::fromJson(QByteArray::fromStdString(odpoved->body))
      .object();
}

// Gives each test a server of its own over an empty database in a temporary directory, with a
// clock the test sets by hand and a client already pointed at the port.
class ApiServeru : public ::testing::Test {
protected:
  // Runs after the member initialisers, so the store and the clock exist before the server that
  // uses them.
  ApiServeru() { spust({}); }
  ~ApiServeru() override { zastav(); }

  // May be called again within a test to swap the running server for one with other settings. The
  // store is kept, so what was uploaded before would still be there; the clock in the settings is
  // replaced by the test's own.
  void spust(TNastaveniServeru nastaveni) {
    zastav();
    // The clock reads the member at the moment it is asked, so a test can move time forward
    // between two requests without a restart.
    nastaveni.hodiny = [this] { return ted; };
    api = std::make_unique<TApiServeru>(
        *uloziste, std::vector<TMapa>{LevelKratkeHry()}, std::move(nastaveni));
    // Port 0 lets the system choose a free port, and the number returned is the one really bound,
    // so test runs side by side do not collide.
    port = api->Navaz("127.0.0.1", 0);
    ASSERT_GT(port, 0);
    // Serving blocks until it is stopped, so it gets its own thread and leaves this one free to
    // act as the client.
    vlakno = std::thread([this] { api->Obsluhuj(); });
    // Until it serves, a stop would not be seen.
    while (!api->bezi())
      std::this_thread::yield();
    // A restarted server has a new port, so the client is made anew each time.
    klient = std::make_unique<httplib::Client>("127.0.0.1", port);
    // An upload is answered only once the record has been replayed, so the client waits up to 60
    // seconds for the reply.
    klient->set_read_timeout(60);
  }
  // Does nothing when no server runs, which lets the first start call it too.
  void zastav() {
    if (!api)
      return;
    // The order matters: the stop makes serving end, the join waits until the thread has left the
    // server, and only then is the server destroyed. A thread still joinable when its object is
    // destroyed would end the whole program.
    api->Zastav();
    vlakno.join();
    api.reset();
  }

  // Signs exactly the bytes it sends, so a refusal of such an upload comes from its content or its
  // name and not from the signature.
  httplib::Result nahraj(const std::string &cesta, const std::string &telo,
                         const THrac &hrac) {
    return klient->Post(cesta.c_str(), hrac.Podpis(telo), telo,
                        "application/octet-stream");
  }
  httplib::Result nahrajZaznam(const TZaznam &zaznam, const THrac &hrac) {
    return nahraj("/api/records", bajty(FormatZaznamu::Zapis(zaznam)), hrac);
  }
  httplib::Result dej(const std::string &cesta) {
    return klient->Get(cesta.c_str());
  }

  // Declared before the store, whose path lies inside it. Members are destroyed in reverse order,
  // so the database is closed before its directory is removed.
  QTemporaryDir slozka;
  std::unique_ptr<TUlozisteSqlite> uloziste = std::make_unique<TUlozisteSqlite>(
      QFile::encodeName(QDir(slozka.path()).filePath("server.sqlite"))
          .toStdString());
  // The server's present time, in seconds since 1970. It stands still unless a test changes it.
  std::int64_t ted = 1'766'000'000;
  std::unique_ptr<TApiServeru> api;
  std::thread vlakno;
  int port = 0;
  std::unique_ptr<httplib::Client> klient;
  // One key for the whole test. Another player constructed as "eva" has the same name but not this
  // key.
  THrac eva{"eva"};
};

TEST_F(ApiServeru, ALevelUploadedTwiceIsOneLevel) {
  const std::string soubor = bajty(LevelSoubor::Zapis(Mapa({"..1234", "5"})));
  const auto prvni = nahraj("/api/levels", soubor, eva);
  ASSERT_TRUE(prvni);
  EXPECT_EQ(prvni->status, 201) << prvni->body;
  const QString otisk = json(prvni)["hash"].toString();
  EXPECT_EQ(otisk.toStdString(), Kryptografie::Sha256(soubor));
  EXPECT_EQ(json(prvni)["author"].toString(), "eva");

  // Time moves on before the second upload, so a server that replaced the first sharing time would
  // return a different answer and fail the comparison below.
  ++ted;
  const auto druhy = nahraj("/api/levels", soubor, THrac("adam"));
  ASSERT_TRUE(druhy);
  EXPECT_EQ(druhy->status, 200);
  // The whole answer is compared: the second uploader, adam, gets back the level with eva as its
  // author.
  EXPECT_EQ(json(druhy), json(prvni));

  const auto seznam = dej("/api/levels");
  ASSERT_TRUE(seznam);
  EXPECT_EQ(json(seznam)["levels"].toArray().size(), 1);
  const auto stazeny = dej("/api/levels/" + otisk.toStdString() + "/file");
  ASSERT_TRUE(stazeny);
  EXPECT_EQ(stazeny->body, soubor);
}

TEST_F(ApiServeru, LevelsAreSearchedByAuthorAndDate) {
  ted = 1'767'225'600; // 2026-01-01T00:00:00Z
  ASSERT_EQ(nahraj("/api/levels", bajty(LevelSoubor::Zapis(Mapa({"1"}))), eva)
                ->status,
            201);
  // 86,400 seconds are one day, which puts adam's level exactly at midnight of January 2. The
  // query since=2026-01-02 must still find it, so the bound is inclusive.
  ted += 86'400;
  ASSERT_EQ(nahraj("/api/levels", bajty(LevelSoubor::Zapis(Mapa({"2"}))),
                   THrac("adam"))
                ->status,
            201);
  // The expected authors are in order, newest level first, hence adam before eva when nothing is
  // filtered. Noon of January 1 drops eva's level of that midnight, and both filters together
  // leave none.
  const struct {
    std::string dotaz;
    std::vector<QString> autori;
  } pripady[] = {
      {"", {"adam", "eva"}},
      {"?author=eva", {"eva"}},
      {"?since=2026-01-02", {"adam"}},
      {"?since=2026-01-01T12:00:00Z", {"adam"}},
      {"?author=eva&since=2026-01-02", {}},
      {"?author=nikdo", {}},
  };
  for (const auto &p : pripady) {
    SCOPED_TRACE(p.dotaz);
    const auto odpoved = dej("/api/levels" + p.dotaz);
    ASSERT_TRUE(odpoved);
    ASSERT_EQ(odpoved->status, 200);
    std::vector<QString> autori;
    for (const auto &level : json(odpoved)["levels"].toArray())
      autori.push_back(level.toObject()["author"].toString());
    EXPECT_EQ(autori, p.autori);
  }
}

TEST_F(ApiServeru, ALevelThatCouldNeverBeClearedIsRefused) {
  // A level is cleared by breaking its bricks, so one with no bricks, or only with code 5, gives a
  // player nothing to finish.
  const struct {
    const char *nazev;
    TMapa mapa;
  } pripady[] = {
      {"empty", Mapa({})},
      {"only unbreakable bricks", Mapa({"5555", "5"})},
  };
  for (const auto &p : pripady) {
    SCOPED_TRACE(p.nazev);
    const auto odpoved =
        nahraj("/api/levels", bajty(LevelSoubor::Zapis(p.mapa)), eva);
    ASSERT_TRUE(odpoved);
    EXPECT_EQ(odpoved->status, 422);
    EXPECT_TRUE(json(odpoved)["error"].toString().contains("never be cleared"));
  }
  // A refusal must leave nothing behind, so the list of levels is still empty.
  EXPECT_TRUE(json(dej("/api/levels"))["levels"].toArray().isEmpty());
}

TEST_F(ApiServeru, AVerifiedRecordIsRankedOnItsLevelsBoardAndDownloadable) {
  const TZaznam zaznam = hraNaLevelu("eva");
  // The level goes first; the same record sent before it would get 422.
  const auto level = nahraj("/api/levels", souborLevelu(zaznam), eva);
  ASSERT_EQ(level->status, 201) << level->body;
  // The level's hash is also the name of its board.
  const std::string otisk = json(level)["hash"].toString().toStdString();

  const auto odpoved = nahrajZaznam(zaznam, eva);
  ASSERT_TRUE(odpoved);
  ASSERT_EQ(odpoved->status, 201) << odpoved->body;

  const auto tabule = dej("/api/boards/" + otisk);
  ASSERT_EQ(tabule->status, 200);
  const QJsonArray zapisy = json(tabule)["entries"].toArray();
  ASSERT_EQ(zapisy.size(), 1);
  const QJsonObject zapis = zapisy[0].toObject();
  EXPECT_EQ(zapis["player"].toString(), "eva");
  EXPECT_EQ(zapis["score"].toInt(), zaznam.hlavicka().skore);
  EXPECT_EQ(zapis["ending"].toString(), "game over");
  EXPECT_TRUE(zapis["verified"].toBool());
  // The entry carries the path of its record file, which is requested just as given and must
  // return the uploaded bytes unchanged.
  const auto soubor = dej(zapis["record"].toString().toStdString());
  ASSERT_TRUE(soubor);
  EXPECT_EQ(soubor->body, bajty(FormatZaznamu::Zapis(zaznam)));

  const QJsonArray hrace = json(dej("/api/players/eva"))["best"].toArray();
  ASSERT_EQ(hrace.size(), 1);
  // The player's page shows the same entry as the board, field for field.
  EXPECT_EQ(hrace[0].toObject(), zapis);
  // A game on a shared level must not also count on the board of the shipped levels.
  EXPECT_TRUE(json(dej("/api/boards/shipped"))["entries"].toArray().isEmpty());
}

TEST_F(ApiServeru, AGameOfTheShippedLevelsGoesOnTheirBoard) {
  // No level is uploaded here: the server was given this one at its construction, which is what
  // makes it a shipped level.
  const TZaznam zaznam = hraDodanych("eva");
  const auto odpoved = nahrajZaznam(zaznam, eva);
  ASSERT_EQ(odpoved->status, 201) << odpoved->body;
  const QJsonArray zapisy =
      json(dej("/api/boards/shipped"))["entries"].toArray();
  ASSERT_EQ(zapisy.size(), 1);
  EXPECT_EQ(zapisy[0].toObject()["score"].toInt(), zaznam.hlavicka().skore);
  EXPECT_EQ(zapisy[0].toObject()["board"].toString(), "shipped");
}

TEST_F(ApiServeru, AForgedScoreIsRefusedWithTheReplaysReason) {
  TZaznam zaznam = hraNaLevelu("eva");
  ASSERT_EQ(nahraj("/api/levels", souborLevelu(zaznam), eva)->status, 201);
  // A copy, so the true score is still at hand after the record's result is overwritten on the
  // next line.
  const THlavickaZaznamu h = zaznam.hlavicka();
  zaznam.setVysledek(h.konec, h.skore + 500, h.level, h.zivoty);

  const auto odpoved = nahrajZaznam(zaznam, eva);
  ASSERT_TRUE(odpoved);
  EXPECT_EQ(odpoved->status, 422);
  // The replayed score comes first and the claimed one second: a game worth 100 that claims 600
  // gives {100, 600}. The text sent by the server must match the text made from this reason.
  const TDuvodZaznamu duvod{TKodDuvodu::JineSkore, {h.skore, h.skore + 500}};
  EXPECT_EQ(json(odpoved)["error"].toString(), TextDuvodu(duvod));
  EXPECT_EQ(json(odpoved)["reason"].toObject()["code"].toInt(),
            static_cast<int>(TKodDuvodu::JineSkore));
  EXPECT_TRUE(json(dej("/api/players/eva"))["best"].toArray().isEmpty());
}

TEST_F(ApiServeru, ANameTakenByAnotherKeyIsRefused) {
  const std::string soubor = bajty(LevelSoubor::Zapis(Mapa({"1"})));
  ASSERT_EQ(nahraj("/api/levels", soubor, eva)->status, 201);
  // The same name with a newly drawn key. The body is one the server already accepted, so only the
  // key can be the cause of the 403.
  const auto jina = nahraj("/api/levels", soubor, THrac("eva"));
  ASSERT_TRUE(jina);
  EXPECT_EQ(jina->status, 403);
  // The first key still holds the name; the answer is 200 and not 201 because the level is already
  // stored.
  EXPECT_EQ(nahraj("/api/levels", soubor, eva)->status, 200);
}

TEST_F(ApiServeru, ARefusedUploadTakesNoName) {
  const THrac adam("adam");
  ASSERT_EQ(nahraj("/api/levels", bajty(LevelSoubor::Zapis(Mapa({"5"}))), adam)
                ->status,
            422);
  // This record is well formed and carries the right name, but its level was not shared, so it
  // fails after the signature has passed.
  ASSERT_EQ(nahrajZaznam(hraNaLevelu("adam"), adam)->status, 422);
  EXPECT_EQ(dej("/api/players/adam")->status, 404);
  // A second adam with another key succeeds, which could not happen if either refused upload had
  // tied the name to the first key.
  EXPECT_EQ(nahraj("/api/levels", bajty(LevelSoubor::Zapis(Mapa({"1"}))),
                   THrac("adam"))
                ->status,
            201);
}

TEST_F(ApiServeru, AnUploadNotSignedByItsKeyIsRefused) {
  const std::string soubor = bajty(LevelSoubor::Zapis(Mapa({"1"})));
  const httplib::Headers podpis = eva.Podpis(soubor);
  // Returns the valid headers with one of them replaced, or left out when the value is empty, so
  // each case below has a single fault.
  const auto s = [&](const std::string &hlavicka, std::string hodnota) {
    httplib::Headers h = podpis;
    // The headers are a multimap: without the erase the new value would stand beside the old one.
    h.erase(hlavicka);
    if (!hodnota.empty())
      h.emplace(hlavicka, std::move(hodnota));
    return h;
  };
  // A correct signature of the same body and name, but by a different key. The value is copied out
  // before the temporary player is gone.
  const std::string cizi =
      THrac("eva").Podpis(soubor).find("X-Cihlobij-Signature")->second;
  // A missing or malformed name gives 400, a key or signature that does not prove it gives 401. In
  // the last case the signature covers the body plus "eva", while the server checks it against the
  // body plus "adam".
  const struct {
    const char *nazev;
    httplib::Headers hlavicky;
    int status;
  } pripady[] = {
      {"no name", s("X-Cihlobij-Name", ""), 400},
      {"a name with a newline", s("X-Cihlobij-Name", "e\x01va"), 400},
      {"no key", s("X-Cihlobij-Key", ""), 401},
      {"a key not base64", s("X-Cihlobij-Key", "***"), 401},
      {"no signature", s("X-Cihlobij-Signature", ""), 401},
      {"another key's signature", s("X-Cihlobij-Signature", cizi), 401},
      {"signed as another name", s("X-Cihlobij-Name", "adam"), 401},
  };
  for (const auto &p : pripady) {
    SCOPED_TRACE(p.nazev);
    const auto odpoved = klient->Post("/api/levels", p.hlavicky, soubor,
                                      "application/octet-stream");
    ASSERT_TRUE(odpoved);
    EXPECT_EQ(odpoved->status, p.status) << odpoved->body;
  }
  EXPECT_TRUE(json(dej("/api/levels"))["levels"].toArray().isEmpty());
}

// Whatever is wrong with a request, the answer is a 4xx and one line of JSON
// that says why.
TEST_F(ApiServeru, AMalformedRequestGetsA4xxAndAOneLineJsonError) {
  const std::string zaznam = bajty(FormatZaznamu::Zapis(hraNaLevelu("eva")));
  std::string zkraceny = zaznam;
  zkraceny.resize(zaznam.size() / 2);
  std::string prevraceny = zaznam;
  // Flips one bit in the middle and keeps the length, so the damage cannot be told from the size.
  prevraceny[prevraceny.size() / 2] ^= 0x40;
  // An absent body means a GET, an empty one a POST of nothing, which is why the body is optional
  // and not just a string. The limits are tested one byte to either side of a level's size and one
  // byte above 4 MiB; 64 letters are a well formed hash that no level here has.
  const struct {
    const char *nazev;
    std::string cesta;
    std::optional<std::string> telo; // a signed POST; a GET without
    int status;
  } pripady[] = {
      {"a level one byte short", "/api/levels",
       std::string(Cihlobij::VelikostLevelu - 1, '\0'), 400},
      {"a level one byte long", "/api/levels",
       std::string(Cihlobij::VelikostLevelu + 1, '\0'), 413},
      {"a level with a code out of range", "/api/levels",
       bajty(LevelSoubor::Zapis(Mapa({"1"}))).replace(0, 1, 1, '\x07'), 422},
      {"no record", "/api/records", "", 422},
      {"not a record", "/api/records", "nonsense", 422},
      {"a record cut short", "/api/records", zkraceny, 422},
      {"a record with a bit flipped", "/api/records", prevraceny, 422},
      {"a record of a level not shared", "/api/records", zaznam, 422},
      {"larger than any upload", "/api/records",
       std::string((4u << 20) + 1, 'x'), 413},
      {"no such path", "/api/nothing", std::nullopt, 404},
      {"no such level", "/api/levels/" + std::string(64, 'a'), std::nullopt,
       404},
      {"no such board", "/api/boards/" + std::string(64, 'a'), std::nullopt,
       404},
      {"no such record", "/api/records/12345/file", std::nullopt, 404},
      {"no such player", "/api/players/nikdo", std::nullopt, 404},
      {"a date that is none", "/api/levels?since=yesterday", std::nullopt, 400},
  };
  for (const auto &p : pripady) {
    SCOPED_TRACE(p.nazev);
    // The uploads are all properly signed, so the statuses come from the path and the body.
    const auto odpoved = p.telo ? nahraj(p.cesta, *p.telo, eva) : dej(p.cesta);
    ASSERT_TRUE(odpoved);
    EXPECT_EQ(odpoved->status, p.status) << odpoved->body;
    EXPECT_EQ(odpoved->get_header_value("Content-Type"), "application/json");
    EXPECT_EQ(odpoved->body.find('\n'), std::string::npos);
    EXPECT_FALSE(json(odpoved)["error"].toString().isEmpty()) << odpoved->body;
  }
}

TEST_F(ApiServeru, ARecordOfMoreStepsThanTheServerReplaysIsRefusedUnplayed) {
  const TZaznam zaznam = hraNaLevelu("eva", 5000);
  TNastaveniServeru nastaveni;
  // One step fewer than the record has, the tightest limit that must still refuse it.
  nastaveni.nejvicKroku = zaznam.pocetKroku() - 1;
  // The restart comes before the uploads, so both go to the server with the limit.
  spust(nastaveni);
  ASSERT_EQ(nahraj("/api/levels", souborLevelu(zaznam), eva)->status, 201);
  const auto odpoved = nahrajZaznam(zaznam, eva);
  ASSERT_TRUE(odpoved);
  EXPECT_EQ(odpoved->status, 413);
  EXPECT_TRUE(json(odpoved)["error"].toString().contains("steps"));
}

TEST_F(ApiServeru, ARecordMustBeOfTheGameOfTheNameThatUploadsIt) {
  // The level is shared and the signature is eva's own, which leaves the name inside the record,
  // adam, as the reason for the refusal.
  const TZaznam zaznam = hraNaLevelu("adam");
  ASSERT_EQ(nahraj("/api/levels", souborLevelu(zaznam), eva)->status, 201);
  EXPECT_EQ(nahrajZaznam(zaznam, eva)->status, 422);
}

TEST_F(ApiServeru, AnAddressMakingTooManyRequestsIsToldToWait) {
  TNastaveniServeru nastaveni;
  // Three requests are allowed at once and none are given back per minute, so the fourth is
  // refused however slowly the test runs. Starting the server sends no request and uses up none of
  // the three.
  nastaveni.davkaPozadavku = 3;
  nastaveni.pozadavkuZaMinutu = 0;
  spust(nastaveni);
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(dej("/api/levels")->status, 200);
  const auto odpoved = dej("/api/levels");
  ASSERT_TRUE(odpoved);
  EXPECT_EQ(odpoved->status, 429);
  EXPECT_FALSE(json(odpoved)["error"].toString().isEmpty());
}

} // namespace
