/*
 * Paints the screen grid's cells from the shared SetupState and turns mouse and tooltip events
 * into cell-level signals. cellAt and cellOrigin convert between widget points and cell numbers,
 * and painting, pressing and hints all rely on them. paintEvent draws each cell's fill, bevel and
 * caption, with the caption passed through displayCaption. A press stores the pressed cell's
 * corner, and later moves are reported relative to it. The widget holds a reference to the state,
 * so the state must outlive it.
 */
#include "forms/cell_grid.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTextDocument>
#include <QToolTip>

#include "model/field_drag.h"
#include "model/setup_state.h"
#include "platform/text_codec.h"

namespace {

constexpr int kLeft = 8;
constexpr int kTop = 16;

// BtnFace, and any value the switch does not list, falls through to the light grey after the
// switch.
QColor FillOf(CellColour colour) {
  switch (colour) {
    case CellColour::White: return QColor(0xFF, 0xFF, 0xFF);
    case CellColour::InfoBk: return QColor(0xFF, 0xFF, 0xE1);
    case CellColour::Lime: return QColor(0x00, 0xFF, 0x00);
    case CellColour::Red: return QColor(0xFF, 0x00, 0x00);
    case CellColour::BtnFace: break;
  }
  return QColor(0xF0, 0xF0, 0xF0);
}

// A lowered bevel: shadow along the top and left, light along the bottom and right.
void DrawLoweredBevel(QPainter& painter, const QRect& r) {
  painter.setPen(QColor(0xA0, 0xA0, 0xA0));
  painter.drawLine(r.topLeft(), r.topRight());
  painter.drawLine(r.topLeft(), r.bottomLeft());
  painter.setPen(Qt::white);
  painter.drawLine(r.bottomLeft(), r.bottomRight());
  painter.drawLine(r.topRight(), r.bottomRight());
}

}  // namespace

CellGridWidget::CellGridWidget(const SetupState& state, QWidget* groupBox) : QWidget(groupBox), state(state) {
  setObjectName("CellGrid");
  // The widget is exactly the grid's size, so cellAt's upper bound checks match the widget's
  // edges.
  setGeometry(kLeft, kTop, kGridColumns * kCellWidth, kGridRows * kCellHeight);
  setFocusPolicy(Qt::NoFocus);
  // Qt does not clear the background before painting; paintEvent fills every cell it repaints, and
  // the cells cover the whole widget.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

// The negative check comes first because integer division truncates toward zero, so x = -5 would
// otherwise give column 0. For example, point (40, 65) gives column 2 and row 2, which is cell 82.
int CellGridWidget::cellAt(QPoint point) {
  if (point.x() < 0 || point.y() < 0) return -1;
  const int column = point.x() / kCellWidth;
  const int row = point.y() / kCellHeight;
  if (column >= kGridColumns || row >= kGridRows) return -1;
  return kGridColumns * row + column;
}

QPoint CellGridWidget::cellOrigin(int cell) {
  // This is the inverse of cellAt: cell 82 gives (82 % 40 * 16, 82 / 40 * 30) = (32, 60).
  return {cell % kGridColumns * kCellWidth, cell / kGridColumns * kCellHeight};
}

// Each '&' takes the next character literally, so "&&" shows one '&' and "&S" shows "S". A
// trailing '&' is dropped.
QString CellGridWidget::displayCaption(const std::string& caption) {
  std::string shown;
  for (size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] != '&') {
      shown += caption[i];
    } else if (i + 1 < caption.size()) {
      shown += caption[++i];
    }
  }
  return FromAnsi(shown);
}

QString CellGridWidget::hintAt(QPoint point) const {
  const int cell = cellAt(point);
  // Points outside the grid, and cells whose showHint is off, give an empty string, which event()
  // treats as no tooltip.
  if (cell < 0 || !state.cellPanels[cell].showHint) return {};
  return FromAnsi(state.cellPanels[cell].hint);
}

void CellGridWidget::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  // Captions use the top-level window's font, so they follow font changes made to the window.
  painter.setFont(window()->font());
  for (int k = 0; k < kCellCount; ++k) {
    const QRect r(cellOrigin(k), QSize(kCellWidth, kCellHeight));
    if (!event->rect().intersects(r)) continue;
    const Cell& cell = state.cellPanels[k];
    painter.fillRect(r, FillOf(cell.colour));
    // The bevel is drawn on a rectangle one pixel smaller, so its bottom and right lines sit one
    // pixel inside the cell's last row and column.
    DrawLoweredBevel(painter, r.adjusted(0, 0, -1, -1));
    if (cell.caption.empty()) continue;
    painter.setPen(Qt::black);
    painter.drawText(r, Qt::AlignCenter, displayCaption(cell.caption));
  }
}

void CellGridWidget::mousePressEvent(QMouseEvent* event) {
  const int cell = cellAt(event->position().toPoint());
  if (cell < 0) return;
  // mouseMoveEvent subtracts this corner. After a press outside the grid, moves still measure from
  // the previous press's corner, or from (0, 0) before any press.
  pressedOrigin = cellOrigin(cell);
  // Every button reports a press; only isLeftButton tells a left press apart.
  emit cellPressed(cell, event->button() == Qt::LeftButton);
}

void CellGridWidget::mouseMoveEvent(QMouseEvent* event) {
  // For example, a press in cell 82 stores (32, 60), and a move to (50, 70) then emits (18, 10).
  const QPoint offset = event->position().toPoint() - pressedOrigin;
  emit pointerMoved(offset.x(), offset.y());
}

// The release is emitted whatever the button and position.
void CellGridWidget::mouseReleaseEvent(QMouseEvent*) { emit released(); }

bool CellGridWidget::event(QEvent* event) {
  if (event->type() != QEvent::ToolTip) return QWidget::event(event);
  auto* help = static_cast<QHelpEvent*>(event);
  const QString hint = hintAt(help->pos());
  // Hints come from the language file: shown as plain text, never as markup.
  if (hint.isEmpty())
    QToolTip::hideText();
  else
    QToolTip::showText(help->globalPos(), Qt::convertFromPlainText(hint, Qt::WhiteSpaceNoWrap), this);
  // The tooltip event counts as handled even when nothing is shown; hideText removes a tooltip
  // left over from another cell.
  return true;
}
