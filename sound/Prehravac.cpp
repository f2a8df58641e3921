// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/Prehravac.h"

#include "sound/Zvuk.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QCoreApplication>
#include <QMediaDevices>

#include <chrono>
#include <cstdio>

namespace {

// The server's buffer, kept full while something plays: the most an effect
// started during another waits, and the slack for a late refill. Each refill
// costs this thread and the sound library's own a wake-up, so they come no
// more often than the slack allows. An effect that starts from rest finds
// the stream run dry and is heard at once.
constexpr int BufferMs = 40;
constexpr std::chrono::milliseconds Perioda{20};
// A new stream's first second or so can be lost while the server settles its
// latency: it is fed silence that long before it may rest.
constexpr std::chrono::milliseconds Zahrati{1500};

constexpr int vzorku(int ms) { return TZvuk::Vzorkovani * ms / 1000; }

// The output thread's own messages, and Qt Multimedia's, are kept off the
// terminal: a game without a sound server says so once, in its own words.
QtMessageHandler predchozi = nullptr;
QThread *vlaknoZvuku = nullptr;
QString prvniZprava;

void zachytavej(QtMsgType druh, const QMessageLogContext &kontext,
                const QString &text) {
  const bool zvuku =
      QThread::currentThread() == vlaknoZvuku ||
      (kontext.category &&
       QByteArrayView(kontext.category).startsWith("qt.multimedia"));
  if (!zvuku)
    return predchozi(druh, kontext, text);
  if (QThread::currentThread() == vlaknoZvuku && prvniZprava.isEmpty())
    prvniZprava = text;
}

} // namespace

TPrehravac::TPrehravac(TVystupZvuku::TMichani michani)
    : michani_(std::move(michani)) {
  setObjectName(QStringLiteral("zvuk"));
}

TPrehravac::~TPrehravac() {
  if (predchozi)
    qInstallMessageHandler(predchozi);
}

void TPrehravac::probud() {
  if (!odpociva_.exchange(false))
    return;
  const std::lock_guard zamek(zamek_);
  budik_ = true;
  podnet_.notify_one();
}

void TPrehravac::skonci() {
  const std::lock_guard zamek(zamek_);
  konec_ = true;
  podnet_.notify_one();
}

void TPrehravac::run() {
  if (!otevri())
    return;
  using Hodiny = std::chrono::steady_clock;
  const Hodiny::time_point konecZahrati = Hodiny::now() + Zahrati;
  Hodiny::time_point pristi = Hodiny::now();
  bool hraje = true;
  std::unique_lock zamek(zamek_);
  while (!konec_) {
    if (hraje)
      podnet_.wait_until(zamek, pristi, [this] { return konec_; });
    else
      podnet_.wait(zamek, [this] { return konec_ || budik_; });
    if (konec_)
      break;
    budik_ = false;
    zamek.unlock();
    const Hodiny::time_point ted = Hodiny::now();
    // Late by more than a period (a busy machine): from now, not catching up.
    pristi = hraje && ted - pristi < Perioda ? pristi + Perioda : ted + Perioda;
    // Rests as soon as what was written ends: the next tick would only
    // find silence.
    const bool zahriva = ted < konecZahrati;
    hraje = dopln(zahriva) && (zahriva || michani_(blok_.data(), 0));
    if (!hraje) {
      odpociva_ = true;
      // A request that came just before the flag was set found no one to
      // wake.
      if (michani_(blok_.data(), 0) && odpociva_.exchange(false))
        hraje = true;
    }
    zamek.lock();
  }
  zamek.unlock();
  vystup_->stop();
  vystup_.reset();
}

bool TPrehravac::otevri() {
  vlaknoZvuku = this;
  predchozi = qInstallMessageHandler(zachytavej);
  const QAudioDevice zarizeni = QMediaDevices::defaultAudioOutput();
  QAudioFormat format;
  format.setSampleRate(TZvuk::Vzorkovani);
  format.setChannelCount(1);
  format.setSampleFormat(QAudioFormat::Int16);
  if (!zarizeni.isNull()) {
    vystup_ = std::make_unique<QAudioSink>(zarizeni, format);
    vystup_->setBufferSize(vzorku(BufferMs) * 2);
    proud_ = vystup_->start();
  }
  if (proud_)
    return true;
  vystup_.reset();
  std::fprintf(
      stderr, "cihlobij: %s\n",
      qUtf8Printable(QCoreApplication::translate(
                         "TPrehravac", "bez zvuku, žádný zvukový výstup%1")
                         .arg(prvniZprava.isEmpty()
                                  ? QString()
                                  : QStringLiteral(" (%1)").arg(prvniZprava))));
  return false;
}

// Tops up the server's buffer; false once all it had was silence, which is
// then not written (unless `iTicho`, while the stream is new): the stream
// runs dry and the next effect is written into an empty buffer.
bool TPrehravac::dopln(bool iTicho) {
  if (vystup_->state() == QAudio::StoppedState)
    return false; // the stream is lost: silent from now on
  const int pocet = static_cast<int>(vystup_->bytesFree() / 2);
  if (pocet <= 0)
    return true;
  blok_.resize(static_cast<std::size_t>(pocet));
  const bool hraje = michani_(blok_.data(), pocet);
  if (hraje || iTicho)
    proud_->write(reinterpret_cast<const char *>(blok_.data()),
                  static_cast<qint64>(pocet) * 2);
  return hraje || iTicho;
}
