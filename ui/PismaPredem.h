// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <thread>

// Reads the system's font configuration (fontconfig's, which Qt's font
// database would read at the first text laid out) on a thread of its own,
// while the application object connects to the display. Qt then finds it
// read. Before the first text, wait for it: pockej().
class TPismaPredem {
public:
  TPismaPredem();
  ~TPismaPredem();
  TPismaPredem(const TPismaPredem &) = delete;
  TPismaPredem &operator=(const TPismaPredem &) = delete;

  void pockej();

private:
  std::thread vlakno_;
};
