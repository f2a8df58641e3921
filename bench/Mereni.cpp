// SPDX-License-Identifier: GPL-3.0-or-later
#include "Mereni.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWindow>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

namespace Mereni {

// CPU time of all threads of this process, user plus system, or system alone with jenSystem. The
// total runs from process start, so TPrubeh takes differences between two readings.
double SekundyCpu(bool jenSystem) {
  rusage r{};
  getrusage(RUSAGE_SELF, &r);
  const auto s = [](const timeval &t) { return t.tv_sec + t.tv_usec / 1e6; };
  return (jenSystem ? 0 : s(r.ru_utime)) + s(r.ru_stime);
}

// Returns the first number after the named field, so "RssAnon:   5120 kB" gives 5120. The result
// is -1 if the file cannot be opened or has no such field.
long PametKB(const char *pole) {
  QFile soubor(QStringLiteral("/proc/self/status"));
  if (!soubor.open(QIODevice::ReadOnly))
    return -1;
  // The colon makes the whole name match, not just a prefix of a longer one.
  const QByteArray klic = QByteArray(pole) + ':';
  for (const QByteArray &radek : soubor.readAll().split('\n'))
    if (radek.startsWith(klic))
      return radek.mid(klic.size()).trimmed().split(' ').value(0).toLong();
  return -1;
}

namespace {
double sekundyOdEpochy() {
  return std::chrono::duration<double>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// Seconds since boot, which is what /proc/self/stat counts from.
double sekundyOdBootu() {
  QFile uptime(QStringLiteral("/proc/uptime"));
  if (!uptime.open(QIODevice::ReadOnly))
    return -1;
  return uptime.readAll().split(' ').value(0).toDouble();
}
} // namespace

// CIHLOBIJ_T0, if it parses as a number, is the start in seconds since the epoch and is compared
// with the wall clock. Otherwise the kernel's start time of this process is used, which is only as
// fine as one clock tick.
double MsOdStartu() {
  QByteArray t0 = qgetenv("CIHLOBIJ_T0");
  // $EPOCHREALTIME follows the locale's decimal separator.
  t0.replace(',', '.');
  bool ok = false;
  const double start = t0.toDouble(&ok);
  if (ok)
    return (sekundyOdEpochy() - start) * 1e3;
  QFile stat(QStringLiteral("/proc/self/stat"));
  if (!stat.open(QIODevice::ReadOnly))
    return -1;
  // Fields after the command name, which may hold spaces; starttime is 22nd.
  const QByteArray data = stat.readAll();
  // Skipping ") " puts the third field, the state, at index 0, so field n is at n - 3 and field 22
  // at 19.
  const QList<QByteArray> pole = data.mid(data.lastIndexOf(')') + 2).split(' ');
  const double tiky = pole.value(22 - 3).toDouble();
  return (sekundyOdBootu() - tiky / static_cast<double>(sysconf(_SC_CLK_TCK))) *
         1e3;
}

// Stores the gap since the previous tick. After an interruption one gap is dropped, but the tick
// still becomes the start of the next gap.
void TTiky::tik() {
  const qint64 ted = hodiny_.nsecsElapsed();
  if (posledni_ >= 0 && !prerusit_)
    intervaly_.push_back(ted - posledni_);
  posledni_ = ted;
  prerusit_ = false;
}

double TTiky::kvantilMs(double q) const {
  if (intervaly_.empty())
    return -1;
  std::vector<qint64> serazene = intervaly_;
  std::sort(serazene.begin(), serazene.end());
  // Nearest rank.
  const auto n = serazene.size();
  auto i = static_cast<std::size_t>(std::ceil(q * static_cast<double>(n)));
  // With 5 gaps and q = 0.5 the rank is ceil(2.5) = 3, index 2. The clamp comes before the
  // subtraction because rank 0 would wrap around in an unsigned type.
  i = std::clamp<std::size_t>(i, 1, n) - 1;
  return static_cast<double>(serazene[i]) / 1e6;
}

TSledovani::TSledovani(std::function<void()> poZobrazeni)
    : poZobrazeni_(std::move(poZobrazeni)) {
  // The application object must already exist. A filter on it sees the events of every object in
  // the main thread.
  QCoreApplication::instance()->installEventFilter(this);
}

bool TSledovani::eventFilter(QObject *objekt, QEvent *udalost) {
  if (udalost->type() == QEvent::Paint) {
    ++malovani_;
  } else if (udalost->type() == QEvent::Expose && !zobrazeno_) {
    const auto *okno = qobject_cast<QWindow *>(objekt);
    // An expose event also arrives when a window stops being visible, so the state has to be
    // checked.
    if (okno && okno->isExposed()) {
      zobrazeno_ = true;
      // Runs once the expose, and the paint it causes, are done.
      QTimer::singleShot(0, this, poZobrazeni_);
    }
  }
  // Watches only: every event goes on to its receiver.
  return false;
}

namespace {
// CPU seconds of another process, here the X server, from /proc/PID/stat.
double sekundyCpuProcesu(const QByteArray &pid) {
  QFile stat(QStringLiteral("/proc/%1/stat").arg(QString::fromLatin1(pid)));
  // An empty pid would give /proc//stat, which is the system-wide file, so it is refused before
  // opening.
  if (pid.isEmpty() || !stat.open(QIODevice::ReadOnly))
    return -1;
  const QByteArray data = stat.readAll();
  const QList<QByteArray> pole = data.mid(data.lastIndexOf(')') + 2).split(' ');
  // utime and stime are the 14th and 15th fields.
  return (pole.value(14 - 3).toDouble() + pole.value(15 - 3).toDouble()) /
         static_cast<double>(sysconf(_SC_CLK_TCK));
}
} // namespace

// The first exposed window starts a chain of single-shot timers: predHrou, hraj, odpocivej,
// zacniKlid, skonci. The phases share cpu0_, cpuX0_ and hodiny_, so each must finish with its
// baselines before the next one overwrites them.
TPrubeh::TPrubeh(TKroky kroky, const TTiky &tiky)
    : kroky_(std::move(kroky)), tiky_(tiky),
      sledovani_([this] { predHrou(); }) {}

void TPrubeh::predHrou() {
  const double sekund = SekundyZProstredi("CIHLOBIJ_PRED_HROU_S", 0);
  cpu0_ = SekundyCpu();
  QTimer::singleShot(static_cast<int>(sekund * 1000), Qt::PreciseTimer,
                     &sledovani_, [this] {
                       Vypis("cpu_pred_hrou_s", SekundyCpu() - cpu0_);
                       hraj();
                     });
}

double TPrubeh::cpuX() const {
  return sekundyCpuProcesu(qgetenv("CIHLOBIJ_XVFB_PID"));
}

void TPrubeh::hraj() {
  Vypis("start_ms", MsOdStartu());
  Vypis("start_vmhwm_kb", static_cast<double>(PametKB()));
  const double sekund = SekundyZProstredi("CIHLOBIJ_HRA_S", 10);
  sledovani_.vynulujMalovani();
  cpuX0_ = cpuX();
  cpu0_ = SekundyCpu();
  sys0_ = SekundyCpu(true);
  hodiny_.start();
  // Started after the baselines are read, so the cost of setting the game going counts as play.
  kroky_.rozjed();
  QTimer::singleShot(static_cast<int>(sekund * 1000), Qt::PreciseTimer,
                     &sledovani_, [this] { odpocivej(); });
}

void TPrubeh::odpocivej() {
  const double cpu = SekundyCpu() - cpu0_;
  const double sys = SekundyCpu(true) - sys0_;
  const double x = cpuX() - cpuX0_;
  const double s = static_cast<double>(hodiny_.nsecsElapsed()) / 1e9;
  // Halted only after the counters are read, which keeps the halt and the printing out of the play
  // figures. CPU is given per second of play: 2.5 s used in 10 s prints 0.25.
  kroky_.zastav();
  Vypis("cpu_hra", cpu / s);
  Vypis("cpu_hra_sys", sys / s);
  if (cpuX0_ >= 0)
    Vypis("cpu_x_hra", x / s);
  Vypis("malovani_hra_s", static_cast<double>(sledovani_.malovani()) / s);
  Vypis("tiku", static_cast<double>(tiky_.pocet()));
  Vypis("tik_median_ms", tiky_.medianMs());
  Vypis("tik_p99_ms", tiky_.p99Ms());
  Vypis("tik_max_ms", tiky_.maxMs());

  // The halt itself repaints the buttons; rest starts once that is done.
  QTimer::singleShot(500, &sledovani_, [this] { zacniKlid(); });
}

void TPrubeh::zacniKlid() {
  const double sekund = SekundyZProstredi("CIHLOBIJ_KLID_S", 5);
  sledovani_.vynulujMalovani();
  cpuX0_ = cpuX();
  cpu0_ = SekundyCpu();
  hodiny_.start();
  QTimer::singleShot(static_cast<int>(sekund * 1000), Qt::PreciseTimer,
                     &sledovani_, [this] { skonci(); });
}

void TPrubeh::skonci() {
  const double cpu = SekundyCpu() - cpu0_;
  const double x = cpuX() - cpuX0_;
  const double s = static_cast<double>(hodiny_.nsecsElapsed()) / 1e9;
  Vypis("cpu_klid", cpu / s);
  if (cpuX0_ >= 0)
    Vypis("cpu_x_klid", x / s);
  Vypis("malovani_klid", static_cast<double>(sledovani_.malovani()));
  // Runs after the rest figures are taken, so its work does not disturb them, but the memory
  // figures below include its effect.
  if (kroky_.navic)
    kroky_.navic();
  Vypis("vmhwm_kb", static_cast<double>(PametKB()));
  Vypis("rss_anon_kb", static_cast<double>(PametKB("RssAnon")));
  Vypis("rss_file_kb", static_cast<double>(PametKB("RssFile")));
  QCoreApplication::quit();
}

void Vypis(const char *klic, double hodnota) {
  std::printf("%s %.6g\n", klic, hodnota);
  std::fflush(stdout);
}

void Vypis(const char *klic, const QString &hodnota) {
  std::printf("%s %s\n", klic, qPrintable(hodnota));
  std::fflush(stdout);
}

double SekundyZProstredi(const char *promenna, double vychozi) {
  bool ok = false;
  const double s = qEnvironmentVariable(promenna).toDouble(&ok);
  // Unset, unreadable, zero and negative values all give the default, so CIHLOBIJ_KLID_S=0 still
  // rests for 5 s.
  return ok && s > 0 ? s : vychozi;
}

} // namespace Mereni
