// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

class QTableWidget;
class QWidget;

// A table to pick one row from, not to edit: the program's lists of games
// (best scores, records), named "tabulka" for whoever looks for it.
QTableWidget *TabulkaRadku(const QStringList &hlavicky, QWidget *rodic);
