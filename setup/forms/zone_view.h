#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

#include "model/privacy_zones.h"

// The picture area of the privacy window in one painted widget: the scan
// picture doubled to 704 x 560 (Image2) with the masked cells' frames over
// it, and the mouse editing of the cells.
class TZoneView : public QWidget {
  Q_OBJECT

 public:
  // `clearing` tells whether "löschen" is down.
  TZoneView(QWidget* parent, ZoneGridCells& grid, uint8_t& zonePainting, std::function<bool()> clearing);

  // Image2 := the 352 x 280 bitmap stretched to 704 x 560, then the frames.
  void setPicture(const QImage& bitmap);
  const QImage& Image2() const { return image2_; }
  // Repaints every shown cell from the grid.
  void DrawZones();

  static QRect CellRect(const ZoneCell& cell);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void redrawCell(const std::optional<ZoneCell>& cell);

  ZoneEditor editor_;
  std::function<bool()> clearing_;
  QImage image2_;
};
