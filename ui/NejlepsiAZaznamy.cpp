// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/NejlepsiAZaznamy.h"

#include "game/SouboryHrace.h"
#include "ui/SeznamZaznamu.h"
#include "ui/TabulkaNejlepsich.h"

TNejlepsiAZaznamy::TNejlepsiAZaznamy(
    QWidget *okno, TSouboryHrace &soubory,
    std::function<void(const QString &)> prehraj,
    std::function<void(const QString &)> chyba)
    : soubory_(soubory), prehraj_(std::move(prehraj)), chyba_(std::move(chyba)),
      tabulkaNejlepsich_(okno), seznamZaznamu_(okno) {}

void TNejlepsiAZaznamy::postav() {
  tabulkaNejlepsich_.get();
  seznamZaznamu_.get();
}

// Looked at again each time: the records change as games are played.
void TNejlepsiAZaznamy::ukazZaznamy() {
  seznamZaznamu_->Napln(soubory_.zaznamy(), soubory_.overovani());
  if (seznamZaznamu_->exec() == QDialog::Accepted)
    prehraj_(seznamZaznamu_->Vybrany());
}

// Read again each time: another copy of the game may have added to it.
void TNejlepsiAZaznamy::ukazTabulku() {
  const TNejlepsiSkore tabulka = soubory_.nejlepsi().Tabulka();
  for (const QString &text : soubory_.nejlepsi().Hlaseni())
    chyba_(text);
  ukazNejlepsi(tabulka, std::nullopt);
}

void TNejlepsiAZaznamy::ukazNejlepsi(const TNejlepsiSkore &tabulka,
                                     std::optional<int> nove) {
  tabulkaNejlepsich_->Napln(tabulka, nove, soubory_.zaznamy(),
                            soubory_.overovani());
  if (tabulkaNejlepsich_->exec() == QDialog::Accepted)
    prehraj_(tabulkaNejlepsich_->Vybrany());
}
