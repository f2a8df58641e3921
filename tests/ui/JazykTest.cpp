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
#include <utility>
#include <vector>

namespace {

using Jazyk::TJazyk;

// %1…%99 and %n, each once, in order of number: what .arg() and plural
// forms fill in must be there in every language.
std::multiset<QString> zastupci(const QString &text) {
  // A multiset keeps repeats, so a text with %1 twice matches only a translation that also has it
  // twice. It ignores where the placeholders stand, so a translation may reorder them.
  std::multiset<QString> nalezene;
  static const QRegularExpression vzor(QStringLiteral("%(\\d+|n)"));
  for (const auto &shoda : vzor.globalMatch(text))
    nalezene.insert(shoda.captured());
  return nalezene;
}

// The parameter is the language code that goes into the name of the .ts file.
class Preklady : public ::testing::TestWithParam<const char *> {};

TEST_P(Preklady, EveryTextIsTranslatedWithTheSamePlaceholders) {
  // The macro has to expand to a plain string literal, as it is joined to the file name at compile
  // time. For "cs" the name ends in /cihlobij_cs.ts.
  QFile soubor(QStringLiteral(CIHLOBIJ_SLOZKA_PREKLADU "/cihlobij_%1.ts")
                   .arg(QLatin1String(GetParam())));
  ASSERT_TRUE(soubor.open(QIODevice::ReadOnly));
  QXmlStreamReader xml(&soubor);
  // Holds the latest source text while its translation is read, so source has to come before
  // translation in each message.
  QString zdroj;
  int zprav = 0;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement)
      continue;
    if (xml.name() == u"source") {
      zdroj = xml.readElementText();
    } else if (xml.name() == u"translation") {
      ++zprav;
      // Qt Linguist marks entries that are not finished or no longer used with a type attribute. A
      // finished one has none, so any value here fails the entry, but the loop goes on to report
      // the others.
      const QString druh =
          xml.attributes().value(QStringLiteral("type")).toString();
      EXPECT_TRUE(druh.isEmpty())
          << druh.toStdString() << ": " << zdroj.toStdString();
      // Plural forms each stand for the whole text.
      QStringList tvary;
      // Reads up to the closing translation tag. readElementText() already consumes the end of
      // each numerusform, so the next readNext() moves on to whatever follows it. A text without
      // plural forms arrives as plain characters instead.
      while (xml.readNext() != QXmlStreamReader::EndElement ||
             xml.name() != u"translation") {
        if (xml.isStartElement() && xml.name() == u"numerusform")
          tvary << xml.readElementText();
        else if (xml.isCharacters())
          tvary << xml.text().toString();
      }
      // The indentation between numerusform elements is reported as characters too and would
      // otherwise be compared as a form with no placeholders. An empty translation ends up with no
      // forms at all and stops the test below.
      tvary.removeIf([](const QString &t) { return t.trimmed().isEmpty(); });
      ASSERT_FALSE(tvary.isEmpty()) << zdroj.toStdString();
      for (const QString &tvar : tvary)
        EXPECT_EQ(zastupci(tvar), zastupci(zdroj))
            << zdroj.toStdString() << " -> " << tvar.toStdString();
    }
  }
  // atEnd() is also true after a parse error, so leaving the loop does not by itself mean that the
  // whole file was read.
  ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  // Without a lower bound, a file with no messages would pass, as the checks above run once per
  // translation.
  EXPECT_GT(zprav, 100);
}

INSTANTIATE_TEST_SUITE_P(Jazyky, Preklady, ::testing::Values("cs", "en"));

// Back to the original texts for the tests that follow.
void zrusPreklady() {
  // Finds translators by their parent: one that is not a descendant of the application object
  // stays installed. The list is a copy, so deleting its members while walking it is fine.
  for (QTranslator *t : qApp->findChildren<QTranslator *>()) {
    QCoreApplication::removeTranslator(t);
    delete t;
  }
}

