// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/Chyba.h"

#include <QFile>

// Whether a symbolic link by the file's own name is followed to its target.
enum class TOdkazy { Sledovat, Odmitnout };

// Opens `soubor` for reading only if its path names a regular file after
// symlinks are followed, or, with TOdkazy::Odmitnout, names one itself. A
// FIFO, device or folder is refused without being opened, so nothing blocks
// on it or wakes a device up; what is opened is checked again, in case the
// path was swapped in between.
// On failure the text says why, in the words of the system where it has them,
// without naming the file: the caller's sentence does.
TVysledek<void> OtevriBeznySoubor(QFile &soubor,
                                  TOdkazy odkazy = TOdkazy::Sledovat);
