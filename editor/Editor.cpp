// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/Editor.h"

#include "editor/Blok.h"
#include "editor/ObrazkyPalety.h"
#include "editor/PlochaWidget.h"
#include "editor/RozvrzeniEditoru.h"
#include "storage/UlozisteLevelu.h"
#include "widgets/Zpravy.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

using namespace Cihlobij;

namespace {

constexpr const TRozvrzeniEditoru &R = RozvrzeniEditoru;

// White inside a one-pixel black frame; neighbouring cells thus show a line
// two pixels wide between them.
const QImage &prazdnaBunka() {
  static const QImage obrazek = [] {
    QImage bunka(SirkaCihly, VyskaCihly, QImage::Format_RGB32);
    bunka.fill(Qt::white);
    QPainter malir(&bunka);
    malir.setPen(Qt::black);
    malir.drawRect(0, 0, SirkaCihly - 1, VyskaCihly - 1);
    return bunka;
  }();
  return obrazek;
}

} // namespace

Tfrmeditor::Tfrmeditor(QWidget *rodic) : QDialog(rodic) {
  setWindowTitle(QCoreApplication::translate("Tfrmeditor", "Editor"));
  QFont pismo(QStringLiteral("MS Sans Serif"));
  pismo.setPixelSize(R.pismoOkna);
  setFont(pismo);
  QPalette barvy = palette();
  barvy.setColor(QPalette::Window, barvy.color(QPalette::Button));
  setPalette(barvy);

  pole_ = new TPlochaWidget(this);
  pole_->setObjectName(QStringLiteral("pole"));
  pole_->setGeometry(QRect(QPoint(0, 0), R.klient));
  vytvorPaletu();
  vytvorPopisky();
  auto *ulozNovyLevel = new QPushButton(
      QCoreApplication::translate("Tfrmeditor", "Uloz level"), this);
  ulozNovyLevel->setObjectName(QStringLiteral("btnUloz"));
  ulozNovyLevel->setGeometry(R.ulozNovy);
  // The only control that takes the focus: Enter or space saves at once.
  ulozNovyLevel->setAutoDefault(true);
  connect(ulozNovyLevel, &QPushButton::clicked, this, &Tfrmeditor::ulozNovy);
  vytvorPrikazy();
  move(0, 0);
  setFixedSize(R.klient);
  vytvorMrizku();
}

// Out of line, where TBlock is complete.
Tfrmeditor::~Tfrmeditor() = default;

const TPlocha &Tfrmeditor::plocha() const { return pole_->plocha(); }

// A left press on a brick of the palette chooses it. The first one is chosen
// from the start, so the first click in the grid already paints.
void Tfrmeditor::vytvorPaletu() {
  for (int kod = 1; kod <= KodMax; ++kod) {
    auto obraz = std::make_unique<TObraz>(pole_->plocha());
    obraz->moveTo(R.paleta[kod].x(), R.paleta[kod].y());
    obraz->setSize(SirkaCihly, VyskaCihly);
    obraz->setPicture(ObrazkyPalety::Cihla(kod));
    obraz->setOnMouseDown([this, kod](Qt::MouseButton tlacitko) {
      if (tlacitko == Qt::LeftButton)
        vyberCihlu(kod);
    });
    paleta_[kod] = std::move(obraz);
  }
  vybranaCihla_ = std::make_unique<TObraz>(pole_->plocha());
  vybranaCihla_->moveTo(R.vybranaCihla.x(), R.vybranaCihla.y());
  vybranaCihla_->setSize(SirkaCihly, VyskaCihly);
  vyberCihlu(1);
}

