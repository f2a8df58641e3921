// SPDX-License-Identifier: GPL-3.0-or-later
// The window with records of a hundred million steps (the most a record may
// hold): CIHLOBIJ_ZAZNAMU (10) finished games of CIHLOBIJ_KROKU (100 000 000)
// steps each in the records folder, all in the best scores, and a game left
// going on of as many steps. Prints, with a watchdog ticking every
// millisecond on the window's thread the whole time:
//  - one record verified on its own, as the window used to for every entry;
//  - the best scores and the records list: how soon each opens, how long
//    until every mark is known, the longest the window's thread was held,
//    and the same opened again;
//  - the game left going on: how soon it is offered, the thread held
//    meanwhile, and how long taking it up holds the thread;
//  - "Na konec" in the viewer: how long to the end, the thread held;
//  - the peak memory.
// Data folders of its own, in a temporary folder; the real home is left
// alone. Usage: build-bench/bin/cihlobij_dlouhe_zaznamy (about two minutes).

#include "Mereni.h"

#include "game/Hra.h"
#include "game/SezeniHry.h"
#include "player/FormatZaznamu.h"
#include "player/NejlepsiSkore.h"
#include "player/PrehraniZaznamu.h"
#include "player/TextDuvodu.h"
#include "player/UlozisteZaznamu.h"
#include "storage/Cesty.h"
#include "storage/ObrazkyHry.h"
#include "tests/autopilot/DlouhyZaznam.h"
#include "ui/HlavniOkno.h"
#include "ui/SeznamZaznamu.h"
#include "widgets/Zpravy.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <utility>

namespace {

const QString Overuje = QStringLiteral("ověřuje se…");

// The window's thread, watched: the longest time between two ticks since the
// last look.
class THlidac {
public:
  THlidac() {
    hodiny_.start();
    QObject::connect(&casovac_, &QTimer::timeout, [this] {
      nejdele_ = std::max(nejdele_, hodiny_.restart());
    });
    casovac_.setTimerType(Qt::PreciseTimer);
    casovac_.start(1);
  }
  // The longest gap since the last call, in ms.
  qint64 vezmi() {
    nejdele_ = std::max(nejdele_, hodiny_.restart());
    return std::exchange(nejdele_, 0);
  }

private:
  QTimer casovac_;
  QElapsedTimer hodiny_;
  qint64 nejdele_ = 0;
};

// Turns the event loop until `hotovo` says so.
void dokud(const std::function<bool()> &hotovo) {
  QEventLoop smycka;
  QTimer dotaz;
  QObject::connect(&dotaz, &QTimer::timeout, [&] {
    if (hotovo())
      smycka.quit();
  });
  dotaz.start(5);
  if (!hotovo())
    smycka.exec();
}

void zapisBajty(const QString &cesta, const std::vector<std::uint8_t> &bajty) {
  QFile soubor(cesta);
  if (!soubor.open(QIODevice::WriteOnly) ||
      soubor.write(reinterpret_cast<const char *>(bajty.data()),
                   static_cast<qint64>(bajty.size())) !=
          static_cast<qint64>(bajty.size()))
    qFatal("cannot write %s", qPrintable(cesta));
  // As an earlier session left it.
  soubor.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                     QFileDevice::FileModificationTime);
}

// A number from an environment variable, or the default.
long cislo(const char *promenna, long vychozi) {
  bool ok = false;
  const long n = qEnvironmentVariable(promenna).toLong(&ok);
  return ok ? n : vychozi;
}

// Opens a table by its action in a window of its own, which has found out
// nothing yet, and waits for every mark in the column; then again.
void tabulka(const char *klic, const char *akce, int sloupec, THlidac &hlidac) {
  THlavniOkno okno;
  okno.show();
  dokud([&] { return okno.findChild<TSeznamZaznamu *>() != nullptr; });
  for (const char *kolikrat : {"", "_znovu"}) {
    QElapsedTimer hodiny;
    double otevrenoMs = -1;
    double overenoS = -1;
    int hned = 0;
    QTimer::singleShot(0, [&] {
      otevrenoMs = static_cast<double>(hodiny.nsecsElapsed()) / 1e6;
      QWidget *dialog = QApplication::activeModalWidget();
      const QTableWidget *t =
          dialog->findChild<QTableWidget *>(QStringLiteral("tabulka"));
      const auto znamych = [&] {
        int n = 0;
        for (int r = 0; r < t->rowCount(); ++r)
          n += t->item(r, sloupec)->text() != Overuje;
        return n;
      };
      hned = znamych();
      dokud([&] { return znamych() == t->rowCount(); });
      overenoS = static_cast<double>(hodiny.nsecsElapsed()) / 1e9;
      dialog->close();
    });
    hlidac.vezmi();
    hodiny.start();
    okno.findChild<QAction *>(QLatin1String(akce))->trigger();
    const auto vypis = [&](const char *co, double hodnota) {
      Mereni::Vypis((QByteArray(klic) + kolikrat + co).constData(), hodnota);
    };
    vypis("_otevreno_ms", otevrenoMs);
    vypis("_znamych_hned", hned);
    vypis("_vse_overeno_s", overenoS);
    vypis("_nejdele_drzeno_ms", static_cast<double>(hlidac.vezmi()));
  }
}

} // namespace

