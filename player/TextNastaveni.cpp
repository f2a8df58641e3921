// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/TextNastaveni.h"

namespace {

// A line without its '\r' and the spaces around it.
QByteArrayView obsah(const QByteArray &radek) {
  return QByteArrayView(radek).trimmed();
}

// A lone '[' fails the second test, so a section line has at least two bytes and najdi() can take
// size() - 2 without going negative.
bool jeSekce(QByteArrayView radek) {
  return radek.startsWith('[') && radek.endsWith(']');
}

} // namespace

TTextNastaveni::TTextNastaveni(const QByteArray &data) {
  if (!data.isEmpty())
    radky_ = data.split('\n');
}

// A section given twice counts as one: the scan never stops early, so a later block moves
// konecSekce and, if it has the key, hodnota.
TTextNastaveni::TMisto TTextNastaveni::najdi(QByteArrayView sekce,
                                             QByteArrayView klic) const {
  TMisto misto;
  bool vSekci = false;
  for (qsizetype i = 0; i < radky_.size(); ++i) {
    const QByteArrayView radek = obsah(radky_[i]);
    if (jeSekce(radek)) {
      vSekci = radek.sliced(1, radek.size() - 2).trimmed() == sekce;
      if (vSekci)
        misto.konecSekce = i + 1;
      continue;
    }
    if (!vSekci)
      continue;
    // Blank lines don't move the insertion point, so a new key lands before the gap between
    // sections. For the lines "[A]", "x=1", "", "[B]" it is 2, right after x=1.
    if (!radek.isEmpty())
      misto.konecSekce = i + 1;
    // Only the first '=' splits, so "a=b=c" has the value "b=c"; a line with none (-1) or with
    // nothing before it (0) cannot match.
    const qsizetype rovnitko = radek.indexOf('=');
    if (rovnitko > 0 && radek.first(rovnitko).trimmed() == klic)
      misto.hodnota = i;
  }
  return misto;
}

std::optional<QByteArray> TTextNastaveni::Hodnota(QByteArrayView sekce,
                                                  QByteArrayView klic) const {
  const TMisto misto = najdi(sekce, klic);
  if (misto.hodnota < 0)
    return std::nullopt;
  const QByteArrayView radek = obsah(radky_[misto.hodnota]);
  return radek.sliced(radek.indexOf('=') + 1).trimmed().toByteArray();
}

void TTextNastaveni::setHodnota(QByteArrayView sekce, QByteArrayView klic,
                                const QByteArray &hodnota) {
  const QByteArray radek = klic.toByteArray() + '=' + hodnota;
  const TMisto misto = najdi(sekce, klic);
  if (misto.hodnota >= 0) {
    radky_[misto.hodnota] = radek;
    return;
  }
  if (misto.konecSekce >= 0) {
    radky_.insert(misto.konecSekce, radek);
    return;
  }
  // A text ending in a line break splits into a last empty line: the new
  // section goes before it, so the text still ends in one.
  const bool konciZalomenim = !radky_.isEmpty() && radky_.last().isEmpty();
  if (konciZalomenim)
    radky_.removeLast();
  // Sets the new section off by an empty line, except in an empty text.
  if (!radky_.isEmpty())
    radky_.append(QByteArray());
  radky_.append('[' + sekce.toByteArray() + ']');
  radky_.append(radek);
  // join() puts '\n' only between lines, so this empty one makes the text end in a line break.
  radky_.append(QByteArray());
}

QByteArray TTextNastaveni::Data() const { return radky_.join('\n'); }
