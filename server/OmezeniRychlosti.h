// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

// How many requests each client address may make: a bucket of `davka`
// requests per address, refilled at `zaMinutu` a minute. Safe from many
// threads at once.
class TOmezeniRychlosti {
public:
  using THodiny = std::chrono::steady_clock;

  TOmezeniRychlosti(double zaMinutu, double davka);

  // Whether the address may make one more request now, counting it if so.
  bool Povol(const std::string &adresa, THodiny::time_point ted);

private:
  struct TKybl {
    double zbyva;
    THodiny::time_point naposled;
  };
  void zapomenPlne(THodiny::time_point ted);

  double zaSekundu_;
  double davka_;
  std::mutex zamek_;
  std::unordered_map<std::string, TKybl> kybly_;
};
