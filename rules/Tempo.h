// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/Rychlost.h"

#include <chrono>
#include <functional>

// How many ball steps are due on a timer tick: one per interval of real time
// on a monotonic clock, so ticks that come late do not slow the ball. A tick
// runs at most NejvyseNaTik steps; after a longer hold-up the ball slows
// rather than jumps. Counting starts afresh whenever the ball is set going or
// halted, so nothing is caught up across a pause, a lost ball or a new level.
class TTempo {
public:
  using Hodiny = std::function<std::chrono::nanoseconds()>;
  static constexpr int NejvyseNaTik = 4;

  // The steady clock, and the normal interval between steps.
  TTempo();

  void setHodiny(Hodiny hodiny);
  // Counts afresh at the new interval.
  void setInterval(TRychlost::Interval interval);
  // The count goes on: the time since the last step taken counts towards
  // the next at the new interval. For a pace that changes as the ball runs.
  void zmenInterval(TRychlost::Interval interval) { interval_ = interval; }
  TRychlost::Interval interval() const { return interval_; }

  // Steps are counted from now.
  void Zacni();
  // The steps due now, counted as taken.
  int Kroku();
  // How long until the next step is due; nothing when it is due already.
  std::chrono::nanoseconds DoDalsiho() const;

private:
  Hodiny hodiny_;
  TRychlost::Interval interval_;
  std::chrono::nanoseconds zaklad_{0};
};
