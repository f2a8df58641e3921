// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/About.h"

#include <QTextEdit>

TfrmAbout::TfrmAbout(QWidget *rodic) : QDialog(rodic) {
  setWindowTitle(QStringLiteral("O programu"));
  QFont pismo(QStringLiteral("MS Sans Serif"));
  pismo.setPixelSize(13);
  setFont(pismo);
  setAutoFillBackground(true);
  // 323 × 147 outside; what the frame leaves of it.
  resize(315, 113);
  move(394, 219);

  RichEdit1 = new QTextEdit(this);
  // Set by hand, not by a layout: the box keeps this size if the dialog is resized.
  RichEdit1->setGeometry(0, 0, 313, 105);
  RichEdit1->setFrameShape(QFrame::NoFrame);
  // With both bars off, the text has to fit: lines wrap at the box's width of 313 pixels.
  RichEdit1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  RichEdit1->setLineWrapMode(QTextEdit::WidgetWidth);
  QPalette tvar = RichEdit1->palette();
  // A text box paints its background in the Base colour; giving it the Button colour makes it look
  // like part of the dialog.
  tvar.setColor(QPalette::Base, tvar.color(QPalette::Button));
  RichEdit1->setPalette(tvar);
  RichEdit1->setPlainText(
      QStringLiteral("Cihlobij\nVerze %1\n\n"
                     "Odrazejte micek palkou a rozbijte vsechny cihly.\n"
                     "Nove levely si nakreslite v editoru.")
          .arg(QStringLiteral(CIHLOBIJ_VERZE)));
  // Focus given to the dialog goes on to the text.
  setFocusProxy(RichEdit1);
}
