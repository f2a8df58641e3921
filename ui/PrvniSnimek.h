// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QWidget;

// Calls `potom` once, from the event loop, as soon as the first frame of the
// window `okno` has been painted and handed to the window system: the place
// for start-up work the user does not see in that frame.
void PoPrvnimSnimku(QWidget *okno, std::function<void()> potom);
