// SPDX-License-Identifier: GPL-3.0-or-later
#include "EditorProstredi.h"

#include "rules/Cihlobij.h"

#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include <string>

namespace {

// Drives the editor's grid and palette with mouse and key events and checks both the stored codes
// and the pixels drawn. Tables of presses and of pointer paths feed the two parameterised tests;
// each plays its steps in order, since the chosen brick and the grid carry over from one step to
// the next. The expected grid starts as all zeros and gets only the listed cells, so a stray
// painted cell fails the test. Pictures are compared within one snapshot taken after the last
// step. Single tests at the end cover the focus, saving by Enter and repeated modal openings.
class EditorMalovani : public TEditorProstredi {};

struct TMalovanaBunka {
  int sloupec, radek, kod;
};

// One step of the user's: a press on palette picture 1 to 5, or on the cell
// under test when `paleta` is 0.
struct TKrok {
  int paleta;
  Qt::MouseButton tlacitko;
};
TKrok Paleta(int kod, Qt::MouseButton tlacitko = Qt::LeftButton) {
  return {kod, tlacitko};
}
TKrok Stisk(Qt::MouseButton tlacitko) { return {0, tlacitko}; }

// One sequence of presses. Only the cell under test may end with a code; the others must stay 0.
struct TMalovani {
  std::string nazev;
  std::vector<TKrok> kroky;
  int kod; // what the cell holds afterwards
};

class EditorMalovaniBunky : public TEditorProstredi,
                            public ::testing::WithParamInterface<TMalovani> {};

// Column and row differ, so mixing them up would show: (3, 4) is index 2 * 17 + 3 = 37, while (4,
// 3) would be 53.
constexpr int Sloupec = 3;
constexpr int Radek = 4;

// Checks an unpainted cell by sample points: the corners and the middle of each edge are black,
// three points inside are white. The size comes first, as the points are right only for a 50 × 25
// picture; a failed ASSERT leaves just this helper.
void ocekavejPrazdnou(const QImage &obrazek) {
  ASSERT_EQ(obrazek.size(), QSize(50, 25));
  for (QPoint ramecek :
       {QPoint(0, 0), QPoint(49, 0), QPoint(0, 24), QPoint(49, 24),
        QPoint(25, 0), QPoint(25, 24), QPoint(0, 12), QPoint(49, 12)})
    EXPECT_EQ(obrazek.pixel(ramecek), qRgb(0, 0, 0))
        << ramecek.x() << "," << ramecek.y();
  for (QPoint uvnitr : {QPoint(1, 1), QPoint(48, 23), QPoint(25, 12)})
    EXPECT_EQ(obrazek.pixel(uvnitr), qRgb(255, 255, 255))
        << uvnitr.x() << "," << uvnitr.y();
}

} // namespace

TEST_P(EditorMalovaniBunky, PressesChangeOnlyThePressedCell) {
  const TMalovani &pripad = GetParam();
  for (const TKrok &krok : pripad.kroky) {
    if (krok.paleta)
      klikniNaPaletu(krok.paleta, krok.tlacitko);
    else
      stiskniBunku(Sloupec, Radek, krok.tlacitko);
  }

  std::vector<int> ocekavane(Cihlobij::PocetBunek, 0);
  ocekavane[(Sloupec - 1) * 17 + (Radek - 1)] = pripad.kod;
  EXPECT_EQ(kody(), ocekavane);
  // The snapshot is taken after the presses, and the cell must match the palette's picture in that
  // same snapshot. Code 0 has no palette picture, so an empty cell is checked by its points
  // instead.
  const QImage pole = snimek();
  if (pripad.kod == 0)
    ocekavejPrazdnou(bunka(pole, Sloupec, Radek));
  else
    EXPECT_EQ(bunka(pole, Sloupec, Radek), paleta(pole, pripad.kod));
}

