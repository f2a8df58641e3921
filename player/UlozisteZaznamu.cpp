// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/UlozisteZaznamu.h"

#include "player/FormatZaznamu.h"
#include "player/PrehraniZaznamu.h"
#include "storage/BeznySoubor.h"
#include "storage/Cesty.h"
#include "storage/ZapisSouboru.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>

#include <algorithm>

namespace {

const QString Pripona = QStringLiteral(".zaznam");

QByteArray bajtyZaznamu(const TZaznam &zaznam) {
  const std::vector<std::uint8_t> bajty = FormatZaznamu::Zapis(zaznam);
  return {reinterpret_cast<const char *>(bajty.data()),
          static_cast<qsizetype>(bajty.size())};
}

QString zalozSlozku(const QString &slozka) {
  if (slozka.isEmpty())
    return QCoreApplication::translate("TUlozisteZaznamu",
                                       "složka pro záznamy není známa");
  if (!QDir().mkpath(slozka))
    return QCoreApplication::translate("TUlozisteZaznamu",
                                       "složku %1 nelze založit")
        .arg(slozka);
  return {};
}

} // namespace

QString TUlozisteZaznamu::VychoziSlozka() {
  const QString hrace = Cesty::SlozkaHrace();
  return hrace.isEmpty() ? QString()
                         : QDir(hrace).filePath(QStringLiteral("zaznamy"));
}

TUlozisteZaznamu::TUlozisteZaznamu(QString slozka)
    : slozka_(std::move(slozka)) {}

QString TUlozisteZaznamu::cesta(const QString &soubor) const {
  return QDir(slozka_).filePath(soubor);
}

QString TUlozisteZaznamu::UlozRozehranou(const TZaznam &zaznam) {
  if (QString chyba = zalozSlozku(slozka_); !chyba.isEmpty())
    return chyba;
  const TVysledekZapisu zapis = ZapisSouboru::Nahrad(
      cesta(QString::fromLatin1(Rozehrana)), bajtyZaznamu(zaznam));
  return zapis.ok() ? QString() : zapis.proc;
}

void TUlozisteZaznamu::SmazRozehranou() {
  if (!slozka_.isEmpty())
    QFile::remove(cesta(QString::fromLatin1(Rozehrana)));
}

TUlozisteZaznamu::TUlozeno
TUlozisteZaznamu::UlozDohranou(const TZaznam &zaznam, const QString &soubor) {
  if (QString chyba = zalozSlozku(slozka_); !chyba.isEmpty())
    return {{}, chyba};
  const QByteArray bajty = bajtyZaznamu(zaznam);
  if (!soubor.isEmpty()) {
    const TVysledekZapisu zapis = ZapisSouboru::Nahrad(cesta(soubor), bajty);
    return {soubor, zapis.ok() ? QString() : zapis.proc};
  }
  // Named by when the game began, so that names sort as the games did; a
  // second game begun in the same second takes the next number.
  const QString zaklad =
      QStringLiteral("hra-") +
      QDateTime::fromSecsSinceEpoch(zaznam.hlavicka().datum, Qt::UTC)
          .toString(QStringLiteral("yyyyMMdd-HHmmss"));
  for (int pokus = 1; pokus <= 100; ++pokus) {
    const QString jmeno =
        zaklad + (pokus == 1 ? QString() : QStringLiteral("-%1").arg(pokus)) +
        Pripona;
    const TVysledekZapisu zapis = ZapisSouboru::ZapisNovy(cesta(jmeno), bajty);
    if (zapis.stav != TVysledekZapisu::TStav::Obsazeno)
      return {jmeno, zapis.ok() ? QString() : zapis.proc};
  }
  return {{},
          QCoreApplication::translate(
              "TUlozisteZaznamu", "všechna jména pro záznam jsou obsazena")};
}

QStringList TUlozisteZaznamu::Soubory() const {
  if (slozka_.isEmpty())
    return {};
  QStringList soubory = QDir(slozka_).entryList(
      {QStringLiteral("*") + Pripona}, QDir::Files | QDir::System, QDir::Name);
  std::reverse(soubory.begin(), soubory.end());
  return soubory;
}

void TUlozisteZaznamu::Procisti(const std::vector<TZaznamSkore> &tabulka) {
  int dohranych = 0;
  // Only the names this store gives finished games: a file the player put
  // here under a name of their own is theirs to remove.
  for (const QString &soubor : Soubory()) {
    if (!soubor.startsWith(QLatin1String("hra-")))
      continue;
    const bool vTabulce =
        std::any_of(tabulka.begin(), tabulka.end(),
                    [&](const TZaznamSkore &z) { return z.zaznam == soubor; });
    if (++dohranych > PoslednichHer && !vTabulce)
      QFile::remove(cesta(soubor));
  }
}

TNactenyZaznam TUlozisteZaznamu::Nacti(const QString &cesta) {
  QFile soubor(cesta);
  QString proc;
  if (!OtevriBeznySoubor(soubor, proc))
    return {{}, proc};
  return Nacti(soubor);
}

// Known by its identity only if it stayed as it was while it was read, and
// was not written too lately to tell a change after from it.
TNactenyZaznam TUlozisteZaznamu::Nacti(QFile &soubor) {
  const std::int64_t predtim = CasZmenNs();
  std::optional<TIdentitaSouboru> identita = IdentitaSouboru(soubor.handle());
  const QByteArray bajty =
      soubor.read(static_cast<qint64>(FormatZaznamu::NejvetsiSoubor) + 1);
  if (soubor.error() != QFileDevice::NoError)
    return {{}, soubor.errorString()};
  if (identita != IdentitaSouboru(soubor.handle()) ||
      (identita && identita->zmenenoNs >= predtim))
    identita.reset();
  FormatZaznamu::TPrecteno precteno = FormatZaznamu::Precti(
      reinterpret_cast<const std::uint8_t *>(bajty.constData()),
      static_cast<std::size_t>(bajty.size()));
  if (!precteno.zaznam)
    return {{}, QString::fromStdString(precteno.chyba), identita};
  return {std::move(precteno.zaznam), {}, identita};
}

QString CestaZaznamu(const TZaznamSkore &zaznam,
                     const TUlozisteZaznamu &zaznamy) {
  if (zaznam.zaznam.isEmpty() || zaznam.zaznam.contains(QLatin1Char('/')) ||
      zaznamy.slozka().isEmpty())
    return {};
  return zaznamy.cesta(zaznam.zaznam);
}

bool Overeno(const TZaznamSkore &zaznam, const TUlozisteZaznamu &zaznamy) {
  const QString cesta = CestaZaznamu(zaznam, zaznamy);
  if (cesta.isEmpty())
    return false;
  const TNactenyZaznam nacteny = TUlozisteZaznamu::Nacti(cesta);
  return nacteny.zaznam && Dokazuje(OverZaznam(*nacteny.zaznam), zaznam);
}

bool Dokazuje(const TOvereniZaznamu &overeni, const TZaznamSkore &zaznam) {
  return overeni.souhlasi &&
         (overeni.konec == TKonecZaznamu::GameOver ||
          overeni.konec == TKonecZaznamu::Vyhra) &&
         overeni.skore == zaznam.skore && overeni.level == zaznam.level;
}
