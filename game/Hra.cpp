// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Hra.h"

#include "game/OknoHry.h"
#include "game/Plocha.h"
#include "rules/Pole.h"
#include "storage/Bitmapa.h"
#include "storage/Cesty.h"
#include "storage/LevelSoubor.h"
#include "storage/UlozisteLevelu.h"

using namespace Cihlobij;

namespace {

QString rozmery(QSize velikost) {
  return QStringLiteral("%1 x %2 px")
      .arg(velikost.width())
      .arg(velikost.height());
}

// Why a paddle or ball picture of this size cannot be played; empty if it can.
QString nesediPlosina(QSize velikost) {
  if (velikost.width() >= NejuzsiPlosina &&
      velikost.width() <= NejsirsiPlosina &&
      velikost.height() <= NejvyssiPlosina)
    return {};
  return QStringLiteral("Obrazek %1 ma %2; plosina musi byt siroka %3 az %4 px "
                        "a vysoka nejvyse %5 px.")
      .arg(Cesty::ObrazekPlosiny(), rozmery(velikost),
           QString::number(NejuzsiPlosina), QString::number(NejsirsiPlosina),
           QString::number(NejvyssiPlosina));
}

QString nesediKulicka(QSize velikost) {
  if (velikost.width() <= NejsirsiKulicka &&
      velikost.height() <= NejvyssiKulicka)
    return {};
  return QStringLiteral("Obrazek %1 ma %2; micek smi mit nejvyse %3 x %4 px.")
      .arg(Cesty::ObrazekKulicky(), rozmery(velikost),
           QString::number(NejsirsiKulicka), QString::number(NejvyssiKulicka));
}

// Hints name only what works at that moment. P (the menu's pause) always sets
// a waiting ball going; "Pokracuj" only where the game itself has just
// enabled it and given it the focus, so Enter and the space bar press it too.
QString radaPokracuj() {
  return QStringLiteral("Míček vypustíte klávesou P nebo tlačítkem Pokracuj");
}
QString radaP() { return QStringLiteral("Míček vypustíte klávesou P"); }

// A folder with very many levels that cannot be cleared would keep the window
// loading one after another without a word; a pack with that many in a row
// has no playable level left, and its end is called there. Real packs skip a
// few at most.
constexpr int NejvicPreskocenychZaSebou = 1000;

QString nadpisLevelu(int level) {
  return QStringLiteral("Level %1").arg(level);
}

} // namespace

// The sizes are judged from the header, before the pixels are decoded.
std::unique_ptr<THra> THra::Vytvor(TOknoHry &okno, QString &chyba) {
  const QImage plosina = NactiBitmapu(Cesty::ObrazekPlosiny(), chyba,
                                      {.vadaRozmeru = nesediPlosina});
  if (plosina.isNull())
    return nullptr;
  const QImage kulicka = NactiBitmapu(Cesty::ObrazekKulicky(), chyba,
                                      {.vadaRozmeru = nesediKulicka});
  if (kulicka.isNull())
    return nullptr;
  return std::unique_ptr<THra>(new THra(okno, plosina, kulicka));
}

THra::THra(TOknoHry &okno, const QImage &plosina, const QImage &kulicka)
    : okno_(okno) {
  okno_.napisHodnotu(THodnota::Zivoty, Zivoty);
  VytvorPozadi();
  Plosina = std::make_unique<TPlosina>(okno_.plocha(), *this, plosina);
  Kulicka = std::make_unique<TKulicka>(okno_.plocha(), *this, kulicka);
  QObject::connect(&Kulicka->Casovac, &QTimer::timeout, [this] { Tik(); });
}

void THra::VytvorPozadi() {
  Pozadi = std::make_unique<TObraz>(okno_.plocha());
  Pozadi->moveTo(0, 0);
  Pozadi->setSize(SirkaPole, VyskaPole);
  // One colour, not an 800 × 600 picture of it: the same look for 1.9 MB less.
  Pozadi->setBarva(Qt::black);
  RidiPlosinu(*Pozadi);
}

// Pointer moves over the background and over shown bricks steer the paddle,
// which wants them in field coordinates.
void THra::RidiPlosinu(TObraz &obraz) {
  obraz.setOnMouseMove([this, &obraz](int x, int y) {
    Plosina->PohybMysi(x + obraz.left(), y + obraz.top());
  });
}

void THra::NactiLevel() {
  ZbyvaCihel = 0;
  SouborLevelu = TUlozisteLevelu::Soubor(Level);
  const TNactenyLevel level = LevelSoubor::Cti(SouborLevelu);
  if (level.chyba == TChybaLevelu::NelzeOtevrit)
    return UkonciPoChybe(
        QStringLiteral("Soubor se nepodarilo otevrit\n") + level.popis, true);
  if (level.chyba != TChybaLevelu::Zadna)
    return UkonciPoChybe(level.popis, false);
  PostavCihly(level.kody);
}

