// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/SeznamZaznamu.h"

#include "player/OverovaniZaznamu.h"
#include "player/TextDuvodu.h"
#include "player/UlozisteZaznamu.h"
#include "widgets/TabulkaRadku.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Fills a dialog's table with one row per record file and keeps the rows current while the records
// are checked. Napln gives each row its cells and the file's path, shows what is known at once
// through ukaz, and leaves a callback that calls ukaz again when more is learnt. The text of a row
// comes from obsahRadku, whose cells follow the order of the columns here. A fill counter copied
// into the callbacks makes late answers to an earlier fill fall away.
enum TSloupec { Datum, Jmeno, Skore, Level, Delka, Overeni, Sloupcu };

// How long the game went on: its steps at the speed it was played at (for
// one that picked up, at its start: as long as it could have been).
QString delka(const TZnamyZaznam &zaznam) {
  // The widening comes before the multiplication, so the product is worked out in 64 bits. With a
  // step of 8000, 12000 steps give 96 seconds, shown as 01:36; minutes are not folded into hours,
  // so 3700 seconds read 61:40.
  const qint64 sekund = static_cast<qint64>(zaznam.kroku) *
                        zaznam.hlavicka.rychlost.pocatek().count() / 1'000'000;
  return QStringLiteral("%1:%2")
      .arg(sekund / 60, 2, 10, QLatin1Char('0'))
      .arg(sekund % 60, 2, 10, QLatin1Char('0'));
}

// The cells of one record's row, and the tooltip of its mark.
struct TRadek {
  QStringList bunky;
  QString proc;
};

// Three stages are told apart in order: nothing known yet, unreadable, and header read, with or
// without a verdict. Each returns exactly Sloupcu cells, blanks included, because ukaz reads one
// for every column.
TRadek obsahRadku(const QString &soubor,
                  const std::optional<TZnamyZaznam> &znamy) {
  const QString overuje =
      QCoreApplication::translate("TSeznamZaznamu", "ověřuje se…");
  if (!znamy)
    return {{soubor, {}, {}, {}, {}, overuje}, {}};
  if (!znamy->chyba.isEmpty())
    return {{soubor,
             {},
             {},
             {},
             {},
             QCoreApplication::translate("TSeznamZaznamu", "nečitelný")},
            znamy->chyba};
  const THlavickaZaznamu &h = znamy->hlavicka;
  const std::optional<TOvereniZaznamu> &overeni = znamy->overeni;
  return {{QLocale(QLocale::Czech)
               .toString(QDateTime::fromSecsSinceEpoch(h.datum),
                         QLocale::ShortFormat),
           QString::fromStdString(h.jmeno), QString::number(h.skore),
           QString::number(h.level), delka(*znamy),
           !overeni ? overuje
           : overeni->souhlasi
               ? QCoreApplication::translate("TSeznamZaznamu", "ověřeno")
               : QCoreApplication::translate("TSeznamZaznamu", "neověřeno")},
          overeni && overeni->duvod ? TextDuvodu(*overeni->duvod) : QString()};
}

} // namespace

TSeznamZaznamu::TSeznamZaznamu(QWidget *rodic) : QDialog(rodic) {
  setWindowTitle(QCoreApplication::translate("TSeznamZaznamu", "Záznamy"));
  tabulka =
      TabulkaRadku({QCoreApplication::translate("TSeznamZaznamu", "Datum"),
                    QCoreApplication::translate("TSeznamZaznamu", "Jméno"),
                    QCoreApplication::translate("TSeznamZaznamu", "Skóre"),
                    QCoreApplication::translate("TSeznamZaznamu", "Level"),
                    QCoreApplication::translate("TSeznamZaznamu", "Délka"),
                    QCoreApplication::translate("TSeznamZaznamu", "Ověřeno")},
                   this);
  auto *tlacitka = new QDialogButtonBox(this);
  btnPrehrat = tlacitka->addButton(
      QCoreApplication::translate("TSeznamZaznamu", "Přehrát"),
      QDialogButtonBox::AcceptRole);
  btnPrehrat->setObjectName(QStringLiteral("btnPrehrat"));
  btnZavrit = tlacitka->addButton(
      QCoreApplication::translate("TSeznamZaznamu", "Zavřít"),
      QDialogButtonBox::RejectRole);
  btnZavrit->setObjectName(QStringLiteral("btnZavrit"));
  btnPrehrat->setDefault(true);
  connect(tlacitka, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(tlacitka, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // Enter on a row reaches the default button; a double-click plays too.
  connect(tabulka, &QTableWidget::cellDoubleClicked, this, &QDialog::accept);
  connect(tabulka, &QTableWidget::itemSelectionChanged, this, [this] {
    btnPrehrat->setEnabled(!tabulka->selectedItems().isEmpty());
  });
  auto *rozlozeni = new QVBoxLayout(this);
  rozlozeni->addWidget(tabulka);
  rozlozeni->addWidget(tlacitka);
  resize(600, 380);
}

void TSeznamZaznamu::Napln(const TUlozisteZaznamu &zaznamy,
                           TOverovaniZaznamu &overovani) {
  const QStringList soubory = zaznamy.Soubory();
  // Raised before the callbacks below copy it, so each carries the number of its own fill.
  ++naplneni_;
  tabulka->clearContents();
  tabulka->setRowCount(static_cast<int>(soubory.size()));
  for (int r = 0; r < tabulka->rowCount(); ++r) {
    const QString cesta = zaznamy.cesta(soubory[r]);
    // Each cell carries the path, so Vybrany can read it from whichever selected cell comes first.
    // The items must exist before ukaz runs, as it sets their text without checking for them.
    for (int sloupec = 0; sloupec < Sloupcu; ++sloupec) {
      auto *bunka = new QTableWidgetItem;
      bunka->setData(Qt::UserRole, cesta);
      tabulka->setItem(r, sloupec, bunka);
    }
    const QString soubor = soubory[r];
    ukaz(r, soubor,
         overovani.Zjisti(cesta, this,
                          [this, r, soubor,
                           naplneni = naplneni_](const TZnamyZaznam &znamy) {
                            // The row is remembered by number only. After a refill from five files
                            // to two, a late answer for row 4 would find no item, and one for row
                            // 1 could describe another file.
                            if (naplneni == naplneni_)
                              ukaz(r, soubor, znamy);
                          }));
  }
  tabulka->resizeColumnsToContents();
  tabulka->clearSelection();
  // Clearing a selection that is already empty sends no signal, so an empty list needs the button
  // switched off here; selecting the first row turns it on again through itemSelectionChanged.
  btnPrehrat->setEnabled(false);
  if (tabulka->rowCount() > 0)
    tabulka->selectRow(0);
  tabulka->setFocus();
}

void TSeznamZaznamu::ukaz(int radek, const QString &soubor,
                          const std::optional<TZnamyZaznam> &znamy) {
  const TRadek obsah = obsahRadku(soubor, znamy);
  for (int sloupec = 0; sloupec < Sloupcu; ++sloupec)
    tabulka->item(radek, sloupec)->setText(obsah.bunky[sloupec]);
  tabulka->item(radek, Overeni)->setToolTip(obsah.proc);
  tabulka->resizeColumnsToContents();
}

QString TSeznamZaznamu::Vybrany() const {
  const QList<QTableWidgetItem *> vybrane = tabulka->selectedItems();
  // With no row selected the result is an empty string.
  return vybrane.isEmpty() ? QString()
                           : vybrane.front()->data(Qt::UserRole).toString();
}
