// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <chrono>
#include <functional>
#include <optional>

class QWidget;

// Every modal message of the program goes through here, so tests can take
// the boxes instead of being blocked by them.
namespace Zpravy {

enum class Druh { Zprava, Chyba };

// A modal box with the text and an OK button.
void Ukaz(QWidget *rodic, Druh druh, const QString &text);

// While set, Ukaz hands the message to it and shows nothing.
using Zachytavac = std::function<void(Druh druh, const QString &text)>;
void Zachytavej(Zachytavac zachytavac);

// How long after a box asking for text opens a key first pressed still
// counts as one from before it: half a second, less than anyone takes to
// read the question, more than a key hit from play takes to arrive.
inline constexpr std::chrono::milliseconds OdkladKlaves{500};

// A modal box asking for a line of text, filled in with `navrh`: the answer,
// or nothing when cancelled.
// Its buttons say what they do when `ano` and `ne` are given. Keys held down
// when it opens, or first pressed within OdkladKlaves of its opening, do not
// land in it.
std::optional<QString> Zeptej(QWidget *rodic, const QString &otazka,
                              const QString &navrh, const QString &ano = {},
                              const QString &ne = {});

// While set, Zeptej asks it instead of the user.
using Odpovidac = std::function<std::optional<QString>(const QString &otazka,
                                                       const QString &navrh)>;
void Odpovidej(Odpovidac odpovidac);

// A modal box asking for a whole number from `od` to `az` in a spin box,
// filled in with `navrh`: the number, or nothing when cancelled.
std::optional<int> ZeptejCislo(QWidget *rodic, const QString &otazka, int navrh,
                               int od, int az);

// While set, ZeptejCislo asks it instead of the user.
using OdpovidacCisla =
    std::function<std::optional<int>(const QString &otazka, int navrh)>;
void OdpovidejCislem(OdpovidacCisla odpovidac);

// A modal yes-or-no question; Enter answers yes, Escape no.
bool Potvrd(QWidget *rodic, const QString &otazka);

// While set, Potvrd asks it instead of the user.
using Potvrzovac = std::function<bool(const QString &otazka)>;
void Potvrzuj(Potvrzovac potvrzovac);

// What to do with unsaved work before it would be lost.
enum class Naloz { Ulozit, Zahodit, Zrusit };

// A modal question with the three answers; Enter saves, Escape cancels.
Naloz ZeptejNaZmeny(QWidget *rodic, const QString &otazka);

// While set, ZeptejNaZmeny asks it instead of the user.
using Nakladac = std::function<Naloz(const QString &otazka)>;
void NakladejSeZmenami(Nakladac nakladac);

} // namespace Zpravy
