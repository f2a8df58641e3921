// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/Editor.h"

#include "editor/Blok.h"
#include "editor/ObrazkyPalety.h"
#include "storage/Cesty.h"
#include "storage/UlozisteLevelu.h"
#include "widgets/PlochaWidget.h"
#include "widgets/Zpravy.h"

#include <QAction>
#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

using namespace Cihlobij;

namespace {

constexpr int VyskaPopisku = 20;
constexpr int PismoOkna = 14;    // px
constexpr int PismoPopisku = 17; // px
// The row of command buttons left of "Uloz level", clear of the palette.
constexpr int LevyPrikazu = 156;
constexpr int HorniPrikazu = 508;
constexpr int SirkaPrikazu = 80;
constexpr int VyskaPrikazu = 30;
constexpr int MezeraPrikazu = 4;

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
  setWindowTitle(QStringLiteral("Editor"));
  QFont pismo(QStringLiteral("MS Sans Serif"));
  pismo.setPixelSize(PismoOkna);
  setFont(pismo);
  QPalette barvy = palette();
  barvy.setColor(QPalette::Window, barvy.color(QPalette::Button));
  setPalette(barvy);

  Pole = new TPlochaWidget(this);
  Pole->setGeometry(0, 0, SirkaKlienta, VyskaKlienta);
  Im1 = paleta(98, 444, 1, &Tfrmeditor::Im1Click);
  Label2 = popisek(QStringLiteral("Jedna rána:"), 10, 444, 87);
  Im2 = paleta(98, 483, 2, &Tfrmeditor::Im2Click);
  Label3 = popisek(QStringLiteral("Vybraná cihla:"), 542, 444, 105);
  ImVybr = std::make_unique<TObraz>(Pole->plocha());
  ImVybr->moveTo(660, 444);
  ImVybr->setSize(SirkaCihly, VyskaCihly);
  Im3 = paleta(98, 522, 3, &Tfrmeditor::Im3Click);
  Label1 = popisek(QStringLiteral("Čtyři rány:"), 187, 444, 77);
  Im4 = paleta(266, 444, KodCtyriRany, &Tfrmeditor::Im4Click);
  Label4 = popisek(QStringLiteral("Neznicitelne:"), 354, 444, 97);
  Im5 = paleta(453, 444, KodNeznicitelna, &Tfrmeditor::Im5Click);
  btnUloz = new QPushButton(QStringLiteral("Uloz level"), this);
  btnUloz->setGeometry(500, 508, 92, 30);
  // The only control that takes the focus: Enter or space saves at once.
  btnUloz->setAutoDefault(true);
  connect(btnUloz, &QPushButton::clicked, this, &Tfrmeditor::btnUlozClick);
  vytvorPrikazy();
  nastavPismoPopisku();
  FormCreate();
}

// Out of line, where TBlock is complete.
Tfrmeditor::~Tfrmeditor() = default;

const TPlocha &Tfrmeditor::plocha() const { return Pole->plocha(); }

std::unique_ptr<TObraz> Tfrmeditor::paleta(int left, int top, int kod,
                                           void (Tfrmeditor::*klik)()) {
  auto obraz = std::make_unique<TObraz>(Pole->plocha());
  obraz->moveTo(left, top);
  obraz->setSize(SirkaCihly, VyskaCihly);
  obraz->setPicture(ObrazkyPalety::Cihla(kod));
  obraz->setOnMouseDown([this, klik](Qt::MouseButton tlacitko) {
    if (tlacitko == Qt::LeftButton)
      (this->*klik)();
  });
  return obraz;
}

QLabel *Tfrmeditor::popisek(const QString &text, int left, int top, int width) {
  auto *label = new QLabel(text, this);
  label->setGeometry(left, top, width, VyskaPopisku);
  return label;
}

// The layout was made for a font that may be missing here. A wider stand-in
// gets the largest size at which every label fits its place, so that no text
// runs under a picture.
void Tfrmeditor::nastavPismoPopisku() {
  const std::array<QLabel *, 4> popisky = {Label1, Label2, Label3, Label4};
  QFont pismo = font();
  int velikost = PismoPopisku;
  for (QLabel *label : popisky)
    for (; velikost > 1; --velikost) {
      pismo.setPixelSize(velikost);
      if (QFontMetrics(pismo).horizontalAdvance(label->text()) <=
          label->width())
        break;
    }
  pismo.setPixelSize(velikost);
  for (QLabel *label : popisky)
    label->setFont(pismo);
}

