// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/OknoHry.h"
#include "player/UlozisteSkore.h"
#include "storage/LevelSoubor.h"
#include "ui/Odlozene.h"

#include <QMainWindow>

#include <memory>
#include <optional>

class QAction;
class QActionGroup;
class QCloseEvent;
class QLabel;
class QMenu;
class QPushButton;
class TfrmAbout;
class TfrmNejlepsi;
class Tfrmeditor;
class THra;
class TNastaveni;
class TPlochaWidget;
class TRizeniKlavesnici;

// The main window: the playing field, the status labels, the three play
// buttons and the menu. Creating it creates the game, at the speed the player
// chose last time.
class TfrmMain : public QMainWindow, public TOknoHry {
public:
  TfrmMain();
  ~TfrmMain() override;

  // Null when the game could not be created; its commands then do nothing.
  THra *Hra() const { return hra_.get(); }

  void BstartClick();
  void BPauzaClick();
  void BpokracujClick();
  void Novhra1Click();
  void HratLevel1Click();
  void Pause1Click();
  void Editor1Click();
  void Konec1Click();
  void OprogramuClick();
  void Nejlepsi1Click();
  void RychlostClick(QAction *volba);

  TPlocha &plocha() override;
  void napisHodnotu(THodnota hodnota, int cislo) override;
  void ukazKonec(TKonecHry konec) override;
  void povolTlacitko(TTlacitko tlacitko, bool povolit) override;
  void zamer(TTlacitko tlacitko) override;
  void ukazNaPoli(const TZpravaNaPoli &zprava) override;
  void beziMicek(bool bezi) override;
  void zprava(const QString &text) override;
  void chyba(const QString &text) override;
  void dohrano() override;

  QMenu *Hra1;
  QAction *Novhra1;
  QAction *HratLevel1;
  QAction *Editor1;
  QAction *Pause1;
  // The ball's speed: one of three, each with its milliseconds per step as
  // its data.
  QMenu *Rychlost1;
  QActionGroup *Rychlosti;
  QAction *RychlostBezna;
  QAction *RychlostPomalejsi;
  QAction *RychlostPomala;
  // F11: the window fills the screen, or leaves it.
  QAction *CelaObrazovka1;
  QAction *Konec1;
  QAction *Nejlepsi1;
  QMenu *Npovda1;
  QAction *Oprogramu;
  // Escape: leave a practice game for the editor; enabled only during one.
  QAction *ZpetDoEditoru;
  QLabel *Label1;
  QLabel *Label2;
  QLabel *Label3;
  QLabel *Label4;
  QLabel *lblGameOver;
  QLabel *Label5;
  QLabel *Label6;
  QPushButton *BPauza;
  QPushButton *Bstart;
  QPushButton *Bpokracuj;
  TPlochaWidget *Pole;
  // Built just after the window's first frame, or sooner when needed sooner.
  TOdlozene<Tfrmeditor> frmeditor{
      this, [this](Tfrmeditor &editor) { pripravEditor(editor); }};
  TOdlozene<TfrmAbout> frmAbout{this};
  TOdlozene<TfrmNejlepsi> frmNejlepsi{this};

protected:
  void closeEvent(QCloseEvent *udalost) override;

private:
  void VytvorMenu();
  void VytvorOvladani(QWidget *klient);
  void VytvorRychlosti();
  void FormCreate();
  void ohlasSlozkyHrace();
  QPushButton *tlacitko(TTlacitko tlacitko) const;
  void napisKonec(TKonecHry konec);
  TUlozisteSkore &nejlepsi();
  void ohlasNejlepsi();
  void ukazNejlepsi(const TNejlepsiSkore &tabulka, std::optional<int> nove);
  void pripravEditor(Tfrmeditor &editor);
  void zkus(const TMapa &mapa);
  void zpetDoEditoru();

  std::unique_ptr<TNastaveni> nastaveni_;
  std::unique_ptr<THra> hra_;
  // The best scores, shared with any other copy running; made when first
  // needed.
  std::optional<TUlozisteSkore> nejlepsi_;
  // A speed that cannot be saved still holds; that it is not kept is told
  // once.
  bool chybaNastaveniHlasena_ = false;
  // Goes before the game it steers.
  std::unique_ptr<TRizeniKlavesnici> rizeni_;
};
