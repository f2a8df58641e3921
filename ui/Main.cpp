// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Main.h"

#include "editor/Editor.h"
#include "game/Hra.h"
#include "player/JmenoHrace.h"
#include "player/Nastaveni.h"
#include "rules/Cihlobij.h"
#include "storage/Cesty.h"
#include "storage/UlozisteLevelu.h"
#include "ui/About.h"
#include "ui/Nejlepsi.h"
#include "ui/PrvniSnimek.h"
#include "ui/RizeniKlavesnici.h"
#include "widgets/PlochaWidget.h"
#include "widgets/Zpravy.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

#include <algorithm>

#include <pwd.h>
#include <unistd.h>

namespace {

constexpr int SirkaKlienta = 907; // the field and the column of controls
constexpr int OknoLeft = 30;
constexpr int OknoTop = 50;
constexpr int LevySloupec = 808; // px: where the column of controls starts
constexpr int PismoOkna = 14;    // px
constexpr int PismoKonce = 18;   // px: the end-of-game label's largest size

QLabel *popisek(QWidget *rodic, const QString &text, int left, int top) {
  auto *label = new QLabel(text, rodic);
  label->move(left, top);
  label->adjustSize();
  return label;
}

// Captions are sized to their text in whatever font stands in for the
// window's. A value stays at its designed left unless its caption came out
// wider than the designed width; then it moves right by the difference, so
// the caption never runs into it.
int vedle(const QLabel *popis, int sirkaPopisu, int left) {
  const int mezera = left - (popis->x() + sirkaPopisu);
  return std::max(left, popis->x() + popis->width() + mezera);
}

// The column beside the field is narrow: a text gets the largest size, up to
// the given one, at which it ends inside the window in whatever font stands
// in.
void vejdiSe(QLabel *label, int nejvetsi) {
  QFont pismo = label->font();
  for (int velikost = nejvetsi; velikost > 1; --velikost) {
    pismo.setPixelSize(velikost);
    if (label->x() + QFontMetrics(pismo).horizontalAdvance(label->text()) <=
        SirkaKlienta)
      break;
  }
  label->setFont(pismo);
  label->adjustSize();
}

QPushButton *tlacitko(QWidget *rodic, const QString &text, int top) {
  auto *button = new QPushButton(text, rodic);
  button->setGeometry(808, top, 75, 25);
  // A focused button is pressed by Enter as well as by the space bar.
  button->setAutoDefault(true);
  return button;
}

// Offered as the name for a first entry in the table.
QString jmenoPrihlaseni() {
  QString jmeno = qEnvironmentVariable("USER");
  if (jmeno.isEmpty())
    if (const passwd *uzivatel = ::getpwuid(::geteuid()))
      jmeno = QString::fromLocal8Bit(uzivatel->pw_name);
  return jmeno;
}

} // namespace

TfrmMain::TfrmMain() {
  setWindowTitle(QStringLiteral("Cihlobij"));
  QFont pismo(QStringLiteral("MS Sans Serif"));
  pismo.setPixelSize(PismoOkna);
  setFont(pismo);

  auto *klient = new QWidget(this);
  klient->setFixedSize(SirkaKlienta, Cihlobij::VyskaPole);
  setCentralWidget(klient);
  Pole = new TPlochaWidget(klient);
  Pole->setGeometry(0, 0, Cihlobij::SirkaPole, Cihlobij::VyskaPole);
  VytvorMenu();
  VytvorOvladani(klient);
  FormCreate();

  PoPrvnimSnimku(this, [this] {
    frmeditor.get();
    frmAbout.get();
    frmNejlepsi.get();
  });
  Bstart->setFocus();
}

// Out of line, where THra is complete.
TfrmMain::~TfrmMain() = default;

