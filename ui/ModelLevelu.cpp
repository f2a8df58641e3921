// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ModelLevelu.h"

#include "storage/UlozisteLevelu.h"
#include "ui/NahledLevelu.h"

#include <QCoreApplication>
#include <QPixmap>

#include <algorithm>

// Serves the list of levels to a view from two stores: the sorted numbers, looked up here in one
// go, and a cache of finished rows, filled from `data` as rows are asked for. The cache is keyed
// by level number, not by row. Refilling empties it as well, since a level may have changed under
// the same number, and the reset makes views ask again.
void TModelLevelu::Napln() {
  beginResetModel();
  cisla_ = levely_.Cisla();
  radky_.clear();
  endResetModel();
}

int TModelLevelu::radek(int cislo) const {
  // The search relies on the numbers ascending. With 1, 3 and 7 listed, 3 gives row 1, while 4
  // stops at the 7 and gives -1.
  const auto it = std::lower_bound(cisla_.begin(), cisla_.end(), cislo);
  return it != cisla_.end() && *it == cislo
             ? static_cast<int>(it - cisla_.begin())
             : -1;
}

int TModelLevelu::rowCount(const QModelIndex &rodic) const {
  // A flat list: no row has rows under it.
  return rodic.isValid() ? 0 : static_cast<int>(cisla_.size());
}

QVariant TModelLevelu::data(const QModelIndex &index, int role) const {
  if (!index.isValid() || index.row() >= rowCount())
    return {};
  switch (role) {
  case Qt::DisplayRole:
    return radekLevelu(index.row()).text;
  case Qt::DecorationRole:
    return radekLevelu(index.row()).obrazek;
  case Qt::UserRole:
    return cislo(index.row());
  default:
    return {};
  }
}

// Kept by its level's number; the cache may drop any other row meanwhile, so
// what is returned is used at once.
const TModelLevelu::TRadek &TModelLevelu::radekLevelu(int radek) const {
  const int c = cislo(radek);
  if (const TRadek *ulozeny = radky_.object(c))
    return *ulozeny;
  const TVysledek<TMapa> level = levely_.Cti(c);
  QString druh = levely_.JeHrace(c)
                     ? QCoreApplication::translate("TVyberLevelu", "vlastní")
                     : QCoreApplication::translate("TVyberLevelu", "dodaný");
  // Shown as an empty grid, which keeps the rows' texts aligned.
  if (!level)
    druh += QCoreApplication::translate("TVyberLevelu", ", nelze přečíst");
  auto *novy =
      new TRadek{QCoreApplication::translate("TVyberLevelu", "Level %1 (%2)")
                     .arg(QString::number(c), druh),
                 QIcon(QPixmap::fromImage(
                     NahledLevelu::Nakresli(level ? *level : TMapa{})))};
  // A row dropped from the cache and drawn again counts again.
  ++nakreslenych_;
  // The cache now owns the row. Each costs 1 of the 256 allowed, so the new one is never refused
  // and can still be returned.
  radky_.insert(c, novy);
  return *novy;
}
