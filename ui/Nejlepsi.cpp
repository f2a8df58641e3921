// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Nejlepsi.h"

#include "player/NejlepsiSkore.h"
#include "rules/Zrychleni.h"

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
  if (krokMs == Zrychleni::Volba)
    return QStringLiteral("zrychlující");
  return QStringLiteral("%1 ms na krok").arg(krokMs);
}

} // namespace

TfrmNejlepsi::TfrmNejlepsi(QWidget *rodic) : QDialog(rodic) {
  setWindowTitle(QStringLiteral("Nejlepší skóre"));
  tabulka_ = new QTableWidget(0, 6, this);
  tabulka_->setObjectName(QStringLiteral("tabulka"));
  tabulka_->setHorizontalHeaderLabels(
      {QStringLiteral("Pořadí"), QStringLiteral("Jméno"),
       QStringLiteral("Skóre"), QStringLiteral("Level"),
       QStringLiteral("Datum"), QStringLiteral("Rychlost")});
  tabulka_->verticalHeader()->hide();
  tabulka_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tabulka_->setSelectionBehavior(QAbstractItemView::SelectRows);
  tabulka_->setSelectionMode(QAbstractItemView::SingleSelection);
  auto *tlacitka = new QDialogButtonBox(QDialogButtonBox::Close, this);
  connect(tlacitka, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto *rozlozeni = new QVBoxLayout(this);
  rozlozeni->addWidget(tabulka_);
  rozlozeni->addWidget(tlacitka);
  resize(560, 380);
}

void TfrmNejlepsi::Napln(const TNejlepsiSkore &tabulka,
                         std::optional<int> nove) {
  const auto &zaznamy = tabulka.Zaznamy();
  tabulka_->setRowCount(static_cast<int>(zaznamy.size()));
  const QLocale cesky(QLocale::Czech);
  for (int radek = 0; radek < tabulka_->rowCount(); ++radek) {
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
      tabulka_->setItem(radek, sloupec, bunka);
    }
  }
  tabulka_->resizeColumnsToContents();
  tabulka_->clearSelection();
  if (nove)
    tabulka_->selectRow(*nove);
}