// The whole level is built aside, so a picture that fails leaves no half level.
void THra::PostavCihly(const TMapa &kody) {
  ZbyvaCihel = 0;
  decltype(Cihly) nove;
  // Each code's picture is read once per load and shared by its bricks.
  std::array<QImage, KodMax + 1> obrazky;
  int rozbitelnych = 0;
  for (int c = 1; c <= Sloupcu; ++c) {
    for (int r = 1; r <= Radku; ++r) {
      const int k = IndexBunky(c, r);
      auto cihla = std::make_unique<Tcihla>(okno_.plocha());
      cihla->Typ = kody[k];
      cihla->Zasahy = TBunka::ZKodu(cihla->Typ).zasahy;
      cihla->X = (c - 1) * SirkaCihly;
      cihla->Y = (r - 1) * VyskaCihly;
      if (cihla->Typ != KodPrazdna) {
        QImage &obrazek = obrazky[cihla->Typ];
        QString chyba;
        // A brick shows its picture's top-left cell's worth only.
        if (obrazek.isNull())
          obrazek = NactiBitmapu(Cesty::ObrazekCihly(cihla->Typ), chyba,
                                 {.vyrez = {SirkaCihly, VyskaCihly}});
        if (obrazek.isNull()) {
          // Gone before the error box opens, so it never shows half a level.
          cihla.reset();
          for (auto &hotova : nove)
            hotova.reset();
          return UkonciPoChybe(chyba, false);
        }
        cihla->Zobraz(cihla->X, cihla->Y, obrazek);
        RidiPlosinu(*cihla);
      }
      if (Rozbitelna(cihla->Typ))
        ++rozbitelnych;
      nove[k] = std::move(cihla);
    }
  }
  Cihly = std::move(nove);
  ZbyvaCihel = rozbitelnych;
}

// A level that cannot be played ends the game. Every later step and every
// later release of the bricks still finds 272 live (empty) bricks.
void THra::UkonciPoChybe(const QString &text, bool zprava) {
  for (auto &cihla : Cihly)
    cihla = std::make_unique<Tcihla>(okno_.plocha());
  KonecHry();
  if (zprava)
    okno_.zprava(text);
  else
    okno_.chyba(text);
}

void THra::UvolniCihly() {
  for (auto &cihla : Cihly)
    cihla.reset();
}

void THra::NovaHra(int odLevelu) {
  ZacniHru(odLevelu, false);
  NactiLevel();
  if (stav_ == TStavHry::Konec)
    return;
  if (ZbyvaCihel == 0 && !NactiDalsiHratelny())
    return;
  CekejNaStart();
}

void THra::ZkusMapu(const TMapa &mapa) {
  ZacniHru(0, true);
  SouborLevelu.clear();
  PostavCihly(mapa);
  if (stav_ != TStavHry::Konec)
    CekejNaStart();
}

void THra::ZacniHru(int level, bool zkouska) {
  // Halted before the load: no step may run while bricks are replaced.
  Zastav(TStavHry::Ceka);
  if (Level >= 1)
    UvolniCihly();
  zkouska_ = zkouska;
  prvniLevel_ = level;
  Level = level;
  okno_.napisHodnotu(THodnota::Level, Level);
  Skore = 0;
  okno_.napisHodnotu(THodnota::Skore, Skore);
  Zivoty = ZivotyNaZacatku;
  okno_.napisHodnotu(THodnota::Zivoty, Zivoty);
  okno_.ukazKonec(TKonecHry::Zadny);
}

// The first level is on the field: the ball waits at its start for
// "Pokracuj".
void THra::CekejNaStart() {
  Kulicka->setVisible(true);
  Plosina->setVisible(true);
  NaStartovniPozice();
  okno_.povolTlacitko(TTlacitko::Start, false);
  okno_.povolTlacitko(TTlacitko::Pauza, false);
  okno_.povolTlacitko(TTlacitko::Pokracuj, true);
  okno_.zamer(TTlacitko::Pokracuj);
  okno_.ukazNaPoli({nadpisLevelu(Level), radaPokracuj()});
}

// The buttons stay as they were in play, so the hint names only P.
void THra::DalsiLevel() {
  Zastav(TStavHry::Ceka);
  // A practice game has its one grid only.
  if (zkouska_) {
    Skonci(TStavHry::Vyhra, TKonecHry::Vyhra);
    okno_.dohrano();
    return;
  }
  if (!NactiDalsiHratelny())
    return;
  NaStartovniPozice();
  okno_.ukazNaPoli({nadpisLevelu(Level), radaP()});
}

