// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Risky calls (a FIFO, /dev/zero, a huge picture header) run in a forked child
// bounded in time and address space, so a regression that hangs or eats memory
// fails its test instead of stalling or killing the suite.

#include <functional>
#include <string>

struct TPotomek {
  bool dobehl = false; // the task returned in time
  std::string vystup;  // what it returned
  std::string proc;    // otherwise why not
};

// Runs `ukol` in a child that is killed after `sekund` seconds and may map at
// most `pametMB` beyond what the tests already map. The task reports through
// what it returns: a failed gtest assertion in the child is lost. Under
// AddressSanitizer, which reserves terabytes of address space, only time is
// bounded.
TPotomek VOmezenemPotomku(const std::function<std::string()> &ukol,
                          unsigned sekund = 10, long pametMB = 200);
