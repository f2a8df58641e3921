// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/Tempo.h"

TTempo::TTempo()
    : hodiny_(
          [] { return std::chrono::steady_clock::now().time_since_epoch(); }),
      interval_(TRychlost::Normalni) {
  Zacni();
}

void TTempo::setHodiny(Hodiny hodiny) {
  hodiny_ = std::move(hodiny);
  // The new clock may count from another origin, so the old base cannot be measured against it.
  Zacni();
}

void TTempo::setInterval(TRychlost::Interval interval) {
  interval_ = interval;
  Zacni();
}

void TTempo::Zacni() { zaklad_ = hodiny_(); }

int TTempo::Kroku() {
  const std::chrono::nanoseconds ted = hodiny_();
  const auto splatne = (ted - zaklad_) / interval_;
  if (splatne <= 0)
    return 0;
  if (splatne > NejvyseNaTik) {
    // The time beyond the cap is let go, not owed to later ticks.
    zaklad_ = ted;
    return NejvyseNaTik;
  }
  // Moves on by whole intervals and keeps the remainder: 12 ms at a 5 ms interval gives two steps
  // and leaves 2 ms towards the next.
  zaklad_ += splatne * interval_;
  return static_cast<int>(splatne);
}

std::chrono::nanoseconds TTempo::DoDalsiho() const {
  return std::max(std::chrono::nanoseconds{0}, zaklad_ + interval_ - hodiny_());
}
