// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/Vystup.h"

#include "sound/Prehravac.h"

#include <QThread>

#include <cstdio>
#include <cstdlib>

namespace {

// With the output's thread stuck in the sound server, the sound libraries'
// clean-up at exit would wait for it for ever. Everything the program keeps
// is written and synced as it goes, so the end skips that clean-up.
void skonciHned(int navrat, void *) {
  std::fflush(nullptr);
  std::_Exit(navrat);
}

} // namespace

TVystup::TVystup(TMichani michani)
    : vlakno_(new QThread), prehravac_(new TPrehravac(std::move(michani))) {
  vlakno_->setObjectName(QStringLiteral("zvuk"));
  prehravac_->moveToThread(vlakno_);
  QObject::connect(vlakno_, &QThread::started, prehravac_, &TPrehravac::otevri);
  QObject::connect(vlakno_, &QThread::finished, prehravac_,
                   &QObject::deleteLater);
  vlakno_->start();
}

TVystup::~TVystup() { delete vlakno_; }

void TVystup::probud() { prehravac_->probud(); }

bool TVystup::ukonci(int ms) {
  vlakno_->quit();
  if (vlakno_->wait(static_cast<unsigned long>(ms)))
    return true;
  ::on_exit(skonciHned, nullptr);
  return false;
}

extern "C" Q_DECL_EXPORT TVystupZvuku *
cihlobij_vystup_zvuku(TVystupZvuku::TMichani michani) {
  return new TVystup(std::move(michani));
}
