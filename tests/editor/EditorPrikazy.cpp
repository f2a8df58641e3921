// SPDX-License-Identifier: GPL-3.0-or-later
#include "EditorProstredi.h"

#include "editor/ObrazkyPalety.h"
#include "rules/Cihlobij.h"
#include "storage/LevelSoubor.h"
#include "storage/UlozisteLevelu.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>

#include <functional>
#include <string>

namespace {

// Tests the editor's commands: opening a level, emptying the grid, saving and trying a level, by
// button, action or key. The fixture stands in for the player: it answers the number prompt and
// the questions from values set beforehand, and records what was offered, asked and reported in
// `navrhy`, `otazky` and `zpravy`. A test prepares level files, changes the grid, notes its codes,
// runs a command and compares. Answers must be set before the command that asks, and the records
// grow through a test unless it clears them. The last two tests check the layout of the window.
class EditorPrikazy : public TEditorProstredi {
protected:
  std::vector<int> kodyMapy(const TMapa &mapa) const {
    return {mapa.begin(), mapa.end()};
  }
};

// The two levels differ in their codes, so the grid shows which of the files was read.
const TMapa Dodany = Mapa({"1.2", "..3", "4...5"});
const TMapa Hracuv = Mapa({"", "", "", "3333"});

// Where level N is opened from, and what a level that cannot be read does.
struct TOtevreni {
  std::string nazev;
  // Writes the level files before anything is opened; the test itself then makes the grid unsaved.
  std::function<void(EditorPrikazy &)> priprav;
  int cislo;
  const TMapa *mapa;  // what the grid then holds; null for an error
  const char *chyba;  // part of the error shown
  const char *soubor; // part of the error: the file read
};

class OtevreniLevelu : public EditorPrikazy,
                       public ::testing::WithParamInterface<TOtevreni> {};

TEST_P(OtevreniLevelu, LoadsTheLevelAsTheGameReadsItOrKeepsTheGrid) {
  const TOtevreni &p = GetParam();
  p.priprav(*this);
  // Makes the grid unsaved, so opening has something to ask about, and gives a failed opening a
  // brick that must survive.
  namaluj(16, 17, 2);
  const std::vector<int> predtim = kody();

  otevri(p.cislo);

  // A readable level gives one question and a failed one none, which means the file is read before
  // the player is asked.
  EXPECT_EQ(otazky.size(), p.mapa ? 1u : 0u)
      << "only a level read whole may replace unsaved work";
  // On an error the grid, the title and the missing level number all stay as before. The return is
  // needed because the checks below use the map, which is null here.
  if (!p.mapa) {
    ASSERT_EQ(zpravy.size(), 1u);
    EXPECT_EQ(zpravy[0].druh, Zpravy::Druh::Chyba);
    EXPECT_TRUE(zpravy[0].text.contains(QString::fromUtf8(p.chyba)))
        << zpravy[0].text.toStdString();
    EXPECT_TRUE(zpravy[0].text.contains(QString::fromUtf8(p.soubor)))
        << zpravy[0].text.toStdString();
    EXPECT_EQ(kody(), predtim);
    EXPECT_EQ(editor.windowTitle(), "Editor");
    EXPECT_EQ(editor.OtevrenyLevel(), std::nullopt);
    return;
  }
  EXPECT_TRUE(zpravy.empty());
  EXPECT_EQ(kody(), kodyMapy(*p.mapa));
  const QImage pole = snimek();
  const QImage prazdna = ObrazkyPalety::PrazdnaBunka();
  for (int c = 1; c <= Cihlobij::Sloupcu; ++c)
    for (int r = 1; r <= Cihlobij::Radku; ++r) {
      const int kod = (*p.mapa)[Cihlobij::IndexBunky(c, r)];
      // The palette has pictures for codes 1 to 5 only, so code 0 is compared with the separate
      // empty picture.
      EXPECT_EQ(bunka(pole, c, r), kod ? paleta(pole, kod) : prazdna)
          << "record " << Cihlobij::IndexBunky(c, r);
    }
  EXPECT_EQ(editor.windowTitle(),
            QStringLiteral("Editor – level %1").arg(p.cislo));
  EXPECT_EQ(editor.OtevrenyLevel(), p.cislo);
  EXPECT_FALSE(editor.NeulozeneZmeny());
}

INSTANTIATE_TEST_SUITE_P(
    , OtevreniLevelu,
    ::testing::Values(
        TOtevreni{"FromTheShippedFolder",
                  [](EditorPrikazy &t) { t.zapisLevel(2, Dodany); }, 2, &Dodany,
                  nullptr, nullptr},
        TOtevreni{"FromThePlayersFolderBeforeTheShippedOne",
                  [](EditorPrikazy &t) {
                    t.zapisLevel(2, Dodany);
                    t.zapisLevelHrace(2, LevelSoubor::Zapis(Hracuv));
                  },
                  2, &Hracuv, nullptr, nullptr},
        TOtevreni{"FromThePlayersFolderOnly",
                  [](EditorPrikazy &t) {
                    t.zapisLevelHrace(7, LevelSoubor::Zapis(Hracuv));
                  },
                  7, &Hracuv, nullptr, nullptr},
        TOtevreni{"AShortFileIsTheReadersError",
                  [](EditorPrikazy &t) {
                    // 100 bytes are far from the 1088 of a whole level.
                    t.zapisLevelHrace(3, QByteArray(100, '\1'));
                  },
                  3, nullptr, "kratsi", "cihlobij/maps/level_3.map"},
        TOtevreni{"ABadCodeIsTheReadersError",
                  [](EditorPrikazy &t) {
                    QByteArray data = LevelSoubor::Zapis(Dodany);
                    // A level has 1088 / 272 = 4 bytes a cell, so byte 8 starts record 2, column
                    // 1, row 3. It held brick 4 and now reads as 9, above the highest code.
                    data[8] = 9;
                    QFile soubor(t.vMapach("level_4.map"));
                    // Written as raw bytes, since zapisLevel takes a map and not file content.
                    ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
                    soubor.write(data);
                  },
                  4, nullptr, "neplatny kod 9", "maps/level_4.map"},
        TOtevreni{"AMissingNumberSaysTheFileCannotBeOpened",
                  [](EditorPrikazy &t) { t.zapisLevel(1, Dodany); }, 5, nullptr,
                  "nelze otevrit", "maps/level_5.map"}),
    [](const ::testing::TestParamInfo<TOtevreni> &info) {
      return info.param.nazev;
    });

TEST_F(EditorPrikazy, OpeningOffersTheOpenLevelAndCancellingChangesNothing) {
  zapisLevel(2, Dodany);
  // No number means the prompt is cancelled.
  otevri(std::nullopt);
  otevri(2);
  namaluj(1, 1, 5);
  const std::vector<int> predtim = kody();
  otevri(std::nullopt);

  // The number offered each time: 1 with no level open, 1 again as the first prompt was cancelled,
  // then 2 because level 2 is open. The last cancel also asks nothing about the painted brick.
  EXPECT_EQ(navrhy, (std::vector<int>{1, 1, 2}));
  EXPECT_EQ(kody(), predtim);
  EXPECT_EQ(editor.OtevrenyLevel(), 2);
  EXPECT_TRUE(otazky.empty());
  EXPECT_TRUE(zpravy.empty());
}

// Opening a level or emptying the grid over unsaved work asks first; the
// grid as last opened, saved or emptied counts as saved.
enum class Prikaz { Otevrit, Nova };

// One change to the open level 2 and one command after it. Where `zepta` is false, `souhlas` is
// false as well, so a question asked there by mistake would be declined and the grid would not be
// replaced.
struct TZahozeni {
  std::string nazev;
  std::function<void(EditorPrikazy &)> zmena;
  Prikaz prikaz;
  bool souhlas;
  bool zepta;
  bool nahradi; // the grid is replaced
};

class NeulozeneZmeny : public EditorPrikazy,
                       public ::testing::WithParamInterface<TZahozeni> {};

TEST_P(NeulozeneZmeny, AreAskedAboutBeforeTheGridIsReplaced) {
  const TZahozeni &p = GetParam();
  zapisLevel(2, Dodany);
  zapisLevel(3, Hracuv);
  otevri(2);
  p.zmena(*this);
  const std::vector<int> predtim = kody();
  // Set only after the change, because a change may itself save over the level, and that question
  // still has to be answered with yes.
  souhlas = p.souhlas;

  if (p.prikaz == Prikaz::Otevrit)
    otevri(3);
  else
    tlacitko("btnNova").click();

  // Exactly one question when there are changes, none otherwise; the text is looked at only if
  // there is one.
  ASSERT_EQ(otazky.size(), p.zepta ? 1u : 0u);
  if (p.zepta) {
    EXPECT_TRUE(otazky[0].contains(QStringLiteral("neuložené změny")))
        << otazky[0].toStdString();
  }
  // What the grid holds if it is replaced: level 3 after opening, nothing after emptying.
  const TMapa nova = p.prikaz == Prikaz::Otevrit ? Hracuv : TMapa{};
  EXPECT_EQ(kody(), p.nahradi ? kodyMapy(nova) : predtim);
  const std::optional<int> otevreny =
      p.prikaz == Prikaz::Otevrit ? std::optional<int>(3) : std::nullopt;
  // A replaced grid belongs to level 3 or, once emptied, to no level; a declined command keeps
  // level 2.
  EXPECT_EQ(editor.OtevrenyLevel(), p.nahradi ? otevreny : 2);
  EXPECT_EQ(editor.windowTitle(),
            p.nahradi && !otevreny
                ? QStringLiteral("Editor")
                : QStringLiteral("Editor – level %1").arg(p.nahradi ? 3 : 2));
  EXPECT_TRUE(zpravy.empty());
}

const auto Namalovano = [](EditorPrikazy &t) { t.namaluj(9, 9, 4); };
// Cell (9, 9) is empty in the opened level, so painting and clearing it gives back the same grid.
// No question is expected: what counts is the content and not that something was touched.
const auto NamalovanoAZpet = [](EditorPrikazy &t) {
  t.namaluj(9, 9, 4);
  t.stiskniBunku(9, 9, Qt::RightButton);
};
// Saving over asks a question of its own. It is removed from the record, so the test counts only
// those of the command that follows.
const auto UlozenoPres = [](EditorPrikazy &t) {
  t.namaluj(9, 9, 4);
  t.tlacitko("btnUlozit").click();
  t.otazky.clear();
};

INSTANTIATE_TEST_SUITE_P(
    , NeulozeneZmeny,
    ::testing::Values(TZahozeni{"OpenOverAnUntouchedGrid",
                                [](EditorPrikazy &) {}, Prikaz::Otevrit, false,
                                false, true},
                      TZahozeni{"OpenOverChangesAnsweredYes", Namalovano,
                                Prikaz::Otevrit, true, true, true},
                      TZahozeni{"OpenOverChangesAnsweredNo", Namalovano,
                                Prikaz::Otevrit, false, true, false},
                      TZahozeni{"OpenOverAChangeUndoneByHand", NamalovanoAZpet,
                                Prikaz::Otevrit, false, false, true},
                      TZahozeni{"OpenAfterSavingOver", UlozenoPres,
                                Prikaz::Otevrit, false, false, true},
                      TZahozeni{"NewOverAnUntouchedGrid",
                                [](EditorPrikazy &) {}, Prikaz::Nova, false,
                                false, true},
                      TZahozeni{"NewOverChangesAnsweredYes", Namalovano,
                                Prikaz::Nova, true, true, true},
                      TZahozeni{"NewOverChangesAnsweredNo", Namalovano,
                                Prikaz::Nova, false, true, false}),
    [](const ::testing::TestParamInfo<TZahozeni> &info) {
      return info.param.nazev;
    });

// Answered "Uložit", the question saves the grid as "Přepsat" does; only
// once it is saved is the grid replaced.
struct TUlozeniPredNovou {
  std::string nazev;
  // Brick 4 can be broken and the save succeeds; 5 cannot, so a grid with nothing else is refused.
  int kod; // painted at (9, 9)
  bool ulozeno;
};

class UlozeniPredNovou
    : public EditorPrikazy,
      public ::testing::WithParamInterface<TUlozeniPredNovou> {};

TEST_P(UlozeniPredNovou, SavesAsPrepsatDoesAndEmptiesTheGridOnlyOnceSaved) {
  const TUlozeniPredNovou &p = GetParam();
  namaluj(9, 9, p.kod);
  const std::vector<int> predtim = kody();
  // The answer to the question about unsaved changes: save them first.
  naZmeny = Zpravy::Naloz::Ulozit;

  tlacitko("btnNova").click();

  // No level is open, so the save makes a new one and adds no question about overwriting.
  EXPECT_EQ(otazky.size(), 1u);
  ASSERT_EQ(zpravy.size(), 1u);
  // Read back from disk, so the check covers what was really written. In the refused case the same
  // read must fail, as no file was made.
  const TVysledek<TMapa> level =
      LevelSoubor::Cti(vMapach(QStringLiteral("level_1.map")));
  if (p.ulozeno) {
    EXPECT_EQ(zpravy[0].druh, Zpravy::Druh::Zprava);
    // The level may be dereferenced only when the read succeeded.
    ASSERT_TRUE(level) << TextChyby(level);
    EXPECT_EQ(kodyMapy(*level), predtim);
    EXPECT_EQ(kody(), kodyMapy(TMapa{}));
    return;
  }
  EXPECT_EQ(zpravy[0].druh, Zpravy::Druh::Chyba);
  // The refusal can be worked out again from the editor's map because the grid was kept; the
  // message must be the same text.
  EXPECT_EQ(zpravy[0].text.toStdString(),
            TextChyby(TUlozisteLevelu::Odmitnuti(editor.Mapa())));
  ASSERT_FALSE(level) << "nothing written";
  EXPECT_EQ(level.chyba().druh, TDruhChyby::NelzeOtevrit);
  EXPECT_EQ(kody(), predtim);
  EXPECT_TRUE(editor.NeulozeneZmeny());
}

INSTANTIATE_TEST_SUITE_P(
    , UlozeniPredNovou,
    ::testing::Values(TUlozeniPredNovou{"APlayableGrid", 4, true},
                      TUlozeniPredNovou{"NothingToBreak", 5, false}),
    [](const ::testing::TestParamInfo<TUlozeniPredNovou> &info) {
      return info.param.nazev;
    });

TEST_F(EditorPrikazy, AGridJustSavedAsANewLevelIsEmptyAndAsksNothing) {
  zapisLevel(1, Dodany);
  otevri(1);
  namaluj(9, 9, 4);
  // Saves the grid as a new level although level 1 is open. Afterwards the grid is empty and
  // belongs to no level.
  tlacitko("btnUloz").click();
  ASSERT_EQ(zpravy.size(), 1u);
  EXPECT_EQ(zpravy[0].druh, Zpravy::Druh::Zprava);
  EXPECT_EQ(editor.OtevrenyLevel(), std::nullopt);
  EXPECT_EQ(editor.windowTitle(), "Editor");
  EXPECT_FALSE(editor.NeulozeneZmeny());

  // Opening again must ask nothing, since an emptied grid has no unsaved work. Level 1 comes back
  // without the brick painted on it, so the save went to another file.
  otevri(1);

  EXPECT_TRUE(otazky.empty());
  EXPECT_EQ(kody(), kodyMapy(Dodany));
}

TEST_F(EditorPrikazy, TryingHandsTheGridOverOnceTheEditorHasClosed) {
  // Trying a level is off until a handler is given; PriZkouseni below turns it on.
  EXPECT_FALSE(akce("akceZkusit").isEnabled()) << "nobody to play it";
  EXPECT_FALSE(tlacitko("btnZkusit").isEnabled());
  std::vector<TMapa> zkousky;
  bool zavreny = false;
  // Notes whether the editor is already hidden at the moment of the call, which a check made after
  // exec could not tell.
  editor.PriZkouseni([&](const TMapa &mapa) {
    zavreny = editor.isHidden();
    zkousky.push_back(mapa);
  });
  ASSERT_TRUE(tlacitko("btnZkusit").isEnabled());
  namaluj(3, 3, 5);
  namaluj(4, 4, 1);
  const std::vector<int> mrizka = kody();

  // Queued before exec blocks, so the command runs inside the dialog's own event loop.
  QTimer::singleShot(0, &editor, [&] { akce("akceZkusit").trigger(); });
  const int vysledek = editor.exec();

  // Trying closes the dialog as accepted, and the handler has been called once by the time exec
  // returns.
  EXPECT_EQ(vysledek, QDialog::Accepted);
  ASSERT_EQ(zkousky.size(), 1u);
  EXPECT_TRUE(zavreny);
  EXPECT_EQ(kodyMapy(zkousky[0]), mrizka);
  EXPECT_EQ(kody(), mrizka) << "the grid waits for the editor's return";
  EXPECT_TRUE(editor.NeulozeneZmeny());
}

// The commands are keys and a row of buttons in the palette's free space;
// none of them takes the focus from "Uloz level", so Enter still saves. The
// one that saves over the open level says so, not to be taken for it.
TEST_F(EditorPrikazy, EachCommandHasItsKeyAndAButtonClearOfGridAndPalette) {
  struct TPrikaz {
    QAction *akce;
    QPushButton *tlacitko;
    const char *zkratka;
    const char *text;
  };
  const std::vector<TPrikaz> prikazy = {
      {&akce("akceOtevrit"), &tlacitko("btnOtevrit"), "Ctrl+O", "Otevřít"},
      {&akce("akceUlozit"), &tlacitko("btnUlozit"), "Ctrl+S", "Přepsat"},
      {&akce("akceNova"), &tlacitko("btnNova"), "Ctrl+N", "Nová"},
      {&akce("akceZkusit"), &tlacitko("btnZkusit"), "Ctrl+T", "Zkusit"}};
  EXPECT_EQ(tlacitko("btnUloz").text(), "Uloz level");
  // Areas already in use, beginning with the grid's 800 × 425. The palette pictures, the chosen
  // brick, the labels and the save button follow, and below each command button is added once
  // checked, so the buttons are compared with one another too.
  std::vector<QRect> obsazeno = {QRect(0, 0, 800, 425)};
  for (int kod = 1; kod <= Cihlobij::KodMax; ++kod)
    obsazeno.push_back(naPalete(kod));
  obsazeno.push_back(vybrana());
  for (const char *popisek : {"popisekJednaRana", "popisekCtyriRany",
                              "popisekNeznicitelne", "popisekVybrana"})
    obsazeno.push_back(prvek<QLabel>(popisek).geometry());
  obsazeno.push_back(tlacitko("btnUloz").geometry());
  EXPECT_EQ(tlacitko("btnUloz").geometry(), QRect(500, 508, 92, 30));

  for (const TPrikaz &p : prikazy) {
    SCOPED_TRACE(p.zkratka);
    EXPECT_EQ(p.akce->shortcut(), QKeySequence(QString::fromLatin1(p.zkratka)));
    // The tooltip must show the key in the platform's own notation, which can differ from
    // "Ctrl+O".
    EXPECT_TRUE(p.tlacitko->toolTip().contains(
        QKeySequence(QString::fromLatin1(p.zkratka))
            .toString(QKeySequence::NativeText)));
    EXPECT_EQ(p.tlacitko->text(), QString::fromUtf8(p.text));
    EXPECT_EQ(p.akce->text(), QString::fromUtf8(p.text));
    // With NoFocus a click runs the command and the focus stays where it was.
    EXPECT_EQ(p.tlacitko->focusPolicy(), Qt::NoFocus);
    const QRect misto = p.tlacitko->geometry();
    EXPECT_TRUE(QRect(0, 0, 802, 576).contains(misto));
    EXPECT_GE(misto.width(), p.tlacitko->sizeHint().width()) << "text fits";
    for (const QRect &jine : obsazeno)
      EXPECT_FALSE(misto.intersects(jine))
          << misto.x() << "," << misto.y() << " meets " << jine.x() << ","
          << jine.y();
    obsazeno.push_back(misto);
  }

  // Without a handler the try command is disabled and Ctrl+T would do nothing.
  editor.PriZkouseni([](const TMapa &) {});
  zapisLevel(1, Dodany);
  // Level 1 exists and `cislo` names it, so the open commands below load a level. Ctrl+S needs
  // one: with none open it would save a new level and ask nothing.
  cislo = 1;
  editor.show();
  editor.activateWindow();
  // Qt delivers shortcuts only to the active window, so the test cannot go on without it.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
  // The level is opened and the grid emptied at once; nothing was changed between, so neither
  // click asks about unsaved work.
  for (const char *jmeno : {"btnOtevrit", "btnNova"})
    QTest::mouseClick(&tlacitko(jmeno), Qt::LeftButton);
  EXPECT_EQ(navrhy.size(), 1u) << "the open button asks for a number";
  EXPECT_EQ(editor.focusWidget(), &tlacitko("btnUloz"));
  // Opens level 1 again, as emptying the grid closed it.
  QTest::keyClick(&editor, Qt::Key_O, Qt::ControlModifier);
  EXPECT_EQ(navrhy.size(), 2u) << "Ctrl+O asks for a number";
  // A change for Ctrl+S to save. Once it is saved, Ctrl+N finds no unsaved work and empties the
  // grid without another question.
  namaluj(1, 1, 3);
  QTest::keyClick(&editor, Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(otazky.size(), 1u) << "Ctrl+S asks before saving over";
  QTest::keyClick(&editor, Qt::Key_N, Qt::ControlModifier);
  EXPECT_EQ(kody(), std::vector<int>(Cihlobij::PocetBunek, 0));
  namaluj(2, 2, 1);
  QTest::keyClick(&editor, Qt::Key_T, Qt::ControlModifier);
  EXPECT_TRUE(editor.isHidden()) << "Ctrl+T closes the editor to play";
  EXPECT_TRUE(zpravy.empty());
}

// At the size it opens at, the dialog shows every cell whole: inside the
// window, inside the field that paints it, and under no label or button.
TEST_F(EditorPrikazy, TheWholeGridLiesInsideTheDialogAsItOpens) {
  editor.show();
  // The visible region means something only once the window is on screen.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
  const QWidget &pole = prvek<QWidget>("pole");
  const QRegion viditelne = pole.visibleRegion();
  const QList<QWidget *> ostatni =
      editor.findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
  // The field is among the direct children itself, so more than one is needed for the overlap
  // check to compare anything.
  ASSERT_GT(ostatni.size(), 1);
  std::vector<std::string> spatne;
  for (int c = 1; c <= Cihlobij::Sloupcu; ++c)
    for (int r = 1; r <= Cihlobij::Radku; ++r) {
      const QRect bunka = KresbaMrizky::Bunka(c, r);
      // The cell is given in the field's coordinates, but the geometry of the other widgets is in
      // the dialog's, so it is mapped before the two are compared.
      const QRect vOkne(pole.mapTo(&editor, bunka.topLeft()), bunka.size());
      bool cela = editor.rect().contains(vOkne) &&
                  pole.rect().contains(bunka) && viditelne.contains(bunka);
      // The field is left out because it holds the cell, and hidden widgets because they cover
      // nothing.
      for (const QWidget *jiny : ostatni)
        if (jiny != &pole && jiny->isVisible())
          cela = cela && !jiny->geometry().intersects(vOkne);
      if (!cela)
        spatne.push_back(std::to_string(c) + "," + std::to_string(r));
    }
  // The message is built only when the check fails, that is with at least one bad cell, so front()
  // is not called on an empty list.
  EXPECT_TRUE(spatne.empty())
      << spatne.size() << " cells cut off, e.g. " << spatne.front();
  // Column 16 starts at 15 * 50 = 750 and row 17 at 16 * 25 = 400; with the cell's own size added
  // the grid ends at 800 and 425.
  EXPECT_EQ(KresbaMrizky::Bunka(Cihlobij::Sloupcu, Cihlobij::Radku),
            QRect(750, 400, 50, 25))
      << "the last cell, so the grid is the whole 800 × 425";
}

} // namespace