int main(int argc, char *argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  const QTemporaryDir domov;
  qputenv("XDG_DATA_HOME", QFile::encodeName(domov.filePath("data")));
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(domov.filePath("config")));
  QApplication aplikace(argc, argv);
  const auto kroku = static_cast<std::uint32_t>(
      cislo("CIHLOBIJ_KROKU", FormatZaznamu::NejvicKroku));
  const auto zaznamu = static_cast<int>(cislo("CIHLOBIJ_ZAZNAMU", 10));

  TObrazkyHry obrazky(Cesty::SlozkaDat(QCoreApplication::applicationDirPath()));
  if (const TVysledek<void> nacteno = obrazky.NactiMicekAPlosinu(); !nacteno)
    qFatal("%s", qPrintable(nacteno.chyba().text));
  QElapsedTimer hodiny;
  hodiny.start();
  // Room for the steps that lose the game at the end.
  const TZaznam dohrana = DlouhyZaznam(kroku - 20'000, obrazky.micek().size(),
                                       obrazky.plosina().size(), true);
  const TZaznam rozehrana = DlouhyZaznam(kroku, obrazky.micek().size(),
                                         obrazky.plosina().size(), false);
  Mereni::Vypis("tvorba_zaznamu_s",
                static_cast<double>(hodiny.nsecsElapsed()) / 1e9);
  Mereni::Vypis("kroku", dohrana.pocetKroku());
  const std::vector<std::uint8_t> bajty = FormatZaznamu::Zapis(dohrana);
  Mereni::Vypis("bajtu_zaznamu", static_cast<double>(bajty.size()));

  hodiny.restart();
  const TOvereniZaznamu o = OverZaznam(dohrana);
  Mereni::Vypis("overeni_jednoho_s",
                static_cast<double>(hodiny.nsecsElapsed()) / 1e9);
  if (!o.souhlasi)
    qFatal("the record does not verify: %s", qPrintable(TextDuvodu(*o.duvod)));

  const TUlozisteZaznamu uloziste(TUlozisteZaznamu::VychoziSlozka());
  QDir().mkpath(uloziste.slozka());
  TNejlepsiSkore nejlepsi;
  for (int i = 0; i < zaznamu; ++i) {
    const QString soubor = QStringLiteral("hra-20250101-0000%1.zaznam")
                               .arg(i, 2, 10, QLatin1Char('0'));
    zapisBajty(uloziste.cesta(soubor), bajty);
    nejlepsi.Pridej({QStringLiteral("Eva"), dohrana.hlavicka().skore,
                     dohrana.hlavicka().level, QDateTime::currentDateTime(),
                     Rychlosti::Vychozi, soubor});
  }
  QDir().mkpath(*Cesty::SlozkaHrace());
  QFile tabulkaSoubor(Cesty::SouborNejlepsich());
  if (!tabulkaSoubor.open(QIODevice::WriteOnly) ||
      tabulkaSoubor.write(nejlepsi.DoJson()) < 0)
    qFatal("cannot write the best scores");
  tabulkaSoubor.close();
  Mereni::Vypis("vmhwm_pred_okny_kb", static_cast<double>(Mereni::PametKB()));

  THlidac hlidac;
  tabulka("nejlepsi", "akceNejlepsi", 6, hlidac);
  Mereni::Vypis("vmhwm_po_nejlepsich_kb",
                static_cast<double>(Mereni::PametKB()));
  tabulka("zaznamy", "akceZaznamy", 5, hlidac);
  Mereni::Vypis("vmhwm_po_zaznamech_kb",
                static_cast<double>(Mereni::PametKB()));

  // The game left going on, offered at the next start and taken up.
  zapisBajty(uloziste.cesta(QString::fromLatin1(TUlozisteZaznamu::Rozehrana)),
             FormatZaznamu::Zapis(rozehrana));
  double nabidnutoS = -1;
  double anoMs = -1;
  Zpravy::Potvrzuj([&](const QString &) {
    nabidnutoS = static_cast<double>(hodiny.nsecsElapsed()) / 1e9;
    Mereni::Vypis("nabidka_nejdele_drzeno_ms",
                  static_cast<double>(hlidac.vezmi()));
    hodiny.restart();
    // Once the game is taken up and the question has returned.
    QTimer::singleShot(
        0, [&] { anoMs = static_cast<double>(hodiny.nsecsElapsed()) / 1e6; });
    return true;
  });
  {
    hlidac.vezmi();
    hodiny.restart();
    THlavniOkno okno;
    okno.show();
    dokud([&] { return anoMs >= 0; });
    Mereni::Vypis("nabidka_za_s", nabidnutoS);
    Mereni::Vypis("ano_drzi_ms", anoMs);
    Mereni::Vypis("ano_nejdele_drzeno_ms", static_cast<double>(hlidac.vezmi()));
    if (!okno.Hra() || okno.Hra()->partie().stav() != TStavHry::Pozastavena)
      qFatal("the game left going on was not taken up");

    // "Na konec" in the viewer.
    okno.PrehrajSoubor(
        uloziste.cesta(QStringLiteral("hra-20250101-000000.zaznam")));
    TPrehravac &prehravac = okno.Sezeni()->prehravac();
    hlidac.vezmi();
    hodiny.restart();
    prehravac.NaKonec();
    dokud([&] { return prehravac.stav() == TPrehravani::Dohrano; });
    Mereni::Vypis("na_konec_s",
                  static_cast<double>(hodiny.nsecsElapsed()) / 1e9);
    Mereni::Vypis("na_konec_nejdele_drzeno_ms",
                  static_cast<double>(hlidac.vezmi()));
  }
  Zpravy::Potvrzuj({});
  Mereni::Vypis("vmhwm_kb", static_cast<double>(Mereni::PametKB()));
  return 0;
}
