// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/Editor.h"

#include "editor/Blok.h"
#include "editor/ObrazkyPalety.h"
#include "game/NovyLevel.h"
#include "widgets/PlochaWidget.h"
#include "widgets/Zpravy.h"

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
    }
}

TBlock &Tfrmeditor::Bunka(int sloupec, int radek) const {
  return *Bunky[IndexBunky(sloupec, radek)];
}

void Tfrmeditor::vyber(const TObraz &obraz, int kod) {
  ImVybr->setPicture(obraz.picture());
  VybranyTyp = static_cast<std::uint8_t>(kod);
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

// Only the press paints: dragging over other cells leaves them alone.
void Tfrmeditor::BunkaMouseDown(TBlock &bunka, Qt::MouseButton tlacitko) {
  if (tlacitko == Qt::LeftButton && VybranyTyp != KodPrazdna) {
    bunka.Typ = VybranyTyp;
    bunka.setPicture(ImVybr->picture());
    bunka.setVisible(true);
  } else if (tlacitko == Qt::RightButton) {
    VymazBunku(bunka.Sloupec, bunka.Radek);
  }
}

// The grid is cleared only once the level is safely on disk; a failed save
// keeps the user's work.
void Tfrmeditor::btnUlozClick() {
  TMapa kody{};
  for (int k = 0; k < PocetBunek; ++k)
    kody[k] = Bunky[k]->Typ;
  const TNovyLevel novy = NovyLevel::Uloz(kody);
  if (!novy.chyba.isEmpty()) {
    Zpravy::Ukaz(this, Zpravy::Druh::Chyba, novy.chyba);
    return;
  }
  for (int c = 1; c <= Sloupcu; ++c)
    for (int r = 1; r <= Radku; ++r)
      VymazBunku(c, r);
  Zpravy::Ukaz(this, Zpravy::Druh::Zprava,
               QStringLiteral("Level uspesne ulozen pod nazvem level_%1.map\n"
                              "Složka: %2")
                   .arg(novy.cislo)
                   .arg(QDir::toNativeSeparators(novy.slozka)));
}
