// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sound/VystupZvuku.h"

#include <QDeadlineTimer>
#include <QObject>
#include <QTimer>

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

class QAudioSink;
class QIODevice;

// Lives on the output's thread (part of the sound module): opens the audio
// output once and keeps the server's small buffer full while something
// plays, then rests, letting the stream run dry, until woken. Opening the
// output, or any call into a hung server, blocks only this thread. Without
// an output it stays silent and says why in one line on stderr.
class TPrehravac : public QObject {
public:
  explicit TPrehravac(TVystupZvuku::TMichani michani);
  ~TPrehravac() override;

  // On its thread, once.
  void otevri();
  // From any thread.
  void probud();

private:
  void dopln();

  TVystupZvuku::TMichani michani_;
  std::unique_ptr<QAudioSink> vystup_;
  QIODevice *proud_ = nullptr;
  // A child, so that it moves to the output's thread with its owner.
  QTimer plneni_{this};
  std::vector<std::int16_t> blok_;
  QDeadlineTimer zahrati_;
  std::atomic<bool> odpociva_{false};
};
