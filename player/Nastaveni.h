// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "player/TextNastaveni.h"
#include "rules/OvladaniPlosiny.h"
#include "rules/Rychlost.h"
#include "storage/Chyba.h"

#include <QString>

#include <optional>

// The player's settings, kept between runs in one small file
// (Cesty::SouborNastaveni), in the INI form QSettings gave it before.
// The file is read only when it is a regular file of a sensible size: nothing
// by its name can block start-up or wake a device. It is always replaced
// whole, the name's own entry and never what a link there points to; a FIFO,
// device or folder by the name is left alone. A regular file that cannot be
// read is moved aside before anything replaces it, as
// "cihlobij.conf.poskozeny-DATE".
class TNastaveni {
public:
  // Reads the file, if there is one. An empty path stands for a folder that
  // cannot be determined: nothing is read then, and nothing saved.
  explicit TNastaveni(const QString &cesta);

  // Why a file that is there could not be read, naming it and where it was
  // kept; the defaults hold then.
  const std::optional<TChyba> &Hlaseni() const { return hlaseni_; }

  // The ball's speed as last chosen, one of Rychlosti::Vsechny; the default
  // if none was ever chosen. A file from before the speeds had names keeps
  // the pace its milliseconds meant.
  TRychlost Rychlost() const;
  // Holds for this run whatever becomes of the file; saved at once, so a
  // program that is killed still remembers the choice. A failure's text
  // names the file.
  TVysledek<void> setRychlost(TRychlost rychlost);

  // Whether the game is heard: on unless the player turned it off.
  bool Zvuk() const;
  TVysledek<void> setZvuk(bool zapnuto);
  // The effects' volume in percent, NejmensiHlasitost to NejvetsiHlasitost;
  // the default unless a number in range is stored.
  static constexpr int NejmensiHlasitost = 0;
  static constexpr int NejvetsiHlasitost = 100;
  static constexpr int VychoziHlasitost = 75;
  int Hlasitost() const;
  // A volume out of range is refused: it changes nothing and says why.
  TVysledek<void> setHlasitost(int procent);

  // How the pointer steers the paddle: "Klasické" unless "Plynulé" is
  // stored.
  TOvladaniPlosiny OvladaniPlosiny() const;
  TVysledek<void> setOvladaniPlosiny(TOvladaniPlosiny ovladani);
  // Whether the pointer is kept inside the field while the ball runs: not
  // unless chosen.
  bool DrzetUkazatel() const;
  TVysledek<void> setDrzetUkazatel(bool drzet);
  // Whether a running ball halts when another application takes the focus:
  // it does unless turned off.
  bool PauzaPriOdchodu() const;
  TVysledek<void> setPauzaPriOdchodu(bool pauza);
  // Whether it halts under the game's own windows too: not unless chosen.
  bool PauzaProVlastniOkna() const;
  TVysledek<void> setPauzaProVlastniOkna(bool pauza);

private:
  void odloz(TDruhChyby druh, const QString &proc);
  // "true" or "false", as QSettings writes a bool; anything else gives the
  // default.
  bool prepinac(QByteArrayView sekce, QByteArrayView klic, bool vychozi) const;
  TVysledek<void> nastavPrepinac(QByteArrayView sekce, QByteArrayView klic,
                                 bool zapnuto);
  TVysledek<void> nastav(QByteArrayView sekce, QByteArrayView klic,
                         const QByteArray &hodnota);

  QString cesta_;
  TTextNastaveni text_;
  std::optional<TChyba> hlaseni_;
  // False once a file that could not be read could not be moved aside
  // either: saving would destroy it.
  bool ukladat_ = true;
};
