// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/autopilot/PohybyStopy.h"

#include <QFile>
#include <QTextStream>

// Reads four whitespace-separated numbers for each move until the stream's status leaves Ok, so a
// cut-off or malformed record ends the list and the moves before it are kept.
std::vector<TPohybStopy> NactiPohybyStopy(const QString &soubor) {
  std::vector<TPohybStopy> pohyby;
  QFile f(soubor);
  if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
    return pohyby;
  QTextStream text(&f);
  TPohybStopy p;
  while (!(text >> p.level >> p.krok >> p.x >> p.y).atEnd() ||
         text.status() == QTextStream::Ok) {
    if (text.status() != QTextStream::Ok)
      break;
    pohyby.push_back(p);
  }
  return pohyby;
}
