// SPDX-License-Identifier: GPL-3.0-or-later
// Peak memory while the picture reader refuses hostile files: a sparse file
// whose valid 54-byte header claims 16000 x 16000 pixels, and a symlink to
// /dev/zero. Prints the peak resident memory (VmHWM) before and after each
// refusal, and fails if a refusal raised it by more than CIHLOBIJ_MEZ_KB
// (default 1024 kB). A check of a bound, not a timing.

#include "Mereni.h"

#include "storage/Bitmapa.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QtEndian>

#include <cstdio>

namespace {

// A valid Windows header for a 24-bit picture of the given size, and no pixels.
QByteArray hlavicka(qint32 sirka, qint32 vyska) {
  QByteArray data(54, '\0');
  auto *b = reinterpret_cast<uchar *>(data.data());
  b[0] = 'B';
  b[1] = 'M';
  qToLittleEndian<quint32>(54, b + 10);
  qToLittleEndian<quint32>(40, b + 14);
  qToLittleEndian<qint32>(sirka, b + 18);
  qToLittleEndian<qint32>(vyska, b + 22);
  qToLittleEndian<quint16>(1, b + 26);
  qToLittleEndian<quint16>(24, b + 28);
  return data;
}

// Refuses the picture and says how far the peak rose, in kB.
long odmitni(const char *klic, const QString &cesta) {
  const long predtim = Mereni::PametKB();
  const TVysledek<QImage> obrazek = NactiBitmapu(cesta);
  const long narust = Mereni::PametKB() - predtim;
  std::printf("%s: %s\n", klic,
              qPrintable(obrazek ? QString() : obrazek.chyba().text));
  Mereni::Vypis(klic, static_cast<double>(narust));
  return obrazek ? -1 : narust;
}

} // namespace

int main(int argc, char *argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication aplikace(argc, argv);
  QTemporaryDir slozka;
  const QDir dir(slozka.path());

  const QString velka = dir.filePath(QStringLiteral("velka.bmp"));
  QFile soubor(velka);
  if (!soubor.open(QIODevice::WriteOnly) ||
      soubor.write(hlavicka(16000, 16000)) != 54 ||
      !soubor.resize(54 + qint64{16000} * 48000)) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(velka));
    return 2;
  }
  soubor.close();
  const QString nuly = dir.filePath(QStringLiteral("nuly.bmp"));
  if (!QFile::link(QStringLiteral("/dev/zero"), nuly)) {
    std::fprintf(stderr, "cannot link %s\n", qPrintable(nuly));
    return 2;
  }
  // A real picture first, so that the decoder's own start-up is in the base.
  const QString mala = dir.filePath(QStringLiteral("mala.bmp"));
  QImage(100, 20, QImage::Format_RGB32).save(mala, "BMP");
  NactiBitmapu(mala);

  Mereni::Vypis("vmhwm_zaklad_kb", static_cast<double>(Mereni::PametKB()));
  const long velkaKB = odmitni("narust_velka_hlavicka_kb", velka);
  const long nulyKB = odmitni("narust_dev_zero_kb", nuly);
  Mereni::Vypis("vmhwm_kb", static_cast<double>(Mereni::PametKB()));

  bool zadana = false;
  const int zMeze = qEnvironmentVariableIntValue("CIHLOBIJ_MEZ_KB", &zadana);
  const long mez = zadana && zMeze > 0 ? zMeze : 1024;
  const bool vMezich =
      velkaKB >= 0 && nulyKB >= 0 && velkaKB <= mez && nulyKB <= mez;
  if (!vMezich)
    std::printf("FAILED: a picture was loaded, or its refusal raised the "
                "peak by more than %ld kB\n",
                mez);
  return vMezich ? 0 : 1;
}