void TfrmMain::VytvorMenu() {
  Hra1 = menuBar()->addMenu(QStringLiteral("&Hra"));
  Novhra1 = Hra1->addAction(QStringLiteral("&Nová hra"), this,
                            &TfrmMain::Novhra1Click);
  Novhra1->setShortcut(QKeySequence(QStringLiteral("Ctrl+N")));
  HratLevel1 = Hra1->addAction(QStringLiteral("Hrát &level…"), this,
                               &TfrmMain::HratLevel1Click);
  HratLevel1->setShortcut(QKeySequence(QStringLiteral("Ctrl+L")));
  Editor1 =
      Hra1->addAction(QStringLiteral("&Editor"), this, &TfrmMain::Editor1Click);
  Editor1->setShortcut(QKeySequence(QStringLiteral("Ctrl+E")));
  Pause1 =
      Hra1->addAction(QStringLiteral("&Pause"), this, &TfrmMain::Pause1Click);
  // P alone too, for a hand on the arrows; held down it toggles only once.
  Pause1->setShortcuts(
      {QKeySequence(QStringLiteral("Ctrl+P")), QKeySequence(Qt::Key_P)});
  Pause1->setAutoRepeat(false);
  VytvorRychlosti();
  Nejlepsi1 = Hra1->addAction(QStringLiteral("Nejlepší &skóre"), this,
                              &TfrmMain::Nejlepsi1Click);
  Nejlepsi1->setShortcut(QKeySequence(QStringLiteral("Ctrl+H")));
  CelaObrazovka1 = Hra1->addAction(QStringLiteral("Celá obrazovka"));
  CelaObrazovka1->setCheckable(true);
  CelaObrazovka1->setShortcut(QKeySequence(Qt::Key_F11));
  connect(CelaObrazovka1, &QAction::toggled, this, [this](bool cela) {
    setWindowState(cela ? windowState() | Qt::WindowFullScreen
                        : windowState() & ~Qt::WindowFullScreen);
  });
  Konec1 =
      Hra1->addAction(QStringLiteral("Konec"), this, &TfrmMain::Konec1Click);
  // F10 first, as the menu shows it; Ctrl+Q as on the rest of the desktop.
  Konec1->setShortcuts(
      {QKeySequence(Qt::Key_F10), QKeySequence(QStringLiteral("Ctrl+Q"))});
  Npovda1 = menuBar()->addMenu(QStringLiteral("Nápo&věda"));
  Oprogramu = Npovda1->addAction(QStringLiteral("O programu"), this,
                                 &TfrmMain::OprogramuClick);
  Oprogramu->setShortcut(QKeySequence(Qt::Key_F1));
  ZpetDoEditoru = new QAction(this);
  ZpetDoEditoru->setShortcut(QKeySequence(Qt::Key_Escape));
  ZpetDoEditoru->setEnabled(false);
  connect(ZpetDoEditoru, &QAction::triggered, this, [this] {
    hra_->Prerus();
    zpetDoEditoru();
  });
  addAction(ZpetDoEditoru);
}

void TfrmMain::VytvorRychlosti() {
  Rychlost1 = Hra1->addMenu(QStringLiteral("&Rychlost míčku"));
  Rychlosti = new QActionGroup(this);
  const auto volba = [this](const QString &text, int ms) {
    QAction *akce = Rychlost1->addAction(text);
    akce->setCheckable(true);
    akce->setData(ms);
    Rychlosti->addAction(akce);
    return akce;
  };
  RychlostBezna = volba(QStringLiteral("&Běžná"), Cihlobij::IntervalKroku);
  RychlostPomalejsi = volba(QStringLiteral("P&omalejší"), 7);
  RychlostPomala = volba(QStringLiteral("&Pomalá"), 10);
  connect(Rychlosti, &QActionGroup::triggered, this, &TfrmMain::RychlostClick);
}

void TfrmMain::VytvorOvladani(QWidget *klient) {
  Label1 = popisek(klient, QStringLiteral("Level: "), 808, 8);
  Label2 = popisek(klient, QString(), vedle(Label1, 39, 848), 8);
  Label3 = popisek(klient, QStringLiteral("Score: "), 808, 32);
  Label4 = popisek(klient, QString(), vedle(Label3, 42, 856), 32);
  lblGameOver = popisek(klient, QString(), LevySloupec, 232);
  napisKonec(TKonecHry::GameOver);
  lblGameOver->hide();
  Label5 = popisek(klient, QStringLiteral("Zivoty:"), 808, 56);
  Label6 = popisek(klient, QString(), vedle(Label5, 39, 851), 56);

  Bstart = ::tlacitko(klient, QStringLiteral("Start"), 96);
  BPauza = ::tlacitko(klient, QStringLiteral("Pauza"), 144);
  Bpokracuj = ::tlacitko(klient, QStringLiteral("Pokracuj"), 192);
  setTabOrder(Bstart, BPauza);
  setTabOrder(BPauza, Bpokracuj);
  connect(Bstart, &QPushButton::clicked, this, &TfrmMain::BstartClick);
  connect(BPauza, &QPushButton::clicked, this, &TfrmMain::BPauzaClick);
  connect(Bpokracuj, &QPushButton::clicked, this, &TfrmMain::BpokracujClick);
}

