// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Nejlepsi.h"

#include "game/NazvyVoleb.h"
#include "player/NejlepsiSkore.h"
#include "player/UlozisteZaznamu.h"
#include "widgets/TabulkaRadku.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLocale>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Shows the best scores in a table built once and refilled by each `Napln`. Filling stores the
// path of an entry's record, where it has one, in the cells of its row. A double click reads that
// path back from the row's first cell into `vybrany_` and accepts the dialog; closing it by the
// button rejects it. The column numbers count from 0 and must agree in the headings, in `bunky`
// and in this constant.
constexpr int SloupecOvereni = 6;

} // namespace

TfrmNejlepsi::TfrmNejlepsi(QWidget *rodic) : QDialog(rodic) {
  setWindowTitle(QCoreApplication::translate("TfrmNejlepsi", "Nejlepší skóre"));
  tabulka_ =
      TabulkaRadku({QCoreApplication::translate("TfrmNejlepsi", "Pořadí"),
                    QCoreApplication::translate("TfrmNejlepsi", "Jméno"),
                    QCoreApplication::translate("TfrmNejlepsi", "Skóre"),
                    QCoreApplication::translate("TfrmNejlepsi", "Level"),
                    QCoreApplication::translate("TfrmNejlepsi", "Datum"),
                    QCoreApplication::translate("TfrmNejlepsi", "Rychlost"),
                    QCoreApplication::translate("TfrmNejlepsi", "Ověřeno")},
                   this);
  auto *tlacitka = new QDialogButtonBox(QDialogButtonBox::Close, this);
  connect(tlacitka, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // Only an entry that names its record has one to play.
  connect(tabulka_, &QTableWidget::cellDoubleClicked, this, [this](int radek) {
    vybrany_ = tabulka_->item(radek, 0)->data(Qt::UserRole).toString();
    // A row without a record yields an empty string, and the dialog stays open.
    if (!vybrany_.isEmpty())
      accept();
  });
  auto *rozlozeni = new QVBoxLayout(this);
  rozlozeni->addWidget(tabulka_);
  rozlozeni->addWidget(tlacitka);
  resize(560, 380);
}

void TfrmNejlepsi::Napln(const TNejlepsiSkore &tabulka, std::optional<int> nove,
                         const TUlozisteZaznamu &zaznamy) {
  const auto &hry = tabulka.Zaznamy();
  // A pick from an earlier showing must not outlive the table it came from.
  vybrany_.clear();
  tabulka_->setRowCount(static_cast<int>(hry.size()));
  // Dates are written the Czech way whatever the system's language.
  const QLocale cesky(QLocale::Czech);
  for (int radek = 0; radek < tabulka_->rowCount(); ++radek) {
    const TZaznamSkore &z = hry[radek];
    const bool overeno = Overeno(z, zaznamy);
    const QStringList bunky = {
        QString::number(radek + 1),
        z.jmeno,
        QString::number(z.skore),
        QString::number(z.level),
        cesky.toString(z.kdy.date(), QLocale::ShortFormat),
        NazevRychlosti(z.rychlost),
        overeno ? QStringLiteral("✓") : QStringLiteral("—")};
    // A name with a folder in it would lead out of the records' folder.
    const bool maZaznam = !zaznamy.slozka().isEmpty() && !z.zaznam.isEmpty() &&
                          !z.zaznam.contains(QLatin1Char('/'));
    for (int sloupec = 0; sloupec < bunky.size(); ++sloupec) {
      // The table takes ownership in `setItem` and deletes the cell that was there, so bold type
      // and tool tips from an earlier filling go with it.
      auto *bunka = new QTableWidgetItem(bunky[sloupec]);
      if (maZaznam)
        bunka->setData(Qt::UserRole, zaznamy.cesta(z.zaznam));
      if (sloupec == SloupecOvereni && !overeno)
        bunka->setToolTip(QCoreApplication::translate("TfrmNejlepsi",
                                                      "bez ověřeného záznamu"));
      // An empty `nove` equals no row. It counts from 0, so 2 makes the entry shown as 3 bold.
      if (nove == radek) {
        QFont tucne = bunka->font();
        tucne.setBold(true);
        bunka->setFont(tucne);
      }
      tabulka_->setItem(radek, sloupec, bunka);
    }
  }
  // Comes after the filling, as the widths are measured from the cells, bold ones included.
  tabulka_->resizeColumnsToContents();
  // Without a new entry nothing stays selected from last time.
  tabulka_->clearSelection();
  if (nove)
    tabulka_->selectRow(*nove);
}
