// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/NeulozeneSoubory.h"

#include "storage/Cesty.h"
#include "storage/PrvniChyba.h"

#include <QCoreApplication>
#include <QStringList>

// Asks for both places, gathers the names of what cannot be saved and joins them into one message,
// such as "nejlepší skóre ani nastavení".
QString NeulozeneSoubory(TPrvniChyba &chybaNastaveni) {
  QString proc;
  QStringList neulozi;
  if (const TVysledek<QString> hrace = Cesty::SlozkaHrace(); !hrace) {
    neulozi << QCoreApplication::translate("THlavniOkno", "nejlepší skóre");
    proc = hrace.chyba().text;
  }
  if (const TVysledek<QString> nastaveni = Cesty::SouborNastaveni();
      !nastaveni) {
    neulozi << QCoreApplication::translate("THlavniOkno", "nastavení");
    // When both fail, this reason replaces the first; the message has room for one.
    proc = nastaveni.chyba().text;
    chybaNastaveni.Ohlasena();
  }
  if (neulozi.isEmpty())
    return {};
  // Both texts go in by a single `arg`, so a percent sign in the reason is not taken for a
  // placeholder.
  return QCoreApplication::translate(
             "THlavniOkno", "Složku pro data hráče nelze určit: %1. Hrát lze, "
                            "ale %2 se neuloží.")
      .arg(proc,
           neulozi.join(QCoreApplication::translate("THlavniOkno", " ani ")));
}
