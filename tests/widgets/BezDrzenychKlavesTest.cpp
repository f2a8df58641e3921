// SPDX-License-Identifier: GPL-3.0-or-later
// What a box asking for text takes from the keyboard: nothing of a key held
// from play, nothing of a key hit as it opens, everything typed afterwards.
// The grace time's timer is ended by hand.

#include "widgets/BezDrzenychKlaves.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;

// One thing the keyboard does, at a moment in ms; or the grace time ending.
struct TKrok {
  // Stisk and Opakovani both become key presses, the second marked as an auto-repeat. KonecOdkladu
  // sends no key, so znak and cas keep their defaults there.
  enum Druh { Stisk, Opakovani, Uvolneni, KonecOdkladu } druh;
  char znak = 0;
  quint64 cas = 0;
};

// One case: the grace time the filter is built with, the steps played in order, and the text the
// field must hold after the last.
struct TPripad {
  std::string nazev;
  std::chrono::milliseconds odklad;
  std::vector<TKrok> kroky;
  const char *napsano;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
// struct's raw bytes.
void PrintTo(const TPripad &p, std::ostream *os) { *os << p.nazev; }

class BezDrzenychKlaves : public ::testing::TestWithParam<TPripad> {};

// Sent as the window system delivers them, through the application.
void posli(QLineEdit &radek, const TKrok &krok) {
  // The field inserts an event's text, not its key code, so the letter has to travel with the
  // press.
  const QString text(QChar::fromLatin1(krok.znak));
  // Holds only for 'a' to 'z', whose Qt codes are consecutive: 'e' is Key_A + 4, that is Key_E.
  const auto kod = static_cast<Qt::Key>(Qt::Key_A + (krok.znak - 'a'));
  QKeyEvent udalost(krok.druh == TKrok::Uvolneni ? QEvent::KeyRelease
                                                 : QEvent::KeyPress,
                    kod, Qt::NoModifier, text, krok.druh == TKrok::Opakovani);
  // The constructor takes no time. Without this, a release and the next press could not be told
  // apart by their moments.
  udalost.setTimestamp(krok.cas);
  // Delivery is synchronous, so the field has already taken or missed the key when the next step
  // begins.
  QApplication::sendEvent(&radek, &udalost);
}

TEST_P(BezDrzenychKlaves, TheFieldGetsOnlyKeysPressedAfreshAfterTheGrace) {
  QLineEdit radek;
  const TBezDrzenychKlaves filtr(GetParam().odklad);
  auto *odklad = filtr.findChild<QTimer *>(QStringLiteral("odkladKlaves"));
  ASSERT_TRUE(odklad);
  // A grace of 0 ms must leave the timer idle, not running with a zero interval.
  EXPECT_EQ(odklad->isActive(), GetParam().odklad > 0ms);
  EXPECT_EQ(std::chrono::milliseconds(odklad->interval()), GetParam().odklad);
  // No event loop runs here, so the timer cannot fire by itself and the moments in the steps cost
  // no waiting. stop() emits no timeout, so the end of the grace has to show in the timer's being
  // inactive.
  for (const TKrok &krok : GetParam().kroky)
    if (krok.druh == TKrok::KonecOdkladu)
      odklad->stop();
    else
      posli(radek, krok);
  EXPECT_EQ(radek.text(), QLatin1String(GetParam().napsano));
}

// A press at the very moment of its key's release counts as a repeat: 'p' released and pressed at
// 630 types nothing, but released at 700 and pressed at 900 it types. Repeats of a key pressed
// afresh do type, hence the double 'v' in "evva".
INSTANTIATE_TEST_SUITE_P(
    , BezDrzenychKlaves,
    ::testing::Values(TPripad{"AKeyHeldFromPlayRepeatsIntoNothing",
                              500ms,
                              {{TKrok::KonecOdkladu},
                               {TKrok::Opakovani, 'q', 10},
                               {TKrok::Opakovani, 'q', 40},
                               {TKrok::Uvolneni, 'q', 50},
                               {TKrok::Stisk, 'e', 60}},
                              "e"},
                      TPripad{"RepeatsUnmarkedAreToldByTheirMoment",
                              500ms,
                              {{TKrok::KonecOdkladu},
                               {TKrok::Uvolneni, 'q', 30},
                               {TKrok::Stisk, 'q', 30},
                               {TKrok::Uvolneni, 'q', 60},
                               {TKrok::Stisk, 'q', 60}},
                              ""},
                      TPripad{"AKeyHitAsTheBoxOpensTypesNothing",
                              500ms,
                              {{TKrok::Stisk, 'p', 10},
                               {TKrok::Uvolneni, 'p', 90},
                               {TKrok::KonecOdkladu},
                               {TKrok::Stisk, 'e', 900}},
                              "e"},
                      TPripad{"AKeyHitAsTheBoxOpensAndHeldRepeatsIntoNothing",
                              500ms,
                              {{TKrok::Stisk, 'p', 10},
                               {TKrok::KonecOdkladu},
                               {TKrok::Opakovani, 'p', 600},
                               {TKrok::Uvolneni, 'p', 630},
                               {TKrok::Stisk, 'p', 630},
                               {TKrok::Uvolneni, 'p', 700},
                               {TKrok::Stisk, 'p', 900}},
                              "p"},
                      TPripad{"AfterTheGraceEveryKeyPressedAfreshTypes",
                              500ms,
                              {{TKrok::KonecOdkladu},
                               {TKrok::Stisk, 'e', 600},
                               {TKrok::Uvolneni, 'e', 650},
                               {TKrok::Stisk, 'v', 700},
                               {TKrok::Opakovani, 'v', 900},
                               {TKrok::Stisk, 'a', 950}},
                              "evva"},
                      TPripad{"WithoutAGraceAFreshKeyTypesAtOnce",
                              0ms,
                              {{TKrok::Stisk, 'e', 10}},
                              "e"}),
    [](const ::testing::TestParamInfo<TPripad> &info) {
      // GoogleTest makes this part of the test's name, so it must be unique and hold only letters,
      // digits and underscores.
      return info.param.nazev;
    });

} // namespace
