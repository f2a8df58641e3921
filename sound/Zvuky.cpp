// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/Zvuky.h"

#include "sound/Efekt.h"
#include "sound/Zvuk.h"
#include "storage/Cesty.h"
#include "storage/ZapisSouboru.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <utility>

namespace {

// A stuck output thread is waited for this long at the end, then left behind.
constexpr int CekaniNaKonecMs = 200;
// The debug log keeps this many bytes at most.
constexpr qsizetype NejvetsiLadeni = 4 * 1024 * 1024;

void ohlas(const QString &text) {
  std::fprintf(stderr, "cihlobij: %s\n", qUtf8Printable(text));
}

// Each effect's samples; one that cannot be read stays silent, and the first
// such is told.
std::array<std::vector<std::int16_t>, PocetEfektu>
nactiZvuky(const QString &slozkaDat) {
  std::array<std::vector<std::int16_t>, PocetEfektu> zvuky;
  bool ohlaseno = false;
  for (int i = 0; i < PocetEfektu; ++i) {
    const QString soubor = Cesty::Cesta(
        slozkaDat, QString::fromLatin1(SouborEfektu(static_cast<TEfekt>(i))));
    const TVysledek<TZvuk> zvuk = TZvuk::Nacti(soubor);
    if (zvuk)
      zvuky[static_cast<std::size_t>(i)] = zvuk->vzorky();
    else if (!std::exchange(ohlaseno, true))
      ohlas(QCoreApplication::translate("TZvuky", "zvuk %1 nelze načíst: %2")
                .arg(soubor, zvuk.chyba().text));
  }
  return zvuky;
}

// The sound module's entry point, or null after one line saying why. The
// library stays loaded to the end of the process. Only a regular file is
// loaded: the loader opens what it is given blocking, and a FIFO by the
// module's name would hold the window for ever.
TVytvorVystupZvuku nactiModul() {
  const QString cesta = Cesty::Modul(QCoreApplication::applicationDirPath(),
                                     QStringLiteral(CIHLOBIJ_MODUL_ZVUKU));
  if (const QFileInfo info(cesta); info.exists() && !info.isFile()) {
    ohlas(QCoreApplication::translate("TZvuky", "bez zvuku: %1 není soubor")
              .arg(cesta));
    return nullptr;
  }
  QLibrary modul(cesta);
  const auto vstup =
      reinterpret_cast<TVytvorVystupZvuku>(modul.resolve(VstupModuluZvuku));
  if (!vstup)
    ohlas(QCoreApplication::translate("TZvuky", "bez zvuku: %1")
              .arg(modul.errorString()));
  return vstup;
}

} // namespace

TZvuky::TZvuky(QString slozkaDat)
    : slozkaDat_(std::move(slozkaDat)),
      souborLadeni_(qEnvironmentVariable("CIHLOBIJ_LADENI_ZVUKU")) {}

TZvuky::~TZvuky() {
  if (!souborLadeni_.isEmpty()) {
    const TVysledek<void> zapis = ZapisSouboru::Nahrad(souborLadeni_, ladeni_);
    if (!zapis)
      std::fprintf(stderr, "cihlobij: %s: %s\n", qUtf8Printable(souborLadeni_),
                   qUtf8Printable(zapis.chyba().text));
  }
  if (vystup_ && !vystup_->ukonci(CekaniNaKonecMs))
    (void)vystup_.release(); // its thread still uses it
}

void TZvuky::spust() {
  spusteno_ = true;
  if (zapnuto_)
    otevri();
}

void TZvuky::setZapnuto(bool zapnuto) {
  zapnuto_ = zapnuto;
  if (!zapnuto_ && zdroj_ && zdroj_->ztlum() && vystup_)
    vystup_->probud();
  else if (zapnuto_ && spusteno_)
    otevri();
}

void TZvuky::setHlasitost(int procent) {
  hlasitost_ = std::clamp(procent, 0, 100);
  if (zdroj_)
    zdroj_->setHlasitost(hlasitost_);
}

void TZvuky::udalosti(const TUdalosti &udalosti) {
  if (!zapnuto_)
    return;
  bool probudit = false;
  for (const TEfekt efekt : TEfektyKroku(udalosti)) {
    if (zdroj_)
      probudit |= zdroj_->zahraj(efekt);
    if (!souborLadeni_.isEmpty() && ladeni_.size() < NejvetsiLadeni)
      ladeni_ += QByteArray::number(
                     std::chrono::duration<double>(
                         std::chrono::steady_clock::now().time_since_epoch())
                         .count(),
                     'f', 6) +
                 ' ' + QByteArray::number(static_cast<int>(efekt)) + '\n';
  }
  if (probudit && vystup_)
    vystup_->probud();
}

// Once: a module that failed to load is not tried again.
void TZvuky::otevri() {
  if (zdroj_)
    return;
  zdroj_ = std::make_shared<TZdrojZvuku>(nactiZvuky(slozkaDat_));
  zdroj_->setHlasitost(hlasitost_);
  if (const TVytvorVystupZvuku vytvor = nactiModul())
    vystup_.reset(vytvor([zdroj = zdroj_](std::int16_t *vzorky, int pocet) {
      return zdroj->namichej(vzorky, pocet);
    }));
}
