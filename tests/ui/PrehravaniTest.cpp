// SPDX-License-Identifier: GPL-3.0-or-later
// Watching the records in the main window: the list of them, the viewer's
// bar, the best scores' marks, and that watching leaves the player's data
// alone.

#include "Pripravky.h"

#include "game/Hra.h"
#include "game/SezeniHry.h"
#include "player/FormatZaznamu.h"
#include "player/OverovaniZaznamu.h"
#include "player/PrehraniZaznamu.h"
#include "player/SouborSkore.h"
#include "player/UlozisteZaznamu.h"
#include "storage/Cesty.h"
#include "tests/autopilot/Autopilot.h"
#include "tests/autopilot/DlouhyZaznam.h"
#include "ui/HlavniOkno.h"
#include "ui/SeznamZaznamu.h"
#include "ui/TabulkaNejlepsich.h"
#include "widgets/PohledPole.h"
#include "widgets/Zpravy.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>

namespace {

using namespace std::chrono_literals;

// A game played to its end by the rules, as the window saw it.
struct TDohrana {
  int skore = 0;
  int level = 0;
  long kroku = 0;
};

// Every file below the folder, by relative path, with its bytes.
std::map<QString, QByteArray> obsahSlozky(const QString &slozka) {
  std::map<QString, QByteArray> obsah;
  QDirIterator it(slozka, QDir::Files | QDir::Hidden | QDir::System,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString cesta = it.next();
    obsah[QDir(slozka).relativeFilePath(cesta)] = ObsahSouboru(cesta);
  }
  return obsah;
}

class Prehravani : public ::testing::Test {
protected:
  void SetUp() override {
    // Two short levels for a game won.
    data.zapisLevel(1, LehkyLevel);
    data.zapisLevel(2, Mapa({"", "..1"}));
    Zpravy::Zachytavej([this](Zpravy::Druh druh, const QString &text) {
      (druh == Zpravy::Druh::Chyba ? chyby : zpravy) << text;
    });
    Zpravy::Odpovidej([this](const QString &, const QString &) {
      ++otazek;
      return std::optional<QString>(QStringLiteral("Věra"));
    });
    otevri();
  }
  // A window of its own, shown, its game on the test's clock.
  void otevri() {
    okno = std::make_unique<THlavniOkno>(data.slozka());
    okno->show();
    okno->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(okno.get()));
    ASSERT_TRUE(okno->Hra());
    hra().setHodiny([this] { return ted; });
    prehravac().setHodiny([this] { return ted; });
    najdi<QTimer>("otazkaNaJmeno")->setInterval(0);
  }
  void TearDown() override {
    Zpravy::Zachytavej({});
    Zpravy::Odpovidej({});
  }

  THra &hra() const { return *okno->Hra(); }
  TPrehravac &prehravac() const { return okno->Sezeni()->prehravac(); }
  const TPartie &partie() const { return hra().partie(); }
  template <class T> T *najdi(const char *jmeno) const {
    T *nalezeny = okno->findChild<T *>(QLatin1String(jmeno));
    if (!nalezeny)
      ADD_FAILURE() << "no " << jmeno << " in the window";
    return nalezeny;
  }
  QPushButton *btn(const char *jmeno) const {
    return najdi<QPushButton>(jmeno);
  }
  QString lbl(const char *jmeno) const { return najdi<QLabel>(jmeno)->text(); }
  TPohledPole *pole() const {
    return dynamic_cast<TPohledPole *>(najdi<QWidget>("pole"));
  }
  // A tick of the timer of the game shown: the one played, or the record.
  int tik(std::chrono::microseconds za) {
    ted += za;
    return prehravac().prehrava() ? prehravac().Tik() : hra().Tik();
  }
  // The time n steps take at the speed chosen.
  std::chrono::microseconds kroky(int n) const {
    return n * hra().IntervalKroku();
  }
  TUlozisteZaznamu zaznamy() const {
    return TUlozisteZaznamu(TUlozisteZaznamu::VychoziSlozka());
  }
  TNejlepsiSkore tabulka() const {
    return SouborSkore::Nacti(Cesty::SouborNejlepsich()).tabulka;
  }

