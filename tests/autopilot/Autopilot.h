// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

class THra;

// Plays the real game without a person: before each step it moves the pointer
// over the field to where the ball will meet the paddle line, as a real
// pointer below the paddle would, and varies which part of the paddle the ball
// meets, so the ball does not settle into one path for ever.
class TAutopilot {
public:
  explicit TAutopilot(THra &hra, std::uint32_t semeno = 1);

  // Moves the pointer for the ball as it is now.
  void Rid();

  // Steps the ball (resuming it when halted), on a clock of its own, until the
  // level number changes, the game ends or the steps run out. The steps taken,
  // or -1 if the level was not left by clearing it.
  long DohrajLevel(long nejvyseKroku);

  // Every so many paddle contacts, aim to miss instead (0: never).
  void setMinoutKazdy(int kontaktu) { minoutKazdy_ = kontaktu; }

private:
  int kamDopadne() const;
  void novyCil();

  THra &hra_;
  std::uint32_t stav_;
  int podil_ = 50; // where on the paddle, in percent of its width
  int predDY_ = 0; // to notice the bounce off the paddle
  int kontaktu_ = 0;
  int minoutKazdy_ = 0;
  bool minout_ = false;
};
