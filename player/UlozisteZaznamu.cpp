// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/UlozisteZaznamu.h"

#include "player/FormatZaznamu.h"
#include "player/PrehraniZaznamu.h"
#include "player/TextDuvodu.h"
#include "storage/BeznySoubor.h"
#include "storage/Cesty.h"
#include "storage/ZapisSouboru.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QRegularExpression>

#include <algorithm>
#include <utility>

namespace {

const QString Pripona = QStringLiteral(".zaznam");

// The names games in progress go by: the first copy's, then "-2" on.
QString jmenoRozehrane(int poradi) {
  return poradi == 1 ? QString::fromLatin1(TUlozisteZaznamu::Rozehrana)
                     : QStringLiteral("rozehrana-%1").arg(poradi) + Pripona;
}

// Only the names jmenoRozehrane gives, up to NejvicRozehranych.
static_assert(TUlozisteZaznamu::NejvicRozehranych == 100);
bool jeRozehrana(const QString &jmeno) {
  static const QRegularExpression vzor(
      QStringLiteral("^rozehrana(-([2-9]|[1-9][0-9]|100))?\\.zaznam$"));
  return vzor.match(jmeno).hasMatch();
}

QByteArray bajtyZaznamu(const TZaznam &zaznam) {
  const std::vector<std::uint8_t> bajty = FormatZaznamu::Zapis(zaznam);
  return {reinterpret_cast<const char *>(bajty.data()),
          static_cast<qsizetype>(bajty.size())};
}

TVysledek<void> zalozSlozku(const QString &slozka) {
  if (slozka.isEmpty())
    return TChyba{TDruhChyby::NeznamaSlozka,
                  {},
                  QCoreApplication::translate("TUlozisteZaznamu",
                                              "složka pro záznamy není známa")};
  if (!QDir().mkpath(slozka))
    return TChyba{TDruhChyby::NelzeZapsat, slozka,
                  QCoreApplication::translate("TUlozisteZaznamu",
                                              "složku %1 nelze založit")
                      .arg(slozka)};
  return {};
}

} // namespace

QString TUlozisteZaznamu::VychoziSlozka() {
  const TVysledek<QString> hrace = Cesty::SlozkaHrace();
  return hrace ? QDir(*hrace).filePath(QStringLiteral("zaznamy")) : QString();
}

TUlozisteZaznamu::TUlozisteZaznamu(QString slozka)
    : slozka_(std::move(slozka)) {}

// Out of line, where the lock is complete; leaving lets the name go.
TUlozisteZaznamu::~TUlozisteZaznamu() = default;
TUlozisteZaznamu::TUlozisteZaznamu(TUlozisteZaznamu &&) noexcept = default;
TUlozisteZaznamu &
TUlozisteZaznamu::operator=(TUlozisteZaznamu &&) noexcept = default;

QString TUlozisteZaznamu::cesta(const QString &soubor) const {
  return QDir(slozka_).filePath(soubor);
}

// A lock only a running copy holds: one left by a copy that died is taken
// over, however recent, and one held is never taken, however old.
std::unique_ptr<QLockFile>
TUlozisteZaznamu::zamkni(const QString &jmeno) const {
  auto zamek =
      std::make_unique<QLockFile>(cesta(jmeno) + QStringLiteral(".lock"));
  zamek->setStaleLockTime(0);
  if (!zamek->tryLock(0))
    return nullptr;
  return zamek;
}

// The first name that no running copy holds and no game left waiting has.
TVysledek<void> TUlozisteZaznamu::zaberRozehranou() {
  for (int poradi = 1; poradi <= NejvicRozehranych; ++poradi) {
    const QString jmeno = jmenoRozehrane(poradi);
    if (Cesty::Zabrano(cesta(jmeno)))
      continue;
    std::unique_ptr<QLockFile> zamek = zamkni(jmeno);
    // Looked at again under the lock: a copy may have left its game there
    // just before.
    if (zamek && !Cesty::Zabrano(cesta(jmeno))) {
      rozehrana_ = {jmeno, std::move(zamek)};
      return {};
    }
  }
  return TChyba{TDruhChyby::Obsazeno, slozka_,
                QCoreApplication::translate(
                    "TUlozisteZaznamu",
                    "všechna jména pro rozehranou hru jsou obsazena")};
}

QString TUlozisteZaznamu::NajdiNabizenou() {
  if (slozka_.isEmpty() || rozehrana_.zamek || nabizena_.zamek)
    return {};
  const QFileInfoList soubory =
      QDir(slozka_).entryInfoList({QStringLiteral("rozehrana*") + Pripona},
                                  QDir::Files | QDir::System, QDir::Time);
  for (const QFileInfo &soubor : soubory) {
    if (!jeRozehrana(soubor.fileName()))
      continue;
    std::unique_ptr<QLockFile> zamek = zamkni(soubor.fileName());
    if (zamek && Cesty::Zabrano(soubor.filePath())) {
      nabizena_ = {soubor.fileName(), std::move(zamek)};
      return soubor.filePath();
    }
  }
  return {};
}

