// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/HlavniOkno.h"

#include "editor/EditorLevelu.h"
#include "game/SezeniHry.h"
#include "player/Nastaveni.h"
#include "rules/StavOvladani.h"
#include "storage/Cesty.h"
#include "ui/MenuHry.h"
#include "ui/NeulozeneSoubory.h"
#include "ui/OProgramu.h"
#include "ui/OtazkyOkna.h"
#include "ui/OvladaniNastaveni.h"
#include "ui/OvladaniZvuku.h"
#include "ui/Pojmenuj.h"
#include "ui/PoleSeSloupcem.h"
#include "ui/PrvniSnimek.h"
#include "ui/RizeniKlavesnici.h"
#include "ui/RozvrzeniOkna.h"
#include "ui/SloupecHry.h"
#include "ui/UklidZapisu.h"
#include "ui/UmisteniOkna.h"
#include "ui/VyberLevelu.h"
#include "widgets/PohledPole.h"
#include "widgets/Zpravy.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace {

// What the field is drawn with while there is no game.
const TObrazkyHry &bezObrazku() {
  static const TObrazkyHry zadne{QString()};
  return zadne;
}

constexpr const TRozvrzeniOkna &R = RozvrzeniOkna;

} // namespace

THlavniOkno::THlavniOkno()
    : THlavniOkno(Cesty::SlozkaDat(QCoreApplication::applicationDirPath())) {}

THlavniOkno::THlavniOkno(const QString &slozkaDat)
    : levely_(slozkaDat, Cesty::SlozkaHrace()),
      editor_([this] { return new TEditorLevelu(levely_, this); },
              [this](TEditorLevelu &editor) { pripravEditor(editor); }),
      oProgramu_(this),
      vyberLevelu_([this] { return new TVyberLevelu(levely_, this); }) {
  setWindowTitle(QStringLiteral("Cihlobij"));
  QFont pismo(QStringLiteral("MS Sans Serif"));
  pismo.setPixelSize(R.pismoOkna);
  setFont(pismo);

  klient = Pojmenuj(new TPoleSeSloupcem(this), "klient");
  setCentralWidget(klient);
  pohled = Pojmenuj(new TPohledPole(bezObrazku(), klient), "pole");
  klient->setPole(pohled);
  menu_ = std::make_unique<TMenuHry>(
      *this,
      TMenuHry::TPrikazy{
          .novaHra = [this] { novaHra(); },
          .hratLevel = [this] { hratLevel(); },
          .editor = [this] { otevriEditor(); },
          .pauza = [this] { prepniPauzu(); },
          .rychlost = [this](TRychlost rychlost) { zvolRychlost(rychlost); },
          .nejlepsi = [this] { nejlepsiAZaznamy_.ukazTabulku(); },
          .zaznamy = [this] { nejlepsiAZaznamy_.ukazZaznamy(); },
          .konec = [this] { skonci(); },
          .oProgramu = [this] { ukazOProgramu(); },
          .zpetDoEditoru = [this] { nechZkousky(); },
          .ukoncitPrehravani =
              [this] {
                if (sezeni_)
                  sezeni_->UkonciPrehravani();
              },
      });
  sloupec_ = std::make_unique<TSloupecHry>(klient);
  const auto stiskem = [this](TTlacitkoHry tlacitko,
                              void (THlavniOkno::*prikaz)()) {
    connect(sloupec_->tlacitko(tlacitko), &QPushButton::clicked, this, prikaz);
  };
  stiskem(TTlacitkoHry::Start, &THlavniOkno::zacniHru);
  stiskem(TTlacitkoHry::Pauza, &THlavniOkno::pozastav);
  stiskem(TTlacitkoHry::Pokracuj, &THlavniOkno::pokracuj);
  umisti();
  vytvorHru();

  // The end of a game is seen for a moment before the name is asked for.
  otazkaNaJmeno_ = Pojmenuj(new QTimer(this), "otazkaNaJmeno");
  otazkaNaJmeno_->setSingleShot(true);
  otazkaNaJmeno_->setInterval(PredOtazkouNaJmeno);
  connect(otazkaNaJmeno_, &QTimer::timeout, this,
          [this] { sezeni_->Dohrano(); });
  PoPrvnimSnimku(this, [this] {
    editor_.get();
    oProgramu_.get();
    nejlepsiAZaznamy_.postav();
    volby_->Dialog();
    zvuk_->spust();
    UklidOpusteneZapisy(souboryHrace_.zaznamy(), levely_);
    if (sezeni_)
      sezeni_->NabidniPokracovani();
  });
  sloupec_->tlacitko(TTlacitkoHry::Start)->setFocus();
}

