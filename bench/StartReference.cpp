// SPDX-License-Identifier: GPL-3.0-or-later
// The bare reference for startup.sh: what any Qt Widgets game needs at the
// least, a window with one label, one button and a 10 × 10 picture moved by
// 4 pixels on a 5 ms timer, built and shown the plainest way, with every Qt
// default left as it is. Its start-up is what the game's is compared with.

#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

int main(int argc, char *argv[]) {
  QApplication aplikace(argc, argv);
  QWidget okno;
  okno.setWindowTitle(QStringLiteral("Reference"));
  okno.setFixedSize(907, 622);
  okno.move(30, 50);

  auto *pole = new QWidget(&okno);
  pole->setGeometry(0, 0, 800, 600);
  pole->setAutoFillBackground(true);
  QPalette cerna = pole->palette();
  cerna.setColor(QPalette::Window, Qt::black);
  pole->setPalette(cerna);

  QPixmap bila(10, 10);
  bila.fill(Qt::white);
  auto *obrazek = new QLabel(pole);
  obrazek->setPixmap(bila);
  obrazek->setGeometry(395, 540, 10, 10);

  auto *label = new QLabel(QStringLiteral("Score: 0"), &okno);
  label->move(808, 8);
  auto *button = new QPushButton(QStringLiteral("Start"), &okno);
  button->setGeometry(808, 96, 75, 25);

  QTimer casovac;
  int dx = 4;
  int dy = -4;
  QObject::connect(&casovac, &QTimer::timeout, obrazek, [&] {
    QRect kde = obrazek->geometry();
    if (kde.right() + dx >= 800 || kde.left() + dx < 0)
      dx = -dx;
    if (kde.bottom() + dy >= 600 || kde.top() + dy < 0)
      dy = -dy;
    obrazek->move(kde.topLeft() + QPoint(dx, dy));
  });
  QObject::connect(button, &QPushButton::clicked, &casovac,
                   [&] { casovac.start(5); });
  casovac.start(5);

  okno.show();
  return QApplication::exec();
}
