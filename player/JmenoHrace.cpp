// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/JmenoHrace.h"

#include <QCoreApplication>
#include <QTextBoundaryFinder>

namespace JmenoHrace {

QString Ocisti(const QString &zadane) {
  const QString jmeno = zadane.trimmed();
  if (jmeno.isEmpty())
    return QCoreApplication::translate("JmenoHrace", "Hráč");
  QTextBoundaryFinder hranice(QTextBoundaryFinder::Grapheme, jmeno);
  // The loop stops at the fortieth boundary, so 45 characters are cut to 40. The second trim
  // removes a space the cut may have left at the end.
  int znaku = 0;
  while (hranice.toNextBoundary() >= 0)
    if (++znaku == NejvicZnaku)
      return jmeno.left(hranice.position()).trimmed();
  return jmeno;
}

} // namespace JmenoHrace
