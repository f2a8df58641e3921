// SPDX-License-Identifier: GPL-3.0-or-later
#include "EditorProstredi.h"

#include "game/Cihlobij.h"
#include "widgets/PlochaWidget.h"

#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include <string>

namespace {

class EditorMalovani : public TEditorProstredi {};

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

struct TMalovani {
  std::string nazev;
  std::vector<TKrok> kroky;
  int kod; // what the cell holds afterwards
};

class EditorMalovaniBunky : public TEditorProstredi,
                            public ::testing::WithParamInterface<TMalovani> {};

constexpr int Sloupec = 3;
constexpr int Radek = 4;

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
  const TBlock &bunka = editor.Bunka(Sloupec, Radek);
  EXPECT_TRUE(bunka.visible());
  if (pripad.kod == 0)
    ocekavejPrazdnou(bunka.picture());
  else
    EXPECT_EQ(bunka.picture(), paleta(pripad.kod).picture());
}

INSTANTIATE_TEST_SUITE_P(
    , EditorMalovaniBunky,
    ::testing::Values(TMalovani{"LeftClickBeforeChoosingABrickDoesNothing",
                                {Stisk(Qt::LeftButton)},
                                0},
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
  EXPECT_EQ(editor.VybranyTyp, 0);
  EXPECT_TRUE(editor.ImVybr->picture().isNull());
  for (int kod = 1; kod <= 5; ++kod) {
    SCOPED_TRACE(kod);
    const QImage obrazek = paleta(kod).picture();
    EXPECT_EQ(obrazek.size(), QSize(50, 25));
    for (int jiny = 1; jiny < kod; ++jiny)
      EXPECT_NE(obrazek, paleta(jiny).picture()) << "like brick " << jiny;
    klikniNaPaletu(kod);
    EXPECT_EQ(editor.VybranyTyp, kod);
    EXPECT_EQ(editor.ImVybr->picture(), obrazek);
  }
}

TEST_F(EditorMalovani, APressInTheWindowPaintsOneCellAndDraggingPaintsNoMore) {
  klikniNaPaletu(1);
  const auto posli = [this](QEvent::Type druh, QPoint bod,
                            Qt::MouseButton tlacitko, Qt::MouseButtons drzena) {
    QMouseEvent udalost(druh, bod, editor.Pole->mapToGlobal(bod), tlacitko,
                        drzena, Qt::NoModifier);
    QApplication::sendEvent(editor.Pole, &udalost);
  };
  posli(QEvent::MouseButtonPress, QPoint(75, 37), Qt::LeftButton,
        Qt::LeftButton);
  for (int x = 80; x <= 400; x += 10)
    posli(QEvent::MouseMove, QPoint(x, 37 + x / 10), Qt::NoButton,
          Qt::LeftButton);
  posli(QEvent::MouseButtonRelease, QPoint(400, 77), Qt::LeftButton,
        Qt::NoButton);

  std::vector<int> ocekavane(Cihlobij::PocetBunek, 0);
  ocekavane[1 * 17 + 1] = 1;
  EXPECT_EQ(kody(), ocekavane);
}

TEST_F(EditorMalovani, TheSaveButtonHasTheFocusWhenTheEditorOpensSoEnterSaves) {
  namaluj(1, 1, 4);
  editor.show();
  editor.activateWindow();
  QApplication::processEvents();
  ASSERT_EQ(editor.focusWidget(), editor.btnUloz);

  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(editor.focusWidget(), &enter);
  editor.hide();

  EXPECT_TRUE(QFileInfo(vMapach(QStringLiteral("level_1.map"))).isFile());
  EXPECT_EQ(kody(), std::vector<int>(Cihlobij::PocetBunek, 0));
}

TEST_F(EditorMalovani, TheEditorIsModalAndKeepsItsGridBetweenOpenings) {
  namaluj(5, 6, 3);
  for (int otevreni = 1; otevreni <= 2; ++otevreni) {
    QWidget *modalni = nullptr;
    QTimer::singleShot(0, &editor, [&] {
      modalni = QApplication::activeModalWidget();
      editor.reject();
    });
    editor.exec();
    EXPECT_EQ(modalni, &editor);
    EXPECT_TRUE(editor.isHidden());
    EXPECT_EQ(editor.Bunka(5, 6).Typ, 3);
    EXPECT_EQ(editor.VybranyTyp, 3);
  }
}
