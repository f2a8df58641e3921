#pragma once

#include <QImage>
#include <QString>

// Loads a BMP file strictly: a file cut short inside its pixels is refused,
// not shown with garbage rows. On failure returns a null image and says why.
QImage NactiBitmapu(const QString &cesta, QString &chyba);
