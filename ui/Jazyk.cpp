// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Jazyk.h"

#include "storage/Cesty.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace Jazyk {

// Chooses the language of the texts and puts its translators in place: PodleSystemu or ZeJmena
// yields a TJazyk, and Nacti turns it into a two-letter code that names the .qm files to load.
// Nothing is remembered here; the installed translators belong to the application object.
TJazyk PodleSystemu(const QStringList &uiJazyky) {
  if (uiJazyky.isEmpty() || uiJazyky.first() == u"C")
    return TJazyk::Puvodni;
  for (const QString &jazyk : uiJazyky) {
    // The hyphen keeps out longer codes that merely begin with the same letters. With "de",
    // "cs-CZ", "en-US" the second entry decides, giving Czech.
    if (jazyk == u"cs" || jazyk.startsWith(u"cs-"))
      return TJazyk::Cestina;
    if (jazyk == u"en" || jazyk.startsWith(u"en-"))
      return TJazyk::Anglictina;
  }
  return TJazyk::Anglictina;
}

std::optional<TJazyk> ZeJmena(const QString &jmeno) {
  if (jmeno == u"cs")
    return TJazyk::Cestina;
  if (jmeno == u"en")
    return TJazyk::Anglictina;
  if (jmeno == u"original")
    return TJazyk::Puvodni;
  return std::nullopt;
}

bool Nacti(TJazyk jazyk, const QString &slozka) {
  if (jazyk == TJazyk::Puvodni)
    return true;
  const QString kod =
      jazyk == TJazyk::Cestina ? QStringLiteral("cs") : QStringLiteral("en");
  auto *program = new QTranslator(QCoreApplication::instance());
  if (!program->load(QStringLiteral("cihlobij_") + kod, slozka)) {
    delete program;
    return false;
  }
  QCoreApplication::installTranslator(program);
  // Qt's standard buttons (OK, Cancel) from Debian's Qt translations.
  auto *qt = new QTranslator(QCoreApplication::instance());
  // Missing Qt texts are no failure: the program's own translation is already installed, so the
  // result stays true.
  if (qt->load(QStringLiteral("qtbase_") + kod,
               QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(qt);
  else
    delete qt;
  return true;
}

QString SlozkaPrekladu() {
  return QDir(Cesty::SlozkaDat(QCoreApplication::applicationDirPath()))
      .filePath(QStringLiteral("translations"));
}

} // namespace Jazyk