// Each command has its shortcut and a button that never takes the focus from
// "Uloz level", so Enter still saves a new level.
void Tfrmeditor::vytvorPrikazy() {
  Otevrit1 = prikaz(QStringLiteral("Otevřít"), QStringLiteral("Otevřít level"),
                    "Ctrl+O", &Tfrmeditor::OtevritClick);
  Ulozit1 = prikaz(QStringLiteral("Uložit"),
                   QStringLiteral("Uložit přes otevřený level"), "Ctrl+S",
                   &Tfrmeditor::UlozitClick);
  Nova1 = prikaz(QStringLiteral("Nová"), QStringLiteral("Vyprázdnit mřížku"),
                 "Ctrl+N", &Tfrmeditor::NovaClick);
  Zkusit1 = prikaz(QStringLiteral("Zkusit"), QStringLiteral("Zahrát si mřížku"),
                   "Ctrl+T", &Tfrmeditor::ZkusitClick);
  Zkusit1->setEnabled(false);
  int left = LevyPrikazu;
  for (auto [akce, tlacitko] :
       {std::pair{Otevrit1, &btnOtevrit}, std::pair{Ulozit1, &btnUlozit},
        std::pair{Nova1, &btnNova}, std::pair{Zkusit1, &btnZkusit}}) {
    auto *button = new QPushButton(akce->text(), this);
    button->setGeometry(left, HorniPrikazu, SirkaPrikazu, VyskaPrikazu);
    button->setToolTip(akce->toolTip());
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoDefault(false);
    button->setEnabled(akce->isEnabled());
    connect(button, &QPushButton::clicked, akce, &QAction::trigger);
    connect(akce, &QAction::enabledChanged, button, &QWidget::setEnabled);
    *tlacitko = button;
    left += SirkaPrikazu + MezeraPrikazu;
  }
}

QAction *Tfrmeditor::prikaz(const QString &text, const QString &popis,
                            const char *zkratka,
                            void (Tfrmeditor::*provest)()) {
  auto *akce = new QAction(text, this);
  const QKeySequence klavesy(QString::fromLatin1(zkratka));
  akce->setShortcut(klavesy);
  akce->setToolTip(QStringLiteral("%1 (%2)").arg(
      popis, klavesy.toString(QKeySequence::NativeText)));
  connect(akce, &QAction::triggered, this, provest);
  addAction(akce);
  return akce;
}

void Tfrmeditor::FormCreate() {
  move(0, 0);
  setFixedSize(SirkaKlienta, VyskaKlienta);
  VybranyTyp = KodPrazdna;
  for (int c = 1; c <= Sloupcu; ++c)
    for (int r = 1; r <= Radku; ++r) {
      auto &bunka = Bunky[IndexBunky(c, r)];
      bunka = std::make_unique<TBlock>(Pole->plocha(), c, r);
      VymazBunku(c, r);
      bunka->setOnMouseDown([this, b = bunka.get()](Qt::MouseButton t) {
        BunkaMouseDown(*b, t);
      });
      bunka->setOnMouseDrag(
          [this, b = bunka.get()](Qt::MouseButtons t) { BunkaTah(*b, t); });
    }
}

TBlock &Tfrmeditor::Bunka(int sloupec, int radek) const {
  return *Bunky[IndexBunky(sloupec, radek)];
}

void Tfrmeditor::vyber(const TObraz &obraz, int kod) {
  ImVybr->setPicture(obraz.picture());
  VybranyTyp = static_cast<std::uint8_t>(kod);
}

const TObraz &Tfrmeditor::obrazPalety(int kod) const {
  const std::array<const TObraz *, KodMax> obrazy = {
      Im1.get(), Im2.get(), Im3.get(), Im4.get(), Im5.get()};
  return *obrazy[kod - 1];
}

void Tfrmeditor::Im1Click() { vyber(*Im1, 1); }
void Tfrmeditor::Im2Click() { vyber(*Im2, 2); }
void Tfrmeditor::Im3Click() { vyber(*Im3, 3); }
void Tfrmeditor::Im4Click() { vyber(*Im4, KodCtyriRany); }
void Tfrmeditor::Im5Click() { vyber(*Im5, KodNeznicitelna); }

void Tfrmeditor::VymazBunku(int sloupec, int radek) {
  TBlock &bunka = Bunka(sloupec, radek);
  bunka.Typ = KodPrazdna;
  bunka.setPicture(prazdnaBunka());
}

void Tfrmeditor::BunkaMouseDown(TBlock &bunka, Qt::MouseButton tlacitko) {
  if (tlacitko == Qt::LeftButton && VybranyTyp != KodPrazdna) {
    bunka.Typ = VybranyTyp;
    bunka.setPicture(ImVybr->picture());
    bunka.setVisible(true);
  } else if (tlacitko == Qt::RightButton) {
    VymazBunku(bunka.Sloupec, bunka.Radek);
  }
}

// A drag goes on as the press began it; with both buttons held, painting wins.
void Tfrmeditor::BunkaTah(TBlock &bunka, Qt::MouseButtons drzena) {
  if (drzena & Qt::LeftButton)
    BunkaMouseDown(bunka, Qt::LeftButton);
  else if (drzena & Qt::RightButton)
    BunkaMouseDown(bunka, Qt::RightButton);
}