// The layout was made for a font that may be missing here. A wider stand-in
// gets the largest size at which every label fits its place, so that no text
// runs under a picture.
void Tfrmeditor::vytvorPopisky() {
  struct TPopisek {
    const char *jmeno;
    QString text;
    QRect misto;
  };
  const std::array<TPopisek, 4> popisky = {{
      {"popisekJednaRana",
       QCoreApplication::translate("Tfrmeditor", "Jedna rána:"),
       R.popisekJednaRana},
      {"popisekCtyriRany",
       QCoreApplication::translate("Tfrmeditor", "Čtyři rány:"),
       R.popisekCtyriRany},
      {"popisekNeznicitelne",
       QCoreApplication::translate("Tfrmeditor", "Neznicitelne:"),
       R.popisekNeznicitelne},
      {"popisekVybrana",
       QCoreApplication::translate("Tfrmeditor", "Vybraná cihla:"),
       R.popisekVybrana},
  }};
  QFont pismo = font();
  int velikost = R.pismoPopisku;
  for (const TPopisek &popisek : popisky)
    for (; velikost > 1; --velikost) {
      pismo.setPixelSize(velikost);
      if (QFontMetrics(pismo).horizontalAdvance(popisek.text) <=
          popisek.misto.width())
        break;
    }
  pismo.setPixelSize(velikost);
  for (const TPopisek &popisek : popisky) {
    auto *label = new QLabel(popisek.text, this);
    label->setObjectName(QLatin1String(popisek.jmeno));
    label->setGeometry(popisek.misto);
    label->setFont(pismo);
  }
}

// Each command has its shortcut and a button that never takes the focus from
// "Uloz level", so Enter still saves a new level.
void Tfrmeditor::vytvorPrikazy() {
  struct TPrikaz {
    QAction *akce;
    const char *tlacitko;
  };
  const std::array<TPrikaz, 4> prikazy = {{
      {prikaz("akceOtevrit",
              QCoreApplication::translate("Tfrmeditor", "Otevřít"),
              QCoreApplication::translate("Tfrmeditor", "Otevřít level"),
              "Ctrl+O", &Tfrmeditor::otevri),
       "btnOtevrit"},
      {prikaz("akceUlozit",
              QCoreApplication::translate("Tfrmeditor", "Přepsat"),
              QCoreApplication::translate("Tfrmeditor",
                                          "Uložit přes otevřený level"),
              "Ctrl+S", &Tfrmeditor::uloz),
       "btnUlozit"},
      {prikaz("akceNova", QCoreApplication::translate("Tfrmeditor", "Nová"),
              QCoreApplication::translate("Tfrmeditor", "Vyprázdnit mřížku"),
              "Ctrl+N", &Tfrmeditor::novaMrizka),
       "btnNova"},
      {akceZkusit_ = prikaz(
           "akceZkusit", QCoreApplication::translate("Tfrmeditor", "Zkusit"),
           QCoreApplication::translate("Tfrmeditor", "Zahrát si mřížku"),
           "Ctrl+T", &Tfrmeditor::zkus),
       "btnZkusit"},
  }};
  // Enabled once there is a game to try the grid in.
  akceZkusit_->setEnabled(false);
  // The program's keys to quit, which a modal editor would otherwise swallow.
  auto *akceKonec = new QAction(this);
  akceKonec->setObjectName(QStringLiteral("akceKonec"));
  akceKonec->setShortcuts(
      {QKeySequence(Qt::Key_F10), QKeySequence(QStringLiteral("Ctrl+Q"))});
  connect(akceKonec, &QAction::triggered, this, [this] {
    if (skonci_)
      skonci_();
  });
  addAction(akceKonec);
  QRect misto = R.prvniPrikaz;
  for (const TPrikaz &p : prikazy) {
    auto *button = new QPushButton(p.akce->text(), this);
    button->setObjectName(QLatin1String(p.tlacitko));
    button->setGeometry(misto);
    button->setToolTip(p.akce->toolTip());
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoDefault(false);
    button->setEnabled(p.akce->isEnabled());
    connect(button, &QPushButton::clicked, p.akce, &QAction::trigger);
    connect(p.akce, &QAction::enabledChanged, button, &QWidget::setEnabled);
    misto.translate(misto.width() + R.mezeraPrikazu, 0);
  }
}

