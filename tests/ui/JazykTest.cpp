// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Jazyk.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTranslator>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <vector>

namespace {

using Jazyk::TJazyk;

// %1…%99 and %n, each once, in order of number: what .arg() and plural
// forms fill in must be there in every language.
std::multiset<QString> zastupci(const QString &text) {
  std::multiset<QString> nalezene;
  static const QRegularExpression vzor(QStringLiteral("%(\\d+|n)"));
  for (const auto &shoda : vzor.globalMatch(text))
    nalezene.insert(shoda.captured());
  return nalezene;
}

class Preklady : public ::testing::TestWithParam<const char *> {};

TEST_P(Preklady, EveryTextIsTranslatedWithTheSamePlaceholders) {
  QFile soubor(QStringLiteral(CIHLOBIJ_SLOZKA_PREKLADU "/cihlobij_%1.ts")
                   .arg(QLatin1String(GetParam())));
  ASSERT_TRUE(soubor.open(QIODevice::ReadOnly));
  QXmlStreamReader xml(&soubor);
  QString zdroj;
  int zprav = 0;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement)
      continue;
    if (xml.name() == u"source") {
      zdroj = xml.readElementText();
    } else if (xml.name() == u"translation") {
      ++zprav;
      const QString druh =
          xml.attributes().value(QStringLiteral("type")).toString();
      EXPECT_TRUE(druh.isEmpty())
          << druh.toStdString() << ": " << zdroj.toStdString();
      // Plural forms each stand for the whole text.
      QStringList tvary;
      while (xml.readNext() != QXmlStreamReader::EndElement ||
             xml.name() != u"translation") {
        if (xml.isStartElement() && xml.name() == u"numerusform")
          tvary << xml.readElementText();
        else if (xml.isCharacters())
          tvary << xml.text().toString();
      }
      tvary.removeIf([](const QString &t) { return t.trimmed().isEmpty(); });
      ASSERT_FALSE(tvary.isEmpty()) << zdroj.toStdString();
      for (const QString &tvar : tvary)
        EXPECT_EQ(zastupci(tvar), zastupci(zdroj))
            << zdroj.toStdString() << " -> " << tvar.toStdString();
    }
  }
  ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  EXPECT_GT(zprav, 100);
}

INSTANTIATE_TEST_SUITE_P(Jazyky, Preklady, ::testing::Values("cs", "en"));

// Back to the original texts for the tests that follow.
void zrusPreklady() {
  for (QTranslator *t : qApp->findChildren<QTranslator *>()) {
    QCoreApplication::removeTranslator(t);
    delete t;
  }
}

// Czech counts take three forms, English two; the original text keeps its one.
TEST(Preklady, CountsTakeTheLanguagesPluralForms) {
  const struct {
    TJazyk jazyk;
    int pocet;
    const char *cekany;
  } pripady[] = {
      {TJazyk::Cestina, 1, "zapsáno 0 z 1 bajtu"},
      {TJazyk::Cestina, 3, "zapsáno 0 z 3 bajtů"},
      {TJazyk::Cestina, 5, "zapsáno 0 z 5 bajtů"},
      {TJazyk::Anglictina, 1, "0 of 1 byte written"},
      {TJazyk::Anglictina, 5, "0 of 5 bytes written"},
      {TJazyk::Puvodni, 1, "zapsáno 0 z 1 bajtů"},
  };
  for (const auto &p : pripady) {
    ASSERT_TRUE(Jazyk::Nacti(p.jazyk, Jazyk::SlozkaPrekladu()));
    EXPECT_EQ(QCoreApplication::translate(
                  "ZapisSouboru", "zapsáno %1 z %n bajtů", nullptr, p.pocet)
                  .arg(0),
              QString::fromUtf8(p.cekany));
    zrusPreklady();
  }
  ASSERT_TRUE(Jazyk::Nacti(TJazyk::Cestina, Jazyk::SlozkaPrekladu()));
  EXPECT_EQ(
      QCoreApplication::translate(
          "LevelSoubor", "Level %1 je kratsi nez %n bajtu (ma %2).", nullptr, 3)
          .arg(QStringLiteral("level_1.map"))
          .arg(2),
      QStringLiteral("Level level_1.map je kratší než 3 bajty (má 2)."));
  zrusPreklady();
}

const char *nazev(TJazyk jazyk) {
  switch (jazyk) {
  case TJazyk::Cestina:
    return "cs";
  case TJazyk::Anglictina:
    return "en";
  default:
    return "original";
  }
}

