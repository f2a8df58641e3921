// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/Cihlobij.h"
#include "rules/OvladaniPlosiny.h"
#include "rules/Rychlost.h"

#include <QDialog>
#include <QList>

class QAction;
class QButtonGroup;
class QCheckBox;
class QRadioButton;
class QVBoxLayout;

// "Nastavení": the ball's speed, how the pointer steers the paddle, whether
// the pointer is kept in the field and when a running ball halts by itself.
// It only shows choices and gives them back; whoever opens it applies them
// when it is accepted.
class TDialogNastaveni : public QDialog {
public:
  struct TVolby {
    TRychlost rychlost = Rychlosti::Vychozi;
    TOvladaniPlosiny ovladani = TOvladaniPlosiny::Klasicke;
    bool drzetUkazatel = false;
    bool pauzaPriOdchodu = true;
    bool pauzaProVlastniOkna = false;
  };

  explicit TDialogNastaveni(QWidget *rodic);

  // Once, just after it is built: the speeds on offer as the menu has them,
  // one choice for each action: its text, its milliseconds as data, its name
  // with "rb" for "akce".
  void setRychlosti(const QList<QAction *> &rychlosti);
  void Napln(const TVolby &volby);
  TVolby Volby() const;

private:
  QVBoxLayout *rozlozeniRychlosti;
  QButtonGroup *skupinaRychlosti;
  QRadioButton *rbKlasicke;
  QRadioButton *rbPlynule;
  QCheckBox *chkDrzetUkazatel;
  QCheckBox *chkPauzaPriOdchodu;
  QCheckBox *chkPauzaProVlastniOkna;
};
