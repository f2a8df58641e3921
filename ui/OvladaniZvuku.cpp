// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/OvladaniZvuku.h"

#include "player/Nastaveni.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>

// Builds a checkable sound command and a submenu of volumes, and ties both to the effects and the
// stored settings. At construction the stored values flow into the actions and the effects.
// Afterwards a choice goes to the effects first and then to the settings, and the result of the
// save is passed to the callback. The menu is this object's parent and destroys it.
TOvladaniZvuku::TOvladaniZvuku(
    QMenu *menu, QAction *pred, TNastaveni &nastaveni, const QString &slozkaDat,
    std::function<void(const TVysledek<void> &)> ohlas)
    : QObject(menu), nastaveni_(nastaveni), ohlas_(std::move(ohlas)),
      zvuky_(slozkaDat) {
  akceZvuk =
      new QAction(QCoreApplication::translate("TOvladaniZvuku", "Zv&uk"), menu);
  menu->insertAction(pred, akceZvuk);
  akceZvuk->setObjectName(QStringLiteral("akceZvuk"));
  akceZvuk->setCheckable(true);
  akceZvuk->setShortcut(QKeySequence(Qt::Key_M));
  // Holding the key down must not flip the sound over and over, with a save each time.
  akceZvuk->setAutoRepeat(false);
  akceZvuk->setChecked(nastaveni_.Zvuk());
  zvuky_.setZapnuto(akceZvuk->isChecked());
  // Connected after setChecked(), so restoring the stored state does not run prepni() and save it
  // again.
  connect(akceZvuk, &QAction::toggled, this, &TOvladaniZvuku::prepni);

  menuHlasitost = new QMenu(
      QCoreApplication::translate("TOvladaniZvuku", "&Hlasitost"), menu);
  menu->insertMenu(pred, menuHlasitost);
  menuHlasitost->setObjectName(QStringLiteral("menuHlasitost"));
  skupinaHlasitosti = new QActionGroup(this);
  skupinaHlasitosti->setObjectName(QStringLiteral("skupinaHlasitosti"));
  const int ulozena = nastaveni_.Hlasitost();
  for (const int procent : {25, 50, 75, 100}) {
    QAction *volba =
        menuHlasitost->addAction(QStringLiteral("%1 %").arg(procent));
    volba->setObjectName(QStringLiteral("akceHlasitost%1").arg(procent));
    volba->setCheckable(true);
    volba->setData(procent);
    volba->setChecked(procent == ulozena);
    skupinaHlasitosti->addAction(volba);
  }
  // A volume set by hand in the file holds, though no level shows it.
  zvuky_.setHlasitost(ulozena);
  connect(skupinaHlasitosti, &QActionGroup::triggered, this,
          &TOvladaniZvuku::zvolHlasitost);
}

void TOvladaniZvuku::prepni(bool zapnuto) {
  zvuky_.setZapnuto(zapnuto);
  ohlas_(nastaveni_.setZvuk(zapnuto));
}

// The percentage comes from the action's data, not its caption: "50 %" carries 50.
void TOvladaniZvuku::zvolHlasitost(QAction *volba) {
  const int procent = volba->data().toInt();
  zvuky_.setHlasitost(procent);
  ohlas_(nastaveni_.setHlasitost(procent));
}