// Czech counts take three forms, English two; the original text keeps its one.
TEST(Preklady, CountsTakeTheLanguagesPluralForms) {
  // The Czech rows for 3 and 5 read alike because this phrase has the same word in both forms;
  // only the count of 1 differs. The last row shows the source text with just its number filled
  // in.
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
    // Loaded anew for each row and removed at its end, so no row sees the translator of the one
    // before. Puvodni has to report success as well.
    ASSERT_TRUE(Jazyk::Nacti(p.jazyk, Jazyk::SlozkaPrekladu()));
    // translate() puts the count in place of %n and leaves %1 for arg(): with 5 the text is first
    // "zapsáno %1 z 5 bajtů", then "zapsáno 0 z 5 bajtů".
    EXPECT_EQ(QCoreApplication::translate(
                  "ZapisSouboru", "zapsáno %1 z %n bajtů", nullptr, p.pocet)
                  .arg(0),
              QString::fromUtf8(p.cekany));
    zrusPreklady();
  }
  ASSERT_TRUE(Jazyk::Nacti(TJazyk::Cestina, Jazyk::SlozkaPrekladu()));
  // The source is written without diacritics, so the expected text can only come from the loaded
  // translation, even though both are Czech. The count of 3 picks "bajty", the form the rows above
  // do not show.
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
  // The prefix lets the parent find the answer among the lines the test framework prints itself.
  std::printf("jazyk=%s\n",
              nazev(Jazyk::PodleSystemu(QLocale::system().uiLanguages())));
}

// An empty string means the variable is left unset. LANGUAGE wins over LC_ALL, and that over LANG.
// In "de:cs" the unsupported first entry is passed over for cs, while "fr" alone gives en although
// LANG is Czech.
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
    // Starts out empty, so the locale variables of whoever runs the tests do not reach the child.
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
    // The filter selects just the disabled test, so the child does not run this one and start
    // children of its own.
    potomek.start(QCoreApplication::applicationFilePath(),
                  {QStringLiteral("--gtest_also_run_disabled_tests"),
                   QStringLiteral("--gtest_filter=VolbaJazyka.DISABLED_*")});
    ASSERT_TRUE(potomek.waitForFinished(30000));
    EXPECT_TRUE(potomek.readAllStandardOutput().contains(QByteArray("jazyk=") +
                                                         p.cekany))
        << p.language << "/" << p.lcAll << "/" << p.lang;
  }
}

// The program run with the arguments and LANG: its exit status and all it
// wrote, the path it was started by left out.
std::pair<int, QString> spustProgram(const char *lang,
                                     const QStringList &argumenty) {
  // Only LANG is set here, so callers have to pass arguments that make the program exit by itself.
  QProcessEnvironment prostredi;
  prostredi.insert(QStringLiteral("LANG"), QLatin1String(lang));
  const QString cesta =
      QCoreApplication::applicationDirPath() + QStringLiteral("/cihlobij");
  QProcess program;
  program.setProcessEnvironment(prostredi);
  program.start(cesta, argumenty);
  // The same result stands for a program that could not be started and one still running after 30
  // seconds; -1 matches none of the expected statuses.
  if (!program.waitForFinished(30000))
    return {-1, QStringLiteral("did not finish")};
  return {program.exitCode(),
          QString::fromUtf8(program.readAllStandardOutput() +
                            program.readAllStandardError())
              .remove(cesta)};
}

// The program itself, its help being the cheapest text it shows: --lang wins
// over the system's language, and a language it does not know is refused.
TEST(VolbaJazyka, TheCommandLineOverridesTheSystem) {
  // A null volba means that --lang is not given. With "original" the output is mixed: Qt's own
  // "Usage:" is English, the program's texts are Czech.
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
    // Refused before any help is shown: no window either way.
    QStringList argumenty;
    if (p.navrat == 0)
      argumenty << QStringLiteral("--help");
    if (p.volba)
      argumenty << QStringLiteral("--lang") << QLatin1String(p.volba);
    const auto [navrat, vypis] = spustProgram(p.lang, argumenty);
    EXPECT_EQ(navrat, p.navrat) << p.lang << " " << p.volba;
    for (const char *text : p.vypis)
      EXPECT_TRUE(vypis.contains(QString::fromUtf8(text)))
          << p.lang << " --lang " << (p.volba ? p.volba : "-") << ": "
          << vypis.toStdString();
  }
  // nazev() and ZeJmena() have to be inverses of each other for all three names.
  for (const char *jmeno : {"cs", "en", "original"})
    EXPECT_STREQ(nazev(*Jazyk::ZeJmena(QLatin1String(jmeno))), jmeno);
  EXPECT_FALSE(Jazyk::ZeJmena(QStringLiteral("de")));
  EXPECT_FALSE(Jazyk::ZeJmena(QString()));
}