// Run in a child with the environment under test: what Qt reports there.
TEST(VolbaJazyka, DISABLED_PrintsTheSystemsChoice) {
  std::printf("jazyk=%s\n",
              nazev(Jazyk::PodleSystemu(QLocale::system().uiLanguages())));
}

TEST(VolbaJazyka, FollowsTheSystemsLanguages) {
  const struct {
    const char *language, *lcAll, *lang, *cekany;
  } pripady[] = {
      {"", "", "cs_CZ.UTF-8", "cs"},
      {"", "", "en_US.UTF-8", "en"},
      {"", "", "de_DE.UTF-8", "en"},
      {"", "", "C", "original"},
      {"", "", "POSIX", "original"},
      {"", "C.UTF-8", "cs_CZ.UTF-8", "original"},
      {"", "cs_CZ.UTF-8", "en_US.UTF-8", "cs"},
      {"cs", "", "en_US.UTF-8", "cs"},
      {"de:cs", "", "en_US.UTF-8", "cs"},
      {"fr", "", "cs_CZ.UTF-8", "en"},
  };
  for (const auto &p : pripady) {
    QProcessEnvironment prostredi;
    prostredi.insert(QStringLiteral("QT_QPA_PLATFORM"),
                     QStringLiteral("offscreen"));
    const std::pair<const char *, const char *> promenne[] = {
        {"LANGUAGE", p.language}, {"LC_ALL", p.lcAll}, {"LANG", p.lang}};
    for (const auto &[jmeno, hodnota] : promenne)
      if (*hodnota)
        prostredi.insert(QLatin1String(jmeno), QLatin1String(hodnota));
    QProcess potomek;
    potomek.setProcessEnvironment(prostredi);
    potomek.start(QCoreApplication::applicationFilePath(),
                  {QStringLiteral("--gtest_also_run_disabled_tests"),
                   QStringLiteral("--gtest_filter=VolbaJazyka.DISABLED_*")});
    ASSERT_TRUE(potomek.waitForFinished(30000));
    EXPECT_TRUE(potomek.readAllStandardOutput().contains(QByteArray("jazyk=") +
                                                         p.cekany))
        << p.language << "/" << p.lcAll << "/" << p.lang;
  }
}

// The program itself, its help being the cheapest text it shows: --lang wins
// over the system's language, and a language it does not know is refused.
TEST(VolbaJazyka, TheCommandLineOverridesTheSystem) {
  const struct {
    const char *lang, *volba;
    int navrat;
    std::vector<const char *> vypis;
  } pripady[] = {
      {"cs_CZ.UTF-8", nullptr, 0, {"Použití:", "Rozbíjení cihel"}},
      {"cs_CZ.UTF-8", "en", 0, {"Usage:", "Breaking bricks"}},
      {"cs_CZ.UTF-8", "original", 0, {"Usage:", "Rozbíjení cihel"}},
      {"en_US.UTF-8", "cs", 0, {"Použití:", "Rozbíjení cihel"}},
      {"C", "en", 0, {"Usage:", "Breaking bricks"}},
      {"en_US.UTF-8", "de", 2, {"--lang takes cs, en or original, not de"}},
  };
  for (const auto &p : pripady) {
    QProcessEnvironment prostredi;
    prostredi.insert(QStringLiteral("LANG"), QLatin1String(p.lang));
    // Refused before any help is shown: no window either way.
    QStringList argumenty;
    if (p.navrat == 0)
      argumenty << QStringLiteral("--help");
    if (p.volba)
      argumenty << QStringLiteral("--lang") << QLatin1String(p.volba);
    QProcess program;
    program.setProcessEnvironment(prostredi);
    program.start(QCoreApplication::applicationDirPath() +
                      QStringLiteral("/cihlobij"),
                  argumenty);
    ASSERT_TRUE(program.waitForFinished(30000));
    EXPECT_EQ(program.exitCode(), p.navrat) << p.lang << " " << p.volba;
    const QString vypis = QString::fromUtf8(program.readAllStandardOutput() +
                                            program.readAllStandardError());
    for (const char *text : p.vypis)
      EXPECT_TRUE(vypis.contains(QString::fromUtf8(text)))
          << p.lang << " --lang " << (p.volba ? p.volba : "-") << ": "
          << vypis.toStdString();
  }
  for (const char *jmeno : {"cs", "en", "original"})
    EXPECT_STREQ(nazev(*Jazyk::ZeJmena(QLatin1String(jmeno))), jmeno);
  EXPECT_FALSE(Jazyk::ZeJmena(QStringLiteral("de")));
  EXPECT_FALSE(Jazyk::ZeJmena(QString()));
}

} // namespace
