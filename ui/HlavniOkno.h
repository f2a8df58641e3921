// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/PosluchacHry.h"
#include "game/SouboryHrace.h"
#include "game/ZobrazeniHry.h"
#include "rules/Mapa.h"
#include "rules/StavOvladani.h"
#include "storage/Chyba.h"
#include "storage/PrvniChyba.h"
#include "storage/UlozisteLevelu.h"
#include "ui/NejlepsiAZaznamy.h"
#include "ui/Odlozene.h"
#include "ui/OtazkyOkna.h"

#include <QMainWindow>

#include <chrono>

#include <memory>
#include <optional>
#include <tuple>

class QCloseEvent;
class QTimer;
class TOProgramu;
class TVyberLevelu;
class TEditorLevelu;
class THra;
class TSezeniHry;
class TNastaveni;
class TPohledPole;
class TMenuHry;
class TPoleSeSloupcem;
class TRizeniKlavesnici;
class TOvladaniNastaveni;
class TOvladaniZvuku;
class TSloupecHry;

// The main window: the playing field, the column beside it (TSloupecHry) and
// the menu (TMenuHry). It builds them, wires them to the game's session and
// shows the game as it changes. Creating it creates the game, at the speed
// the player chose last time, over the levels, pictures and sounds of the
// program's data folder and the player's levels. The field is named "pole", the
// client widget holding it and the column "klient".
class THlavniOkno : public QMainWindow, private TPosluchacHry {
public:
  // How long the end of a game is shown before its name is asked for.
  static constexpr std::chrono::milliseconds PredOtazkouNaJmeno{1000};

  THlavniOkno();
  // Over a data folder of its own, as tests and benchmarks play.
  explicit THlavniOkno(const QString &slozkaDat);
  ~THlavniOkno() override;

  // Null when the game could not be created; its commands then do nothing.
  TSezeniHry *Sezeni() const { return sezeni_.get(); }
  // The game played.
  THra *Hra() const;
  // The level editor, built now if not yet.
  TEditorLevelu &Editor() const;
  // Plays a record in the field; a record that cannot be read is told.
  void PrehrajSoubor(const QString &soubor);

protected:
  void closeEvent(QCloseEvent *udalost) override;

private:
  void umisti();
  void vytvorHru();

  void zacniHru();
  void pozastav();
  void pokracuj();
  void novaHra();
  void hratLevel();
  void novaHraOd(int level);
  void prepniPauzu();
  void rozjedCekajici();
  void nechZkousky();
  void otevriEditor();
  void skonci();
  void ukazOProgramu();
  void zvolRychlost(TRychlost rychlost);
  void ukazUvod();
  void ohlasUlozeni(const TVysledek<void> &ulozeno);

  // What the game tells: its events, and its state after a change, which
  // the labels, buttons, menu and field show.
  void udalosti(const TUdalosti &udalosti) override;
  void zmena() override;
  void zprava(const QString &text) override;
  void chyba(const QString &text) override;
  void ohlasJeLi(const QString &chybaNeboNic);
  void zeptejSeHnedNaJmeno();
  void ukazOvladani();

  void pripravEditor(TEditorLevelu &editor);
  void zkus(const TMapa &mapa);
  void zpetDoEditoru();

  // Goes before everything that reads levels.
  TUlozisteLevelu levely_;
  std::unique_ptr<TMenuHry> menu_;
  TPoleSeSloupcem *klient;
  std::unique_ptr<TSloupecHry> sloupec_;
  TPohledPole *pohled;
  // Built just after the window's first frame, or sooner when needed sooner.
  TOdlozene<TEditorLevelu> editor_;
  TOdlozene<TOProgramu> oProgramu_;
  // Built when "Hrát level" is first asked for.
  TOdlozene<TVyberLevelu> vyberLevelu_;

  std::unique_ptr<TNastaveni> nastaveni_;
  std::unique_ptr<TOvladaniZvuku> zvuk_;
  TZobrazeniHry zobrazeni_;
  // The record watched is shown apart, so that its ending never shows over
  // the game played, nor asks for a name.
  TZobrazeniHry zobrazeniZaznamu_;
  bool sledovano_ = false; // a record was watched since its view was cleared
  // The state the buttons and menu were last set for.
  std::optional<std::tuple<TStavHry, bool, TPrehravani>> ovladaniPro_;
  QTimer *otazkaNaJmeno_;
  // Goes before the session, which records games and enters their scores.
  TSouboryHrace souboryHrace_;
  TNejlepsiAZaznamy nejlepsiAZaznamy_{
      this, souboryHrace_,
      [this](const QString &soubor) { PrehrajSoubor(soubor); },
      [this](const QString &text) { chyba(text); }};
  // What the session asks through the window.
  TOtazkyOkna otazky_{this, nejlepsiAZaznamy_, [this] { zpetDoEditoru(); }};
  // Goes before what it works with.
  std::unique_ptr<TSezeniHry> sezeni_;
  // A setting that cannot be saved still holds; that it is not kept is told
  // once.
  TPrvniChyba chybaNastaveni_;
  // Go before the game they steer.
  std::unique_ptr<TRizeniKlavesnici> rizeni_;
  std::unique_ptr<TOvladaniNastaveni> volby_;
};
