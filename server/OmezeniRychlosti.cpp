// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/OmezeniRychlosti.h"

#include <algorithm>

namespace {

// Past this many addresses, those whose bucket has filled up again are
// forgotten: they would be given the same full bucket anew.
constexpr std::size_t NejvicAdres = 10'000;

} // namespace

TOmezeniRychlosti::TOmezeniRychlosti(double zaMinutu, double davka)
    : zaSekundu_(zaMinutu / 60.0), davka_(davka) {}

bool TOmezeniRychlosti::Povol(const std::string &adresa,
                              THodiny::time_point ted) {
  const std::lock_guard z(zamek_);
  if (kybly_.size() >= NejvicAdres)
    zapomenPlne(ted);
  auto [it, novy] = kybly_.try_emplace(adresa, TKybl{davka_, ted});
  TKybl &kybl = it->second;
  if (!novy) {
    const std::chrono::duration<double> uplynulo = ted - kybl.naposled;
    kybl.zbyva = std::min(davka_, kybl.zbyva + std::max(0.0, uplynulo.count()) *
                                                   zaSekundu_);
    kybl.naposled = std::max(ted, kybl.naposled);
  }
  if (kybl.zbyva < 1.0)
    return false;
  kybl.zbyva -= 1.0;
  return true;
}

void TOmezeniRychlosti::zapomenPlne(THodiny::time_point ted) {
  std::erase_if(kybly_, [&](const auto &par) {
    const std::chrono::duration<double> uplynulo = ted - par.second.naposled;
    return par.second.zbyva + uplynulo.count() * zaSekundu_ >= davka_;
  });
}
