// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractListModel>
#include <QCache>
#include <QIcon>
#include <QString>

#include <vector>

class TUlozisteLevelu;

// The levels there are, one row each, for the list to choose among: "Level N
// (dodaný)" or "(vlastní)", with ", nelze přečíst" for one that cannot be
// read, and a small picture of its grid. Only the numbers are looked up when
// it is filled; a row's level is read and its picture drawn when a view first
// asks for the row, which it does for the rows it shows, and only the last
// NejvicRadku rows asked for are kept. A folder of thousands of levels lists
// as fast, and in as little memory, as a few.
class TModelLevelu : public QAbstractListModel {
public:
  static constexpr int NejvicRadku = 256;

  TModelLevelu(const TUlozisteLevelu &levely, QObject *rodic)
      : QAbstractListModel(rodic), levely_(levely) {}

  // The levels as they are now; rows read before are read again.
  void Napln();
  int cislo(int radek) const { return cisla_.at(static_cast<size_t>(radek)); }
  // The row of level N; -1 when it is not listed.
  int radek(int cislo) const;
  // The rows read and drawn since the model was made, for tests and the
  // benchmark to see that the rows out of sight were not.
  long nakreslenych() const { return nakreslenych_; }

  int rowCount(const QModelIndex &rodic = {}) const override;
  QVariant data(const QModelIndex &index, int role) const override;

private:
  struct TRadek {
    QString text;
    QIcon obrazek;
  };
  const TRadek &radekLevelu(int radek) const;

  const TUlozisteLevelu &levely_;
  std::vector<int> cisla_; // ascending
  mutable QCache<int, TRadek> radky_{NejvicRadku};
  mutable long nakreslenych_ = 0;
};
