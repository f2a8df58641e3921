// SPDX-License-Identifier: GPL-3.0-or-later
// Opening "Hrát level" over a folder of many levels: CIHLOBIJ_LEVELU level
// files (default 3000) are written to a data folder of our own, then the list
// is opened and drawn, and closed, twice. Prints the milliseconds each opening
// took until the list was drawn, and the peak resident memory before and after
// (VmHWM, kB). A measurement, not a check.

#include "Mereni.h"

#include "rules/Cihlobij.h"
#include "storage/Cesty.h"
#include "storage/LevelSoubor.h"
#include "storage/UlozisteLevelu.h"
#include "ui/VyberLevelu.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

// A grid that differs from level to level, so no two pictures are alike.
TMapa mapa(int cislo) {
  TMapa kody{};
  for (int i = 0; i < Cihlobij::PocetBunek; ++i)
    kody[static_cast<std::size_t>(i)] =
        (i * 7 + cislo) % 6 == 0 ? 0 : (i + cislo) % 5 + 1;
  return kody;
}

// Milliseconds from asking for the list to its first drawing.
double otevri(TVyberLevelu &dialog) {
  QElapsedTimer hodiny;
  double ms = 0;
  QTimer::singleShot(0, &dialog, [&] {
    dialog.grab();
    ms = static_cast<double>(hodiny.nsecsElapsed()) / 1e6;
    dialog.reject();
  });
  hodiny.start();
  dialog.Vyber(1);
  return ms;
}

} // namespace

int main(int argc, char *argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir slozka;
  qputenv("XDG_DATA_HOME", QFile::encodeName(slozka.filePath("domov")));
  QApplication aplikace(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("cihlobij"));
  const int levelu = qEnvironmentVariableIntValue("CIHLOBIJ_LEVELU") > 0
                         ? qEnvironmentVariableIntValue("CIHLOBIJ_LEVELU")
                         : 3000;
  const QDir maps(slozka.filePath(QStringLiteral("maps")));
  if (!QDir().mkpath(maps.path()))
    return 2;
  for (int cislo = 1; cislo <= levelu; ++cislo) {
    QFile soubor(maps.filePath(QStringLiteral("level_%1.map").arg(cislo)));
    const QByteArray data = LevelSoubor::Zapis(mapa(cislo));
    if (!soubor.open(QIODevice::WriteOnly) || soubor.write(data) != data.size())
      return 2;
  }
  const TUlozisteLevelu ulozene(slozka.path(), Cesty::SlozkaHrace());

  Mereni::Vypis("levelu", levelu);
  Mereni::Vypis("vmhwm_pred_kb", static_cast<double>(Mereni::PametKB()));
  TVyberLevelu dialog(ulozene, nullptr);
  Mereni::Vypis("prvni_otevreni_ms", otevri(dialog));
  Mereni::Vypis("druhe_otevreni_ms", otevri(dialog));
  Mereni::Vypis("vmhwm_po_kb", static_cast<double>(Mereni::PametKB()));
  return 0;
}
