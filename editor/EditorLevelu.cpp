// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/EditorLevelu.h"

#include "editor/PoleEditoru.h"
#include "editor/RozvrzeniEditoru.h"
#include "storage/UlozisteLevelu.h"
#include "widgets/Zpravy.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

#include <array>
#include <cstdint>

using namespace Cihlobij;

namespace {

constexpr const TRozvrzeniEditoru &R = RozvrzeniEditoru;

} // namespace

TEditorLevelu::TEditorLevelu(const TUlozisteLevelu &levely, QWidget *rodic)
    : QDialog(rodic), levely_(levely) {
  setWindowTitle(QCoreApplication::translate("TEditorLevelu", "Editor"));
  QFont pismo(QStringLiteral("MS Sans Serif"));
  pismo.setPixelSize(R.pismoOkna);
  setFont(pismo);
  QPalette barvy = palette();
  barvy.setColor(QPalette::Window, barvy.color(QPalette::Button));
  setPalette(barvy);

  // Beneath every label and button, which lie over its free space.
  pole_ = new TPoleEditoru(mapa_, this);
  pole_->setObjectName(QStringLiteral("pole"));
  pole_->setGeometry(QRect(QPoint(0, 0), R.klient));
  pole_->setOnStiskBunky(
      [this](TBunkaMrizky bunka, Qt::MouseButton t) { stiskBunky(bunka, t); });
  pole_->setOnTah([this](TBunkaMrizky bunka, Qt::MouseButtons t) {
    tahPresBunku(bunka, t);
  });
  // A left press on a brick of the palette chooses it.
  pole_->setOnStiskPalety([this](int kod, Qt::MouseButton t) {
    if (t == Qt::LeftButton)
      vyberCihlu(kod);
  });
  // Chosen from the start, so the first click in the grid already paints.
  vyberCihlu(1);
  vytvorPopisky();
  auto *ulozNovyLevel = new QPushButton(
      QCoreApplication::translate("TEditorLevelu", "Uloz level"), this);
  ulozNovyLevel->setObjectName(QStringLiteral("btnUloz"));
  ulozNovyLevel->setGeometry(R.ulozNovy);
  // The only control that takes the focus: Enter or space saves at once.
  ulozNovyLevel->setAutoDefault(true);
  connect(ulozNovyLevel, &QPushButton::clicked, this, &TEditorLevelu::ulozNovy);
  vytvorPrikazy();
  move(0, 0);
  setFixedSize(R.klient);
}

