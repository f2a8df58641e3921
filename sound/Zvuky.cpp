// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/Zvuky.h"

#include "sound/Efekt.h"
#include "storage/Cesty.h"
#include "storage/ZapisSouboru.h"

#include <QStringList>

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace {

// A lost sound thread is waited for this long at the end, then left behind.
constexpr unsigned long CekaniNaKonecMs = 1000;
// The debug log keeps this many bytes at most.
constexpr qsizetype NejvetsiLadeni = 4 * 1024 * 1024;

} // namespace

TZvuky::TZvuky()
    : souborLadeni_(qEnvironmentVariable("CIHLOBIJ_LADENI_ZVUKU")) {}

TZvuky::~TZvuky() {
  if (!souborLadeni_.isEmpty()) {
    const TVysledekZapisu zapis = ZapisSouboru::Nahrad(souborLadeni_, ladeni_);
    if (!zapis.ok())
      std::fprintf(stderr, "cihlobij: %s: %s\n", qUtf8Printable(souborLadeni_),
                   qUtf8Printable(zapis.proc));
  }
  if (!vlakno_)
    return;
  vlakno_->quit();
  // A thread stuck in the sound server cannot be stopped safely: it is left
  // to end with the process.
  if (vlakno_->wait(CekaniNaKonecMs))
    delete vlakno_;
}

void TZvuky::spust() {
  spusteno_ = true;
  if (zapnuto_)
    otevri();
}

void TZvuky::setZapnuto(bool zapnuto) {
  zapnuto_ = zapnuto;
  if (!zapnuto_)
    pozadej(TPozadavkyZvuku::Ztlum);
  else if (spusteno_)
    otevri();
}

void TZvuky::setHlasitost(int procent) {
  pozadavky_->hlasitost = std::clamp(procent, 0, 100);
}

void TZvuky::udalosti(const TUdalosti &udalosti) {
  if (!zapnuto_)
    return;
  std::uint32_t bity = 0;
  for (const TEfekt efekt : TEfektyKroku(udalosti)) {
    bity |= 1u << static_cast<int>(efekt);
    if (!souborLadeni_.isEmpty() && ladeni_.size() < NejvetsiLadeni)
      ladeni_ += QByteArray::number(
                     std::chrono::duration<double>(
                         std::chrono::steady_clock::now().time_since_epoch())
                         .count(),
                     'f', 6) +
                 ' ' + QByteArray::number(static_cast<int>(efekt)) + '\n';
  }
  if (bity)
    pozadej(bity);
}

void TZvuky::otevri() {
  if (vlakno_)
    return;
  QStringList soubory;
  for (int i = 0; i < PocetEfektu; ++i)
    soubory << Cesty::Cesta(
        QString::fromLatin1(SouborEfektu(static_cast<TEfekt>(i))));
  vlakno_ = new QThread;
  vlakno_->setObjectName(QStringLiteral("zvuk"));
  prehravac_ = new TPrehravac(soubory, pozadavky_);
  prehravac_->moveToThread(vlakno_);
  QObject::connect(vlakno_, &QThread::started, prehravac_, &TPrehravac::otevri);
  QObject::connect(vlakno_, &QThread::finished, prehravac_,
                   &QObject::deleteLater);
  vlakno_->start();
}

// Wakes the sound thread only when nothing was waiting yet: however often
// the ball bounces, at most one wake-up is on its way.
void TZvuky::pozadej(std::uint32_t bity) {
  if (!prehravac_)
    return;
  if (pozadavky_->cekajici.fetch_or(bity) == 0)
    QMetaObject::invokeMethod(prehravac_, &TPrehravac::prehraj,
                              Qt::QueuedConnection);
}
