// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/OvladaniNastaveni.h"

#include "game/Hra.h"
#include "player/Nastaveni.h"
#include "ui/DrzeniUkazatele.h"
#include "ui/PauzaPriOdchodu.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>

// Adds the settings command to the menu and two shortcut keys to the window, and carries what is
// chosen into the game, its helpers and the stored settings. The dialog and the paddle key both
// start from ulozene() and hand an edited copy to pouzij(), which saves the differences and
// applies the result. The speed takes another path: its present value is the checked action of the
// menu's group, and a change triggers that action. Without a game the pointer and pause helpers
// are not made.
TOvladaniNastaveni::TOvladaniNastaveni(
    QWidget &okno, QMenu *menu, QAction *pred, QActionGroup *rychlosti,
    TNastaveni &nastaveni, THra *hra, TPohledPole &pole,
    std::function<void(const TVysledek<void> &)> ohlas,
    std::function<void()> poZmeneOvladani)
    : rychlosti_(rychlosti), nastaveni_(nastaveni), hra_(hra),
      ohlas_(std::move(ohlas)), poZmeneOvladani_(std::move(poZmeneOvladani)),
      dialog_(&okno, [rychlosti](TDialogNastaveni &dialog) {
        dialog.setRychlosti(rychlosti->actions());
      }) {
  akceNastaveni = new QAction(
      QCoreApplication::translate("TOvladaniNastaveni", "Nas&tavení…"), menu);
  akceNastaveni->setObjectName(QStringLiteral("akceNastaveni"));
  menu->insertAction(pred, akceNastaveni);
  connect(akceNastaveni, &QAction::triggered, this,
          &TOvladaniNastaveni::otevri);
  const auto klavesa = [&okno, this](Qt::Key k, const char *jmeno,
                                     void (TOvladaniNastaveni::*co)()) {
    auto *akce = new QAction(&okno);
    akce->setObjectName(QLatin1String(jmeno));
    akce->setShortcut(QKeySequence(k));
    akce->setEnabled(false);
    // A shortcut works only once its action is attached to a widget, and these two are put in no
    // menu. They stay disabled until setVolbyHry() allows them.
    okno.addAction(akce);
    connect(akce, &QAction::triggered, this, co);
    return akce;
  };
  akceDalsiRychlost = klavesa(Qt::Key_R, "akceDalsiRychlost",
                              &TOvladaniNastaveni::dalsiRychlost);
  akcePrepnoutOvladani = klavesa(Qt::Key_O, "akcePrepnoutOvladani",
                                 &TOvladaniNastaveni::prepniOvladani);
  if (!hra_)
    return;
  drzeni_ = std::make_unique<TDrzeniUkazatele>(pole);
  pauza_ = std::make_unique<TPauzaPriOdchodu>(okno, *hra_);
  // Applied directly, not through pouzij(): nothing has changed yet, so there is nothing to save
  // or report.
  const TDialogNastaveni::TVolby volby = ulozene();
  hra_->setOvladani(volby.ovladani);
  drzeni_->setZapnuto(volby.drzetUkazatel);
  pauza_->setPriOdchodu(volby.pauzaPriOdchodu);
  pauza_->setProVlastniOkna(volby.pauzaProVlastniOkna);
}

// Out of line, where the parts are complete.
TOvladaniNastaveni::~TOvladaniNastaveni() = default;

// The helper exists only together with a game, so testing it covers hra_ as well.
void TOvladaniNastaveni::zmena() {
  if (drzeni_)
    drzeni_->setMicekBezi(hra_->partie().bezi());
}

void TOvladaniNastaveni::setVolbyHry(bool povolit) {
  akceDalsiRychlost->setEnabled(povolit);
  akcePrepnoutOvladani->setEnabled(povolit && hra_);
}

// From the slowest to the one that picks up, and round again.
void TOvladaniNastaveni::dalsiRychlost() {
  const QList<QAction *> rychlosti = rychlosti_->actions();
  const qsizetype zvolena = rychlosti.indexOf(rychlosti_->checkedAction());
  // With three speeds, index 2 gives 3 % 3 = 0, the first again. With none checked indexOf()
  // yields -1, which also leads to 0. The group must not be empty, as its size is the divisor.
  rychlosti.at((zvolena + 1) % rychlosti.size())->trigger();
}

void TOvladaniNastaveni::prepniOvladani() {
  TDialogNastaveni::TVolby volby = ulozene();
  volby.ovladani = volby.ovladani == TOvladaniPlosiny::Plynule
                       ? TOvladaniPlosiny::Klasicke
                       : TOvladaniPlosiny::Plynule;
  pouzij(volby);
}

TDialogNastaveni::TVolby TOvladaniNastaveni::ulozene() const {
  TDialogNastaveni::TVolby volby;
  // The action's data is an index into Vsechny; with no speed checked the field keeps its default.
  if (const QAction *rychlost = rychlosti_->checkedAction())
    volby.rychlost = Rychlosti::Vsechny.at(rychlost->data().toUInt());
  volby.ovladani = nastaveni_.OvladaniPlosiny();
  volby.drzetUkazatel = nastaveni_.DrzetUkazatel();
  volby.pauzaPriOdchodu = nastaveni_.PauzaPriOdchodu();
  volby.pauzaProVlastniOkna = nastaveni_.PauzaProVlastniOkna();
  return volby;
}

void TOvladaniNastaveni::otevri() {
  // Filled anew at each opening, so choices left from a cancelled visit are overwritten.
  dialog_->Napln(ulozene());
  if (dialog_->exec() != QDialog::Accepted)
    return;
  pouzij(dialog_->Volby());
}

// Only what changed is saved: each save replaces the whole file.
void TOvladaniNastaveni::pouzij(const TDialogNastaveni::TVolby &volby) {
  // Read before anything is stored, since the comparisons below need the old values.
  const TDialogNastaveni::TVolby pred = ulozene();
  // Triggering an already checked action would still emit its signal, so the current speed is
  // skipped.
  for (QAction *rychlost : rychlosti_->actions())
    if (rychlost->data().toInt() == Rychlosti::Poradi(volby.rychlost) &&
        !rychlost->isChecked())
      rychlost->trigger();
  if (volby.ovladani != pred.ovladani)
    ohlas_(nastaveni_.setOvladaniPlosiny(volby.ovladani));
  if (volby.drzetUkazatel != pred.drzetUkazatel)
    ohlas_(nastaveni_.setDrzetUkazatel(volby.drzetUkazatel));
  if (volby.pauzaPriOdchodu != pred.pauzaPriOdchodu)
    ohlas_(nastaveni_.setPauzaPriOdchodu(volby.pauzaPriOdchodu));
  if (volby.pauzaProVlastniOkna != pred.pauzaProVlastniOkna)
    ohlas_(nastaveni_.setPauzaProVlastniOkna(volby.pauzaProVlastniOkna));
  if (!hra_)
    return;
  hra_->setOvladani(volby.ovladani);
  // Told only on a real change, and after the game has received the new control.
  if (volby.ovladani != pred.ovladani)
    poZmeneOvladani_();
  drzeni_->setZapnuto(volby.drzetUkazatel);
  pauza_->setPriOdchodu(volby.pauzaPriOdchodu);
  pauza_->setProVlastniOkna(volby.pauzaProVlastniOkna);
}
