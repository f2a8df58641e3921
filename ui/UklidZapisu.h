// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class TUlozisteLevelu;
class TUlozisteZaznamu;

// The temporary files that writes of the player's files left behind when a
// copy of the program was killed in the middle of one, removed from the
// folders of the settings, the best scores, the records and the levels
// (ZapisSouboru::UklidOpustene): only files of those names, and only those
// too old to be a write going on in another copy. Once a run, after the
// window's first frame, which it does not delay.
void UklidOpusteneZapisy(const TUlozisteZaznamu &zaznamy,
                         const TUlozisteLevelu &levely);