// The layout was made for a font that may be missing here. A wider stand-in
// gets the largest size at which every label fits its place, so that no text
// runs under a picture.
void TEditorLevelu::vytvorPopisky() {
  struct TPopisek {
    const char *jmeno;
    QString text;
    QRect misto;
  };
  const std::array<TPopisek, 4> popisky = {{
      {"popisekJednaRana",
       QCoreApplication::translate("TEditorLevelu", "Jedna rána:"),
       R.popisekJednaRana},
      {"popisekCtyriRany",
       QCoreApplication::translate("TEditorLevelu", "Čtyři rány:"),
       R.popisekCtyriRany},
      {"popisekNeznicitelne",
       QCoreApplication::translate("TEditorLevelu", "Neznicitelne:"),
       R.popisekNeznicitelne},
      {"popisekVybrana",
       QCoreApplication::translate("TEditorLevelu", "Vybraná cihla:"),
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
void TEditorLevelu::vytvorPrikazy() {
  struct TPrikaz {
    QAction *akce;
    const char *tlacitko;
  };
  const std::array<TPrikaz, 4> prikazy = {{
      {prikaz("akceOtevrit",
              QCoreApplication::translate("TEditorLevelu", "Otevřít"),
              QCoreApplication::translate("TEditorLevelu", "Otevřít level"),
              "Ctrl+O", &TEditorLevelu::otevri),
       "btnOtevrit"},
      {prikaz("akceUlozit",
              QCoreApplication::translate("TEditorLevelu", "Přepsat"),
              QCoreApplication::translate("TEditorLevelu",
                                          "Uložit přes otevřený level"),
              "Ctrl+S", &TEditorLevelu::uloz),
       "btnUlozit"},
      {prikaz("akceNova", QCoreApplication::translate("TEditorLevelu", "Nová"),
              QCoreApplication::translate("TEditorLevelu", "Vyprázdnit mřížku"),
              "Ctrl+N", &TEditorLevelu::novaMrizka),
       "btnNova"},
      {akceZkusit_ = prikaz(
           "akceZkusit", QCoreApplication::translate("TEditorLevelu", "Zkusit"),
           QCoreApplication::translate("TEditorLevelu", "Zahrát si mřížku"),
           "Ctrl+T", &TEditorLevelu::zkus),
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

QAction *TEditorLevelu::prikaz(const char *jmeno, const QString &text,
                               const QString &popis, const char *zkratka,
                               void (TEditorLevelu::*provest)()) {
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

void TEditorLevelu::vyberCihlu(int kod) {
  vybranyKod_ = kod;
  pole_->ukazVybranou(kod);
}

void TEditorLevelu::stiskBunky(TBunkaMrizky bunka, Qt::MouseButton tlacitko) {
  std::int32_t &kod = mapa_[IndexBunky(bunka.sloupec, bunka.radek)];
  if (tlacitko == Qt::LeftButton)
    kod = vybranyKod_;
  else if (tlacitko == Qt::RightButton)
    kod = KodPrazdna;
  else
    return;
  pole_->zmenaBunky(bunka);
}

// A drag goes on as the press began it; with both buttons held, painting wins.
void TEditorLevelu::tahPresBunku(TBunkaMrizky bunka, Qt::MouseButtons drzena) {
  if (drzena & Qt::LeftButton)
    stiskBunky(bunka, Qt::LeftButton);
  else if (drzena & Qt::RightButton)
    stiskBunky(bunka, Qt::RightButton);
}

void TEditorLevelu::PriZkouseni(std::function<void(const TMapa &mapa)> zkus) {
  zkus_ = std::move(zkus);
  akceZkusit_->setEnabled(static_cast<bool>(zkus_));
}

void TEditorLevelu::nastavMapu(const TMapa &kody, std::optional<int> level) {
  mapa_ = kody;
  pole_->zmenaMrizky();
  ulozena_ = kody;
  otevreny_ = level;
  setWindowTitle(
      level ? QCoreApplication::translate("TEditorLevelu", "Editor – level %1")
                  .arg(*level)
            : QCoreApplication::translate("TEditorLevelu", "Editor"));
}

bool TEditorLevelu::SmiOpustitMrizku() {
  if (!NeulozeneZmeny())
    return true;
  switch (Zpravy::ZeptejNaZmeny(
      this, QCoreApplication::translate(
                "TEditorLevelu", "Mřížka má neuložené změny. Zahodit je?"))) {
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
void TEditorLevelu::otevri() {
  const std::optional<int> cislo = Zpravy::ZeptejCislo(
      this,
      QCoreApplication::translate("TEditorLevelu", "Otevřít level číslo:"),
      otevreny_.value_or(1), 1, NejvyssiCisloLevelu);
  if (!cislo)
    return;
  const TVysledek<TMapa> level = levely_.Cti(*cislo);
  if (!level) {
    Zpravy::Ukaz(this, Zpravy::Druh::Chyba, level.chyba().text);
    return;
  }
  if (SmiOpustitMrizku())
    nastavMapu(*level, cislo);
}

void TEditorLevelu::uloz() {
  if (!otevreny_)
    return ulozNovy();
  const TMapa kody = mapa_;
  if (const TVysledek<void> odmitnuti = TUlozisteLevelu::Odmitnuti(kody);
      !odmitnuti) {
    Zpravy::Ukaz(this, Zpravy::Druh::Chyba, odmitnuti.chyba().text);
    return;
  }
  const QString vlastni = levely_.SouborHrace(*otevreny_);
  const QString otazka =
      levely_.JeHrace(*otevreny_)
          ? QCoreApplication::translate("TEditorLevelu",
                                        "Přepsat level %1?\n%2")
          : QCoreApplication::translate(
                "TEditorLevelu", "Uložit level %1 jako vlastní kopii?\n%2\n"
                                 "Hra pak bude hrát ji místo dodaného levelu.");
  if (!Zpravy::Potvrd(
          this, otazka.arg(*otevreny_).arg(QDir::toNativeSeparators(vlastni))))
    return;
  const TVysledek<TUlozenyLevel> prepsany = levely_.Prepis(*otevreny_, kody);
  if (!prepsany) {
    Zpravy::Ukaz(this, Zpravy::Druh::Chyba, prepsany.chyba().text);
    return;
  }
  ulozena_ = kody;
}

void TEditorLevelu::novaMrizka() {
  if (SmiOpustitMrizku())
    nastavMapu(TMapa{}, std::nullopt);
}

// A grid that could never be cleared is refused as "Uloz level" refuses it,
// before the editor closes.
void TEditorLevelu::zkus() {
  if (!zkus_)
    return;
  if (const TVysledek<void> odmitnuti = TUlozisteLevelu::Odmitnuti(mapa_);
      !odmitnuti) {
    Zpravy::Ukaz(this, Zpravy::Druh::Chyba, odmitnuti.chyba().text);
    return;
  }
  accept();
  zkus_(mapa_);
}

// The grid is cleared only once the level is safely on disk; a failed save
// keeps the user's work.
void TEditorLevelu::ulozNovy() {
  const TVysledek<TUlozenyLevel> novy = levely_.UlozNovy(mapa_);
  if (!novy) {
    Zpravy::Ukaz(this, Zpravy::Druh::Chyba, novy.chyba().text);
    return;
  }
  nastavMapu(TMapa{}, std::nullopt);
  Zpravy::Ukaz(this, Zpravy::Druh::Zprava,
               QCoreApplication::translate(
                   "TEditorLevelu",
                   "Level uspesne ulozen pod nazvem level_%1.map\n"
                   "Složka: %2")
                   .arg(novy->cislo)
                   .arg(QDir::toNativeSeparators(novy->slozka)));
}