INSTANTIATE_TEST_SUITE_P(
    , EditorMalovaniBunky,
    ::testing::Values(TMalovani{"AFirstLeftClickPaintsThePalettesFirstBrick",
                                {Stisk(Qt::LeftButton)},
                                1},
                      TMalovani{"LeftClickPaintsTheChosenBrick",
                                {Paleta(2), Stisk(Qt::LeftButton)},
                                2},
                      TMalovani{"RightClickClearsAPaintedCell",
                                {Paleta(4), Stisk(Qt::LeftButton),
                                 Stisk(Qt::RightButton)},
                                0},
                      TMalovani{"RightClickOnAnEmptyCellLeavesItEmpty",
                                {Paleta(1), Stisk(Qt::RightButton)},
                                0},
                      TMalovani{"MiddleButtonPaintsNothing",
                                {Paleta(3), Stisk(Qt::MiddleButton)},
                                0},
                      TMalovani{"MiddleButtonKeepsAPaintedCell",
                                {Paleta(3), Stisk(Qt::LeftButton), Paleta(1),
                                 Stisk(Qt::MiddleButton)},
                                3},
                      TMalovani{"PaintingOverACellReplacesCodeAndPicture",
                                {Paleta(1), Stisk(Qt::LeftButton), Paleta(5),
                                 Stisk(Qt::LeftButton)},
                                5},
                      TMalovani{"ChoosingAnotherBrickLeavesPaintedCellsAlone",
                                {Paleta(2), Stisk(Qt::LeftButton), Paleta(5)},
                                2},
                      TMalovani{"RightClickOnThePaletteChoosesNothing",
                                {Paleta(2), Paleta(4, Qt::RightButton),
                                 Stisk(Qt::LeftButton)},
                                2}),
    [](const ::testing::TestParamInfo<TMalovani> &info) {
      return info.param.nazev;
    });

TEST_F(EditorMalovani, EachPaletteBrickIsChosenWithItsOwnCodeAndPicture) {
  EXPECT_EQ(editor.VybranyKod(), 1) << "chosen when the editor opens";
  const QImage pole = snimek();
  EXPECT_EQ(pole.copy(vybrana()), paleta(pole, 1));
  for (int kod = 1; kod <= 5; ++kod) {
    SCOPED_TRACE(kod);
    const QImage obrazek = paleta(pole, kod);
    // Each picture is compared with those of the lower codes, which covers each pair once. Here 0
    // stands for an empty cell, and (1, 1) serves as one because nothing is painted in this test.
    for (int jiny = 0; jiny < kod; ++jiny)
      EXPECT_NE(obrazek, jiny ? paleta(pole, jiny) : bunka(pole, 1, 1))
          << "like brick " << jiny;
    klikniNaPaletu(kod);
    EXPECT_EQ(editor.VybranyKod(), kod);
    // A new snapshot is needed because `pole` shows the field before the click.
    EXPECT_EQ(snimek().copy(vybrana()), obrazek);
  }
}

