// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSettings>

// The player's settings, kept between runs in the user's configuration
// folder (~/.config/cihlobij/cihlobij.conf, or under XDG_CONFIG_HOME).
class TNastaveni {
public:
  TNastaveni();

  // Milliseconds between ball steps, as last chosen; the default if none was
  // ever chosen or the stored value is not a number.
  int IntervalKroku(int vychozi) const;
  void setIntervalKroku(int ms);

private:
  QSettings nastaveni_;
};
