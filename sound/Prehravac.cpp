// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/Prehravac.h"

#include "sound/Zvuk.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QMediaDevices>
#include <QThread>

#include <cstdio>

namespace {

// The server's buffer, kept full while something plays: the most an effect
// started during another waits, and the slack for a late refill. Each refill
// costs this thread and the sound library's own a wake-up, so they come no
// more often than the slack allows. An effect that starts from rest finds
// the stream run dry and is heard at once.
constexpr int BufferMs = 40;
constexpr int PeriodaMs = 20;
// A new stream's first second or so can be lost while the server settles its
// latency: it is fed silence that long before it may rest.
constexpr int ZahratiMs = 1500;

constexpr int vzorku(int ms) { return TZvuk::Vzorkovani * ms / 1000; }

// The output thread's own messages, and Qt Multimedia's, are kept off the
// terminal: a game without a sound server says so once, in its own words.
QtMessageHandler predchozi = nullptr;
QThread *vlaknoZvuku = nullptr;
std::atomic<bool> ohlaseno{false};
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

// At most one line a run.
void ohlas(const QString &text) {
  if (!ohlaseno.exchange(true))
    std::fprintf(stderr, "cihlobij: %s\n", qUtf8Printable(text));
}

} // namespace

TPrehravac::TPrehravac(TVystupZvuku::TMichani michani)
    : michani_(std::move(michani)) {
  plneni_.setTimerType(Qt::PreciseTimer);
  plneni_.setInterval(PeriodaMs);
  connect(&plneni_, &QTimer::timeout, this, &TPrehravac::dopln);
}

TPrehravac::~TPrehravac() {
  if (vystup_)
    vystup_->stop();
  if (predchozi)
    qInstallMessageHandler(predchozi);
}

void TPrehravac::otevri() {
  vlaknoZvuku = thread();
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
  if (!proud_) {
    vystup_.reset();
    ohlas(QStringLiteral("bez zvuku, žádný zvukový výstup%1")
              .arg(prvniZprava.isEmpty()
                       ? QString()
                       : QStringLiteral(" (%1)").arg(prvniZprava)));
    return;
  }
  zahrati_.setRemainingTime(ZahratiMs);
  plneni_.start();
  dopln();
}

void TPrehravac::probud() {
  if (odpociva_.exchange(false))
    QMetaObject::invokeMethod(this, &TPrehravac::dopln, Qt::QueuedConnection);
}

// Tops up the server's buffer. Once nothing plays (and the stream is past
// its first moments) the timer stops and the stream runs dry: a quiet game
// costs nothing here, and the next effect is written into an empty buffer.
void TPrehravac::dopln() {
  if (vystup_->state() == QAudio::StoppedState) {
    plneni_.stop(); // the stream is lost: silent from now on
    return;
  }
  if (!plneni_.isActive())
    plneni_.start();
  const int pocet = static_cast<int>(vystup_->bytesFree() / 2);
  if (pocet <= 0)
    return;
  blok_.resize(static_cast<std::size_t>(pocet));
  if (michani_(blok_.data(), pocet) || !zahrati_.hasExpired()) {
    proud_->write(reinterpret_cast<const char *>(blok_.data()),
                  static_cast<qint64>(pocet) * 2);
    return;
  }
  plneni_.stop();
  odpociva_ = true;
  // A request that came just before the flag was set found no one to wake.
  if (michani_(blok_.data(), 0) && odpociva_.exchange(false))
    dopln();
}
