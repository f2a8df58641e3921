// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLatin1String>

// Named as its member, for whoever looks for it: the tests and the
// real-window suite find the window's parts by these names.
template <class T> T *Pojmenuj(T *objekt, const char *jmeno) {
  objekt->setObjectName(QLatin1String(jmeno));
  return objekt;
}
