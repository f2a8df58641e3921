#pragma once

#include <QString>
#include <QStringView>

// Where the program's data lives. Every data path is the data folder
// followed by a relative path in which "\" and "/" both separate folders.
namespace Cesty {

// The installed data folder as seen from the installed program's folder.
extern const QStringView DataZProgramu;

// The data folder for a program in the given folder: the folder itself when
// images/ lies beside the program (build tree, portable copy), otherwise the
// installed data folder relative to it.
QString SlozkaDat(const QString &slozkaProgramu);

// The folder data paths start from: the data folder of this program unless
// set.
QString Koren();
// Tests and the benchmarks point the game at a folder of their own.
void NastavKoren(const QString &slozka);

// The relative literal below the root, with either separator.
QString Cesta(QStringView relativni);

QString SouborLevelu(int level);
QString ObrazekCihly(int kod);
QString ObrazekPlosiny();
QString ObrazekKulicky();
QString SlozkaLevelu();

} // namespace Cesty