// A value the command line refuses is quoted only in part: its first 39
// characters and an ellipsis, however long it is.
TEST(VolbaJazyka, ARefusedValueIsQuotedCutShort) {
  // The change from x to y marks the cut: a single y in the output would mean that more than 39
  // characters were kept.
  const QString dlouha = QString(39, u'x') + QString(10'000, u'y');
  const QString ozvena = QString(39, u'x') + QChar(0x2026);
  // In the last row the leading dashes are not part of the quoted name, so the 39 characters are
  // counted after them. That row exits with 1, the refused values with 2.
  const struct {
    QStringList argumenty;
    int navrat;
    QString hlaseni;
  } pripady[] = {
      {{QStringLiteral("--lang"), dlouha},
       2,
       QStringLiteral("--lang takes cs, en or original, not ") + ozvena},
      {{QStringLiteral("--lang"), QStringLiteral("en"), dlouha},
       2,
       QStringLiteral("unexpected argument: ") + ozvena},
      {{QStringLiteral("--lang"), QStringLiteral("en"),
        QStringLiteral("--") + dlouha},
       1,
       QStringLiteral("Unknown option '") + ozvena + QStringLiteral("'.")},
  };
  for (const auto &[argumenty, cekanyNavrat, hlaseni] : pripady) {
    const auto [navrat, vypis] = spustProgram("en_US.UTF-8", argumenty);
    EXPECT_EQ(navrat, cekanyNavrat);
    // Compares the whole output, so any further line, such as a help text, fails the test.
    EXPECT_EQ(vypis.trimmed(), QStringLiteral("cihlobij: ") + hlaseni)
        << vypis.left(300).toStdString();
  }
}

// The help in one language, chosen either way: no word of the English help
// in the Czech one (Qt's own lines included) and none of the Czech in the
// English, value names included. Option names are the same in both, and so
// are the few words both languages share.
TEST(VolbaJazyka, TheHelpIsAllInOneLanguage) {
  const auto slova = [](const char *lang, const char *volba) {
    QStringList argumenty{QStringLiteral("--help")};
    if (volba)
      argumenty << QStringLiteral("--lang") << QLatin1String(volba);
    const auto [navrat, vypis] = spustProgram(lang, argumenty);
    EXPECT_EQ(navrat, 0) << lang << " " << (volba ? volba : "-");
    // A dash right after a letter does not start an option, so hyphenated words stay in the text
    // and are checked.
    static const QRegularExpression volby(
        QStringLiteral("(?<!\\p{L})--?\\p{L}[\\p{L}\\d-]*"));
    static const QRegularExpression slovo(QStringLiteral("\\p{L}{4,}"));
    std::set<QString> nalezena;
    // Options go first, or "lang" from --lang would count as a word of both languages. Lower case
    // makes "Použití" and "použití" one word.
    for (const auto &shoda : slovo.globalMatch(QString(vypis).remove(volby)))
      nalezena.insert(shoda.captured().toLower());
    // Two nearly empty sets would share no words and pass the comparison below without proving
    // anything.
    EXPECT_GT(nalezena.size(), 20u) << vypis.toStdString();
    return nalezena;
  };
  const std::set<QString> spolecna{QStringLiteral("cihlobij"),
                                   QStringLiteral("level"),
                                   QStringLiteral("original")};
  // Each language is reached once through the system and once through --lang against a system set
  // to the other, and every Czech set is compared with every English one.
  const std::set<QString> ceske[] = {slova("cs_CZ.UTF-8", nullptr),
                                     slova("en_US.UTF-8", "cs")};
  const std::set<QString> anglicke[] = {slova("en_US.UTF-8", nullptr),
                                        slova("cs_CZ.UTF-8", "en")};
  EXPECT_TRUE(ceske[0].contains(QStringLiteral("použití")));
  EXPECT_TRUE(anglicke[0].contains(QStringLiteral("usage")));
  for (const std::set<QString> &cesky : ceske)
    for (const std::set<QString> &anglicky : anglicke)
      for (const QString &slovo : cesky)
        EXPECT_TRUE(!anglicky.contains(slovo) || spolecna.contains(slovo))
            << slovo.toStdString();
}

} // namespace
