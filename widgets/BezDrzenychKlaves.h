// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QObject>
#include <QSet>

// While it lives, keys held down from before it was made do not reach the
// program: their repeats are dropped until the key is let go and pressed
// anew. A box that opens while the player still holds an arrow or a letter
// from play gets only what is typed into it.
class TBezDrzenychKlaves : public QObject {
public:
  TBezDrzenychKlaves();
  ~TBezDrzenychKlaves() override;

protected:
  bool eventFilter(QObject *objekt, QEvent *udalost) override;

private:
  QSet<int> stisknute_;          // pressed afresh since it was made
  QHash<int, quint64> uvolneni_; // when each key was last let go
};
