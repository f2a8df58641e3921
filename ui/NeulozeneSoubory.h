// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class TPrvniChyba;

// Without a home folder the player's files have nowhere to go: what the
// player is told once, that the game goes on without saving them; empty when
// they have a place. Settings with none count as told in `chybaNastaveni`.
QString NeulozeneSoubory(TPrvniChyba &chybaNastaveni);
