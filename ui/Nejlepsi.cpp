// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Nejlepsi.h"

#include "player/NejlepsiSkore.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLocale>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

constexpr int NormalniKrokMs = 5;

QString rychlost(int krokMs) {
  if (krokMs == NormalniKrokMs)
    return QStringLiteral("normální");
  return QStringLiteral("%1 ms na krok").arg(krokMs);
}

} // namespace

TfrmNejlepsi::TfrmNejlepsi(QWidget *rodic) : QDialog(rodic) {
  setWindowTitle(QStringLiteral("Nejlepší skóre"));
  Tabulka = new QTableWidget(0, 6, this);
  Tabulka->setHorizontalHeaderLabels(
      {QStringLiteral("Pořadí"), QStringLiteral("Jméno"),
       QStringLiteral("Skóre"), QStringLiteral("Level"),
       QStringLiteral("Datum"), QStringLiteral("Rychlost")});
  Tabulka->verticalHeader()->hide();
  Tabulka->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Tabulka->setSelectionBehavior(QAbstractItemView::SelectRows);
  Tabulka->setSelectionMode(QAbstractItemView::SingleSelection);
  auto *tlacitka = new QDialogButtonBox(QDialogButtonBox::Close, this);
  connect(tlacitka, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto *rozlozeni = new QVBoxLayout(this);
  rozlozeni->addWidget(Tabulka);
  rozlozeni->addWidget(tlacitka);
  resize(560, 380);
}

void TfrmNejlepsi::Napln(const TNejlepsiSkore &tabulka,
                         std::optional<int> nove) {
  const auto &zaznamy = tabulka.Zaznamy();
  Tabulka->setRowCount(static_cast<int>(zaznamy.size()));
  const QLocale cesky(QLocale::Czech);
  for (int radek = 0; radek < Tabulka->rowCount(); ++radek) {
    const TZaznamSkore &z = zaznamy[radek];
    const QStringList bunky = {
        QString::number(radek + 1),
        z.jmeno,
        QString::number(z.skore),
        QString::number(z.level),
        cesky.toString(z.kdy.date(), QLocale::ShortFormat),
        rychlost(z.krokMs)};
    for (int sloupec = 0; sloupec < bunky.size(); ++sloupec) {
      auto *bunka = new QTableWidgetItem(bunky[sloupec]);
      if (nove == radek) {
        QFont tucne = bunka->font();
        tucne.setBold(true);
        bunka->setFont(tucne);
      }
      Tabulka->setItem(radek, sloupec, bunka);
    }
  }
  Tabulka->resizeColumnsToContents();
  Tabulka->clearSelection();
  if (nove)
    Tabulka->selectRow(*nove);
}
