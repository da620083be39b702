#include "forms/zone_view.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace {

// The frame colour 0xC0DCC0 of the platform's blue-green-red colour value.
const QColor kFrameColour(192, 220, 192);
// A cell's rectangle is 15 x 15 pixels, one pixel apart from the next.
constexpr int kCellSide = kZoneCellPixels - 1;

void DrawFrame(QPainter& painter, const QRect& cell) {
  painter.fillRect(QRect(cell.left(), cell.top(), kCellSide, 1), kFrameColour);
  painter.fillRect(QRect(cell.left(), cell.top() + kCellSide - 1, kCellSide, 1), kFrameColour);
  painter.fillRect(QRect(cell.left(), cell.top(), 1, kCellSide), kFrameColour);
  painter.fillRect(QRect(cell.left() + kCellSide - 1, cell.top(), 1, kCellSide), kFrameColour);
}

}  // namespace

TZoneView::TZoneView(QWidget* parent, ZoneGridCells& grid, uint8_t& zonePainting,
                     std::function<bool()> clearing)
    : QWidget(parent),
      editor_{grid, zonePainting},
      clearing_(std::move(clearing)),
      image2_(kZoneViewWidth, kZoneViewHeight, QImage::Format_RGB32) {
  setObjectName("PaintBox1");
  setFixedSize(kZoneViewWidth, kZoneViewHeight);
  setAttribute(Qt::WA_OpaquePaintEvent);
  image2_.fill(Qt::black);
}

QRect TZoneView::CellRect(const ZoneCell& cell) {
  return QRect(kZoneCellPixels * cell.column, kZoneCellPixels * cell.row, kZoneCellPixels,
               kZoneCellPixels);
}

void TZoneView::setPicture(const QImage& bitmap) {
  image2_ = bitmap.scaled(kZoneViewWidth, kZoneViewHeight, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                .convertToFormat(QImage::Format_RGB32);
  DrawZones();
}

void TZoneView::DrawZones() { update(); }

// A cell that is not masked shows Image2, which wipes a frame drawn earlier.
void TZoneView::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRect area = event->rect();
  painter.drawImage(area, image2_, area);
  const int firstColumn = std::max(0, area.left() / kZoneCellPixels);
  const int lastColumn = std::min(kShownZoneColumns - 1, area.right() / kZoneCellPixels);
  const int firstRow = std::max(0, area.top() / kZoneCellPixels);
  const int lastRow = std::min(kZoneRows - 1, area.bottom() / kZoneCellPixels);
  for (int c = firstColumn; c <= lastColumn; ++c)
    for (int r = firstRow; r <= lastRow; ++r)
      if (IsMasked(editor_.grid, r, c)) DrawFrame(painter, CellRect({r, c}));
}

void TZoneView::redrawCell(const std::optional<ZoneCell>& cell) {
  if (cell) update(CellRect(*cell));
}

// Any button paints; the shift state is ignored.
void TZoneView::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  redrawCell(editor_.press(at.x(), at.y(), clearing_()));
}

// While a button is held the view keeps the mouse, so a drag that leaves it
// reports positions outside 0..703 / 0..559 (edited nowhere) and goes on
// painting when it comes back.
void TZoneView::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  redrawCell(editor_.move(at.x(), at.y(), clearing_()));
}

void TZoneView::mouseReleaseEvent(QMouseEvent*) { editor_.release(); }