// Out of line, where the session is complete.
THlavniOkno::~THlavniOkno() = default;

THra *THlavniOkno::Hra() const { return sezeni_ ? &sezeni_->hra() : nullptr; }

TEditorLevelu &THlavniOkno::Editor() const { return *editor_.get(); }

// At its designed size and place where the screen it opens on has room; the
// player may resize it, down to a field of the least size.
void THlavniOkno::umisti() {
  const QSize navic(0, menuBar()->sizeHint().height());
  const TUmisteniOkna umisteni =
      UmisteniOkna(screen()->availableGeometry(), navic);
  // A screen too small for even the least field sets a smaller least.
  klient->setMinimumSize(klient->minimumSizeHint().boundedTo(umisteni.klient));
  resize(umisteni.klient + navic);
  move(umisteni.poloha);
}

// Create the game at the remembered speed. A game that cannot be created is
// reported; the window opens all the same.
void THlavniOkno::vytvorHru() {
  ohlasJeLi(NeulozeneSoubory(chybaNastaveni_));
  const TVysledek<QString> souborNastaveni = Cesty::SouborNastaveni();
  nastaveni_ = std::make_unique<TNastaveni>(souborNastaveni ? *souborNastaveni
                                                            : QString());
  if (nastaveni_->Hlaseni())
    chyba(nastaveni_->Hlaseni()->text);
  zvuk_ = std::make_unique<TOvladaniZvuku>(
      menu_->hra(), menu_->nejlepsi(), *nastaveni_, levely_.slozkaDat(),
      [this](const TVysledek<void> &ulozeno) { ohlasUlozeni(ulozeno); });
  const TRychlost rychlost = nastaveni_->Rychlost();
  menu_->setRychlost(rychlost);
  QString proc;
  sezeni_ = TSezeniHry::Vytvor(*this, otazky_,
                               {levely_, souboryHrace_, zvuk_->zvuky()}, proc);
  volby_ = std::make_unique<TOvladaniNastaveni>(
      *this, menu_->hra(), menu_->konec(), menu_->rychlosti(), *nastaveni_,
      Hra(), *pohled,
      [this](const TVysledek<void> &ulozeno) { ohlasUlozeni(ulozeno); },
      [this] { ukazUvod(); });
  if (sezeni_) {
    sezeni_->setRychlost(rychlost);
    rizeni_ = std::make_unique<TRizeniKlavesnici>(*this, *sezeni_);
    sloupec_->pridejPrehravac(sezeni_->prehravac());
    pohled->setObrazky(sezeni_->obrazky());
    pohled->ukaz(sezeni_->partie().pole());
    pohled->setOnPohyb(
        [this](int x, int y) { sezeni_->hra().PohybMysi(x, y); });
    // Players expect a click on the field to launch a waiting ball.
    pohled->setOnKlik([this] { rozjedCekajici(); });
    ukazUvod();
    // The ball steps far more often than any screen shows a new frame.
    const int snimku = qRound(screen()->refreshRate());
    pohled->setSnimkuZaSekundu(snimku > 0 ? snimku : 60);
    sloupec_->ukazHodnoty(sezeni_->partie());
    ukazOvladani();
    return;
  }
  // Nothing to play: only the commands that still work are offered.
  sloupec_->bezHry();
  menu_->bezHry();
  chyba(proc);
}

void THlavniOkno::zacniHru() {
  if (sezeni_)
    novaHraOd(1);
}

