// SPDX-License-Identifier: GPL-3.0-or-later
// The game side of side_by_side.sh: the real main window, shown, with a new
// game running on the ball's own timer while the autopilot steers the paddle
// through the pointer routing after every tick; a lost ball, a cleared level
// or a game over is resumed at once. Then, at rest, level loads are timed in
// the real window. Measured exactly as the bare reference window is.

#include "Mereni.h"

#include "game/Hra.h"
#include "tests/autopilot/Autopilot.h"
#include "ui/HlavniOkno.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// The level with the most bricks.
constexpr int LevelZmeny = 11;
constexpr int ZmenLevelu = 20;

double median(std::vector<double> hodnoty) {
  std::sort(hodnoty.begin(), hodnoty.end());
  return hodnoty.empty() ? -1 : hodnoty[hodnoty.size() / 2];
}

} // namespace

int main(int argc, char *argv[]) {
  Mereni::Vypis("t_main_ms", Mereni::MsOdStartu());
  QApplication aplikace(argc, argv);
  Mereni::Vypis("t_aplikace_ms", Mereni::MsOdStartu());
  Mereni::TTiky tiky;
  THlavniOkno frm;
  // As the player presses them.
  const auto stiskni = [&frm](const char *tlacitko) {
    frm.findChild<QPushButton *>(QLatin1String(tlacitko))->click();
  };
  Mereni::Vypis("t_okno_ms", Mereni::MsOdStartu());
  THra *hra = frm.Hra();
  if (!hra) {
    std::fprintf(stderr, "the game could not be created\n");
    return 1;
  }
  // The fastest speed: the most work a second, and the reference's pace.
  hra->setRychlost(Rychlosti::Nejrychlejsi);
  TAutopilot autopilot(*hra);
  long obnoveni = 0;
  // After the game's own connection, so after its step.
  QObject::connect(&hra->casovac(), &QTimer::timeout, &frm, [&] {
    tiky.tik();
    if (!hra->partie().bezi()) {
      if (hra->partie().stav() == TStavHry::Konec)
        stiskni("btnStart");
      stiskni("btnPokracuj");
      tiky.preruseni();
      ++obnoveni;
    }
    autopilot.Rid();
  });

  const auto zmenyLevelu = [&] {
    Mereni::Vypis("obnoveni", static_cast<double>(obnoveni));
    std::vector<double> zmena;
    std::vector<double> sKreslenim;
    for (int i = 0; i < ZmenLevelu; ++i) {
      QElapsedTimer t;
      t.start();
      hra->NovaHra(LevelZmeny);
      zmena.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
      // Delivers the posted repaint: the changed areas are painted and shown.
      QCoreApplication::processEvents();
      sKreslenim.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
    }
    Mereni::Vypis("level_ms", median(zmena));
    Mereni::Vypis("level_kresleni_ms", median(sKreslenim));
    Mereni::Vypis("level_cihel",
                  static_cast<double>(hra->partie().pole().zbyvaCihel()));
    Mereni::Vypis("okno",
                  QStringLiteral("%1x%2").arg(frm.width()).arg(frm.height()));
  };
  // The user's own commands: a new game, set going; the pause button.
  Mereni::TPrubeh prubeh({[&] {
                            stiskni("btnStart");
                            stiskni("btnPokracuj");
                          },
                          [&] { stiskni("btnPauza"); }, zmenyLevelu},
                         tiky);
  frm.show();
  Mereni::Vypis("t_show_ms", Mereni::MsOdStartu());
  return QApplication::exec();
}
