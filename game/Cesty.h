#pragma once

#include <QString>
#include <QStringView>

// Where the program's data lives. Every data path is the executable's folder
// followed by a relative path in which "\" and "/" both separate folders.
namespace Cesty {

// The folder data paths start from: the executable's folder unless set.
QString Koren();
// Tests and the benchmarks point the game at a folder of their own.
void NastavKoren(const QString &slozka);

// The relative literal below the root, with either separator.
QString Cesta(QStringView relativni);

QString SouborLevelu(int level);
// Whether anything at all goes by the level's file name, even a broken link.
bool LevelExistuje(int level);
QString ObrazekCihly(int kod);
QString ObrazekPlosiny();
QString ObrazekKulicky();
QString SlozkaLevelu();

} // namespace Cesty