  // A new game from the menu, played by the autopilot to its end: every
  // level cleared, or, on a first level too full to clear, every other ball
  // missed. The table shown for its entry is closed at once.
  TDohrana dohraj(bool vyhrat) {
    data.zapisLevel(1, vyhrat ? LehkyLevel
                              : Mapa({"1111111111111111", "1111111111111111",
                                      "1111111111111111"}));
    QTimer zavirac;
    QObject::connect(&zavirac, &QTimer::timeout, [] {
      if (QWidget *modalni = QApplication::activeModalWidget())
        modalni->close();
    });
    zavirac.start(0);
    najdi<QAction>("akceNovaHra")->trigger();
    const long predtim = hra().kroku();
    TAutopilot autopilot(hra(), 1);
    if (!vyhrat)
      autopilot.setMinoutKazdy(2);
    while (partie().levelVeHre())
      if (autopilot.DohrajLevel(200'000) == 0) {
        ADD_FAILURE() << "the autopilot is stuck";
        break;
      }
    hra().setHodiny([this] { return ted; });
    EXPECT_EQ(partie().stav(), vyhrat ? TStavHry::Vyhra : TStavHry::Konec);
    // The name, asked for a moment after the end, and the table shown for it.
    EXPECT_TRUE(QTest::qWaitFor(
        [this] { return !najdi<QTimer>("otazkaNaJmeno")->isActive(); }));
    // The window's keys work again once the table is gone.
    QApplication::processEvents();
    okno->activateWindow();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return QApplication::activeWindow() == okno.get(); }));
    return {partie().skore(), partie().level(), hra().kroku() - predtim};
  }

  // The finished record of the game with this score and level.
  QString soubor(const TDohrana &hra) const {
    for (const QString &soubor : zaznamy().Soubory()) {
      const TNactenyZaznam n = TUlozisteZaznamu::Nacti(zaznamy().cesta(soubor));
      if (n.zaznam && n.zaznam->hlavicka().konec != TKonecHry::Rozehrana &&
          n.zaznam->hlavicka().skore == hra.skore &&
          n.zaznam->hlavicka().level == hra.level)
        return zaznamy().cesta(soubor);
    }
    ADD_FAILURE() << "no record of the game";
    return {};
  }

  // Opens a dialog of the window by `akce`; `pohled` looks at it while it is
  // open and may close it; else it is closed after.
  template <class T>
  void vDialogu(const std::function<void()> &akce,
                const std::function<void(T &)> &pohled) {
    bool videno = false;
    QTimer::singleShot(0, [&] {
      QWidget *modalni = QApplication::activeModalWidget();
      auto *dialog = dynamic_cast<T *>(modalni);
      if (dialog) {
        videno = true;
        pohled(*dialog);
      }
      if (modalni && modalni->isVisible())
        modalni->close();
    });
    akce();
    EXPECT_TRUE(videno) << "the dialog did not open";
  }
  // Looked at once every record in it is verified.
  void vZaznamech(const std::function<void(TSeznamZaznamu &)> &pohled) {
    vDialogu<TSeznamZaznamu>([&] { najdi<QAction>("akceZaznamy")->trigger(); },
                             [&](TSeznamZaznamu &dialog) {
                               ASSERT_TRUE(overeno(dialog));
                               pohled(dialog);
                             });
  }
  void vNejlepsich(const std::function<void(TTabulkaNejlepsich &)> &pohled) {
    vDialogu<TTabulkaNejlepsich>(
        [&] { najdi<QAction>("akceNejlepsi")->trigger(); },
        [&](TTabulkaNejlepsich &dialog) {
          ASSERT_TRUE(overeno(dialog));
          pohled(dialog);
        });
  }
  // Waits until no mark of the dialog's table is still being found out.
  static bool overeno(const QDialog &dialog);

  // The viewer's bar stands in for the play buttons.
  bool prehravacUkazan() const {
    return najdi<QWidget>("prehravac")->isVisible() &&
           btn("btnStart")->isHidden() && btn("btnPauza")->isHidden() &&
           btn("btnPokracuj")->isHidden();
  }

  const TMapa LehkyLevel = Mapa({"1...1"});
  TDataHry data;
  std::unique_ptr<THlavniOkno> okno;
  QStringList zpravy;
  QStringList chyby;
  int otazek = 0;
  std::chrono::nanoseconds ted{0};
};

QTableWidget *tabulkaDialogu(const QDialog &dialog) {
  return dialog.findChild<QTableWidget *>(QStringLiteral("tabulka"));
}

const QString Overuje = QStringLiteral("ověřuje se…");

// The texts of a column of the table.
QStringList sloupec(const QTableWidget &tabulka, int s) {
  QStringList bunky;
  for (int r = 0; r < tabulka.rowCount(); ++r)
    bunky << tabulka.item(r, s)->text();
  return bunky;
}

bool Prehravani::overeno(const QDialog &dialog) {
  const QTableWidget &t = *tabulkaDialogu(dialog);
  return Dokud([&] {
    for (int s = 0; s < t.columnCount(); ++s)
      if (sloupec(t, s).contains(Overuje))
        return false;
    return true;
  });
}

QStringList radek(const QTableWidget &tabulka, int r) {
  QStringList bunky;
  for (int s = 0; s < tabulka.columnCount(); ++s)
    bunky << tabulka.item(r, s)->text();
  return bunky;
}

