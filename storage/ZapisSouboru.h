// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/Chyba.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <chrono>
#include <functional>

// Every file the program writes goes through here. The data goes to a
// temporary file in the target's folder, every write checked, synced, and is
// then renamed onto the name: readers see the old file or the new one, never
// half of one, and a failure anywhere (a full disk, a short write) leaves the
// old file as it was. The name's own folder entry is what changes: a symlink
// there is replaced, never followed, so nothing outside the folder is touched.
// A failure is NelzeZapsat, its text the reason alone, in the system's words
// where it has them: the caller's sentence names the file.
namespace ZapisSouboru {

// Replaces the file, or a symlink, by the name. Anything else by the name (a
// folder, a FIFO, a device) is refused and left alone.
TVysledek<void> Nahrad(const QString &cesta, const QByteArray &data);

// Creates the file only where nothing at all goes by the name, not even a
// broken link; otherwise TDruhChyby::Obsazeno.
TVysledek<void> ZapisNovy(const QString &cesta, const QByteArray &data);

// A write takes milliseconds; a temporary file this much older was left by a
// copy of the program that was killed in the middle of one.
inline constexpr std::chrono::minutes NejdelsiZapis{10};

// Removes from `slozka` the temporary files writes left behind: those named
// as the writes here name them (".NAME.XXXXXX", six letters or digits) for a
// target NAME that `nas` accepts, regular files last changed more than
// NejdelsiZapis before `ted`. Nothing else is touched: not a file named
// otherwise, nor a link, nor the temporary file of a write going on now in
// another copy. The number removed.
int UklidOpustene(const QString &slozka,
                  const std::function<bool(const QString &cil)> &nas,
                  const QDateTime &ted = QDateTime::currentDateTimeUtc());

} // namespace ZapisSouboru