namespace {

// One pointer event sent to the editor's field as the window system sends
// it: a press or release of a button, or a move with whatever is held.
struct TUdalostMysi {
  // The point is in the field's own coordinates, with the grid's top left corner at (0, 0). A move
  // keeps NoButton, since no button caused it; posli adds those held.
  QEvent::Type druh;
  QPoint bod;
  Qt::MouseButton tlacitko = Qt::NoButton;
};
// The middle of a cell counted from 1: (3, 5) gives x = 2 * 50 + 25 = 125 and y = 4 * 25 + 12 =
// 112.
QPoint Stred(int sloupec, int radek) {
  return {(sloupec - 1) * 50 + 25, (radek - 1) * 25 + 12};
}
TUdalostMysi Stiskni(int sloupec, int radek, Qt::MouseButton tlacitko) {
  return {QEvent::MouseButtonPress, Stred(sloupec, radek), tlacitko};
}
TUdalostMysi Pust(int sloupec, int radek, Qt::MouseButton tlacitko) {
  return {QEvent::MouseButtonRelease, Stred(sloupec, radek), tlacitko};
}
TUdalostMysi Na(QPoint bod) { return {QEvent::MouseMove, bod}; }
TUdalostMysi Na(int sloupec, int radek) { return Na(Stred(sloupec, radek)); }

struct TTah {
  std::string nazev;
  int vybrana; // the brick chosen first; 0: the one chosen at opening
  std::vector<TMalovanaBunka> pred; // painted before the path
  std::vector<TUdalostMysi> cesta;
  std::vector<TMalovanaBunka> po; // every painted cell afterwards
};

// Cells of row 5 from column `od` to `az`, both included, with brick 1; empty when `od` is past
// `az`.
std::vector<TMalovanaBunka> Radek5(int od, int az) {
  std::vector<TMalovanaBunka> bunky;
  for (int c = od; c <= az; ++c)
    bunky.push_back({c, 5, 1});
  return bunky;
}

class EditorTah : public TEditorProstredi,
                  public ::testing::WithParamInterface<TTah> {
protected:
  // Qt expects the button set of an event to hold the state just after it, so a press is added
  // before the event is built and a release is taken out before it. A move changes nothing and
  // carries what is still held.
  void posli(const TUdalostMysi &u) {
    if (u.druh == QEvent::MouseButtonPress)
      drzena_ |= u.tlacitko;
    if (u.druh == QEvent::MouseButtonRelease)
      drzena_ &= ~Qt::MouseButtons(u.tlacitko);
    QMouseEvent udalost(u.druh, u.bod,
                        prvek<QWidget>("pole").mapToGlobal(u.bod), u.tlacitko,
                        drzena_, Qt::NoModifier);
    QApplication::sendEvent(&prvek<QWidget>("pole"), &udalost);
  }

private:
  // Kept from one event of the path to the next; a drag is recognisable only by this state.
  Qt::MouseButtons drzena_;
};

} // namespace

// The window system reports a fast drag as a few far-apart points; every cell
// between them is passed over all the same.
TEST_P(EditorTah, PaintsOrClearsEveryCellThePointerPassesOver) {
  const TTah &p = GetParam();
  for (const TMalovanaBunka &b : p.pred)
    namaluj(b.sloupec, b.radek, b.kod);
  // The choice comes after the cells painted beforehand, because namaluj leaves its own brick
  // chosen. With 0 nothing is clicked, which tests the choice the editor opens with; that case
  // paints nothing beforehand.
  if (p.vybrana)
    klikniNaPaletu(p.vybrana);

  for (const TUdalostMysi &u : p.cesta)
    posli(u);

  std::vector<int> ocekavane(Cihlobij::PocetBunek, 0);
  for (const TMalovanaBunka &b : p.po)
    ocekavane[(b.sloupec - 1) * 17 + (b.radek - 1)] = b.kod;
  EXPECT_EQ(kody(), ocekavane);
  const QImage pole = snimek();
  for (const TMalovanaBunka &b : p.po)
    EXPECT_EQ(bunka(pole, b.sloupec, b.radek), paleta(pole, b.kod));
}

