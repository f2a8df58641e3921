// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/DialogNastaveni.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// Returns the pointer in its own type, so an object can be named inside the expression that
// creates it. The name is read as Latin-1, so keep it to plain ASCII.
template <class T> T *pojmenuj(T *objekt, const char *jmeno) {
  objekt->setObjectName(QLatin1String(jmeno));
  return objekt;
}

} // namespace

// Builds all but the speed choices, which setRychlosti adds later to the empty layout and button
// group kept here as members.
TDialogNastaveni::TDialogNastaveni(QWidget *rodic) : QDialog(rodic) {
  setWindowTitle(QCoreApplication::translate("TDialogNastaveni", "Nastavení"));

  auto *rychlost =
      pojmenuj(new QGroupBox(QCoreApplication::translate("TDialogNastaveni",
                                                         "Rychlost míčku"),
                             this),
               "grpRychlost");
  rozlozeniRychlosti = new QVBoxLayout(rychlost);
  skupinaRychlosti = pojmenuj(new QButtonGroup(this), "skupinaRychlosti");

  auto *ovladani =
      pojmenuj(new QGroupBox(QCoreApplication::translate("TDialogNastaveni",
                                                         "Ovládání pálky myší"),
                             this),
               "grpOvladani");
  // Radio buttons with the same parent exclude each other, so this pair needs no button group as
  // long as both stay children of this box.
  rbKlasicke = pojmenuj(new QRadioButton(QCoreApplication::translate(
                                             "TDialogNastaveni", "&Klasické"),
                                         ovladani),
                        "rbKlasicke");
  rbKlasicke->setToolTip(QCoreApplication::translate(
      "TDialogNastaveni",
      "Levý okraj pálky jde za ukazatelem, jen nad pozadím a "
      "cihlami."));
  rbPlynule = pojmenuj(new QRadioButton(QCoreApplication::translate(
                                            "TDialogNastaveni", "P&lynulé"),
                                        ovladani),
                       "rbPlynule");
  rbPlynule->setToolTip(QCoreApplication::translate(
      "TDialogNastaveni",
      "Střed pálky jde za ukazatelem kdekoli nad polem, až ke stěnám."));
  auto *rozlozeniOvladani = new QVBoxLayout(ovladani);
  rozlozeniOvladani->addWidget(rbKlasicke);
  rozlozeniOvladani->addWidget(rbPlynule);

  chkDrzetUkazatel = pojmenuj(
      new QCheckBox(QCoreApplication::translate(
                        "TDialogNastaveni",
                        "&Držet ukazatel myši v poli, dokud míček běží"),
                    this),
      "chkDrzetUkazatel");
  chkPauzaPriOdchodu = pojmenuj(
      new QCheckBox(QCoreApplication::translate(
                        "TDialogNastaveni",
                        "Pozastavit míček při přepnutí do &jiné aplikace"),
                    this),
      "chkPauzaPriOdchodu");
  chkPauzaProVlastniOkna =
      pojmenuj(new QCheckBox(QCoreApplication::translate(
                                 "TDialogNastaveni",
                                 "Pozastavit jej i pod &vlastními okny hry "
                                 "(editor, tabulka, zprávy)"),
                             this),
               "chkPauzaProVlastniOkna");
  // Only a further case of the choice above it.
  connect(chkPauzaPriOdchodu, &QCheckBox::toggled, chkPauzaProVlastniOkna,
          &QCheckBox::setEnabled);

  auto *tlacitka =
      pojmenuj(new QDialogButtonBox(
                   QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this),
               "tlacitka");
  // Either button only closes the dialog with its result. The widgets keep what was chosen, even
  // after Cancel, so the caller must check the result before using Volby.
  connect(tlacitka, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(tlacitka, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto *rozlozeni = new QVBoxLayout(this);
  rozlozeni->addWidget(rychlost);
  rozlozeni->addWidget(ovladani);
  rozlozeni->addWidget(chkDrzetUkazatel);
  rozlozeni->addWidget(chkPauzaPriOdchodu);
  auto *odsazeni = new QHBoxLayout;
  // Indents the dependent box to start under the label above it: an indicator of 16 pixels with a
  // label spacing of 4 would give 20.
  odsazeni->addSpacing(style()->pixelMetric(QStyle::PM_IndicatorWidth) +
                       style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing));
  odsazeni->addWidget(chkPauzaProVlastniOkna);
  rozlozeni->addLayout(odsazeni);
  rozlozeni->addStretch();
  rozlozeni->addWidget(tlacitka);
  // No speed button exists yet, so this sets everything but the speed.
  Napln(TVolby{});
}

// Checks none of the new buttons: Napln has to follow for the current speed to show. A second call
// would add the choices again beside the first ones.
void TDialogNastaveni::setRychlosti(const QList<QAction *> &rychlosti) {
  for (const QAction *akce : rychlosti) {
    // Made without a parent; adding it to the layout below hands it to the group box, which then
    // owns it.
    auto *volba = new QRadioButton(akce->text());
    volba->setObjectName(
        akce->objectName().replace(QLatin1String("akce"), QLatin1String("rb")));
    rozlozeniRychlosti->addWidget(volba);
    // The id ties the button to a speed: Napln finds the button by Rychlosti::Poradi, and Volby
    // uses the id as an index into Rychlosti::Vsechny. It must therefore be a valid index there,
    // and differ for each button.
    skupinaRychlosti->addButton(volba, akce->data().toInt()); // its place
  }
}

void TDialogNastaveni::Napln(const TVolby &volby) {
  // The group returns null for an id it does not have, as before setRychlosti; the speed selection
  // is then left as it was.
  if (QAbstractButton *rychlost =
          skupinaRychlosti->button(Rychlosti::Poradi(volby.rychlost)))
    rychlost->setChecked(true);
  (volby.ovladani == TOvladaniPlosiny::Plynule ? rbPlynule : rbKlasicke)
      ->setChecked(true);
  chkDrzetUkazatel->setChecked(volby.drzetUkazatel);
  chkPauzaPriOdchodu->setChecked(volby.pauzaPriOdchodu);
  chkPauzaProVlastniOkna->setChecked(volby.pauzaProVlastniOkna);
  // The toggled signal comes only when a box really changes, so the enabled state is set here
  // directly as well.
  chkPauzaProVlastniOkna->setEnabled(volby.pauzaPriOdchodu);
}

TDialogNastaveni::TVolby TDialogNastaveni::Volby() const {
  TVolby volby;
  // The id is -1 while no speed is checked; the default from TVolby then stands. Otherwise an id
  // of 2 gives the speed at index 2.
  if (skupinaRychlosti->checkedId() != -1)
    volby.rychlost = Rychlosti::Vsechny.at(skupinaRychlosti->checkedId());
  volby.ovladani = rbPlynule->isChecked() ? TOvladaniPlosiny::Plynule
                                          : TOvladaniPlosiny::Klasicke;
  volby.drzetUkazatel = chkDrzetUkazatel->isChecked();
  volby.pauzaPriOdchodu = chkPauzaPriOdchodu->isChecked();
  // A disabled box keeps its tick, so this can be true while pauzaPriOdchodu is false. The choice
  // thus survives switching the upper box off and on, and whoever reads it must look at both
  // values.
  volby.pauzaProVlastniOkna = chkPauzaProVlastniOkna->isChecked();
  return volby;
}
