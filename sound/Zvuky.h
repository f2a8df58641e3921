// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sound/VystupZvuku.h"
#include "sound/ZdrojZvuku.h"

#include "rules/PosluchacUdalosti.h"

#include <QByteArray>
#include <QString>

#include <memory>

// The game's sound effects, as the game's session tells it the events of the
// game played and of a record watched. Nothing touches the audio system until
// spust(): then the effects are read and the sound module is loaded
// (CIHLOBIJ_MODUL_ZVUKU, beside the program or in the installed module folder),
// whose output opens on a thread of its own, so a sound server that is missing
// or stalls never holds up the window. Without the module the game is silent
// and says so in one line on stderr. With CIHLOBIJ_LADENI_ZVUKU set to a file,
// the time of every effect asked for (steady clock, seconds) is written there
// at the end, for the benchmark.
class TZvuky : public TPosluchacUdalosti {
public:
  // The effects are read from the data folder.
  explicit TZvuky(QString slozkaDat);
  ~TZvuky();
  TZvuky(const TZvuky &) = delete;
  TZvuky &operator=(const TZvuky &) = delete;

  // From now on the output may be opened: at once if the sound is on.
  void spust();

  bool zapnuto() const { return zapnuto_; }
  void setZapnuto(bool zapnuto);
  int hlasitost() const { return hlasitost_; }
  void setHlasitost(int procent);

  void udalosti(const TUdalosti &udalosti) override;

private:
  void otevri();

  bool zapnuto_ = true;
  bool spusteno_ = false;
  int hlasitost_ = 100;
  // Shared with the output's thread, which may outlive the window.
  std::shared_ptr<TZdrojZvuku> zdroj_;
  std::unique_ptr<TVystupZvuku> vystup_;
  QString slozkaDat_;
  QString souborLadeni_;
  QByteArray ladeni_;
};
