#include "widgets/Zpravy.h"

#include <QMessageBox>

namespace Zpravy {

namespace {
Zachytavac &zachytavac() {
  static Zachytavac z;
  return z;
}
} // namespace

void Ukaz(QWidget *rodic, Druh druh, const QString &text) {
  if (zachytavac()) {
    zachytavac()(druh, text);
    return;
  }
  QMessageBox box(druh == Druh::Chyba ? QMessageBox::Critical
                                      : QMessageBox::Information,
                  QStringLiteral("Cihlobij"), text, QMessageBox::Ok, rodic);
  box.exec();
}

void Zachytavej(Zachytavac z) { zachytavac() = std::move(z); }

} // namespace Zpravy
