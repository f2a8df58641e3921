// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sound/Zvuky.h"
#include "storage/Chyba.h"

#include <QObject>

#include <functional>

class QAction;
class QActionGroup;
class QMenu;
class TNastaveni;

// The sound's commands in the game's menu: "Zvuk" (M) turns it on and off,
// "Hlasitost" picks one of a few volumes; both are kept in the player's
// settings. Owns the effects the game's events play.
class TOvladaniZvuku : public QObject {
public:
  // Puts the commands into `menu` before `pred`; a save that fails is told
  // to `ohlas`. The effects are read from the data folder.
  TOvladaniZvuku(QMenu *menu, QAction *pred, TNastaveni &nastaveni,
                 const QString &slozkaDat,
                 std::function<void(const TVysledek<void> &)> ohlas);

  // Just after the window's first frame: the audio output may open now.
  void spust() { zvuky_.spust(); }
  // What hears the game's events.
  TZvuky &zvuky() { return zvuky_; }

private:
  void prepni(bool zapnuto);
  void zvolHlasitost(QAction *volba);

  TNastaveni &nastaveni_;
  std::function<void(const TVysledek<void> &)> ohlas_;
  TZvuky zvuky_;
  QAction *akceZvuk;
  QMenu *menuHlasitost;
  QActionGroup *skupinaHlasitosti;
};
