// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

#include <optional>

// The settings file's text in the INI form QSettings wrote it in: "[sekce]"
// lines, each followed by its "klic=hodnota" lines. Any bytes at all are
// taken; what is not understood is skipped when reading and kept as it was
// when writing, so changing a value changes only its own line.
class TTextNastaveni {
public:
  TTextNastaveni() = default;
  explicit TTextNastaveni(const QByteArray &data);

  // The value, without the spaces around it; the last one where the key is
  // given twice, as QSettings took it.
  std::optional<QByteArray> Hodnota(QByteArrayView sekce,
                                    QByteArrayView klic) const;
  // Replaces that last value, or adds the key at the end of its section,
  // adding the section at the end of the text when there is none.
  void setHodnota(QByteArrayView sekce, QByteArrayView klic,
                  const QByteArray &hodnota);

  QByteArray Data() const;

private:
  // Where in `radky_` the value lies, or where a new key of the section goes:
  // after its last line, or nowhere (-1) when the section is not there.
  struct TMisto {
    qsizetype hodnota = -1;
    qsizetype konecSekce = -1;
  };
  TMisto najdi(QByteArrayView sekce, QByteArrayView klic) const;

  QList<QByteArray> radky_; // as in the file, without their '\n'
};
