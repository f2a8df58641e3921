// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QObject>
#include <QSet>

#include <chrono>

class QTimer;

// While it lives, keys held down from before it was made do not reach the
// program: their repeats are dropped until the key is let go and pressed
// anew. So are keys first pressed within a grace time after it was made,
// with their repeats and release: a key hit from play just as a box opens
// (P, Space, Enter) was meant for the game, as nobody reads a box that fast,
// and it may have been pressed before the box appeared, still on its way. A
// box that opens while the player still holds or hits a key from play gets
// only what is typed into it afterwards.
class TBezDrzenychKlaves : public QObject {
public:
  // The grace time runs on a single-shot timer named "odkladKlaves", a child
  // of this; none when it is zero.
  explicit TBezDrzenychKlaves(std::chrono::milliseconds odklad = {},
                              QObject *rodic = nullptr);
  ~TBezDrzenychKlaves() override;

protected:
  bool eventFilter(QObject *objekt, QEvent *udalost) override;

private:
  QTimer *odklad_;
  QSet<int> stisknute_;          // pressed afresh after the grace time
  QHash<int, quint64> uvolneni_; // when each key was last let go
};
