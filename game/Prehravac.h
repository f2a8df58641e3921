// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "player/PrehraniZaznamu.h"
#include "player/Zaznam.h"
#include "rules/Rychlost.h"
#include "rules/StavOvladani.h"
#include "rules/Tempo.h"
#include "storage/ObrazkyHry.h"

#include <QString>
#include <QTimer>

#include <memory>
#include <optional>

class TPosluchacHry;

// A record watched in the window: its game played again by the rules at the
// chosen pace, or faster, halted and set going, wound on to the next level or
// its end. It has its own pictures and timer, so the game played waits
// untouched meanwhile; it tells the same kind of listener as the game played.
class TPrehravac {
public:
  // The ball and paddle pictures are the game's; the bricks', each record's.
  TPrehravac(TPosluchacHry &posluchac, TObrazkyHry obrazky);
  TPrehravac(const TPrehravac &) = delete;
  TPrehravac &operator=(const TPrehravac &) = delete;

  // Starts watching, from the record's first step; why not, when its first
  // level cannot be shown.
  TVysledek<void> Prehraj(TZaznam zaznam);
  void Ukonci();
  bool prehrava() const { return prehrani_ != nullptr; }
  // Goes on or halts.
  void PrehravejDal(bool dal);
  bool bezi() const { return prehrani_ && casovac_.isActive(); }
  // How the watching stands: none, going on, halted, or at the record's end
  // (its steps all taken, or one it could not take).
  TPrehravani stav() const;
  // 1, 2, 4 or 8 steps of the record a step.
  void setNasobek(int nasobek) { nasobek_ = nasobek; }
  int nasobek() const { return nasobek_; }
  // Straight on to the end of the level shown, or of the record: at most
  // KrokuNajednou steps at once, the rest a lot per tick, so that however
  // long the record the window is never kept waiting; then the record goes on
  // or stays halted, as it was.
  void NaDalsiLevel();
  void NaKonec();
  static constexpr long KrokuNajednou = 100'000; // some 1.5 to 6 ms
  // On the way there.
  bool pretaci() const { return pretaceni_ != TPretaceni::Ne; }
  long krok() const { return prehrani_ ? prehrani_->krok() : 0; }
  long kroku() const { return prehrani_ ? prehrani_->kroku() : 0; }

  // The game as the record has it at the step reached; only while watching.
  const TPartie &partie() const { return prehrani_->partie(); }
  const TObrazkyHry &obrazky() const { return obrazky_; }

  // The pace, as the game's.
  void setRychlost(TRychlost rychlost);
  // The clock the pace is counted on; tests move it by hand.
  void setHodiny(TTempo::Hodiny hodiny) { tempo_.setHodiny(std::move(hodiny)); }
  // A tick of the timer: the steps due, or the next lot on the way to the
  // level's end or the record's. The steps taken.
  int Tik();
  const QTimer &casovac() const { return casovac_; }

private:
  enum class TPretaceni : std::uint8_t { Ne, NaDalsiLevel, NaKonec };
  TVysledek<void> nactiCihly();
  bool krokZaznamu(TUdalosti &udalosti);
  int tikHrani();
  void pretoc(TPretaceni kam);
  int pretocKus();
  void zrychli();
  long krokuVLevelu() const;
  void naplanuj();
  void spust();

  TPosluchacHry &posluchac_;
  TObrazkyHry obrazky_;
  QTimer casovac_;
  TTempo tempo_;
  TRychlost rychlost_ = Rychlosti::Vychozi;
  std::optional<TZaznam> zaznam_;
  std::unique_ptr<TPrehraniZaznamu> prehrani_;
  int nasobek_ = 1;
  TPretaceni pretaceni_ = TPretaceni::Ne;
  bool poPretaceniDal_ = false; // the record went on when it was wound on
};
