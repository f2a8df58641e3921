// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TabulkaNejlepsich.h"

#include "game/NazvyVoleb.h"
#include "player/NejlepsiSkore.h"
#include "player/OverovaniZaznamu.h"
#include "player/UlozisteZaznamu.h"
#include "widgets/TabulkaRadku.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLocale>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Lists the best games and marks each by whether its record proves it. Napln writes the rows, puts
// the record's path on the cells of entries that have one, and asks for the verdict; oznac sets
// the mark at once and again when a finished answer arrives later. A double-click copies the path
// into vybrany_ and closes the dialog. The index here must match the place of the last heading and
// of the last cell in Napln.
constexpr int SloupecOvereni = 6;

} // namespace

TTabulkaNejlepsich::TTabulkaNejlepsich(QWidget *rodic) : QDialog(rodic) {
  setWindowTitle(
      QCoreApplication::translate("TTabulkaNejlepsich", "Nejlepší skóre"));
  tabulka_ = TabulkaRadku(
      {QCoreApplication::translate("TTabulkaNejlepsich", "Pořadí"),
       QCoreApplication::translate("TTabulkaNejlepsich", "Jméno"),
       QCoreApplication::translate("TTabulkaNejlepsich", "Skóre"),
       QCoreApplication::translate("TTabulkaNejlepsich", "Level"),
       QCoreApplication::translate("TTabulkaNejlepsich", "Datum"),
       QCoreApplication::translate("TTabulkaNejlepsich", "Rychlost"),
       QCoreApplication::translate("TTabulkaNejlepsich", "Ověřeno")},
      this);
  auto *tlacitka = new QDialogButtonBox(QDialogButtonBox::Close, this);
  connect(tlacitka, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // Only an entry that names its record has one to play.
  connect(tabulka_, &QTableWidget::cellDoubleClicked, this, [this](int radek) {
    // Without a path the cell's data is empty, so the dialog stays open and vybrany_ is left
    // empty.
    vybrany_ = tabulka_->item(radek, 0)->data(Qt::UserRole).toString();
    if (!vybrany_.isEmpty())
      accept();
  });
  auto *rozlozeni = new QVBoxLayout(this);
  rozlozeni->addWidget(tabulka_);
  rozlozeni->addWidget(tlacitka);
  resize(560, 380);
}

void TTabulkaNejlepsich::Napln(const TNejlepsiSkore &tabulka,
                               std::optional<int> nove,
                               const TUlozisteZaznamu &zaznamy,
                               TOverovaniZaznamu &overovani) {
  const auto &hry = tabulka.Zaznamy();
  vybrany_.clear();
  ++naplneni_;
  tabulka_->setRowCount(static_cast<int>(hry.size()));
  const QLocale cesky(QLocale::Czech);
  for (int radek = 0; radek < tabulka_->rowCount(); ++radek) {
    const TZaznamSkore &z = hry[radek];
    const QStringList bunky = {
        QString::number(radek + 1),
        z.jmeno,
        QString::number(z.skore),
        QString::number(z.level),
        cesky.toString(z.kdy.date(), QLocale::ShortFormat),
        NazevRychlosti(z.rychlost),
        QString()};
    const QString cesta = CestaZaznamu(z, zaznamy);
    for (int sloupec = 0; sloupec < bunky.size(); ++sloupec) {
      auto *bunka = new QTableWidgetItem(bunky[sloupec]);
      if (!cesta.isEmpty())
        bunka->setData(Qt::UserRole, cesta);
      // An empty nove equals no row, so nothing is bold then.
      if (nove == radek) {
        QFont tucne = bunka->font();
        tucne.setBold(true);
        bunka->setFont(tucne);
      }
      tabulka_->setItem(radek, sloupec, bunka);
    }
    // There is nothing to check, so the mark is settled at once.
    if (cesta.isEmpty()) {
      oznac(radek, false);
      continue;
    }
    // The callback takes copies of the entry and of the fill number, as it may run after this
    // loop's references are gone. Row numbers from an earlier fill could point at other entries.
    const std::optional<TZnamyZaznam> znamy = overovani.Zjisti(
        cesta, this,
        [this, radek, z, naplneni = naplneni_](const TZnamyZaznam &znamy) {
          if (naplneni == naplneni_ && znamy.hotovo())
            oznac(radek, znamy.overeni && Dokazuje(*znamy.overeni, z));
        });
    // Until the check is finished the mark stays undecided. A finished check without a verdict
    // counts as not proven, the same as one whose verdict does not prove this entry.
    oznac(radek,
          znamy && znamy->hotovo()
              ? std::optional(znamy->overeni && Dokazuje(*znamy->overeni, z))
              : std::nullopt);
  }
  tabulka_->resizeColumnsToContents();
  tabulka_->clearSelection();
  if (nove)
    tabulka_->selectRow(*nove);
}

void TTabulkaNejlepsich::oznac(int radek, std::optional<bool> overeno) {
  QTableWidgetItem *bunka = tabulka_->item(radek, SloupecOvereni);
  bunka->setText(!overeno   ? QCoreApplication::translate("TTabulkaNejlepsich",
                                                          "ověřuje se…")
                 : *overeno ? QStringLiteral("✓")
                            : QStringLiteral("—"));
  // Comparing with false holds only for a settled no; an optional still empty compares unequal, so
  // a row being checked gets no tooltip.
  bunka->setToolTip(overeno == false
                        ? QCoreApplication::translate("TTabulkaNejlepsich",
                                                      "bez ověřeného záznamu")
                        : QString());
  tabulka_->resizeColumnToContents(SloupecOvereni);
}