TMapa Tfrmeditor::Mapa() const {
  TMapa kody{};
  for (int k = 0; k < PocetBunek; ++k)
    kody[k] = Bunky[k]->Typ;
  return kody;
}

void Tfrmeditor::PriZkouseni(std::function<void(const TMapa &mapa)> zkus) {
  zkus_ = std::move(zkus);
  Zkusit1->setEnabled(static_cast<bool>(zkus_));
}

void Tfrmeditor::nastavMapu(const TMapa &kody, std::optional<int> level) {
  for (int c = 1; c <= Sloupcu; ++c)
    for (int r = 1; r <= Radku; ++r) {
      const int kod = kody[IndexBunky(c, r)];
      if (kod == KodPrazdna) {
        VymazBunku(c, r);
        continue;
      }
      TBlock &bunka = Bunka(c, r);
      bunka.Typ = static_cast<std::uint8_t>(kod);
      bunka.setPicture(obrazPalety(kod).picture());
    }
  ulozena_ = kody;
  otevreny_ = level;
  setWindowTitle(level ? QStringLiteral("Editor – level %1").arg(*level)
                       : QStringLiteral("Editor"));
}

bool Tfrmeditor::SmiOpustitMrizku() {
  if (!NeulozeneZmeny())
    return true;
  switch (Zpravy::ZeptejNaZmeny(
      this, QStringLiteral("Mřížka má neuložené změny. Zahodit je?"))) {
  case Zpravy::Naloz::Ulozit:
    // A refused or failed save has said why and keeps the changes.
    UlozitClick();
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
void Tfrmeditor::OtevritClick() {
  const std::optional<int> cislo =
      Zpravy::ZeptejCislo(this, QStringLiteral("Otevřít level číslo:"),
                          otevreny_.value_or(1), 1, NejvyssiCisloLevelu);
  if (!cislo)
    return;
  const TNactenyLevel level = TUlozisteLevelu::Cti(*cislo);
  if (level.chyba != TChybaLevelu::Zadna) {
    Zpravy::Ukaz(this, Zpravy::Druh::Chyba, level.popis);
    return;
  }
  if (SmiOpustitMrizku())
    nastavMapu(level.kody, cislo);
}

void Tfrmeditor::UlozitClick() {
  if (!otevreny_)
    return btnUlozClick();
  const TMapa kody = Mapa();
  const QString odmitnuti = TUlozisteLevelu::Odmitnuti(kody);
  if (!odmitnuti.isEmpty()) {
    Zpravy::Ukaz(this, Zpravy::Druh::Chyba, odmitnuti);
    return;
  }
  const QString vlastni = TUlozisteLevelu::SouborHrace(*otevreny_);
  const QString otazka =
      TUlozisteLevelu::JeHrace(*otevreny_)
          ? QStringLiteral("Přepsat level %1?\n%2")
          : QStringLiteral("Uložit level %1 jako vlastní kopii?\n%2\n"
                           "Hra pak bude hrát ji místo dodaného levelu.");
  if (!Zpravy::Potvrd(
          this, otazka.arg(*otevreny_).arg(QDir::toNativeSeparators(vlastni))))
    return;
  const TUlozenyLevel prepsany = TUlozisteLevelu::Prepis(*otevreny_, kody);
  if (!prepsany.ok()) {
    Zpravy::Ukaz(this, Zpravy::Druh::Chyba, prepsany.chyba);
    return;
  }
  ulozena_ = kody;
}

void Tfrmeditor::NovaClick() {
  if (SmiOpustitMrizku())
    nastavMapu(TMapa{}, std::nullopt);
}

// A grid that could never be cleared is refused as "Uloz level" refuses it,
// before the editor closes.
void Tfrmeditor::ZkusitClick() {
  if (!zkus_)
    return;
  const QString odmitnuti = TUlozisteLevelu::Odmitnuti(Mapa());
  if (!odmitnuti.isEmpty()) {
    Zpravy::Ukaz(this, Zpravy::Druh::Chyba, odmitnuti);
    return;
  }
  accept();
  zkus_(Mapa());
}

// The grid is cleared only once the level is safely on disk; a failed save
// keeps the user's work.
void Tfrmeditor::btnUlozClick() {
  const TUlozenyLevel novy = TUlozisteLevelu::UlozNovy(Mapa());
  if (!novy.ok()) {
    Zpravy::Ukaz(this, Zpravy::Druh::Chyba, novy.chyba);
    return;
  }
  nastavMapu(TMapa{}, std::nullopt);
  Zpravy::Ukaz(this, Zpravy::Druh::Zprava,
               QStringLiteral("Level uspesne ulozen pod nazvem level_%1.map\n"
                              "Složka: %2")
                   .arg(novy.cislo)
                   .arg(QDir::toNativeSeparators(novy.slozka)));
}
