// SPDX-License-Identifier: GPL-3.0-or-later
// The bare reference for side_by_side.sh: a window the size of the game's main
// window that moves one 10 × 10 picture by 4 pixels on a 5 ms precise timer
// and does nothing else, repainting only the areas the picture leaves and
// enters. It is measured exactly as the game under load is.

#include "Mereni.h"

#include <QApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {

constexpr QSize Pole(800, 600);
constexpr int Rychlost = 4;

class TReference : public QWidget {
public:
  explicit TReference(QSize velikost) : obrazek_(10, 10, QImage::Format_RGB32) {
    setWindowTitle(QStringLiteral("Reference"));
    setFixedSize(velikost);
    move(30, 50);
    obrazek_.fill(Qt::white);
    casovac.setInterval(5);
    casovac.setTimerType(Qt::PreciseTimer);
    connect(&casovac, &QTimer::timeout, this, [this] { tik(); });
  }

  QTimer casovac;
  Mereni::TTiky tiky;

protected:
  void paintEvent(QPaintEvent *udalost) override {
    QPainter malir(this);
    malir.fillRect(udalost->rect() & QRect(QPoint(0, 0), Pole), Qt::black);
    if (udalost->rect().intersects(kde_))
      malir.drawImage(kde_.topLeft(), obrazek_);
  }

private:
  void tik() {
    tiky.tik();
    const QRect bylo = kde_;
    if (kde_.right() + dx_ >= Pole.width() || kde_.left() + dx_ < 0)
      dx_ = -dx_;
    if (kde_.bottom() + dy_ >= Pole.height() || kde_.top() + dy_ < 0)
      dy_ = -dy_;
    kde_.translate(dx_, dy_);
    update(bylo);
    update(kde_);
  }

  QImage obrazek_;
  QRect kde_{395, 540, 10, 10};
  int dx_ = Rychlost;
  int dy_ = -Rychlost;
};

// "907x622" from the command line, as the game under load reports its size.
QSize velikost(int argc, char *argv[]) {
  int w = 0;
  int h = 0;
  if (argc > 1 && std::sscanf(argv[1], "%dx%d", &w, &h) == 2 && w > 0 && h > 0)
    return {w, h};
  return {907, 622};
}

} // namespace

int main(int argc, char *argv[]) {
  Mereni::Vypis("t_main_ms", Mereni::MsOdStartu());
  QApplication aplikace(argc, argv);
  Mereni::Vypis("t_aplikace_ms", Mereni::MsOdStartu());
  TReference okno(velikost(argc, argv));
  Mereni::Vypis("t_okno_ms", Mereni::MsOdStartu());
  Mereni::TPrubeh prubeh(
      {[&] { okno.casovac.start(); }, [&] { okno.casovac.stop(); }, {}},
      okno.tiky);
  okno.show();
  Mereni::Vypis("t_show_ms", Mereni::MsOdStartu());
  return QApplication::exec();
}
