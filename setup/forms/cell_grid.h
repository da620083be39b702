#pragma once

#include <QWidget>

struct SetupState;

// The 640 character cells of the screen grid, painted from the cell model in
// one widget. It stands at (8, 16) in GroupBox1, so cell k = 40r + c has its
// top-left corner at (16c + 8, 30r + 16) in the group box. Mouse events become
// a press on a cell, then moves and a release measured from that cell's corner.
class CellGridWidget : public QWidget {
  Q_OBJECT

 public:
  CellGridWidget(const SetupState& state, QWidget* groupBox);

  // The cell under a point of this widget, -1 outside the cells.
  static int cellAt(QPoint point);
  // The top-left corner of cell k in this widget.
  static QPoint cellOrigin(int cell);
  // What a cell's caption shows: "&&" is one ampersand, a lone "&" nothing.
  static QString displayCaption(const std::string& caption);
  // The hint shown over a point; empty where there is none.
  QString hintAt(QPoint point) const;

 signals:
  void cellPressed(int cell, bool isLeftButton);
  void pointerMoved(int x, int y);  // relative to the pressed cell
  void released();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  bool event(QEvent* event) override;

 private:
  const SetupState& state;
  QPoint pressedOrigin;
};
