// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/TabulkaRadku.h"

#include <QHeaderView>
#include <QTableWidget>

// Builds a table with no rows yet and one column per heading, where a click selects a whole row,
// one at a time, and cells cannot be edited; `rodic` owns it.
QTableWidget *TabulkaRadku(const QStringList &hlavicky, QWidget *rodic) {
  auto *tabulka = new QTableWidget(0, static_cast<int>(hlavicky.size()), rodic);
  tabulka->setObjectName(QStringLiteral("tabulka"));
  tabulka->setHorizontalHeaderLabels(hlavicky);
  tabulka->verticalHeader()->hide();
  tabulka->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tabulka->setSelectionBehavior(QAbstractItemView::SelectRows);
  tabulka->setSelectionMode(QAbstractItemView::SingleSelection);
  return tabulka;
}
