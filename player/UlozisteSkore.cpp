// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/UlozisteSkore.h"

#include "player/SouborSkore.h"
#include "storage/ZapisSouboru.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QThread>

#include <utility>

namespace {

// A save takes milliseconds; a lock this old was left by a copy that hung.
// One left by a copy that died is taken over at once.
constexpr int ZastaralyZamekMs = 20'000;
// Short, so two copies saving together wait for each other only briefly.
constexpr unsigned long ZnovuZaMs = 5;

QString zamkni(QLockFile &zamek, std::chrono::milliseconds cekani) {
  const QDeadlineTimer konec(cekani);
  for (;;) {
    if (zamek.tryLock(0))
      return {};
    switch (zamek.error()) {
    case QLockFile::LockFailedError:
      break;
    case QLockFile::PermissionError:
      return QCoreApplication::translate("TUlozisteSkore",
                                         "zámek nelze vytvořit, chybí práva");
    default:
      return QCoreApplication::translate("TUlozisteSkore",
                                         "zámek nelze vytvořit");
    }
    if (konec.hasExpired())
      return QCoreApplication::translate("TUlozisteSkore",
                                         "tabulku zamkla jiná spuštěná hra");
    QThread::msleep(ZnovuZaMs);
  }
}

} // namespace

TUlozisteSkore::TUlozisteSkore(QString cesta, std::chrono::milliseconds cekani)
    : cesta_(std::move(cesta)), cekani_(cekani), ukladat_(!cesta_.isEmpty()) {}

TNejlepsiSkore TUlozisteSkore::nacti() {
  // No folder for the player's data: the games of this run are all there is,
  // as the player was told at start-up.
  if (cesta_.isEmpty())
    return {};
  TNacteneSkore nactene = SouborSkore::Nacti(cesta_);
  // A file stuck in the way is told once: it stays there all the run.
  if (nactene.hlaseni && (nactene.lzeUlozit || ukladat_))
    hlaseni_ << nactene.hlaseni->text;
  if (!nactene.lzeUlozit)
    ukladat_ = false;
  return std::move(nactene.tabulka);
}

TNejlepsiSkore TUlozisteSkore::Tabulka() {
  TNejlepsiSkore tabulka = nacti();
  for (const TZaznamSkore &z : neulozene_)
    tabulka.Pridej(z);
  if (!posledniJmeno_.isEmpty())
    tabulka.PosledniJmeno = posledniJmeno_;
  return tabulka;
}

TUlozisteSkore::TPridano TUlozisteSkore::Pridej(const TZaznamSkore &zaznam) {
  neulozene_.push_back(zaznam);
  posledniJmeno_ = zaznam.jmeno;
  TPridano pridano;
  pridano.ulozeno = uloz(pridano.tabulka, pridano.misto);
  if (const QString proc = chyba_.Ohlas(pridano.ulozeno); !proc.isEmpty())
    hlaseni_ << proc;
  return pridano;
}

// Fills `tabulka` with the file's table and this run's games, the last of them
// at `misto`, and writes it unless something stands in the way: why not.
TVysledek<void> TUlozisteSkore::uloz(TNejlepsiSkore &tabulka,
                                     std::optional<int> &misto) {
  const auto spoj = [&] {
    for (const TZaznamSkore &z : neulozene_)
      misto = tabulka.Pridej(z);
    tabulka.PosledniJmeno = posledniJmeno_;
  };
  const auto selhalo = [&](const QString &proc) {
    return TChyba{TDruhChyby::NelzeZapsat, cesta_,
                  QCoreApplication::translate(
                      "TUlozisteSkore", "Nejlepší skóre nelze uložit: %1 (%2)")
                      .arg(proc, QDir::toNativeSeparators(cesta_))};
  };
  if (!ukladat_) {
    tabulka = nacti();
    spoj();
    return {};
  }
  if (!QDir().mkpath(QFileInfo(cesta_).path())) {
    tabulka = nacti();
    spoj();
    return selhalo(
        QCoreApplication::translate("TUlozisteSkore", "složku nelze vytvořit"));
  }
  QLockFile zamek(cesta_ + QStringLiteral(".lock"));
  zamek.setStaleLockTime(ZastaralyZamekMs);
  const QString zamceno = zamkni(zamek, cekani_);
  tabulka = nacti();
  spoj();
  if (!zamceno.isEmpty())
    return selhalo(zamceno);
  // Told already by what the reading said; the file is not ours to replace.
  if (!ukladat_)
    return {};
  const TVysledek<void> zapis = ZapisSouboru::Nahrad(cesta_, tabulka.DoJson());
  if (!zapis)
    return selhalo(zapis.chyba().text);
  neulozene_.clear();
  return {};
}

QStringList TUlozisteSkore::Hlaseni() { return std::exchange(hlaseni_, {}); }
