// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sound/Efekt.h"
#include "sound/Smes.h"

#include <QDeadlineTimer>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

class QAudioSink;
class QIODevice;

// What the game asks to be heard, passed from the window's thread without
// locks or allocation: a bit per effect waiting to start (bit PocetEfektu
// silences everything), and the volume in percent.
struct TPozadavkyZvuku {
  static constexpr std::uint32_t Ztlum = 1u << PocetEfektu;
  std::atomic<std::uint32_t> cekajici{0};
  std::atomic<int> hlasitost{100};
};

// Lives on the sound thread of its own: reads the effects, opens the audio
// output and keeps it fed from the mixer a few milliseconds ahead, only while
// something plays. Opening the output may block for as long as the sound
// server does; it blocks only this thread. Without an output it stays silent
// and says why in one line on stderr.
class TPrehravac : public QObject {
public:
  // `soubory`: each effect's file, in the order of TEfekt.
  TPrehravac(QStringList soubory, std::shared_ptr<TPozadavkyZvuku> pozadavky);
  ~TPrehravac() override;

  // On the sound thread, once, before anything is played.
  void otevri();
  // On the sound thread: starts what is waiting.
  void prehraj();

private:
  void dopln();

  QStringList soubory_;
  // Shared: a thread left stuck in the server outlives the window.
  std::shared_ptr<TPozadavkyZvuku> pozadavky_;
  std::array<std::vector<std::int16_t>, PocetEfektu> zvuky_;
  TSmes smes_{zvuky_};
  std::unique_ptr<QAudioSink> vystup_;
  QIODevice *proud_ = nullptr;
  // A child, so that it moves to the sound thread with its owner.
  QTimer plneni_{this};
  std::vector<std::int16_t> blok_;
  QDeadlineTimer zahrati_;
};
