// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sound/Prehravac.h"

#include "rules/Udalost.h"

#include <QByteArray>
#include <QString>
#include <QThread>

#include <memory>

// The game's sound effects, as the window hears the game's events. Nothing
// touches the audio system until spust(), and then only a thread of its own
// does: a sound server that is missing or stalls never holds up the window.
// With CIHLOBIJ_LADENI_ZVUKU set to a file, the time of every effect asked
// for (steady clock, seconds) is written there at the end, for the benchmark.
class TZvuky {
public:
  TZvuky();
  ~TZvuky();
  TZvuky(const TZvuky &) = delete;
  TZvuky &operator=(const TZvuky &) = delete;

  // From now on the output may be opened: at once if the sound is on.
  void spust();

  bool zapnuto() const { return zapnuto_; }
  void setZapnuto(bool zapnuto);
  int hlasitost() const { return pozadavky_->hlasitost.load(); }
  void setHlasitost(int procent);

  void udalosti(const TUdalosti &udalosti);

private:
  void otevri();
  void pozadej(std::uint32_t bity);

  std::shared_ptr<TPozadavkyZvuku> pozadavky_ =
      std::make_shared<TPozadavkyZvuku>();
  bool zapnuto_ = true;
  bool spusteno_ = false;
  QThread *vlakno_ = nullptr;
  TPrehravac *prehravac_ = nullptr;
  QString souborLadeni_;
  QByteArray ladeni_;
};
