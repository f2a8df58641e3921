// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/Zpravy.h"

#include "widgets/BezDrzenychKlaves.h"

#include <QCoreApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace Zpravy {

namespace {
// Each of these accessors keeps one handler for the program's whole run, made at first use. The
// reference lets the setter replace the very object the asking function tests; an empty handler
// tests false, so setting one brings the real box back.
Zachytavac &zachytavac() {
  static Zachytavac z;
  return z;
}
Odpovidac &odpovidac() {
  static Odpovidac o;
  return o;
}
OdpovidacCisla &odpovidacCisla() {
  static OdpovidacCisla o;
  return o;
}
Potvrzovac &potvrzovac() {
  static Potvrzovac p;
  return p;
}
Nakladac &nakladac() {
  static Nakladac n;
  return n;
}
} // namespace

void Ukaz(QWidget *rodic, Druh druh, const QString &text) {
  if (zachytavac()) {
    zachytavac()(druh, text);
    return;
  }
  QMessageBox box(druh == Druh::Chyba ? QMessageBox::Critical
                                      : QMessageBox::Information,
                  QStringLiteral("Cihlobij"), text, QMessageBox::Ok, rodic);
  box.exec();
}

void Zachytavej(Zachytavac z) { zachytavac() = std::move(z); }

std::optional<QString> Zeptej(QWidget *rodic, const QString &otazka,
                              const QString &navrh, const QString &ano,
                              const QString &ne) {
  // The handler gets the question and the suggestion but not the button texts, and its answer is
  // returned unchanged.
  if (odpovidac())
    return odpovidac()(otazka, navrh);
  QInputDialog dialog(rodic);
  dialog.setWindowTitle(QStringLiteral("Cihlobij"));
  dialog.setLabelText(otazka);
  dialog.setTextValue(navrh);
  if (!ano.isEmpty())
    dialog.setOkButtonText(ano);
  if (!ne.isEmpty())
    dialog.setCancelButtonText(ne);
  // Made last before exec() because its grace time starts in its constructor. Being declared after
  // the dialog, it is destroyed first, which also takes it off the dialog's list of children, so
  // the dialog does not delete it a second time.
  const TBezDrzenychKlaves bezDrzenych(OdkladKlaves, &dialog);
  // Accepting an empty line gives an empty string, which callers can tell from the nullopt of a
  // cancel.
  if (dialog.exec() != QDialog::Accepted)
    return std::nullopt;
  return dialog.textValue();
}

void Odpovidej(Odpovidac o) { odpovidac() = std::move(o); }

std::optional<int> ZeptejCislo(QWidget *rodic, const QString &otazka, int navrh,
                               int od, int az) {
  // `od` and `az` bind only the spin box: a number from the handler is not checked against them.
  if (odpovidacCisla())
    return odpovidacCisla()(otazka, navrh);
  bool ok = false;
  const int cislo = QInputDialog::getInt(rodic, QStringLiteral("Cihlobij"),
                                         otazka, navrh, od, az, 1, &ok);
  // The number returned cannot by itself tell a cancel from an answer, so `ok` decides.
  if (!ok)
    return std::nullopt;
  return cislo;
}

void OdpovidejCislem(OdpovidacCisla o) { odpovidacCisla() = std::move(o); }

bool Potvrd(QWidget *rodic, const QString &otazka) {
  if (potvrzovac())
    return potvrzovac()(otazka);
  // Only Yes counts as consent; closing the box gives false, just as No does.
  return QMessageBox::question(rodic, QStringLiteral("Cihlobij"), otazka,
                               QMessageBox::Yes | QMessageBox::No,
                               QMessageBox::Yes) == QMessageBox::Yes;
}

void Potvrzuj(Potvrzovac p) { potvrzovac() = std::move(p); }

Naloz ZeptejNaZmeny(QWidget *rodic, const QString &otazka) {
  if (nakladac())
    return nakladac()(otazka);
  QMessageBox box(
      QMessageBox::Question, QStringLiteral("Cihlobij"), otazka,
      QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, rodic);
  // Only the labels change; the buttons keep their standard codes, which the switch below relies
  // on.
  box.button(QMessageBox::Save)
      ->setText(QCoreApplication::translate("Zpravy", "&Uložit"));
  box.button(QMessageBox::Discard)
      ->setText(QCoreApplication::translate("Zpravy", "&Zahodit"));
  box.button(QMessageBox::Cancel)
      ->setText(QCoreApplication::translate("Zpravy", "Zr&ušit"));
  box.setDefaultButton(QMessageBox::Save);
  box.setEscapeButton(QMessageBox::Cancel);
  switch (box.exec()) {
  case QMessageBox::Save:
    return Naloz::Ulozit;
  case QMessageBox::Discard:
    return Naloz::Zahodit;
  // Cancel, Escape and closing the window all end here, so work is discarded only on an explicit
  // choice.
  default:
    return Naloz::Zrusit;
  }
}

void NakladejSeZmenami(Nakladac n) { nakladac() = std::move(n); }

} // namespace Zpravy
