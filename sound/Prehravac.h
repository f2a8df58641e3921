// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sound/VystupZvuku.h"

#include <QThread>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

class QAudioSink;
class QIODevice;

// The output's thread (in the sound module): opens the audio output once and
// keeps the server's small buffer full while something plays, then rests,
// letting the stream run dry, until woken. It runs no event loop: it sleeps
// until its next refill or wake-up, so the audio sink's own timer never
// wakes it. Opening the output, or any call into a hung server, blocks only
// this thread. Without an output it ends, silent, having said why in one
// line on stderr.
class TPrehravac : public QThread {
public:
  explicit TPrehravac(TVystupZvuku::TMichani michani);
  ~TPrehravac() override;

  // From any thread.
  void probud();
  void skonci();

protected:
  void run() override;

private:
  bool otevri();
  bool dopln(bool iTicho);

  TVystupZvuku::TMichani michani_;
  std::unique_ptr<QAudioSink> vystup_;
  QIODevice *proud_ = nullptr;
  std::vector<std::int16_t> blok_;
  std::atomic<bool> odpociva_{false};
  std::mutex zamek_;
  std::condition_variable podnet_;
  bool budik_ = false;
  bool konec_ = false;
};