QAction *Tfrmeditor::prikaz(const char *jmeno, const QString &text,
                            const QString &popis, const char *zkratka,
                            void (Tfrmeditor::*provest)()) {
  auto *akce = new QAction(text, this);
  akce->setObjectName(QLatin1String(jmeno));
  const QKeySequence klavesy(QString::fromLatin1(zkratka));
  akce->setShortcut(klavesy);
  akce->setToolTip(QStringLiteral("%1 (%2)").arg(
      popis, klavesy.toString(QKeySequence::NativeText)));
  connect(akce, &QAction::triggered, this, provest);
  addAction(akce);
  return akce;
}

void Tfrmeditor::vytvorMrizku() {
  for (int c = 1; c <= Sloupcu; ++c)
    for (int r = 1; r <= Radku; ++r) {
      auto &misto = bunky_[IndexBunky(c, r)];
      misto = std::make_unique<TBlock>(pole_->plocha(), c, r);
      TBlock *b = misto.get();
      vymazBunku(*b);
      b->setOnMouseDown([this, b](Qt::MouseButton t) { stiskBunky(*b, t); });
      b->setOnMouseDrag([this, b](Qt::MouseButtons t) { tahPresBunku(*b, t); });
    }
}

const TBlock &Tfrmeditor::Bunka(int sloupec, int radek) const {
  return *bunky_[IndexBunky(sloupec, radek)];
}

TBlock &Tfrmeditor::bunka(int sloupec, int radek) {
  return *bunky_[IndexBunky(sloupec, radek)];
}

const TObraz &Tfrmeditor::ObrazPalety(int kod) const {
  return *paleta_.at(kod);
}

void Tfrmeditor::vyberCihlu(int kod) {
  vybranaCihla_->setPicture(paleta_[kod]->picture());
  vybranyKod_ = static_cast<std::uint8_t>(kod);
}

void Tfrmeditor::vymazBunku(TBlock &bunka) {
  bunka.Nastav(KodPrazdna, prazdnaBunka());
}

void Tfrmeditor::stiskBunky(TBlock &bunka, Qt::MouseButton tlacitko) {
  if (tlacitko == Qt::LeftButton) {
    bunka.Nastav(vybranyKod_, vybranaCihla_->picture());
    bunka.setVisible(true);
  } else if (tlacitko == Qt::RightButton) {
    vymazBunku(bunka);
  }
}

// A drag goes on as the press began it; with both buttons held, painting wins.
void Tfrmeditor::tahPresBunku(TBlock &bunka, Qt::MouseButtons drzena) {
  if (drzena & Qt::LeftButton)
    stiskBunky(bunka, Qt::LeftButton);
  else if (drzena & Qt::RightButton)
    stiskBunky(bunka, Qt::RightButton);
}

TMapa Tfrmeditor::Mapa() const {
  TMapa kody{};
  for (int k = 0; k < PocetBunek; ++k)
    kody[k] = bunky_[k]->Kod();
  return kody;
}

void Tfrmeditor::PriZkouseni(std::function<void(const TMapa &mapa)> zkus) {
  zkus_ = std::move(zkus);
  akceZkusit_->setEnabled(static_cast<bool>(zkus_));
}

void Tfrmeditor::nastavMapu(const TMapa &kody, std::optional<int> level) {
  for (int c = 1; c <= Sloupcu; ++c)
    for (int r = 1; r <= Radku; ++r) {
      const int kod = kody[IndexBunky(c, r)];
      if (kod == KodPrazdna)
        vymazBunku(bunka(c, r));
      else
        bunka(c, r).Nastav(static_cast<std::uint8_t>(kod),
                           paleta_[kod]->picture());
    }
  ulozena_ = kody;
  otevreny_ = level;
  setWindowTitle(
      level ? QCoreApplication::translate("Tfrmeditor", "Editor – level %1")
                  .arg(*level)
            : QCoreApplication::translate("Tfrmeditor", "Editor"));
}

