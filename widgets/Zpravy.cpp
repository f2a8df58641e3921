// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/Zpravy.h"

#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace Zpravy {

namespace {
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
                              const QString &navrh) {
  if (odpovidac())
    return odpovidac()(otazka, navrh);
  bool ok = false;
  const QString odpoved = QInputDialog::getText(
      rodic, QStringLiteral("Cihlobij"), otazka, QLineEdit::Normal, navrh, &ok);
  if (!ok)
    return std::nullopt;
  return odpoved;
}

void Odpovidej(Odpovidac o) { odpovidac() = std::move(o); }

std::optional<int> ZeptejCislo(QWidget *rodic, const QString &otazka, int navrh,
                               int od, int az) {
  if (odpovidacCisla())
    return odpovidacCisla()(otazka, navrh);
  bool ok = false;
  const int cislo = QInputDialog::getInt(rodic, QStringLiteral("Cihlobij"),
                                         otazka, navrh, od, az, 1, &ok);
  if (!ok)
    return std::nullopt;
  return cislo;
}

void OdpovidejCislem(OdpovidacCisla o) { odpovidacCisla() = std::move(o); }

bool Potvrd(QWidget *rodic, const QString &otazka) {
  if (potvrzovac())
    return potvrzovac()(otazka);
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
  box.button(QMessageBox::Save)->setText(QStringLiteral("&Uložit"));
  box.button(QMessageBox::Discard)->setText(QStringLiteral("&Zahodit"));
  box.button(QMessageBox::Cancel)->setText(QStringLiteral("Zr&ušit"));
  box.setDefaultButton(QMessageBox::Save);
  box.setEscapeButton(QMessageBox::Cancel);
  switch (box.exec()) {
  case QMessageBox::Save:
    return Naloz::Ulozit;
  case QMessageBox::Discard:
    return Naloz::Zahodit;
  default:
    return Naloz::Zrusit;
  }
}

void NakladejSeZmenami(Nakladac n) { nakladac() = std::move(n); }

} // namespace Zpravy
