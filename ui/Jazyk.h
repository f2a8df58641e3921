// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The language of the program's texts: the original ones written in the
// sources, or a shipped translation, Czech or English.
namespace Jazyk {

enum class TJazyk { Puvodni, Cestina, Anglictina };

// From the user's UI languages, first preferred first, as Qt reports them:
// the C locale keeps the original texts, the first Czech or English entry
// wins, any other language gets English.
TJazyk PodleSystemu(const QStringList &uiJazyky);

// "cs", "en" or "original", as --lang takes it; nothing for anything else.
std::optional<TJazyk> ZeJmena(const QString &jmeno);

// Installs the program's translation from the folder and Qt's own for its
// standard buttons into the running application; the original language
// installs nothing. False when the program's translation cannot be loaded.
bool Nacti(TJazyk jazyk, const QString &slozka);

// Where start-up finds the .qm files: translations/ beside the program's data.
QString SlozkaPrekladu();

} // namespace Jazyk