// Place and size the window, then create the game at the remembered speed.
// A game that cannot be created is reported; the window opens all the same.
void TfrmMain::FormCreate() {
  move(OknoLeft, OknoTop);
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  ohlasSlozkyHrace();
  nastaveni_ = std::make_unique<TNastaveni>(Cesty::SouborNastaveni());
  if (!nastaveni_->Hlaseni().isEmpty())
    chyba(nastaveni_->Hlaseni());
  const int ms = nastaveni_->IntervalKroku(Cihlobij::IntervalKroku);
  QAction *rychlost = RychlostBezna;
  for (QAction *akce : Rychlosti->actions())
    if (akce->data().toInt() == ms)
      rychlost = akce;
  rychlost->setChecked(true);
  QString proc;
  hra_ = THra::Vytvor(*this, proc);
  // The game's background covers the whole field, so nothing under the field
  // needs painting on every step of the ball.
  Pole->setAttribute(Qt::WA_OpaquePaintEvent, hra_ != nullptr);
  if (hra_) {
    hra_->setIntervalKroku(rychlost->data().toInt());
    rizeni_ = std::make_unique<TRizeniKlavesnici>(*this, *hra_);
    return;
  }
  // Nothing to play: only the commands that still work are offered.
  for (QPushButton *tlacitko : {Bstart, BPauza, Bpokracuj})
    tlacitko->setEnabled(false);
  Novhra1->setEnabled(false);
  HratLevel1->setEnabled(false);
  Pause1->setEnabled(false);
  chyba(proc);
}

// Without a home folder the player's files have nowhere to go: said once,
// and the game goes on without saving them.
void TfrmMain::ohlasSlozkyHrace() {
  QString proc;
  QStringList neulozi;
  if (Cesty::SlozkaHrace(&proc).isEmpty())
    neulozi << QStringLiteral("nejlepší skóre");
  if (Cesty::SouborNastaveni(&proc).isEmpty()) {
    neulozi << QStringLiteral("nastavení");
    chybaNastaveniHlasena_ = true;
  }
  if (neulozi.isEmpty())
    return;
  chyba(QStringLiteral("Složku pro data hráče nelze určit: %1. Hrát lze, ale "
                       "%2 se neuloží.")
            .arg(proc, neulozi.join(QStringLiteral(" ani "))));
}

void TfrmMain::BstartClick() {
  if (!hra_)
    return;
  hra_->NovaHra();
  ZpetDoEditoru->setEnabled(false);
}

void TfrmMain::BPauzaClick() {
  if (!hra_)
    return;
  Bpokracuj->setEnabled(true);
  BPauza->setEnabled(false);
  Bpokracuj->setFocus();
  hra_->Pozastav();
}

void TfrmMain::BpokracujClick() {
  if (!hra_)
    return;
  BPauza->setEnabled(true);
  Bpokracuj->setEnabled(false);
  BPauza->setFocus();
  hra_->Rozjed();
}

void TfrmMain::Novhra1Click() { BstartClick(); }

// A game that does not begin at level 1 does not enter the best scores.
void TfrmMain::HratLevel1Click() {
  if (!hra_)
    return;
  const std::optional<int> cislo = Zpravy::ZeptejCislo(
      this, QStringLiteral("Hrát level číslo:"), std::max(hra_->Level, 1), 1,
      Cihlobij::NejvyssiCisloLevelu);
  if (!cislo)
    return;
  if (!TUlozisteLevelu::Existuje(*cislo)) {
    chyba(QStringLiteral("Level %1 neexistuje.").arg(*cislo));
    return;
  }
  hra_->NovaHra(*cislo);
  ZpetDoEditoru->setEnabled(false);
}

// The grid from the editor, which has closed, as a practice game. The editor
// comes back when the game ends, or at once if the grid could not be shown.
void TfrmMain::zkus(const TMapa &mapa) {
  hra_->ZkusMapu(mapa);
  if (hra_->LevelVeHre())
    ZpetDoEditoru->setEnabled(true);
  else
    zpetDoEditoru();
}

// The editor tries its grid in this window's game, when there is one.
void TfrmMain::pripravEditor(Tfrmeditor &editor) {
  if (hra_)
    editor.PriZkouseni([this](const TMapa &mapa) { zkus(mapa); });
}

// Once the step or key that ended the practice has returned: the editor's
// own event loop must not run inside a step of the ball.
void TfrmMain::zpetDoEditoru() {
  ZpetDoEditoru->setEnabled(false);
  QTimer::singleShot(0, this, [this] {
    if (frmeditor->isHidden())
      Editor1Click();
  });
}

void TfrmMain::Pause1Click() {
  if (hra_)
    hra_->PrepniPauzu();
}

void TfrmMain::Editor1Click() { frmeditor->exec(); }

void TfrmMain::Konec1Click() { close(); }

// Every way out comes here: the menu, its keys and the window manager. The
// editor, only hidden when closed, may still hold unsaved work; an editor
// never built holds none.
void TfrmMain::closeEvent(QCloseEvent *udalost) {
  if (frmeditor.postaveno() && !frmeditor->SmiOpustitMrizku())
    return udalost->ignore();
  QMainWindow::closeEvent(udalost);
}

void TfrmMain::OprogramuClick() { frmAbout->exec(); }

