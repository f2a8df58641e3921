// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/Prehravac.h"

#include "sound/Zvuk.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QMediaDevices>
#include <QThread>

#include <cstdio>

namespace {

// The server's buffer, which the mixer keeps full while something plays: the
// most a new effect waits behind one already playing, and the slack for a
// late refill. Always filled whole, so it is past the amount the server waits
// for before it starts a stream again.
constexpr int BufferMs = 60;
constexpr int PeriodaMs = 10;
// A new stream's first second or so can be lost while the server settles its
// latency: it is fed silence that long before anything is heard.
constexpr int ZahratiMs = 1500;

constexpr int vzorku(int ms) { return TZvuk::Vzorkovani * ms / 1000; }

// The sound thread's own messages, and Qt Multimedia's, are kept off the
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

TPrehravac::TPrehravac(QStringList soubory,
                       std::shared_ptr<TPozadavkyZvuku> pozadavky)
    : soubory_(std::move(soubory)), pozadavky_(std::move(pozadavky)) {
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
  for (int i = 0; i < PocetEfektu; ++i) {
    QString proc;
    zvuky_[static_cast<std::size_t>(i)] =
        TZvuk::Nacti(soubory_[i], proc).vzorky();
    if (!proc.isEmpty())
      ohlas(QStringLiteral("zvuk %1 nelze načíst: %2").arg(soubory_[i], proc));
  }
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
  zahrati_.setRemainingTime(ZahratiMs);
  if (!proud_) {
    vystup_.reset();
    ohlas(QStringLiteral("bez zvuku, žádný zvukový výstup%1")
              .arg(prvniZprava.isEmpty()
                       ? QString()
                       : QStringLiteral(" (%1)").arg(prvniZprava)));
  }
  prehraj();
  if (proud_)
    dopln();
}

void TPrehravac::prehraj() {
  const std::uint32_t cekajici = pozadavky_->cekajici.exchange(0);
  if (!proud_)
    return;
  if (cekajici & TPozadavkyZvuku::Ztlum)
    smes_.zastav();
  for (int i = 0; i < PocetEfektu; ++i)
    if (cekajici & (1u << i))
      smes_.zahraj(static_cast<TEfekt>(i));
  dopln();
}

// Fills the server's buffer; the timer runs only while the mixer has
// something to play (or the stream is new), so a quiet game costs nothing
// here.
void TPrehravac::dopln() {
  if (!smes_.hraje() && zahrati_.hasExpired()) {
    plneni_.stop();
    return;
  }
  const int pocet = static_cast<int>(vystup_->bytesFree() / 2);
  if (pocet > 0) {
    blok_.resize(static_cast<std::size_t>(pocet));
    smes_.namichej(blok_.data(), pocet, pozadavky_->hlasitost.load());
    proud_->write(reinterpret_cast<const char *>(blok_.data()),
                  static_cast<qint64>(pocet) * 2);
  }
  if (!plneni_.isActive())
    plneni_.start();
}
