// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/VyberLevelu.h"

#include "storage/UlozisteLevelu.h"
#include "ui/NahledLevelu.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

TfrmVyberLevelu::TfrmVyberLevelu(QWidget *rodic) : QDialog(rodic) {
  setWindowTitle(QCoreApplication::translate("TfrmVyberLevelu", "Hrát level"));
  seznam_ = new QListWidget(this);
  seznam_->setObjectName(QStringLiteral("seznamLevelu"));
  seznam_->setIconSize(QSize(Cihlobij::Sloupcu * NahledLevelu::SirkaBunky,
                             Cihlobij::Radku * NahledLevelu::VyskaBunky));
  seznam_->setSpacing(2);
  seznam_->installEventFilter(this);

  hrat_ = new QPushButton(
      QCoreApplication::translate("TfrmVyberLevelu", "Hrát"), this);
  hrat_->setObjectName(QStringLiteral("btnHrat"));
  auto *zrusit = new QPushButton(
      QCoreApplication::translate("TfrmVyberLevelu", "Zrušit"), this);
  zrusit->setObjectName(QStringLiteral("btnZrusit"));
  // The list keeps the keyboard, so digits always reach it; Enter still
  // plays through the default button.
  for (QPushButton *tlacitko : {hrat_, zrusit}) {
    tlacitko->setFocusPolicy(Qt::NoFocus);
    tlacitko->setAutoDefault(false);
  }
  hrat_->setDefault(true);
  connect(hrat_, &QPushButton::clicked, this, &QDialog::accept);
  connect(zrusit, &QPushButton::clicked, this, &QDialog::reject);
  connect(seznam_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
  connect(seznam_, &QListWidget::currentRowChanged, hrat_,
          [this](int radek) { hrat_->setEnabled(radek >= 0); });

  auto *tlacitka = new QHBoxLayout;
  tlacitka->addStretch();
  tlacitka->addWidget(hrat_);
  tlacitka->addWidget(zrusit);
  auto *rozvrzeni = new QVBoxLayout(this);
  rozvrzeni->addWidget(seznam_);
  rozvrzeni->addLayout(tlacitka);
  resize(300, 460);
}

std::optional<int> TfrmVyberLevelu::Vyber(int navrh) {
  naplnSeznam();
  const int radek = radekLevelu(navrh);
  seznam_->setCurrentRow(radek >= 0 ? radek : 0);
  hrat_->setEnabled(seznam_->currentRow() >= 0);
  // Typing begins a new number.
  psanyRadek_ = -1;
  seznam_->setFocus();
  if (exec() != QDialog::Accepted || !seznam_->currentItem())
    return std::nullopt;
  return cisloNaRadku(seznam_->currentRow());
}

// Read afresh each time: the editor may have saved or replaced levels since.
void TfrmVyberLevelu::naplnSeznam() {
  seznam_->clear();
  for (const int cislo : TUlozisteLevelu::Cisla()) {
    const TNactenyLevel level = TUlozisteLevelu::Cti(cislo);
    QString druh =
        TUlozisteLevelu::JeHrace(cislo)
            ? QCoreApplication::translate("TfrmVyberLevelu", "vlastní")
            : QCoreApplication::translate("TfrmVyberLevelu", "dodaný");
    // Shown as an empty grid, which keeps the rows' texts aligned.
    if (level.chyba != TChybaLevelu::Zadna)
      druh += QCoreApplication::translate("TfrmVyberLevelu", ", nelze přečíst");
    auto *polozka = new QListWidgetItem(
        QIcon(QPixmap::fromImage(NahledLevelu::Nakresli(level.kody))),
        QCoreApplication::translate("TfrmVyberLevelu", "Level %1 (%2)")
            .arg(QString::number(cislo), druh),
        seznam_);
    polozka->setData(Qt::UserRole, cislo);
  }
}

int TfrmVyberLevelu::cisloNaRadku(int radek) const {
  return seznam_->item(radek)->data(Qt::UserRole).toInt();
}

int TfrmVyberLevelu::radekLevelu(int cislo) const {
  for (int radek = 0; radek < seznam_->count(); ++radek)
    if (cisloNaRadku(radek) == cislo)
      return radek;
  return -1;
}

// A digit goes on the number typed so far while some listed level's number
// begins with the longer one, otherwise begins a new one; the first level
// that begins so, which is the one of exactly that number where there is
// one, is selected.
void TfrmVyberLevelu::napisCifru(QChar cifra) {
  if (seznam_->currentRow() != psanyRadek_)
    psane_.clear();
  for (const QString &zacatek : {psane_ + cifra, QString(cifra)}) {
    for (int radek = 0; radek < seznam_->count(); ++radek)
      if (QString::number(cisloNaRadku(radek)).startsWith(zacatek)) {
        seznam_->setCurrentRow(radek);
        psane_ = zacatek;
        psanyRadek_ = radek;
        return;
      }
  }
}

// Digits select by number, in place of the list's own search by text.
bool TfrmVyberLevelu::eventFilter(QObject *objekt, QEvent *udalost) {
  if (objekt != seznam_ || udalost->type() != QEvent::KeyPress)
    return QDialog::eventFilter(objekt, udalost);
  const auto *klavesa = static_cast<const QKeyEvent *>(udalost);
  const QString text = klavesa->text();
  if (text.size() != 1 || text[0] < u'0' || text[0] > u'9' ||
      (klavesa->modifiers() &
       (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
    return QDialog::eventFilter(objekt, udalost);
  napisCifru(text[0]);
  return true;
}