void THlavniOkno::novaHraOd(int level) {
  zeptejSeHnedNaJmeno();
  ohlasJeLi(sezeni_->NovaHra(level));
}

void THlavniOkno::pozastav() {
  if (sezeni_)
    sezeni_->Pozastav();
}

void THlavniOkno::pokracuj() {
  if (sezeni_)
    sezeni_->Rozjed();
}

void THlavniOkno::novaHra() { zacniHru(); }

// A game that does not begin at level 1 does not enter the best scores. The
// level chosen may have gone while the list was open.
void THlavniOkno::hratLevel() {
  if (!sezeni_)
    return;
  const std::optional<int> cislo =
      vyberLevelu_->Vyber(std::max(sezeni_->hra().partie().level(), 1));
  if (!cislo)
    return;
  if (!levely_.Existuje(*cislo)) {
    chyba(QCoreApplication::translate("THlavniOkno", "Level %1 neexistuje.")
              .arg(*cislo));
    return;
  }
  novaHraOd(*cislo);
}

// The grid from the editor, which has closed, as a practice game. The editor
// comes back when the game ends, or at once if the grid could not be shown.
void THlavniOkno::zkus(const TMapa &mapa) {
  sezeni_->ZkusMapu(mapa);
  if (!sezeni_->hra().partie().levelVeHre())
    zpetDoEditoru();
}

// The editor tries its grid in this window's game, when there is one. F10
// and Ctrl+Q in it close this window, which asks about the grid over the
// editor; once the window has closed, the editor goes too.
void THlavniOkno::pripravEditor(TEditorLevelu &editor) {
  if (sezeni_)
    editor.PriZkouseni([this](const TMapa &mapa) { zkus(mapa); });
  editor.PriKonci([this, &editor] {
    if (close())
      editor.reject();
  });
}

// Once the step or key that ended the practice has returned: the editor's
// own event loop must not run inside a step of the ball.
void THlavniOkno::zpetDoEditoru() {
  QTimer::singleShot(0, this, [this] {
    if (editor_->isHidden())
      otevriEditor();
  });
}

// Escape during a practice game: the editor, at once.
void THlavniOkno::nechZkousky() {
  if (!sezeni_)
    return;
  sezeni_->hra().Prerus();
  zpetDoEditoru();
}

void THlavniOkno::rozjedCekajici() {
  if (sezeni_ && !sezeni_->prehrava() &&
      sezeni_->hra().partie().stav() == TStavHry::Ceka)
    sezeni_->hra().Rozjed();
}

void THlavniOkno::prepniPauzu() {
  if (sezeni_)
    sezeni_->PrepniPauzu();
}

void THlavniOkno::otevriEditor() { editor_->exec(); }

void THlavniOkno::skonci() { close(); }

// Every way out comes here: the menu, its keys and the window manager. The
// editor, only hidden when closed, may still hold unsaved work; an editor
// never built holds none.
void THlavniOkno::closeEvent(QCloseEvent *udalost) {
  if (editor_.postaveno() && !editor_->SmiOpustitMrizku())
    return udalost->ignore();
  zeptejSeHnedNaJmeno();
  if (sezeni_)
    ohlasJeLi(sezeni_->Skonci());
  QMainWindow::closeEvent(udalost);
}

void THlavniOkno::PrehrajSoubor(const QString &soubor) {
  if (!sezeni_)
    return;
  if (const TVysledek<void> hraje = sezeni_->PrehrajSoubor(soubor); !hraje)
    chyba(QCoreApplication::translate("THlavniOkno",
                                      "Záznam %1 nelze přehrát: %2")
              .arg(soubor, hraje.chyba().text));
}

void THlavniOkno::ukazOProgramu() { oProgramu_->exec(); }

// A new game before the name was asked for: the finished game's question
// comes first, while its score and record are still the game's.
void THlavniOkno::zeptejSeHnedNaJmeno() {
  if (!otazkaNaJmeno_->isActive())
    return;
  otazkaNaJmeno_->stop();
  sezeni_->Dohrano();
}

