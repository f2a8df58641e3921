// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PrvniSnimek.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {

class TPrvniSnimek : public QObject {
public:
  TPrvniSnimek(QWidget *okno, std::function<void()> potom)
      : QObject(okno), potom_(std::move(potom)) {
    okno->installEventFilter(this);
  }

protected:
  bool eventFilter(QObject *objekt, QEvent *udalost) override {
    if (udalost->type() == QEvent::Paint) {
      objekt->removeEventFilter(this);
      // The timer fires once this paint, and the rest of the frame with it,
      // has been drawn and flushed.
      QTimer::singleShot(0, this, [this] {
        potom_();
        deleteLater();
      });
    }
    return false;
  }

private:
  std::function<void()> potom_;
};

} // namespace

void PoPrvnimSnimku(QWidget *okno, std::function<void()> potom) {
  new TPrvniSnimek(okno, std::move(potom));
}
