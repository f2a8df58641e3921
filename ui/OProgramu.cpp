// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/OProgramu.h"

#include <QCoreApplication>
#include <QTextEdit>

// Lays a fixed-size, read-only text box over the dialog and fills it with the name, the version
// built in as `CIHLOBIJ_VERZE`, and the note.
TOProgramu::TOProgramu(QWidget *rodic) : QDialog(rodic) {
  setWindowTitle(QCoreApplication::translate("TOProgramu", "O programu"));
  QFont pismo(QStringLiteral("MS Sans Serif"));
  pismo.setPixelSize(13);
  setFont(pismo);
  setAutoFillBackground(true);
  // 323 × 147 outside; what the frame leaves of it.
  resize(315, 113);
  move(394, 219);

  auto *text = new QTextEdit(this);
  text->setObjectName(QStringLiteral("txtOProgramu"));
  text->setGeometry(0, 0, 313, 105);
  text->setFrameShape(QFrame::NoFrame);
  // With no scroll bars to show that there is more, the text has to fit into 313 × 105.
  text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  text->setLineWrapMode(QTextEdit::WidgetWidth);
  text->setReadOnly(true);
  QPalette tvar = text->palette();
  // The box takes the button colour as its background, so it does not look like a field to type
  // in.
  tvar.setColor(QPalette::Base, tvar.color(QPalette::Button));
  text->setPalette(tvar);
  text->setPlainText(QCoreApplication::translate(
                         "TOProgramu",
                         "Cihlobij\nVerze %1\n\n"
                         "Odrazejte micek palkou a rozbijte vsechny cihly.\n"
                         "Nove levely si nakreslite v editoru.")
                         .arg(QStringLiteral(CIHLOBIJ_VERZE)));
  // Focus given to the dialog goes to the text, ready for copying by keyboard.
  setFocusProxy(text);
}
