// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the game under load and the reference program both measure, taken the
// same way in both so that their ratio means something.

#include <QElapsedTimer>
#include <QObject>
#include <QString>

#include <functional>
#include <vector>

namespace Mereni {

// User + system CPU seconds of this process so far; or system only.
double SekundyCpu(bool jenSystem = false);

// A memory figure of /proc/self/status in kB: "VmHWM" (the peak resident
// memory), "VmRSS", "RssAnon", "RssFile".
long PametKB(const char *pole = "VmHWM");

// Milliseconds since the process started: from CIHLOBIJ_T0 (the launching
// shell's $EPOCHREALTIME just before exec), else from /proc/self/stat (10 ms
// resolution).
double MsOdStartu();

// Timestamps taken in every tick; an interval after a break (a stopped and
// restarted timer) is left out, as it is no timer interval.
class TTiky {
public:
  TTiky() { hodiny_.start(); }
  void tik();
  void preruseni() { prerusit_ = true; }
  long pocet() const { return static_cast<long>(intervaly_.size()); }
  double medianMs() const { return kvantilMs(0.5); }
  double p99Ms() const { return kvantilMs(0.99); }
  double maxMs() const { return kvantilMs(1.0); }

private:
  double kvantilMs(double q) const;

  QElapsedTimer hodiny_;
  qint64 posledni_ = -1;
  bool prerusit_ = false;
  std::vector<qint64> intervaly_;
};

// Calls back once the first top-level window has been exposed and the event
// that exposed it (and so its first paint) has been handled. Counts paint
// events from then on, to show what repaints while nothing should move.
class TSledovani : public QObject {
public:
  explicit TSledovani(std::function<void()> poZobrazeni);
  long malovani() const { return malovani_; }
  void vynulujMalovani() { malovani_ = 0; }

protected:
  bool eventFilter(QObject *objekt, QEvent *udalost) override;

private:
  std::function<void()> poZobrazeni_;
  bool zobrazeno_ = false;
  long malovani_ = 0;
};

// The measured run both programs share: once the window is shown, wait
// CIHLOBIJ_PRED_HROU_S seconds (0) and tell the CPU that took, play for
// CIHLOBIJ_HRA_S seconds (10), halt, stay at rest for CIHLOBIJ_KLID_S seconds
// (5) after half a second to settle, run the extras, print every figure and
// quit. Create it before show().
class TPrubeh {
public:
  struct TKroky {
    std::function<void()> rozjed;
    std::function<void()> zastav;
    std::function<void()> navic; // more figures, at rest; may be empty
  };
  TPrubeh(TKroky kroky, const TTiky &tiky);

private:
  void predHrou();
  void hraj();
  void odpocivej();
  void zacniKlid();
  void skonci();
  double cpuX() const;

  TKroky kroky_;
  const TTiky &tiky_;
  TSledovani sledovani_;
  QElapsedTimer hodiny_;
  double cpu0_ = 0;
  double sys0_ = 0;
  double cpuX0_ = 0;
  long malovani_ = 0;
};

// One "key value" line, for side_by_side.sh to collect.
void Vypis(const char *klic, double hodnota);
void Vypis(const char *klic, const QString &hodnota);

// Seconds from an environment variable, or the default.
double SekundyZProstredi(const char *promenna, double vychozi);

} // namespace Mereni
