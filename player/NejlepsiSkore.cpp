// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/NejlepsiSkore.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

std::optional<int> TNejlepsiSkore::Misto(int skore) const {
  if (skore <= 0)
    return std::nullopt;
  // Below every game with the same score or better: those came first.
  const auto za =
      std::find_if(zaznamy_.begin(), zaznamy_.end(),
                   [skore](const TZaznamSkore &z) { return z.skore < skore; });
  const int misto = static_cast<int>(za - zaznamy_.begin());
  if (misto >= Mist)
    return std::nullopt;
  return misto;
}

std::optional<int> TNejlepsiSkore::Pridej(const TZaznamSkore &zaznam) {
  const std::optional<int> misto = Misto(zaznam.skore);
  if (!misto)
    return std::nullopt;
  zaznamy_.insert(zaznamy_.begin() + *misto, zaznam);
  if (static_cast<int>(zaznamy_.size()) > Mist)
    zaznamy_.resize(Mist);
  return misto;
}

QByteArray TNejlepsiSkore::DoJson() const {
  QJsonArray hry;
  for (const TZaznamSkore &z : zaznamy_) {
    QJsonObject o{{"jmeno", z.jmeno},
                  {"skore", z.skore},
                  {"level", z.level},
                  {"kdy", z.kdy.toString(Qt::ISODate)},
                  {"krokUs", static_cast<qint64>(z.rychlost.pocatek().count())},
                  {"zrychluje", z.rychlost.zrychluje()}};
    if (!z.zaznam.isEmpty())
      o.insert("zaznam", z.zaznam);
    hry.append(o);
  }
  return QJsonDocument(
             QJsonObject{{"posledniJmeno", PosledniJmeno}, {"hry", hry}})
      .toJson();
}

namespace {

// The speed is kept as the interval each level starts at, in microseconds,
// and whether it picks up. Earlier tables kept whole milliseconds, 0 for
// the speed that picked up from 10 ms; before that, nothing: 5 ms. A
// negative interval was never written: it is read as nothing.
TRychlost rychlost(const QJsonObject &o) {
  using std::chrono::microseconds;
  using std::chrono::milliseconds;
  const QJsonValue us = o.value("krokUs");
  if (us.isDouble() && us.toInteger() > 0) {
    const microseconds pocatek(us.toInteger());
    return o.value("zrychluje").toBool() ? TRychlost::Zrychlujici(pocatek)
                                         : TRychlost::Stala(pocatek);
  }
  int ms = o.value("krokMs").toInt(5);
  if (ms < 0)
    ms = 5;
  return ms == 0 ? TRychlost::Zrychlujici(milliseconds(10))
                 : TRychlost::Stala(milliseconds(ms));
}

} // namespace

std::optional<TNejlepsiSkore> TNejlepsiSkore::ZJson(const QByteArray &json) {
  QJsonParseError chyba;
  const QJsonDocument dokument = QJsonDocument::fromJson(json, &chyba);
  if (chyba.error != QJsonParseError::NoError || !dokument.isObject())
    return std::nullopt;
  const QJsonObject koren = dokument.object();
  if (!koren.value("hry").isArray())
    return std::nullopt;
  TNejlepsiSkore tabulka;
  tabulka.PosledniJmeno = koren.value("posledniJmeno").toString();
  for (const QJsonValue &hra : koren.value("hry").toArray()) {
    const QJsonObject o = hra.toObject();
    const QDateTime kdy =
        QDateTime::fromString(o.value("kdy").toString(), Qt::ISODate);
    // The file keeps whole seconds: a fraction written by hand would be lost
    // by the next save anyway.
    TZaznamSkore z{o.value("jmeno").toString(),
                   o.value("skore").toInt(),
                   o.value("level").toInt(),
                   kdy.addMSecs(-kdy.time().msec()),
                   rychlost(o),
                   o.value("zaznam").toString()};
    if (!hra.isObject() || !o.value("skore").isDouble() || z.skore <= 0)
      return std::nullopt;
    // Ranked again entry by entry, in case the file was edited by hand.
    tabulka.Pridej(z);
  }
  return tabulka;
}