// Read again each time: another copy of the game may have added to it.
void TfrmMain::Nejlepsi1Click() {
  const TNejlepsiSkore tabulka = nejlepsi().Tabulka();
  ohlasNejlepsi();
  ukazNejlepsi(tabulka, std::nullopt);
}

TUlozisteSkore &TfrmMain::nejlepsi() {
  if (!nejlepsi_)
    nejlepsi_.emplace(Cesty::SouborNejlepsich());
  return *nejlepsi_;
}

void TfrmMain::ohlasNejlepsi() {
  for (const QString &text : nejlepsi().Hlaseni())
    chyba(text);
}

void TfrmMain::ukazNejlepsi(const TNejlepsiSkore &tabulka,
                            std::optional<int> nove) {
  frmNejlepsi->Napln(tabulka, nove);
  frmNejlepsi->exec();
}

// A score good enough for the table asks for a name; cancelling leaves the
// table as it was. A table that cannot be saved is still shown, the game in
// it.
void TfrmMain::dohrano() {
  if (hra_->JeZkouska())
    return zpetDoEditoru();
  if (!hra_->DoTabulky())
    return;
  const TNejlepsiSkore tabulka = nejlepsi().Tabulka();
  ohlasNejlepsi();
  if (!tabulka.Misto(hra_->Skore))
    return;
  const QString navrh = !tabulka.PosledniJmeno.isEmpty() ? tabulka.PosledniJmeno
                                                         : jmenoPrihlaseni();
  const std::optional<QString> jmeno =
      Zpravy::Zeptej(this,
                     QStringLiteral("Skóre %1 patří mezi nejlepší. Vaše jméno:")
                         .arg(hra_->Skore),
                     navrh);
  if (!jmeno)
    return;
  const TUlozisteSkore::TPridano pridano =
      nejlepsi().Pridej({JmenoHrace::Ocisti(*jmeno), hra_->Skore, hra_->Level,
                         QDateTime::currentDateTime(), hra_->IntervalKroku()});
  ohlasNejlepsi();
  ukazNejlepsi(pridano.tabulka, pridano.misto);
}

void TfrmMain::RychlostClick(QAction *volba) {
  const int ms = volba->data().toInt();
  const QString proc = nastaveni_->setIntervalKroku(ms);
  if (!proc.isEmpty() && !chybaNastaveniHlasena_) {
    chybaNastaveniHlasena_ = true;
    chyba(proc);
  }
  if (hra_)
    hra_->setIntervalKroku(ms);
}

TPlocha &TfrmMain::plocha() { return Pole->plocha(); }

QPushButton *TfrmMain::tlacitko(TTlacitko tlacitko) const {
  switch (tlacitko) {
  case TTlacitko::Start:
    return Bstart;
  case TTlacitko::Pauza:
    return BPauza;
  case TTlacitko::Pokracuj:
    break;
  }
  return Bpokracuj;
}

void TfrmMain::napisHodnotu(THodnota hodnota, int cislo) {
  QLabel *label = hodnota == THodnota::Level   ? Label2
                  : hodnota == THodnota::Skore ? Label4
                                               : Label6;
  label->setText(QString::number(cislo));
  vejdiSe(label, PismoOkna);
}

void TfrmMain::ukazKonec(TKonecHry konec) {
  if (konec != TKonecHry::Zadny)
    napisKonec(konec);
  lblGameOver->setVisible(konec != TKonecHry::Zadny);
}

void TfrmMain::napisKonec(TKonecHry konec) {
  const bool vyhra = konec == TKonecHry::Vyhra;
  lblGameOver->setText(vyhra ? QStringLiteral("Vítězství!")
                             : QStringLiteral("Game Over"));
  QPalette barvy = lblGameOver->palette();
  barvy.setColor(QPalette::WindowText, vyhra ? Qt::darkGreen : Qt::red);
  lblGameOver->setPalette(barvy);
  vejdiSe(lblGameOver, PismoKonce);
}

void TfrmMain::povolTlacitko(TTlacitko t, bool povolit) {
  tlacitko(t)->setEnabled(povolit);
}

void TfrmMain::zamer(TTlacitko t) { tlacitko(t)->setFocus(); }

void TfrmMain::ukazNaPoli(const TZpravaNaPoli &zprava) {
  Pole->setZprava(zprava.nadpis, zprava.rada);
}

void TfrmMain::beziMicek(bool bezi) {
  if (bezi)
    Pole->setCursor(Qt::BlankCursor);
  else
    Pole->unsetCursor();
}

void TfrmMain::zprava(const QString &text) {
  Zpravy::Ukaz(this, Zpravy::Druh::Zprava, text);
}

void TfrmMain::chyba(const QString &text) {
  Zpravy::Ukaz(this, Zpravy::Druh::Chyba, text);
}
