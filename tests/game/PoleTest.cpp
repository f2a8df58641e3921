// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/HraFixture.h"

#include <memory>
#include <utility>
#include <vector>

namespace {

struct StartovniPozice {
  QSize kulicka;
  QSize plosina;
  QPoint startKulicky;
  int startPlosiny;
};

class StartPodleObrazku : public ::testing::TestWithParam<StartovniPozice> {};

TEST_P(StartPodleObrazku, CentresOnTheFieldAndRestsOnThePaddleLine) {
  const StartovniPozice &p = GetParam();
  const THraSObrazky hraSObrazky(p.kulicka, p.plosina);
  const auto &hra = hraSObrazky.hra;
  ASSERT_TRUE(hra);

  EXPECT_EQ(hra->Kulicka->obdelnik(), QRect(p.startKulicky, p.kulicka));
  EXPECT_EQ(hra->Plosina->obdelnik(),
            QRect(QPoint(p.startPlosiny, 550), p.plosina));
  EXPECT_EQ(hra->Kulicka->DX, 4);
  EXPECT_EQ(hra->Kulicka->DY, -4);
  EXPECT_TRUE(hra->Kulicka->visible());
  EXPECT_TRUE(hra->Plosina->visible());
}

INSTANTIATE_TEST_SUITE_P(
    Velikosti, StartPodleObrazku,
    ::testing::Values(StartovniPozice{{16, 16}, {100, 20}, {392, 534}, 350},
                      StartovniPozice{{15, 16}, {100, 20}, {393, 534}, 350},
                      StartovniPozice{{10, 10}, {101, 7}, {395, 540}, 350},
                      StartovniPozice{{10, 20}, {64, 20}, {395, 530}, 368},
                      // The largest ball, the widest and highest paddle.
                      StartovniPozice{{100, 20}, {790, 50}, {350, 530}, 5},
                      // The smallest ball and the narrowest paddle.
                      StartovniPozice{{1, 1}, {5, 1}, {400, 549}, 398}));

TEST(ChybejiciObrazek, PaddleOrBallPictureThatCannotBeLoadedIsNamed) {
  for (const char *soubor : {"images/plosina.bmp", "images/micek.bmp"}) {
    TDataHry data;
    data.smaz(soubor);
    TOknoNaZkousku okno;
    QString chyba;
    EXPECT_FALSE(THra::Vytvor(okno, chyba));
    EXPECT_TRUE(chyba.contains(soubor)) << chyba.toStdString();
    EXPECT_TRUE(okno.plocha_.obrazy().empty());
  }
}

// Pointer moves as the field delivers them: to the topmost shown control.
class Rizeni : public HraFixture {
protected:
  void SetUp() override {
    novaHraS(Mapa({"..1", "", "...5"}));
    hra->Rozjed();
  }
  int posun(int x, int y) {
    okno.plocha_.pohybMysi(QPoint(x, y));
    return hra->Plosina->left();
  }
};

TEST_F(Rizeni, PaddleLeftFollowsThePointerInsideTheWalls) {
  struct Pripad {
    int x;
    int left;
  };
  // Paddle 100 wide, starting at 350.
  for (const Pripad &p : {Pripad{0, 350}, Pripad{700, 350}, Pripad{699, 699},
                          Pripad{1, 1}, Pripad{400, 400}}) {
    hra->Plosina->setLeft(350);
    EXPECT_EQ(posun(p.x, 580), p.left) << "pointer at " << p.x;
    EXPECT_EQ(hra->Plosina->top(), 550);
  }
}

TEST_F(Rizeni, ShownBricksPassThePointerOnInFieldCoordinates) {
  EXPECT_EQ(posun(110, 10), 110) << "column 3 brick, 10 px in";
  EXPECT_EQ(posun(170, 60), 170) << "indestructible brick in column 4";
}

TEST_F(Rizeni, EmptyCellBricksAtTheTopLeftStopSteeringThere) {
  hra->Plosina->setLeft(200);
  EXPECT_EQ(posun(30, 10), 200);
  EXPECT_EQ(posun(49, 24), 200);
  EXPECT_EQ(posun(50, 24), 50);
  EXPECT_EQ(posun(30, 25), 30);
}

TEST_F(Rizeni, PaddleAndBallDoNotSteer) {
  hra->Plosina->setLeft(200);
  EXPECT_EQ(posun(250, 560), 200) << "over the paddle";
  hra->Kulicka->moveTo(600, 300);
  EXPECT_EQ(posun(605, 305), 200) << "over the ball";
  EXPECT_EQ(posun(599, 305), 599);
}

TEST_F(Rizeni, NothingMovesThePaddleWhileTheBallIsHalted) {
  hra->Pozastav();
  EXPECT_EQ(posun(100, 300), 350);
  hra->Rozjed();
  hra->Kulicka->moveTo(300, 590);
  hra->ZtrataZivota();
  EXPECT_EQ(posun(100, 300), 350);
}

TEST_F(Rizeni, AShownBrickOfCellOneOneIsCoveredByEmptyCellBricks) {
  novaHraS(Mapa({"1"}));
  hra->Rozjed();
  hra->Plosina->setLeft(200);
  EXPECT_EQ(posun(20, 10), 200);
}

// A drag reaches each control the pointer comes onto on its way, as the
// topmost one there; a control with no drag handler takes it from those below.
TEST(Tah, ReachesEachControlThePointerComesOntoInTheOrderMet) {
  TPlocha plocha;
  std::vector<std::pair<char, Qt::MouseButtons>> dostaly;
  std::vector<std::unique_ptr<TObraz>> obrazy;
  for (auto [jmeno, obdelnik] : {std::pair{'A', QRect(0, 0, 10, 10)},
                                 std::pair{'B', QRect(10, 0, 10, 10)},
                                 std::pair{'C', QRect(20, 0, 10, 10)},
                                 std::pair{'D', QRect(25, 0, 5, 10)}}) {
    auto &obraz = obrazy.emplace_back(std::make_unique<TObraz>(plocha));
    obraz->moveTo(obdelnik.left(), obdelnik.top());
    obraz->setSize(obdelnik.width(), obdelnik.height());
    if (jmeno != 'D')
      obraz->setOnMouseDrag([&dostaly, jmeno](Qt::MouseButtons drzena) {
        dostaly.emplace_back(jmeno, drzena);
      });
  }

  plocha.tahMysi(QPoint(5, 5), QPoint(29, 5), Qt::LeftButton);
  plocha.tahMysi(QPoint(29, 5), QPoint(12, 8), Qt::RightButton);
  plocha.tahMysi(QPoint(12, 8), QPoint(14, 9), Qt::LeftButton);
  plocha.tahMysi(QPoint(14, 9), QPoint(14, 40), Qt::LeftButton);

  const std::vector<std::pair<char, Qt::MouseButtons>> ocekavane = {
      {'B', Qt::LeftButton},
      {'C', Qt::LeftButton},
      {'C', Qt::RightButton},
      {'B', Qt::RightButton}};
  EXPECT_EQ(dostaly, ocekavane);
}

TEST_F(Rizeni, AFullGridLeavesTheTopLeftBrickSteering) {
  TMapa plna;
  plna.fill(1);
  novaHraS(plna);
  hra->Rozjed();
  EXPECT_EQ(posun(20, 10), 20);
}

} // namespace
