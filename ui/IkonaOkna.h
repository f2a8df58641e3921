// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

// The program's icon in every size built into it, for its windows.
QIcon IkonaOkna();
