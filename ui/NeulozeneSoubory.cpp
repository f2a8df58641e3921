// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/NeulozeneSoubory.h"

#include "storage/Cesty.h"
#include "storage/PrvniChyba.h"

#include <QCoreApplication>
#include <QStringList>

QString NeulozeneSoubory(TPrvniChyba &chybaNastaveni) {
  QString proc;
  QStringList neulozi;
  if (Cesty::SlozkaHrace(&proc).isEmpty())
    neulozi << QCoreApplication::translate("THlavniOkno", "nejlepší skóre");
  if (Cesty::SouborNastaveni(&proc).isEmpty()) {
    neulozi << QCoreApplication::translate("THlavniOkno", "nastavení");
    chybaNastaveni.Ohlasena();
  }
  if (neulozi.isEmpty())
    return {};
  return QCoreApplication::translate(
             "THlavniOkno", "Složku pro data hráče nelze určit: %1. Hrát lze, "
                            "ale %2 se neuloží.")
      .arg(proc,
           neulozi.join(QCoreApplication::translate("THlavniOkno", " ani ")));
}