// At the normal speed, 15.625 ms a step.
QString delka(long kroku) {
  const long sekund = kroku * 15625 / 1'000'000;
  return QStringLiteral("%1:%2")
      .arg(sekund / 60, 2, 10, QLatin1Char('0'))
      .arg(sekund % 60, 2, 10, QLatin1Char('0'));
}

TEST_F(Prehravani, TheRecordsListShowsEveryGameKeptAndPlaysTheOneChosen) {
  const TDohrana vyhra = dohraj(true);
  const TDohrana prohra = dohraj(false);
  ASSERT_EQ(vyhra.level, 2);
  ASSERT_EQ(prohra.level, 1);
  // A game going on, halted, and a record whose header claims a score its
  // steps do not give.
  najdi<QAction>("akceNovaHra")->trigger();
  hra().Rozjed();
  for (int k = 0; k < 30; ++k)
    tik(kroky(1));
  hra().Pozastav();
  TZaznam podvrzeny = *TUlozisteZaznamu::Nacti(soubor(vyhra)).zaznam;
  podvrzeny.setVysledek(TKonecHry::Vyhra, vyhra.skore + 500, 2, 0);
  const std::vector<std::uint8_t> bajty = FormatZaznamu::Zapis(podvrzeny);
  ZapisSoubor(zaznamy().cesta(QStringLiteral("hra-19990101-000000.zaznam")),
              QByteArray(reinterpret_cast<const char *>(bajty.data()),
                         static_cast<qsizetype>(bajty.size())));
  ZapisSoubor(zaznamy().cesta(QStringLiteral("hra-19980101-000000.zaznam")),
              "nonsense");

  QStringList hlavicky;
  std::vector<QStringList> radky;
  std::vector<QString> tipy;
  vZaznamech([&](TSeznamZaznamu &dialog) {
    const QTableWidget &t = *tabulkaDialogu(dialog);
    for (int s = 0; s < t.columnCount(); ++s)
      hlavicky << t.horizontalHeaderItem(s)->text();
    for (int r = 0; r < t.rowCount(); ++r) {
      radky.push_back(radek(t, r));
      tipy.push_back(t.item(r, 5)->toolTip());
    }
    EXPECT_EQ(t.currentRow(), 0) << "the newest is picked";
  });

  EXPECT_EQ(hlavicky, (QStringList{"Datum", "Jméno", "Skóre", "Level", "Délka",
                                   "Ověřeno"}));
  ASSERT_EQ(radky.size(), 5u);
  EXPECT_EQ(radky[0].mid(1), (QStringList{"", "0", "1", delka(30), "ověřeno"}))
      << "the game going on comes first";
  // The two games played may have begun in the same second: either order.
  const auto hraSe = [&](int skore, int level) {
    return std::find_if(radky.begin() + 1, radky.begin() + 3, [&](auto &r) {
      return r[2] == QString::number(skore) && r[3] == QString::number(level);
    });
  };
  for (const TDohrana &d : {vyhra, prohra}) {
    const auto r = hraSe(d.skore, d.level);
    ASSERT_NE(r, radky.begin() + 3) << d.skore;
    EXPECT_EQ(r->at(1), QStringLiteral("Věra"));
    EXPECT_EQ(r->at(4), delka(d.kroku));
    EXPECT_EQ(r->at(5), QStringLiteral("ověřeno"));
    const QDateTime zacatek = QDateTime::fromSecsSinceEpoch(
        TUlozisteZaznamu::Nacti(soubor(d)).zaznam->hlavicka().datum);
    EXPECT_TRUE(r->at(0).contains(zacatek.toString(QStringLiteral("H:mm"))))
        << "local time: " << r->at(0).toStdString();
  }
  EXPECT_EQ(radky[3][5], QStringLiteral("neověřeno"));
  EXPECT_EQ(tipy[3], QStringLiteral("skóre vyjde %1, záznam tvrdí %2")
                         .arg(vyhra.skore)
                         .arg(vyhra.skore + 500));
  EXPECT_EQ(radky[4][5], QStringLiteral("nečitelný"));
  EXPECT_FALSE(tipy[4].isEmpty());

  // "Přehrát" on the won game.
  vZaznamech([&](TSeznamZaznamu &dialog) {
    QTableWidget &t = *tabulkaDialogu(dialog);
    const int r = static_cast<int>(hraSe(vyhra.skore, 2) - radky.begin());
    t.selectRow(r);
    EXPECT_EQ(dialog.Vybrany(), soubor(vyhra));
    dialog.findChild<QPushButton *>(QStringLiteral("btnPrehrat"))->click();
  });
  ASSERT_TRUE(prehravac().prehrava());
  EXPECT_TRUE(prehravac().bezi());
  EXPECT_EQ(lbl("lblLevel"), "1");
  EXPECT_EQ(lbl("lblSkore"), "0");
  EXPECT_EQ(lbl("lblZivoty"), "3");
  EXPECT_TRUE(prehravacUkazan());
  EXPECT_EQ(okno->focusWidget(), btn("btnPrepniPrehravani"));
  tik(kroky(1));
  EXPECT_EQ(prehravac().krok(), 1);

  // Enter on a row plays it too: here the game going on.
  vZaznamech([&](TSeznamZaznamu &dialog) {
    QTest::keyClick(tabulkaDialogu(dialog), Qt::Key_Return);
  });
  EXPECT_TRUE(prehravac().prehrava());
  EXPECT_EQ(prehravac().kroku(), 30);
  EXPECT_TRUE(chyby.isEmpty()) << chyby.join('\n').toStdString();
}

