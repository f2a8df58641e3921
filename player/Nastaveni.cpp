// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/Nastaveni.h"

namespace {
const QString KlicIntervalu = QStringLiteral("hra/intervalKroku");
}

TNastaveni::TNastaveni()
    : nastaveni_(QSettings::NativeFormat, QSettings::UserScope,
                 QStringLiteral("cihlobij"), QStringLiteral("cihlobij")) {}

int TNastaveni::IntervalKroku(int vychozi) const {
  bool ok = false;
  const int ms = nastaveni_.value(KlicIntervalu).toInt(&ok);
  return ok ? ms : vychozi;
}

void TNastaveni::setIntervalKroku(int ms) {
  nastaveni_.setValue(KlicIntervalu, ms);
  // Written at once: a program that is killed still remembers the choice.
  nastaveni_.sync();
}