// In the drag that leaves the grid the pointer goes down from (1, 17) to y = 560, below the grid's
// 425, runs across there to x = 775 and comes back up into (16, 17). Just the two cells it crosses
// inside are painted, and none of row 17 between them.
INSTANTIATE_TEST_SUITE_P(
    , EditorTah,
    ::testing::Values(
        TTah{"APressPaintsOneCell",
             1,
             {},
             {Stiskni(3, 5, Qt::LeftButton), Pust(3, 5, Qt::LeftButton)},
             {{3, 5, 1}}},
        TTah{"ALeftDragAlongARowInOneJumpPaintsTheRow",
             1,
             {},
             {Stiskni(1, 5, Qt::LeftButton), Na(16, 5),
              Pust(16, 5, Qt::LeftButton)},
             Radek5(1, 16)},
        TTah{"ALeftDragDownAColumnPaintsTheColumn",
             3,
             {},
             {Stiskni(7, 1, Qt::LeftButton), Na(7, 9), Na(7, 17),
              Pust(7, 17, Qt::LeftButton)},
             [] {
               // The path names only rows 1, 9 and 17, yet each of the 17 cells is expected.
               std::vector<TMalovanaBunka> sloupec;
               for (int r = 1; r <= 17; ++r)
                 sloupec.push_back({7, r, 3});
               return sloupec;
             }()},
        TTah{"ARightDragClearsTheCellsItCrosses",
             1,
             Radek5(1, 16),
             {Stiskni(4, 5, Qt::RightButton), Na(8, 5), Na(12, 5),
              Pust(12, 5, Qt::RightButton)},
             [] {
               // The right drag runs from column 4 to 12 and clears both ends too, so columns 1 to
               // 3 and 13 to 16 remain.
               std::vector<TMalovanaBunka> zbytek = Radek5(1, 3);
               for (const TMalovanaBunka &b : Radek5(13, 16))
                 zbytek.push_back(b);
               return zbytek;
             }()},
        TTah{"ADragThatLeavesTheGridPaintsOnlyWhereItCrossesIt",
             2,
             {},
             {Stiskni(1, 17, Qt::LeftButton), Na(QPoint(25, 560)),
              Na(QPoint(775, 560)), Na(16, 17), Pust(16, 17, Qt::LeftButton)},
             {{1, 17, 2}, {16, 17, 2}}},
        TTah{"MovesAfterTheReleasePaintNothing",
             1,
             {},
             {Stiskni(1, 5, Qt::LeftButton), Pust(1, 5, Qt::LeftButton),
              Na(16, 5)},
             {{1, 5, 1}}},
        TTah{"ALeftDragBeforeChoosingABrickPaintsThePalettesFirst",
             0,
             {},
             {Stiskni(1, 5, Qt::LeftButton), Na(16, 5),
              Pust(16, 5, Qt::LeftButton)},
             Radek5(1, 16)},
        TTah{"AMiddleDragPaintsAndClearsNothing",
             4,
             {{2, 5, 1}},
             {Stiskni(1, 5, Qt::MiddleButton), Na(16, 5),
              Pust(16, 5, Qt::MiddleButton)},
             {{2, 5, 1}}}),
    [](const ::testing::TestParamInfo<TTah> &info) {
      return info.param.nazev;
    });

TEST_F(EditorMalovani, TheSaveButtonHasTheFocusWhenTheEditorOpensSoEnterSaves) {
  // Gives the grid a breakable brick, without which the save would be refused.
  namaluj(1, 1, 4);
  editor.show();
  editor.activateWindow();
  // Lets Qt handle the pending show and activation events before the focus is checked.
  QApplication::processEvents();
  // Must stop the test on failure, since the key is sent to this very widget.
  ASSERT_EQ(editor.focusWidget(), &tlacitko("btnUloz"));

  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(editor.focusWidget(), &enter);
  editor.hide();

  EXPECT_TRUE(QFileInfo(vMapach(QStringLiteral("level_1.map"))).isFile());
  // Saving as a new level also empties the grid.
  EXPECT_EQ(kody(), std::vector<int>(Cihlobij::PocetBunek, 0));
}

TEST_F(EditorMalovani, TheEditorIsModalAndKeepsItsGridBetweenOpenings) {
  namaluj(5, 6, 3);
  for (int otevreni = 1; otevreni <= 2; ++otevreni) {
    QWidget *modalni = nullptr;
    // Queued before exec, which blocks until the dialog closes. The timer fires inside exec's
    // event loop, notes the modal widget and rejects the dialog, so exec can return.
    QTimer::singleShot(0, &editor, [&] {
      modalni = QApplication::activeModalWidget();
      editor.reject();
    });
    editor.exec();
    EXPECT_EQ(modalni, &editor);
    EXPECT_TRUE(editor.isHidden());
    // Neither closing nor opening again may reset the grid or the chosen brick.
    EXPECT_EQ(editor.Mapa()[Cihlobij::IndexBunky(5, 6)], 3);
    EXPECT_EQ(editor.VybranyKod(), 3);
  }
}