// Long records on disk, as earlier sessions left them, and the best scores'
// entries that point to them.
struct TDlouheZaznamy {
  TZaznam zaznam;
  QStringList soubory;
  TNejlepsiSkore tabulka;
};

TDlouheZaznamy dlouheZaznamy(TUlozisteZaznamu &zaznamy, int kolik,
                             std::uint32_t kroku) {
  TDlouheZaznamy d{DlouhyZaznam(kroku, {10, 10}, {100, 20}, true), {}, {}};
  const THlavickaZaznamu &h = d.zaznam.hlavicka();
  EXPECT_EQ(h.konec, TKonecHry::GameOver);
  for (int i = 0; i < kolik; ++i) {
    const TVysledek<QString> ulozeno = zaznamy.UlozDohranou(d.zaznam);
    EXPECT_TRUE(ulozeno) << TextChyby(ulozeno);
    const QString soubor = ulozeno ? *ulozeno : QString();
    Zestarni(zaznamy.cesta(soubor));
    d.soubory << soubor;
    d.tabulka.Pridej({QStringLiteral("Eva"), h.skore, h.level,
                      QDateTime::currentDateTime(), Rychlosti::Vychozi,
                      soubor});
  }
  return d;
}

// However long the records, the tables open at once: each mark not yet known
// says so, and is set in place once its record is verified off the window's
// thread, which goes on turning meanwhile (a watchdog ticking every
// millisecond counts its turns and the longest gap). Opened again, they show
// what was found out at once.
TEST_F(Prehravani, TheTablesOpenAtOnceAndMarkEachRecordOnceItIsVerified) {
  TUlozisteZaznamu uloziste = zaznamy();
  const TDlouheZaznamy d = dlouheZaznamy(uloziste, 4, 8'000'000);
  ASSERT_GT(d.zaznam.hlavicka().skore, 0);
  ASSERT_TRUE(QDir().mkpath(*Cesty::SlozkaHrace()));
  ZapisSoubor(Cesty::SouborNejlepsich(), d.tabulka.DoJson());
  const struct {
    const char *nazev;
    const char *akce;
    int sloupec;
    QString overeno;
  } tabulky[] = {{"best scores", "akceNejlepsi", 6, QStringLiteral("✓")},
                 {"records", "akceZaznamy", 5, QStringLiteral("ověřeno")}};
  for (const auto &t : tabulky) {
    SCOPED_TRACE(t.nazev);
    // A window of its own, which has found out nothing yet.
    okno.reset();
    otevri();
    for (const bool znovu : {false, true}) {
      SCOPED_TRACE(znovu ? "again" : "first");
      QStringList hned;
      QStringList pak;
      long tiku = 0;
      qint64 nejdelsiMs = 0;
      vDialogu<QDialog>([&] { najdi<QAction>(t.akce)->trigger(); },
                        [&](QDialog &dialog) {
                          const QTableWidget &tabulka = *tabulkaDialogu(dialog);
                          hned = sloupec(tabulka, t.sloupec);
                          QElapsedTimer hodiny;
                          hodiny.start();
                          QTimer hlidac;
                          QObject::connect(&hlidac, &QTimer::timeout, [&] {
                            ++tiku;
                            nejdelsiMs = std::max(nejdelsiMs, hodiny.restart());
                          });
                          hlidac.start(1);
                          EXPECT_TRUE(overeno(dialog));
                          pak = sloupec(tabulka, t.sloupec);
                        });
      EXPECT_EQ(pak, QStringList(4, t.overeno));
      if (znovu) {
        EXPECT_EQ(hned, pak) << "known at once";
        continue;
      }
      EXPECT_EQ(hned, QStringList(4, Overuje)) << "nothing waited for";
      EXPECT_GE(tiku, 50) << "the window turned while the records replayed";
      RecordProperty(std::string("longest_gap_ms_") + t.akce,
                     static_cast<int>(nejdelsiMs));
    }
  }
  EXPECT_TRUE(chyby.isEmpty()) << chyby.join('\n').toStdString();
}

