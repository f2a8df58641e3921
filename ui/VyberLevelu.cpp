// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/VyberLevelu.h"

#include "rules/Cihlobij.h"
#include "ui/ModelLevelu.h"
#include "ui/NahledLevelu.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

TVyberLevelu::TVyberLevelu(const TUlozisteLevelu &levely, QWidget *rodic)
    : QDialog(rodic) {
  setWindowTitle(QCoreApplication::translate("TVyberLevelu", "Hrát level"));
  levely_ = new TModelLevelu(levely, this);
  seznam_ = new QListView(this);
  seznam_->setObjectName(QStringLiteral("seznamLevelu"));
  seznam_->setModel(levely_);
  seznam_->setIconSize(QSize(Cihlobij::Sloupcu * NahledLevelu::SirkaBunky,
                             Cihlobij::Radku * NahledLevelu::VyskaBunky));
  seznam_->setSpacing(2);
  // Every row as tall as the first: the view lays out thousands of rows
  // without asking for any but those in sight.
  seznam_->setUniformItemSizes(true);
  seznam_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  seznam_->installEventFilter(this);

  hrat_ = new QPushButton(QCoreApplication::translate("TVyberLevelu", "Hrát"),
                          this);
  hrat_->setObjectName(QStringLiteral("btnHrat"));
  auto *zrusit = new QPushButton(
      QCoreApplication::translate("TVyberLevelu", "Zrušit"), this);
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
  connect(seznam_, &QListView::doubleClicked, this, &QDialog::accept);
  connect(
      seznam_->selectionModel(), &QItemSelectionModel::currentChanged, hrat_,
      [this](const QModelIndex &radek) { hrat_->setEnabled(radek.isValid()); });

  auto *tlacitka = new QHBoxLayout;
  tlacitka->addStretch();
  tlacitka->addWidget(hrat_);
  tlacitka->addWidget(zrusit);
  auto *rozvrzeni = new QVBoxLayout(this);
  rozvrzeni->addWidget(seznam_);
  rozvrzeni->addLayout(tlacitka);
  resize(300, 460);
}

// Listed afresh each time: the editor may have saved or replaced levels
// since.
std::optional<int> TVyberLevelu::Vyber(int navrh) {
  levely_->Napln();
  const int nabidnuty = levely_->radek(navrh);
  vyberRadek(nabidnuty >= 0 ? nabidnuty : 0);
  hrat_->setEnabled(radek() >= 0);
  // Typing begins a new number.
  psanyRadek_ = -1;
  seznam_->setFocus();
  if (exec() != QDialog::Accepted || radek() < 0)
    return std::nullopt;
  return levely_->cislo(radek());
}

// The row selected; -1 when none is.
int TVyberLevelu::radek() const {
  const QModelIndex index = seznam_->currentIndex();
  return index.isValid() ? index.row() : -1;
}

void TVyberLevelu::vyberRadek(int radek) {
  seznam_->setCurrentIndex(levely_->index(radek));
}

// A digit goes on the number typed so far while some listed level's number
// begins with the longer one, otherwise begins a new one; the first level
// that begins so, which is the one of exactly that number where there is
// one, is selected.
void TVyberLevelu::napisCifru(QChar cifra) {
  if (radek() != psanyRadek_)
    psane_.clear();
  for (const QString &zacatek : {psane_ + cifra, QString(cifra)}) {
    for (int r = 0; r < levely_->rowCount(); ++r)
      if (QString::number(levely_->cislo(r)).startsWith(zacatek)) {
        vyberRadek(r);
        psane_ = zacatek;
        psanyRadek_ = r;
        return;
      }
  }
}

// Digits select by number, in place of the list's own search by text.
bool TVyberLevelu::eventFilter(QObject *objekt, QEvent *udalost) {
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