// A level with nothing to break could never be cleared, so it is passed over
// without score. False when the game has ended instead: on a level that
// could not be loaded, or with no level left to play, which is a win; so is
// a run of NejvicPreskocenychZaSebou levels passed over.
bool THra::NactiDalsiHratelny() {
  for (int preskoceno = 0;; ++preskoceno) {
    if (!TUlozisteLevelu::Existuje(Level + 1) ||
        preskoceno == NejvicPreskocenychZaSebou) {
      Vyhra();
      return false;
    }
    ++Level;
    okno_.napisHodnotu(THodnota::Level, Level);
    UvolniCihly();
    NactiLevel();
    if (stav_ == TStavHry::Konec)
      return false;
    if (ZbyvaCihel > 0)
      return true;
  }
}

void THra::ZtrataZivota() {
  okno_.povolTlacitko(TTlacitko::Pauza, false);
  okno_.povolTlacitko(TTlacitko::Pokracuj, true);
  okno_.zamer(TTlacitko::Pokracuj);
  --Zivoty;
  if (Zivoty == -1) {
    KonecHry();
    okno_.dohrano();
    return;
  }
  okno_.napisHodnotu(THodnota::Zivoty, Zivoty);
  NaStartovniPozice();
  Zastav(TStavHry::Ceka);
  okno_.ukazNaPoli({QStringLiteral("Míček ztracen"), radaPokracuj()});
}

void THra::KonecHry() { Skonci(TStavHry::Konec, TKonecHry::GameOver); }

void THra::Prerus() {
  if (LevelVeHre())
    Skonci(TStavHry::Konec, TKonecHry::Zadny);
}

// The field stays as the last level left it; Level keeps the number of the
// last level there is.
void THra::Vyhra() {
  Skonci(TStavHry::Vyhra, TKonecHry::Vyhra);
  okno_.zprava(
      QStringLiteral("Gratulujeme! Dohráli jste všechny levely se skóre %1.")
          .arg(Skore));
  okno_.dohrano();
}

void THra::Skonci(TStavHry stav, TKonecHry konec) {
  Zastav(stav);
  okno_.ukazKonec(konec);
  okno_.povolTlacitko(TTlacitko::Start, true);
  okno_.zamer(TTlacitko::Start);
  okno_.povolTlacitko(TTlacitko::Pauza, false);
  okno_.povolTlacitko(TTlacitko::Pokracuj, false);
  if (konec == TKonecHry::Zadny)
    return okno_.ukazNaPoli({});
  okno_.ukazNaPoli({konec == TKonecHry::Vyhra ? QStringLiteral("Vítězství!")
                                              : QStringLiteral("Game Over"),
                    QStringLiteral("Novou hru začnete tlačítkem Start")});
}

void THra::Rozjed() {
  if (stav_ == TStavHry::ZadnaHra)
    NovaHra();
  // A game whose level could not be loaded has ended: nothing to set going.
  if (LevelVeHre())
    PustMicek();
}

void THra::Pozastav() {
  if (stav_ != TStavHry::Bezi)
    return Zastav(stav_);
  Zastav(TStavHry::Pozastavena);
  okno_.ukazNaPoli(
      {QStringLiteral("Pauza"), QStringLiteral("Pokračujte klávesou P")});
}

void THra::PrepniPauzu() {
  if (!LevelVeHre())
    return;
  if (Bezi())
    Pozastav();
  else
    PustMicek();
}

void THra::NaStartovniPozice() {
  Plosina->setLeft(Plosina->StartX);
  Kulicka->NaStart();
}

int THra::Tik() {
  int kroku = 0;
  for (int splatne = Tempo.Kroku(); kroku < splatne && Bezi(); ++kroku) {
    Plosina->PosunKlavesami();
    Kulicka->Krok();
  }
  return kroku;
}

void THra::setIntervalKroku(int ms) {
  Kulicka->Casovac.setInterval(ms);
  Tempo.setInterval(std::chrono::milliseconds(ms));
}

int THra::IntervalKroku() const { return Kulicka->Casovac.interval(); }

// The timer runs exactly while the ball is in play; the steps due are counted
// from each start and stop.
void THra::Zastav(TStavHry stav) {
  Kulicka->Casovac.stop();
  Tempo.Zacni();
  stav_ = stav;
  okno_.beziMicek(false);
}

void THra::PustMicek() {
  stav_ = TStavHry::Bezi;
  Tempo.Zacni();
  Kulicka->Casovac.start();
  okno_.ukazNaPoli({});
  okno_.beziMicek(true);
}
