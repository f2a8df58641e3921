// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/Plocha.h"
#include "editor/Obraz.h"

#include <gtest/gtest.h>

#include <QRect>

#include <memory>
#include <utility>
#include <vector>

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
