/*
 * Paints the launcher's background in code: a gradient ground, a shaded housing with a darker
 * front plate and four screws, the product label, then lamps and connectors. Each helper draws
 * over the one before on a single painter, so the call order in DrawBackgroundPicture decides what
 * covers what. Nearly all geometry is measured from the kHousing and kFront rectangles, so moving
 * either one moves everything drawn on it.
 */
#include "background_picture.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

namespace {

// The launcher shows this picture stretched to 480 x 253, a scale of 0.75 in both directions (337
// x 0.75 = 252.75).
constexpr int kWidth = 640;
constexpr int kHeight = 337;

// The housing sits between the radio panels at the top and the button at the
// bottom, which cover the picture's upper and lower bands once it is stretched.
constexpr QRectF kHousing(92, 74, 456, 188);
// The front plate sits 20 px inside the housing left and right and 22 px top and bottom: 112 - 92
// = 20 and 262 - 240 = 22.
constexpr QRectF kFront(112, 96, 416, 144);

void DrawGround(QPainter& painter) {
  // The gradient runs down the full height, so the top rows get the lighter blue.
  QLinearGradient ground(0, 0, 0, kHeight);
  ground.setColorAt(0.0, QColor(18, 52, 140));
  ground.setColorAt(1.0, QColor(6, 20, 72));
  painter.fillRect(QRect(0, 0, kWidth, kHeight), ground);
}

void DrawBody(QPainter& painter) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0, 0, 0, 90));
  // The shadow is the housing shape moved 8 px right and 10 px down in translucent black, drawn
  // first so the housing covers all of it except the offset edges.
  painter.drawRoundedRect(kHousing.translated(8, 10), 14, 14);

  QLinearGradient metal(0, kHousing.top(), 0, kHousing.bottom());
  metal.setColorAt(0.0, QColor(206, 210, 216));
  metal.setColorAt(0.5, QColor(160, 166, 174));
  metal.setColorAt(1.0, QColor(104, 110, 120));
  painter.setBrush(metal);
  painter.setPen(QPen(QColor(60, 64, 72), 2));
  painter.drawRoundedRect(kHousing, 14, 14);

  painter.setBrush(QColor(42, 46, 54));
  painter.setPen(QPen(QColor(24, 26, 30), 2));
  painter.drawRoundedRect(kFront, 6, 6);

  painter.setBrush(QColor(92, 96, 104));
  painter.setPen(Qt::NoPen);
  // Screws sit 12 px in from each housing corner, so the top-left one is centred at (104, 86) with
  // radius 5.
  for (const QPointF screw : {kHousing.topLeft() + QPointF(12, 12),
                              kHousing.topRight() + QPointF(-12, 12),
                              kHousing.bottomLeft() + QPointF(12, -12),
                              kHousing.bottomRight() + QPointF(-12, -12)})
    painter.drawEllipse(screw, 5, 5);
}

void DrawLabel(QPainter& painter) {
  QFont name(QStringLiteral("DejaVu Sans"));
  name.setPixelSize(26);
  name.setBold(true);
  painter.setFont(name);
  painter.setPen(QColor(236, 238, 242));
  painter.drawText(QRectF(kFront.left() + 18, kFront.top() + 10, 260, 36),
                   Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("QVX Velmora"));

  QFont small(QStringLiteral("DejaVu Sans"));
  small.setPixelSize(11);
  painter.setFont(small);
  painter.setPen(QColor(170, 176, 186));
  painter.drawText(QRectF(kFront.left() + 20, kFront.top() + 44, 260, 16),
                   Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("VIDEO TEXT INSERTER"));
}

// A row of status lamps and the connectors of the front panel.
void DrawFittings(QPainter& painter) {
  const QColor lamps[] = {QColor(60, 220, 90), QColor(250, 200, 40), QColor(230, 60, 50)};
  for (int i = 0; i < 3; ++i) {
    // The lamps are centred at x = 528 - 96 + 34i, which gives 432, 466 and 500, at y = 124. The
    // gradient radius of 9 is larger than the drawn radius of 7, so the darkest outer colour is
    // never fully reached.
    const QPointF centre(kFront.right() - 96 + 34 * i, kFront.top() + 28);
    QRadialGradient glow(centre, 9);
    glow.setColorAt(0.0, lamps[i].lighter(160));
    glow.setColorAt(1.0, lamps[i].darker(140));
    painter.setBrush(glow);
    painter.setPen(QPen(QColor(20, 20, 24), 1.5));
    painter.drawEllipse(centre, 7, 7);
  }

  QFont small(QStringLiteral("DejaVu Sans"));
  small.setPixelSize(10);
  painter.setFont(small);
  const char* const names[] = {"VIDEO IN", "VIDEO OUT"};
  for (int i = 0; i < 2; ++i) {
    // The connectors are centred at x 164 and 256, y 196. Each caption box is 80 px wide and
    // starts 20 px below the centre, just under the 17 px ring.
    const QPointF centre(kFront.left() + 52 + 92 * i, kFront.bottom() - 44);
    painter.setBrush(QColor(196, 198, 204));
    painter.setPen(QPen(QColor(90, 92, 98), 2));
    painter.drawEllipse(centre, 17, 17);
    painter.setBrush(QColor(30, 30, 34));
    painter.drawEllipse(centre, 6, 6);
    painter.setPen(QColor(170, 176, 186));
    painter.drawText(QRectF(centre.x() - 40, centre.y() + 20, 80, 14), Qt::AlignCenter,
                     QString::fromLatin1(names[i]));
  }

  // The serial plug spans x 378 to 474 and y 182 to 210. The 4-pin row is shifted 7 px, half the
  // pin pitch, so it sits between the 5 pins above it.
  const QRectF serial(kFront.right() - 150, kFront.bottom() - 58, 96, 28);
  painter.setBrush(QColor(196, 198, 204));
  painter.setPen(QPen(QColor(90, 92, 98), 2));
  painter.drawRoundedRect(serial, 8, 8);
  painter.setBrush(QColor(30, 30, 34));
  painter.setPen(Qt::NoPen);
  for (int pin = 0; pin < 5; ++pin)
    painter.drawEllipse(QPointF(serial.left() + 20 + 14 * pin, serial.top() + 10), 2.5, 2.5);
  for (int pin = 0; pin < 4; ++pin)
    painter.drawEllipse(QPointF(serial.left() + 27 + 14 * pin, serial.top() + 19), 2.5, 2.5);
  painter.setPen(QColor(170, 176, 186));
  painter.drawText(QRectF(serial.left(), serial.bottom() + 6, serial.width(), 14), Qt::AlignCenter,
                   QStringLiteral("RS 232"));
}

}  // namespace

QImage DrawBackgroundPicture() {
  // Painted at 32 bits, where the raster engine is at home, then kept at 24.
  QImage picture(kWidth, kHeight, QImage::Format_RGB32);
  {
    // The painter lives in its own block so it ends, and all painting is finished, before
    // convertToFormat reads the pixels.
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    DrawGround(painter);
    DrawBody(painter);
    DrawLabel(painter);
    DrawFittings(painter);
  }
  return picture.convertToFormat(QImage::Format_RGB888);
}
