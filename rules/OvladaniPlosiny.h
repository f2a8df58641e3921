// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How the pointer steers the paddle while the ball runs.
enum class TOvladaniPlosiny {
  // The paddle's left edge goes to the pointer, over the background and
  // bricks only (TPole::RidiPlosinu).
  Klasicke,
  // The paddle's centre follows the pointer anywhere over the field, as far
  // as the walls let it (TPole::VystredPlosinu).
  Plynule,
};