// Moved aside under a name neither the list of records nor its cleaning
// knows; if it cannot be, it stays, and the next start finds it again.
QString TUlozisteZaznamu::UschovejNabizenou(const QString &proc,
                                            const QDateTime &ted) {
  if (!nabizena_.zamek)
    return {};
  const QString soubor = cesta(nabizena_.jmeno);
  const QString stranou = soubor + QStringLiteral(".poskozeny-") +
                          ted.toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
  const bool uschovana = QFile::rename(soubor, stranou);
  nabizena_ = {};
  if (uschovana)
    return QCoreApplication::translate(
               "TUlozisteZaznamu",
               "Rozehranou hru %1 nelze obnovit (%2). Je uschována jako %3.")
        .arg(QDir::toNativeSeparators(soubor), proc,
             QDir::toNativeSeparators(stranou));
  return QCoreApplication::translate(
             "TUlozisteZaznamu",
             "Rozehranou hru %1 nelze obnovit (%2) ani odložit stranou; "
             "zůstává, jak je.")
      .arg(QDir::toNativeSeparators(soubor), proc);
}

// Only before this run has a name of its own: a game begun meanwhile keeps
// its name, and the one offered is then kept as left instead.
void TUlozisteZaznamu::PrevezmiNabizenou() {
  if (nabizena_.zamek && !rozehrana_.zamek)
    rozehrana_ = std::exchange(nabizena_, {});
}

void TUlozisteZaznamu::SmazNabizenou() {
  if (!nabizena_.zamek)
    return;
  QFile::remove(cesta(nabizena_.jmeno));
  nabizena_ = {};
}

TVysledek<void> TUlozisteZaznamu::UlozRozehranou(const TZaznam &zaznam) {
  if (TVysledek<void> slozka = zalozSlozku(slozka_); !slozka)
    return slozka;
  if (!rozehrana_.zamek)
    if (TVysledek<void> jmeno = zaberRozehranou(); !jmeno)
      return jmeno;
  return ZapisSouboru::Nahrad(cesta(rozehrana_.jmeno), bajtyZaznamu(zaznam));
}

void TUlozisteZaznamu::SmazRozehranou() {
  if (rozehrana_.zamek)
    QFile::remove(cesta(rozehrana_.jmeno));
}

void TUlozisteZaznamu::UklidOpustene() const {
  if (!slozka_.isEmpty())
    ZapisSouboru::UklidOpustene(
        slozka_, [](const QString &cil) { return cil.endsWith(Pripona); });
}

TVysledek<QString> TUlozisteZaznamu::UlozDohranou(const TZaznam &zaznam,
                                                  const QString &soubor) {
  if (const TVysledek<void> slozka = zalozSlozku(slozka_); !slozka)
    return slozka.chyba();
  const QByteArray bajty = bajtyZaznamu(zaznam);
  const auto jako = [](const TVysledek<void> &zapis,
                       const QString &jmeno) -> TVysledek<QString> {
    if (!zapis)
      return zapis.chyba();
    return jmeno;
  };
  if (!soubor.isEmpty())
    return jako(ZapisSouboru::Nahrad(cesta(soubor), bajty), soubor);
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
    const TVysledek<void> zapis = ZapisSouboru::ZapisNovy(cesta(jmeno), bajty);
    if (zapis || zapis.chyba().druh != TDruhChyby::Obsazeno)
      return jako(zapis, jmeno);
  }
  return TChyba{
      TDruhChyby::Obsazeno, slozka_,
      QCoreApplication::translate("TUlozisteZaznamu",
                                  "všechna jména pro záznam jsou obsazena")};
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
  if (const TVysledek<void> otevren =
          OtevriBeznySoubor(soubor, TOdkazy::Odmitnout);
      !otevren)
    return {otevren.chyba()};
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
    return {
        TChyba{TDruhChyby::NelzeCist, soubor.fileName(), soubor.errorString()}};
  if (identita != IdentitaSouboru(soubor.handle()) ||
      (identita && identita->zmenenoNs >= predtim))
    identita.reset();
  FormatZaznamu::TPrecteno precteno = FormatZaznamu::Precti(
      reinterpret_cast<const std::uint8_t *>(bajty.constData()),
      static_cast<std::size_t>(bajty.size()));
  if (!precteno.zaznam)
    return {TChyba{precteno.chyba.kod == TKodDuvodu::PrilisVelky
                       ? TDruhChyby::PrilisVelky
                       : TDruhChyby::Poskozeny,
                   soubor.fileName(), TextDuvodu(precteno.chyba)},
            identita};
  return {std::move(*precteno.zaznam), identita};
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
         (overeni.konec == TKonecHry::GameOver ||
          overeni.konec == TKonecHry::Vyhra) &&
         overeni.skore == zaznam.skore && overeni.level == zaznam.level;
}