// Tables gone before their marks are known are not told them; whoever still
// asks is.
TEST_F(Prehravani, ATableGoneBeforeItsMarksAreKnownIsNotTold) {
  TUlozisteZaznamu uloziste = zaznamy();
  const TDlouheZaznamy d = dlouheZaznamy(uloziste, 3, 1'000'000);
  TOverovaniZaznamu overovani;
  {
    TTabulkaNejlepsich nejlepsi(nullptr);
    nejlepsi.Napln(d.tabulka, std::nullopt, uloziste, overovani);
    TSeznamZaznamu seznam(nullptr);
    seznam.Napln(uloziste, overovani);
  }
  QObject prijemce;
  int overenych = 0;
  for (const QString &soubor : d.soubory)
    overovani.Zjisti(uloziste.cesta(soubor), &prijemce,
                     [&](const TZnamyZaznam &z) { overenych += z.hotovo(); });
  EXPECT_TRUE(QTest::qWaitFor([&] { return overenych == 3; }, 60'000));
}

// "Na konec" on a record of millions of steps winds it on a lot per tick,
// the field saying how far it has got, to the record's end.
TEST_F(Prehravani, ToTheEndOfALongRecordALotATickShowingHowFar) {
  TUlozisteZaznamu uloziste = zaznamy();
  const TDlouheZaznamy d = dlouheZaznamy(uloziste, 1, 2'000'000);
  okno->PrehrajSoubor(uloziste.cesta(d.soubory[0]));
  ASSERT_TRUE(prehravac().prehrava());
  std::vector<long> kusy;
  long predtim = 0;
  QObject::connect(&prehravac().casovac(), &QTimer::timeout, okno.get(), [&] {
    kusy.push_back(prehravac().krok() - predtim);
    predtim = prehravac().krok();
  });
  const long kroku = prehravac().kroku();

  btn("btnNaKonec")->click();

  EXPECT_EQ(prehravac().krok(), TPrehravac::KrokuNajednou);
  EXPECT_EQ(pole()->nadpis(),
            QStringLiteral("Přetáčení… %1 %")
                .arg(TPrehravac::KrokuNajednou * 100 / kroku));
  EXPECT_EQ(pole()->rada(), QStringLiteral("Zastavíte klávesou P"));
  EXPECT_EQ(btn("btnPrepniPrehravani")->text(), QStringLiteral("Pauza"));
  predtim = prehravac().krok();
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return prehravac().stav() == TPrehravani::Dohrano; }, 60'000));
  EXPECT_EQ(prehravac().krok(), kroku);
  EXPECT_GE(kusy.size(),
            static_cast<std::size_t>(kroku / TPrehravac::KrokuNajednou - 1));
  for (const long kus : kusy)
    EXPECT_LE(kus, TPrehravac::KrokuNajednou);
  EXPECT_EQ(pole()->nadpis(), QStringLiteral("Game Over"));
  EXPECT_EQ(lbl("lblSkore"), QString::number(d.zaznam.hlavicka().skore));
  EXPECT_TRUE(chyby.isEmpty()) << chyby.join('\n').toStdString();
}

// The record of a game won over two levels, watched.
class Prohlizec : public Prehravani {
protected:
  void SetUp() override {
    Prehravani::SetUp();
    vyhra = dohraj(true);
    zaznam = soubor(vyhra);
    hlavicka = TUlozisteZaznamu::Nacti(zaznam).zaznam->hlavicka();
    zpravy.clear();
    otazek = 0;
  }

  TDohrana vyhra;
  QString zaznam;
  THlavickaZaznamu hlavicka;
};

TEST_F(Prohlizec, ItsBarHaltsSpeedsUpSkipsAndRunsToTheEndOfTheRecord) {
  okno->PrehrajSoubor(zaznam);
  ASSERT_TRUE(prehravac().prehrava());
  QPushButton *prepni = btn("btnPrepniPrehravani");
  EXPECT_EQ(prepni->text(), "Pauza");
  EXPECT_EQ(tik(kroky(1)), 1);

  prepni->click();
  EXPECT_EQ(prepni->text(), QStringLiteral("Přehrávat"));
  const long zastaveno = prehravac().krok();
  tik(kroky(10));
  EXPECT_EQ(prehravac().krok(), zastaveno) << "halted, the ticks wait";
  EXPECT_EQ(pole()->nadpis(), "Pauza");
  prepni->click();
  EXPECT_EQ(prepni->text(), "Pauza");
  EXPECT_EQ(pole()->nadpis(), "");

  for (const auto &[jmeno, nasobek] :
       {std::pair{"btnNasobek2", 2}, {"btnNasobek8", 8}, {"btnNasobek1", 1}}) {
    SCOPED_TRACE(jmeno);
    btn(jmeno)->click();
    EXPECT_TRUE(btn(jmeno)->isChecked());
    const long predtim = prehravac().krok();
    tik(kroky(1));
    EXPECT_EQ(prehravac().krok() - predtim, nasobek);
    tik(kroky(2));
    EXPECT_EQ(prehravac().krok() - predtim, 3 * nasobek);
  }

  btn("btnDalsiLevel")->click();
  EXPECT_EQ(partie().level(), 2);
  EXPECT_EQ(lbl("lblLevel"), "2");
  EXPECT_LT(prehravac().krok(), prehravac().kroku());

  btn("btnNaKonec")->click();
  EXPECT_EQ(prehravac().krok(), prehravac().kroku());
  EXPECT_EQ(lbl("lblSkore"), QString::number(hlavicka.skore));
  EXPECT_EQ(lbl("lblLevel"), QString::number(hlavicka.level));
  EXPECT_EQ(lbl("lblZivoty"), QString::number(std::max(hlavicka.zivoty, 0)));
  EXPECT_EQ(pole()->nadpis(), QStringLiteral("Vítězství!"));
  EXPECT_EQ(pole()->rada(), QStringLiteral("Přehrávání ukončíte klávesou Esc"));
  EXPECT_TRUE(prehravacUkazan());
  for (const char *jmeno :
       {"btnPrepniPrehravani", "btnDalsiLevel", "btnNaKonec"})
    EXPECT_FALSE(btn(jmeno)->isEnabled()) << jmeno;
  EXPECT_TRUE(btn("btnUkoncitPrehravani")->isEnabled());
  EXPECT_EQ(okno->focusWidget(), btn("btnUkoncitPrehravani"));
  EXPECT_FALSE(najdi<QAction>("akcePauza")->isEnabled());

  // The watched game's win asks nothing and enters nothing.
  EXPECT_EQ(otazek, 0);
  EXPECT_TRUE(zpravy.isEmpty()) << zpravy.join('\n').toStdString();
  EXPECT_EQ(tabulka().Zaznamy().size(), 1u);
  EXPECT_TRUE(chyby.isEmpty()) << chyby.join('\n').toStdString();

  // The bar lies in the column and its captions fit their buttons in the
  // window's font.
  QWidget *klient = okno->centralWidget();
  for (const QPushButton *b :
       najdi<QWidget>("prehravac")->findChildren<QPushButton *>()) {
    SCOPED_TRACE(b->objectName().toStdString());
    EXPECT_TRUE(QRect(800, 0, 107, 600)
                    .contains(QRect(b->mapTo(klient, QPoint()), b->size())));
    EXPECT_LE(b->fontMetrics().boundingRect(QRect(), 0, b->text()).width(),
              b->width());
    EXPECT_EQ(b->font().toString(), okno->font().toString());
  }
}

// A window that has played no game yet shows the record's values while it
// is watched and, once it is left, blank ones as it opened with: there is no
// level 0.
TEST_F(Prohlizec, LeftWhereNoGameWasPlayedTheColumnIsAsAtTheStart) {
  okno.reset();
  otevri();
  okno->PrehrajSoubor(zaznam);
  ASSERT_TRUE(prehravac().prehrava());
  EXPECT_EQ(lbl("lblLevel"), "1");

  najdi<QAction>("akceUkoncitPrehravani")->trigger();

  EXPECT_FALSE(prehravac().prehrava());
  EXPECT_EQ(lbl("lblLevel"), "");
  EXPECT_EQ(lbl("lblSkore"), "");
  EXPECT_EQ(lbl("lblZivoty"), "3");
  EXPECT_EQ(pole()->nadpis(), "Cihlobij");
  EXPECT_TRUE(chyby.isEmpty()) << chyby.join('\n').toStdString();
}

// Every way out of watching gives the game played back halted, as it stood;
// a new game replaces it, keeping it as left.
struct TOdchod {
  const char *nazev;
  std::function<void(THlavniOkno &)> odejdi;
  bool novaHra;
};

class Odchod : public Prohlizec,
               public ::testing::WithParamInterface<TOdchod> {};

TEST_P(Odchod, GivesBackTheGamePlayedHaltedOrANewOne) {
  najdi<QAction>("akceNovaHra")->trigger();
  hra().Rozjed();
  for (int k = 0; k < 40; ++k) {
    hra().PohybMysi(100 + k * 7, 560);
    tik(kroky(1));
  }
  const TPartie hrana = partie();
  ASSERT_TRUE(hrana.bezi());

  okno->PrehrajSoubor(zaznam);
  btn("btnNaKonec")->click();
  GetParam().odejdi(*okno);

  EXPECT_FALSE(prehravac().prehrava());
  EXPECT_FALSE(najdi<QWidget>("prehravac")->isVisible());
  EXPECT_TRUE(btn("btnStart")->isVisible());
  EXPECT_TRUE(btn("btnPokracuj")->isVisible());
  EXPECT_TRUE(btn("btnPokracuj")->isEnabled());
  EXPECT_EQ(okno->focusWidget(), btn("btnPokracuj"));
  EXPECT_FALSE(hra().casovacBezi());
  if (GetParam().novaHra) {
    EXPECT_EQ(partie().stav(), TStavHry::Ceka);
    EXPECT_EQ(lbl("lblSkore"), "0");
    const QStringList hry = zaznamy().Soubory().filter(QStringLiteral("hra-"));
    ASSERT_EQ(hry.size(), 2) << "the won one and the one left";
    int opustenych = 0;
    for (const QString &s : hry)
      opustenych += TUlozisteZaznamu::Nacti(zaznamy().cesta(s))
                        .zaznam->hlavicka()
                        .konec == TKonecHry::Opustena;
    EXPECT_EQ(opustenych, 1);
  } else {
    EXPECT_EQ(partie().stav(), TStavHry::Pozastavena);
    EXPECT_EQ(partie().pole().micek(), hrana.pole().micek());
    EXPECT_EQ(partie().pole().plosina(), hrana.pole().plosina());
    EXPECT_EQ(partie().pole().zbyvaCihel(), hrana.pole().zbyvaCihel());
    EXPECT_EQ(partie().skore(), hrana.skore());
    EXPECT_EQ(lbl("lblSkore"), QString::number(hrana.skore()));
    EXPECT_EQ(lbl("lblLevel"), QString::number(hrana.level()));
    EXPECT_EQ(lbl("lblZivoty"), QString::number(hrana.zivoty()));
    EXPECT_EQ(pole()->nadpis(), "Pauza");
    EXPECT_TRUE(najdi<QLabel>("lblGameOver")->isHidden())
        << "the record's win is not the game's";
    // And it goes on from there.
    btn("btnPokracuj")->click();
    EXPECT_EQ(tik(kroky(1)), 1);
  }
  EXPECT_EQ(otazek, 0);
  EXPECT_TRUE(chyby.isEmpty()) << chyby.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    , Odchod,
    ::testing::Values(TOdchod{"Ukoncit",
                              [](THlavniOkno &okno) {
                                okno.findChild<QPushButton *>(
                                        QStringLiteral("btnUkoncitPrehravani"))
                                    ->click();
                              },
                              false},
                      TOdchod{"Escape",
                              [](THlavniOkno &okno) {
                                QTest::keyClick(okno.focusWidget(),
                                                Qt::Key_Escape);
                              },
                              false},
                      TOdchod{"NovaHra",
                              [](THlavniOkno &okno) {
                                QTest::keyClick(okno.focusWidget(), Qt::Key_N,
                                                Qt::ControlModifier);
                              },
                              true}),
    [](const ::testing::TestParamInfo<TOdchod> &info) {
      return std::string(info.param.nazev);
    });

// The table's mark: only an entry its record replays to is verified; a
// record changed by one byte, a record gone, or a score changed by hand in the
// table's file leaves it unverified.
TEST_F(Prohlizec, TheBestScoresMarkOnlyWhatTheirRecordsProveAndPlayThem) {
  const TDohrana prohra = dohraj(false);
  otazek = 0;
  ASSERT_NE(vyhra.skore, prohra.skore);
  ASSERT_NE(vyhra.skore + 1, prohra.skore);
  using TZnacka = std::pair<QString, QString>; // the mark and its tooltip
  // Each entry's mark by its score.
  const auto znacky = [&] {
    std::map<int, TZnacka> vysledek;
    vNejlepsich([&](TTabulkaNejlepsich &dialog) {
      const QTableWidget &t = *tabulkaDialogu(dialog);
      EXPECT_EQ(t.horizontalHeaderItem(6)->text(), QStringLiteral("Ověřeno"));
      for (int r = 0; r < t.rowCount(); ++r)
        vysledek[t.item(r, 2)->text().toInt()] = {t.item(r, 6)->text(),
                                                  t.item(r, 6)->toolTip()};
    });
    return vysledek;
  };
  const TZnacka overeno{QStringLiteral("✓"), QString()};
  const TZnacka neovereno{QStringLiteral("—"),
                          QStringLiteral("bez ověřeného záznamu")};
  ASSERT_EQ(znacky(), (std::map<int, TZnacka>{{vyhra.skore, overeno},
                                              {prohra.skore, overeno}}));

  struct TPoskozeni {
    const char *nazev;
    QString soubor;
    std::function<void()> poskod;
    int skore; // the won game's score as the table now says
  };
  const QString tabulkaSoubor = Cesty::SouborNejlepsich();
  const QByteArray jsonTabulky = ObsahSouboru(tabulkaSoubor);
  const TPoskozeni poskozeni[] = {
      {"one byte of the record", zaznam,
       [&] {
         QByteArray bajty = ObsahSouboru(zaznam);
         bajty[bajty.size() / 2] =
             static_cast<char>(bajty[bajty.size() / 2] ^ 1);
         ZapisSoubor(zaznam, bajty);
       },
       vyhra.skore},
      {"the record gone", zaznam, [&] { QFile::remove(zaznam); }, vyhra.skore},
      {"the score in the table's file", tabulkaSoubor,
       [&] {
         QByteArray json = jsonTabulky;
         const QByteArray skore =
             "\"skore\": " + QByteArray::number(vyhra.skore);
         ASSERT_TRUE(json.contains(skore)) << json.toStdString();
         json.replace(skore,
                      "\"skore\": " + QByteArray::number(vyhra.skore + 1));
         ZapisSoubor(tabulkaSoubor, json);
       },
       vyhra.skore + 1},
  };
  for (const TPoskozeni &p : poskozeni) {
    SCOPED_TRACE(p.nazev);
    const QByteArray puvodni = ObsahSouboru(p.soubor);
    p.poskod();
    EXPECT_EQ(znacky(), (std::map<int, TZnacka>{{p.skore, neovereno},
                                                {prohra.skore, overeno}}));
    ZapisSoubor(p.soubor, puvodni);
  }

  // A double-click on an entry plays its record.
  vNejlepsich([&](TTabulkaNejlepsich &dialog) {
    QTableWidget &t = *tabulkaDialogu(dialog);
    const int r = t.item(0, 2)->text() == QString::number(prohra.skore) ? 0 : 1;
    QTest::mouseClick(t.viewport(), Qt::LeftButton, {},
                      t.visualItemRect(t.item(r, 1)).center());
    QTest::mouseDClick(t.viewport(), Qt::LeftButton, {},
                       t.visualItemRect(t.item(r, 1)).center());
  });
  ASSERT_TRUE(prehravac().prehrava());
  btn("btnNaKonec")->click();
  EXPECT_EQ(lbl("lblSkore"), QString::number(prohra.skore));
  EXPECT_EQ(pole()->nadpis(), "Game Over");
  EXPECT_EQ(otazek, 0);
  EXPECT_TRUE(chyby.isEmpty()) << chyby.join('\n').toStdString();
}

// Whatever is watched and however, the player's records, table and settings
// stay byte for byte as they were, and nothing is added.
TEST_F(Prohlizec, WatchingChangesNothingOfThePlayersData) {
  // A game going on, halted, kept to be resumed.
  najdi<QAction>("akceNovaHra")->trigger();
  hra().Rozjed();
  for (int k = 0; k < 20; ++k)
    tik(kroky(1));
  btn("btnPauza")->click();
  const QString slozkaHrace = *Cesty::SlozkaHrace();
  const QString nastaveni = QFileInfo(*Cesty::SouborNastaveni()).path();
  const auto predtim = obsahSlozky(slozkaHrace);
  const auto nastaveniPredtim = obsahSlozky(nastaveni);
  ASSERT_GE(predtim.size(), 3u) << "records and the table";

  for (const QString &s : zaznamy().Soubory()) {
    SCOPED_TRACE(s.toStdString());
    okno->PrehrajSoubor(zaznamy().cesta(s));
    btn("btnNasobek8")->click();
    tik(kroky(10));
    btn("btnPrepniPrehravani")->click();
    btn("btnDalsiLevel")->click();
    btn("btnNaKonec")->click();
    QTest::keyClick(okno->focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(prehravac().prehrava());
  }
  vNejlepsich([&](TTabulkaNejlepsich &dialog) {
    QTableWidget &t = *tabulkaDialogu(dialog);
    QTest::mouseClick(t.viewport(), Qt::LeftButton, {},
                      t.visualItemRect(t.item(0, 1)).center());
    QTest::mouseDClick(t.viewport(), Qt::LeftButton, {},
                       t.visualItemRect(t.item(0, 1)).center());
  });
  btn("btnNaKonec")->click();
  okno->close();

  EXPECT_EQ(obsahSlozky(slozkaHrace), predtim);
  EXPECT_EQ(obsahSlozky(nastaveni), nastaveniPredtim);
  EXPECT_EQ(otazek, 0);
  EXPECT_TRUE(chyby.isEmpty()) << chyby.join('\n').toStdString();
}

} // namespace