void THlavniOkno::zvolRychlost(TRychlost rychlost) {
  ohlasUlozeni(nastaveni_->setRychlost(rychlost));
  if (sezeni_) {
    sezeni_->setRychlost(rychlost);
    ukazUvod();
  }
}

// The first screen names the speed and the paddle control: said again when
// either changes. Only the field's text: the labels stay blank until a game
// begins.
void THlavniOkno::ukazUvod() {
  const THra &hra = sezeni_->hra();
  zobrazeni_.setVolby(hra.rychlost(), hra.ovladani());
  zobrazeni_.obnov(hra.partie());
  if (!sezeni_->prehrava())
    pohled->setZprava(zobrazeni_.naPoli().nadpis, zobrazeni_.naPoli().rada);
}

void THlavniOkno::ohlasUlozeni(const TVysledek<void> &ulozeno) {
  if (const QString proc = chybaNastaveni_.Ohlas(ulozeno); !proc.isEmpty())
    chyba(proc);
}

void THlavniOkno::udalosti(const TUdalosti &udalosti) {
  (sezeni_->prehrava() ? zobrazeniZaznamu_ : zobrazeni_).udalosti(udalosti);
}

// Labels, buttons, menu and field as the game now stands; then what the end
// of a game calls for. A record watched shows its own values, and its ending
// on the field, where the viewer's bar leaves the end label no room; it never
// calls for anything.
void THlavniOkno::zmena() {
  const TPartie &partie = sezeni_->partie();
  const bool prehrava = sezeni_->prehrava();
  TZobrazeniHry &zobrazeni = prehrava ? zobrazeniZaznamu_ : zobrazeni_;
  const TZobrazeniHry::TReakce reakce = zobrazeni.obnov(partie);
  sloupec_->ukazHodnoty(partie);
  sloupec_->ukazKonec(prehrava ? TKonecHry::Rozehrana : zobrazeni.konec());
  ukazOvladani();
  pohled->setObrazky(sezeni_->obrazky());
  pohled->ukazMicekAPlosinu(zobrazeni.micekAPlosina());
  pohled->ukaz(partie.pole());
  const TZpravaNaPoli naPoli =
      prehrava ? zobrazeni.naPoliPrehravani(sezeni_->prehravac())
               : zobrazeni.naPoli();
  pohled->setZprava(naPoli.nadpis, naPoli.rada);
  pohled->setKurzor(
      TZobrazeniHry::Kurzor(partie, prehrava, sezeni_->hra().ovladani()));
  volby_->zmena();
  if (prehrava) {
    sledovano_ = true;
    return;
  }
  // Each record watched is shown from its start, as if none had been before:
  // its view is cleared once watching ends, not on every tick of play.
  if (std::exchange(sledovano_, false))
    zobrazeniZaznamu_ = {};
  if (reakce.gratulace)
    zprava(*reakce.gratulace);
  if (reakce.dohrano && partie.zkouska())
    sezeni_->Dohrano();
  else if (reakce.dohrano)
    otazkaNaJmeno_->start();
}

// Set anew only when the state changes, so a pointer move in play costs no
// focus change.
void THlavniOkno::ukazOvladani() {
  const TPartie &partie = sezeni_->partie();
  const std::tuple pro{partie.stav(), partie.zkouska(),
                       sezeni_->prehravac().stav()};
  if (ovladaniPro_ == pro)
    return;
  ovladaniPro_ = pro;
  const TStavOvladani o = std::apply(StavOvladani, pro);
  sloupec_->ukaz(o);
  menu_->ukaz(o);
  volby_->setVolbyHry(o.volbyHry);
}

void THlavniOkno::zprava(const QString &text) {
  Zpravy::Ukaz(this, Zpravy::Druh::Zprava, text);
}

void THlavniOkno::ohlasJeLi(const QString &chybaNeboNic) {
  if (!chybaNeboNic.isEmpty())
    chyba(chybaNeboNic);
}

void THlavniOkno::chyba(const QString &text) {
  Zpravy::Ukaz(this, Zpravy::Druh::Chyba, text);
}
