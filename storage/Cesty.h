// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/Chyba.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

// Where the program's data lives. Pictures and the shipped levels lie in the
// data folder, each path a relative one in which "\" and "/" both separate
// folders. The player's own levels and scores lie in their data folder
// ($XDG_DATA_HOME/cihlobij, else ~/.local/share/cihlobij), their settings in
// their configuration folder ($XDG_CONFIG_HOME/cihlobij, else
// ~/.config/cihlobij). The home folder is $HOME, else the one the system's
// user database gives; without either, the player's folders are unknown and
// nothing of theirs is saved.
namespace Cesty {

// The installed data folder as seen from the installed program's folder.
extern const QStringView DataZProgramu;

// The data folder for a program in the given folder: the folder itself when
// images/ lies beside the program (build tree, portable copy), otherwise the
// installed data folder relative to it.
QString SlozkaDat(const QString &slozkaProgramu);

// The installed modules' folder as seen from the installed program's folder.
extern const QStringView ModulyZProgramu;

// The module `jmeno` of a program in the given folder: the one beside the
// program when it lies there (build tree, portable copy), otherwise the one
// in the installed modules' folder relative to it.
QString Modul(const QString &slozkaProgramu, const QString &jmeno);

// What tells a copy of the program installed for the whole system from one
// the player keeps themselves.
struct TSystem {
  QStringList predpony; // folders whose contents the system's packages own
  uint uzivatel;        // the user the program runs as (effective id)
};
// /usr (with /usr/local) and /opt, and this process's user, unless set.
TSystem System();
// Tests play either layout without being root; nothing gives the real one
// back.
void NastavSystem(std::optional<TSystem> system);

// Whether the player may add files to this folder of the program's data (a
// new level to the shipped ones): only in a copy of their own, as the build
// tree or a portable copy is. The folder must be one they may write, owned
// by the user the program runs as, and outside the system's folders. Being
// writable is not enough: root may write anywhere, and what root would add
// to an installed package's folder is a file its package manager does not
// know.
bool KopieHrace(const QString &slozka);

// The relative literal below the data folder, with either separator.
QString Cesta(const QString &slozkaDat, QStringView relativni);

// Whether anything at all goes by this name, even a link that leads nowhere.
bool Zabrano(const QString &cesta);

QString ObrazekCihly(const QString &slozkaDat, int kod);
QString ObrazekPlosiny(const QString &slozkaDat);
QString ObrazekKulicky(const QString &slozkaDat);

// The player's data folder, or why it cannot be determined
// (TDruhChyby::NeznamaSlozka, the reason alone as its text).
TVysledek<QString> SlozkaHrace();
// The best scores; empty when the player's data folder is unknown.
QString SouborNejlepsich();
// The settings file, or why the configuration folder cannot be determined,
// as the data folder.
TVysledek<QString> SouborNastaveni();

} // namespace Cesty
