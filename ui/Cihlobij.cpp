// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: the main window (which creates the game), then the event loop
// until it closes. What its first frame does not show comes just after it.

#include "ui/HlavniOkno.h"
#include "ui/IkonaOkna.h"
#include "ui/Jazyk.h"
#include "ui/KonecDoCasu.h"
#include "ui/KonecNaSignal.h"
#include "ui/PismaPredem.h"
#include "ui/PrikazovaRadka.h"
#include "ui/PrvniSnimek.h"

#include <QApplication>
#include <QLocale>

#include <chrono>
#include <cstdio>

namespace {

// Closing the window leaves only destructors to run: milliseconds.
constexpr std::chrono::milliseconds KonecPoZavreni{3000};

} // namespace

int main(int argc, char *argv[]) {
  const PrikazovaRadka::TVolby volby = PrikazovaRadka::Zpracuj(argc, argv);
  if (volby.navrat)
    return *volby.navrat;
  TPismaPredem pisma;
  QApplication aplikace(argc, argv);
  // No organization name: the program's data and settings folders are then
  // plain "cihlobij".
  QCoreApplication::setApplicationName(QStringLiteral("cihlobij"));
  // Desktops match the window to its desktop entry, and so to its icon.
  QGuiApplication::setDesktopFileName(QStringLiteral(CIHLOBIJ_APP_ID));
  // Before the window is built: its texts are taken as it is made.
  const Jazyk::TJazyk jazyk = volby.jazyk.value_or(
      Jazyk::PodleSystemu(QLocale::system().uiLanguages()));
  if (!Jazyk::Nacti(jazyk, Jazyk::SlozkaPrekladu()))
    std::fputs("cihlobij: překlad nelze načíst, texty zůstanou původní\n",
               stderr);
  pisma.pockej();
  THlavniOkno frmMain;
  // No part of the window's first frame: the window system gets it just after.
  PoPrvnimSnimku(&frmMain, [] { QApplication::setWindowIcon(IkonaOkna()); });
  // The session ending closes the window as the player would.
  TKonecNaSignal naSignal(&frmMain);
  frmMain.show();
  if (!volby.prehraj.isEmpty())
    frmMain.PrehrajSoubor(volby.prehraj);
  const int navrat = QApplication::exec();
  SkonciDoCasu(KonecPoZavreni, navrat);
  return navrat;
}