bool Tfrmeditor::SmiOpustitMrizku() {
  if (!NeulozeneZmeny())
    return true;
  switch (Zpravy::ZeptejNaZmeny(
      this, QCoreApplication::translate(
                "Tfrmeditor", "Mřížka má neuložené změny. Zahodit je?"))) {
  case Zpravy::Naloz::Ulozit:
    // A refused or failed save has said why and keeps the changes.
    uloz();
    return !NeulozeneZmeny();
  case Zpravy::Naloz::Zahodit:
    return true;
  case Zpravy::Naloz::Zrusit:
    break;
  }
  return false;
}

// The level is read only once its number is given, and the grid replaced
// only once it has been read whole.
void Tfrmeditor::otevri() {
  const std::optional<int> cislo = Zpravy::ZeptejCislo(
      this, QCoreApplication::translate("Tfrmeditor", "Otevřít level číslo:"),
      otevreny_.value_or(1), 1, NejvyssiCisloLevelu);
  if (!cislo)
    return;
  const TVysledek<TMapa> level = TUlozisteLevelu::Cti(*cislo);
  if (!level) {
    Zpravy::Ukaz(this, Zpravy::Druh::Chyba, level.chyba().text);
    return;
  }
  if (SmiOpustitMrizku())
    nastavMapu(*level, cislo);
}

void Tfrmeditor::uloz() {
  if (!otevreny_)
    return ulozNovy();
  const TMapa kody = Mapa();
  if (const TVysledek<void> odmitnuti = TUlozisteLevelu::Odmitnuti(kody);
      !odmitnuti) {
    Zpravy::Ukaz(this, Zpravy::Druh::Chyba, odmitnuti.chyba().text);
    return;
  }
  const QString vlastni = TUlozisteLevelu::SouborHrace(*otevreny_);
  const QString otazka =
      TUlozisteLevelu::JeHrace(*otevreny_)
          ? QCoreApplication::translate("Tfrmeditor", "Přepsat level %1?\n%2")
          : QCoreApplication::translate(
                "Tfrmeditor", "Uložit level %1 jako vlastní kopii?\n%2\n"
                              "Hra pak bude hrát ji místo dodaného levelu.");
  if (!Zpravy::Potvrd(
          this, otazka.arg(*otevreny_).arg(QDir::toNativeSeparators(vlastni))))
    return;
  const TVysledek<TUlozenyLevel> prepsany =
      TUlozisteLevelu::Prepis(*otevreny_, kody);
  if (!prepsany) {
    Zpravy::Ukaz(this, Zpravy::Druh::Chyba, prepsany.chyba().text);
    return;
  }
  ulozena_ = kody;
}

void Tfrmeditor::novaMrizka() {
  if (SmiOpustitMrizku())
    nastavMapu(TMapa{}, std::nullopt);
}

// A grid that could never be cleared is refused as "Uloz level" refuses it,
// before the editor closes.
void Tfrmeditor::zkus() {
  if (!zkus_)
    return;
  if (const TVysledek<void> odmitnuti = TUlozisteLevelu::Odmitnuti(Mapa());
      !odmitnuti) {
    Zpravy::Ukaz(this, Zpravy::Druh::Chyba, odmitnuti.chyba().text);
    return;
  }
  accept();
  zkus_(Mapa());
}

// The grid is cleared only once the level is safely on disk; a failed save
// keeps the user's work.
void Tfrmeditor::ulozNovy() {
  const TVysledek<TUlozenyLevel> novy = TUlozisteLevelu::UlozNovy(Mapa());
  if (!novy) {
    Zpravy::Ukaz(this, Zpravy::Druh::Chyba, novy.chyba().text);
    return;
  }
  nastavMapu(TMapa{}, std::nullopt);
  Zpravy::Ukaz(this, Zpravy::Druh::Zprava,
               QCoreApplication::translate(
                   "Tfrmeditor",
                   "Level uspesne ulozen pod nazvem level_%1.map\n"
                   "Složka: %2")
                   .arg(novy->cislo)
                   .arg(QDir::toNativeSeparators(novy->slozka)));
}
