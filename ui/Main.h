#pragma once

#include "game/LevelSoubor.h"
#include "game/OknoHry.h"
#include "player/SouborSkore.h"

#include <QMainWindow>

#include <memory>
#include <optional>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class TfrmAbout;
class TfrmNejlepsi;
class Tfrmeditor;
class THra;
class TPlochaWidget;

// The main window: the playing field, the status labels, the three play
// buttons and the menu. Creating it creates the game.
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

  TPlocha &plocha() override;
  void napisHodnotu(THodnota hodnota, int cislo) override;
  void ukazKonec(TKonecHry konec) override;
  void povolTlacitko(TTlacitko tlacitko, bool povolit) override;
  void zamer(TTlacitko tlacitko) override;
  void zprava(const QString &text) override;
  void chyba(const QString &text) override;
  void dohrano() override;

  QMenu *Hra1;
  QAction *Novhra1;
  QAction *HratLevel1;
  QAction *Editor1;
  QAction *Pause1;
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
  Tfrmeditor *frmeditor;
  TfrmAbout *frmAbout;
  TfrmNejlepsi *frmNejlepsi;

private:
  void VytvorMenu();
  void VytvorOvladani(QWidget *klient);
  void FormCreate();
  QPushButton *tlacitko(TTlacitko tlacitko) const;
  void napisKonec(TKonecHry konec);
  TNejlepsiSkore &nejlepsi();
  void ukazNejlepsi(std::optional<int> nove);
  void zkus(const TMapa &mapa);
  void zpetDoEditoru();

  std::unique_ptr<THra> hra_;
  // The best scores, read when first needed; each trouble told once.
  std::optional<TNacteneSkore> nejlepsi_;
  bool chybaUlozeniHlasena_ = false;
};
