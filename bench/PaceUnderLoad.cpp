// SPDX-License-Identifier: GPL-3.0-or-later
// The program side of pace.sh: the real main window, shown, with a new game
// at the default speed whose ball is stepped either as a plain timer would,
// one step per tick, however late ("old"), or as the game does it, the steps
// due by real time ("new"). The autopilot steers through the pointer routing
// after every tick, and a lost ball, a cleared level or a game over is set
// going again at once. After CIHLOBIJ_HRA_S seconds (10) it prints the steps
// taken per second of real time, and the nominal rate, and quits. Usage:
// cihlobij_pace_under_load old|new

#include "Mereni.h"

#include "game/Hra.h"
#include "tests/autopilot/Autopilot.h"
#include "ui/HlavniOkno.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>

#include <cstdio>
#include <cstring>

int main(int argc, char *argv[]) {
  QApplication aplikace(argc, argv);
  if (argc != 2 ||
      (std::strcmp(argv[1], "old") != 0 && std::strcmp(argv[1], "new") != 0)) {
    std::fprintf(stderr, "usage: %s old|new\n", argv[0]);
    return 2;
  }
  const bool postaru = std::strcmp(argv[1], "old") == 0;
  THlavniOkno frm;
  // As the player presses them.
  const auto stiskni = [&frm](const char *tlacitko) {
    frm.findChild<QPushButton *>(QLatin1String(tlacitko))->click();
  };
  THra *hra = frm.Hra();
  if (!hra) {
    std::fprintf(stderr, "the game could not be created\n");
    return 1;
  }
  TAutopilot autopilot(*hra);
  long tiku = 0;
  long obnoveni = 0;
  // The old way: a clock that moves one interval with every tick, so that
  // each tick finds exactly one step due, however late it comes.
  if (postaru)
    hra->setHodiny([&tiku, hra] { return tiku * hra->IntervalKroku(); });
  const QTimer &casovac = hra->casovac();
  // After the game's own connection, so after its steps.
  QObject::connect(&casovac, &QTimer::timeout, &frm, [&] {
    ++tiku;
    if (!hra->partie().bezi()) {
      if (hra->partie().stav() == TStavHry::Konec)
        stiskni("btnStart");
      stiskni("btnPokracuj");
      ++obnoveni;
    }
    autopilot.Rid();
  });

  QElapsedTimer hodiny;
  Mereni::TSledovani sledovani([&] {
    const double sekund = Mereni::SekundyZProstredi("CIHLOBIJ_HRA_S", 10);
    stiskni("btnStart");
    stiskni("btnPokracuj");
    hodiny.start();
    QTimer::singleShot(
        static_cast<int>(sekund * 1000), Qt::PreciseTimer, &frm, [&] {
          const double s = static_cast<double>(hodiny.nsecsElapsed()) / 1e9;
          const long kroku = hra->kroku();
          Mereni::Vypis("kroku_s", static_cast<double>(kroku) / s);
          Mereni::Vypis("tiku_s", static_cast<double>(tiku) / s);
          Mereni::Vypis("nominalne_s", 1e6 / static_cast<double>(
                                                 hra->IntervalKroku().count()));
          Mereni::Vypis("obnoveni", static_cast<double>(obnoveni));
          QCoreApplication::quit();
        });
  });
  frm.show();
  return QApplication::exec();
}
