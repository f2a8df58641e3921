#pragma once

#include <QWidget>

class TPlocha;

// Shows a field of image controls and hands them the pointer.
class TPlochaWidget : public QWidget {
public:
  TPlochaWidget(TPlocha &plocha, QWidget *rodic);
  ~TPlochaWidget() override;

protected:
  void paintEvent(QPaintEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;

private:
  TPlocha &plocha_;
};
