// SPDX-License-Identifier: GPL-3.0-or-later
// cihlobij-server: shares levels and keeps the best scores that replaying
// their records proves. docs/server.md says how to run it.

#include "server/ApiServeru.h"
#include "server/UlozisteSqlite.h"
#include "storage/Cesty.h"
#include "storage/UlozisteLevelu.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include <csignal>
#include <cstdio>
#include <thread>

namespace {

// Turns the command line into a running server: it settles the options, opens the SQLite store,
// reads the shipped levels, binds the address and serves until told to stop. Signals are blocked
// first, so that one detached thread can collect them and stop the serving from outside. A
// malformed address, a store that throws and a failed bind all end through skonci with status 2,
// while the serving itself ends with 0 or 1.
constexpr int VychoziPort = 8417;

// The shipped levels from level 1 up to the first one missing.
std::vector<TMapa> dodaneLevely(const QString &slozkaDat) {
  const TUlozisteLevelu levely(slozkaDat,
                               TChyba{TDruhChyby::NeznamaSlozka, {}, {}});
  std::vector<TMapa> mapy;
  // The first number Cti cannot give ends the list, so a gap hides what follows: with levels 1, 2
  // and 4 present, only 1 and 2 are returned.
  for (int cislo = 1;; ++cislo) {
    const auto mapa = levely.Cti(cislo);
    if (!mapa)
      return mapy;
    mapy.push_back(*mapa);
  }
}

[[noreturn]] void skonci(const QString &text) {
  std::fprintf(stderr, "cihlobij-server: %s\n", qPrintable(text));
  std::exit(2);
}

} // namespace

int main(int argc, char *argv[]) {
  // SIGINT and SIGTERM are waited for on a thread of their own, which stops
  // the server; every thread started after this inherits the mask.
  sigset_t signaly;
  sigemptyset(&signaly);
  sigaddset(&signaly, SIGINT);
  sigaddset(&signaly, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &signaly, nullptr);

  QCoreApplication aplikace(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("cihlobij-server"));
  QCommandLineParser volby;
  volby.setApplicationDescription(
      QStringLiteral("Shares Cihlobij levels and keeps the best scores that "
                     "replaying their records proves."));
  volby.addHelpOption();
  const QCommandLineOption adresa(
      QStringLiteral("listen"),
      QStringLiteral("The address and port to serve on (default "
                     "127.0.0.1:%1).")
          .arg(VychoziPort),
      QStringLiteral("ADDR:PORT"));
  const QCommandLineOption databaze(
      QStringLiteral("database"),
      QStringLiteral("The SQLite file (default cihlobij-server.sqlite in "
                     "$XDG_DATA_HOME/cihlobij-server)."),
      QStringLiteral("FILE"));
  const QCommandLineOption data(
      QStringLiteral("data"),
      QStringLiteral("The game's data folder, whose shipped levels make the "
                     "shipped board (default: the installed game's)."),
      QStringLiteral("DIR"));
  volby.addOptions({adresa, databaze, data});
  volby.process(aplikace);

  QString hostitel = QStringLiteral("127.0.0.1");
  int port = VychoziPort;
  if (volby.isSet(adresa)) {
    const QString a = volby.value(adresa);
    // Splitting at the last colon leaves an IPv6 host its own: ::1:8417 gives host ::1 and port
    // 8417.
    const qsizetype dvojtecka = a.lastIndexOf(QLatin1Char(':'));
    bool cislo = false;
    port = a.mid(dvojtecka + 1).toInt(&cislo);
    hostitel = a.left(dvojtecka);
    // Below 1 covers both a missing colon (-1) and an empty host (0). Port 0 passes; the address
    // printed later carries the port Navaz returns, not the one asked for.
    if (dvojtecka < 1 || !cislo || port < 0 || port > 65535)
      skonci(QStringLiteral("--listen takes ADDR:PORT, not %1").arg(a));
  }

  QString soubor = volby.value(databaze);
  // Only the default place has its folder created; a path given with --database is used as it
  // stands.
  if (soubor.isEmpty()) {
    const QString slozka =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
        QStringLiteral("/cihlobij-server");
    if (!QDir().mkpath(slozka))
      skonci(QStringLiteral("cannot create %1").arg(slozka));
    soubor = slozka + QStringLiteral("/cihlobij-server.sqlite");
  }
  const QString slozkaDat =
      volby.isSet(data)
          ? volby.value(data)
          : Cesty::SlozkaDat(QCoreApplication::applicationDirPath());

  try {
    TUlozisteSqlite uloziste(QFile::encodeName(soubor).toStdString());
    TNastaveniServeru nastaveni;
    // hardware_concurrency may return 0 when the count is unknown, hence the floor of 1.
    nastaveni.overovani = std::max(1u, std::thread::hardware_concurrency());
    TApiServeru api(uloziste, dodaneLevely(slozkaDat), std::move(nastaveni));
    const int navazano = api.Navaz(hostitel.toStdString(), port);
    if (navazano < 0)
      skonci(QStringLiteral("cannot listen on %1:%2").arg(hostitel).arg(port));
    const QString zobrazeny =
        hostitel.contains(QLatin1Char(':'))
            ? QLatin1Char('[') + hostitel + QLatin1Char(']')
            : hostitel;
    std::printf("http://%s:%d/\n", qPrintable(zobrazeny), navazano);
    // Into a pipe or file stdout is buffered, and Obsluhuj blocks: without the flush a waiting
    // reader would not see the address.
    std::fflush(stdout);
    std::thread([&api, signaly] {
      int signal = 0;
      // The blocked signal arrives as an ordinary return, so Zastav runs as normal thread code,
      // free of a signal handler's limits.
      sigwait(&signaly, &signal);
      // A stop before the serving begins would not be seen.
      while (!api.bezi())
        std::this_thread::yield();
      api.Zastav();
    }).detach();
    return api.Obsluhuj() ? 0 : 1;
  } catch (const TChybaUloziste &e) {
    skonci(QString::fromStdString(e.what()));
  }
}
