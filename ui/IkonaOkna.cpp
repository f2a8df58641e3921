// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/IkonaOkna.h"

#include <QDir>
#include <QImageReader>
#include <QPixmap>

QIcon IkonaOkna() {
  QIcon ikona;
  for (const QFileInfo &velikost :
       QDir(QStringLiteral(":/ikona")).entryInfoList(QDir::Files)) {
    // Known to be PNG, which Qt reads itself: no image-format plugin is loaded
    // to guess it, as QIcon::addFile would.
    QImageReader ctecka(velikost.filePath(), "png");
    ctecka.setAutoDetectImageFormat(false);
    ikona.addPixmap(QPixmap::fromImage(ctecka.read()));
  }
  return ikona;
}
