/*
 * Builds the privacy window: a raised panel holding the zone view, the zone and transfer buttons,
 * the scrambler group and a 200 ms timer. The zone view draws state.privacy's ZoneGrid over a
 * picture and asks through a callback whether the "löschen" toggle is down. Zones pass between the
 * packed ZoneBits and the ZoneGrid through UnpackZoneBits and PackZoneBits. The scan picture and
 * chroma plane are converted into the image1_ bitmap that the view shows. All zone and picture
 * data lives in SetupState, not in the window.
 */
#include "forms/privacy.h"

#include <QFrame>
#include <QPainter>
#include <QTimer>
#include <QToolButton>

#include "forms/forms.h"
#include "forms/zone_view.h"
#include "model/setup_state.h"

namespace {

QToolButton* MakeSpeedButton(QWidget* parent, const char* name, const QString& caption, const QRect& at) {
  auto* button = new QToolButton(parent);
  button->setObjectName(name);
  button->setText(caption);
  button->setGeometry(at);
  // A click leaves keyboard focus where it was.
  button->setFocusPolicy(Qt::NoFocus);
  return button;
}

// The clear-all button's picture: a red cross on 16 x 16 pixels.
QIcon RedCross() {
  QPixmap pixmap(16, 16);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(200, 0, 0), 3, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(3, 3, 12, 12);
  painter.drawLine(12, 3, 3, 12);
  return QIcon(pixmap);
}

}  // namespace

TForm14::TForm14(SetupState& state, Forms& forms)
    : DialogForm(state, forms, "Form14", QStringLiteral("Privacy Zone"), QSize(867, 688)) {
  forms.Form14 = this;
  // The flags leave out the minimise and maximise hints, so the frame shows only the title, system
  // menu and close button. The window stays on top.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
  // Characters 11 pixels high, as the form was laid out for: the time edits
  // are only 38 pixels wide.
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(11);
  setFont(font);

  Panel1 = new QFrame(this);
  Panel1->setObjectName("Panel1");
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
  Panel1->setGeometry(8, 8, 721, 577);
  PrivacyData& privacy = state.privacy;
  // The callback reads SpeedButton1, which buildZoneButtons creates only afterwards, so the
  // callback is valid only from then on.
  PaintBox1 = new TZoneView(Panel1, privacy.ZoneGrid, privacy.zonePainting,
                            [this] { return SpeedButton1->isChecked(); });
  PaintBox1->move(8, 8);

  buildZoneButtons();
  buildScrambler();

  Timer1 = new QTimer(this);
  Timer1->setObjectName("Timer1");
  // The timer is only configured here; scanFinished starts it.
  Timer1->setInterval(200);
  connect(Timer1, &QTimer::timeout, this, &TForm14::Timer1Timer);

  // Every chroma line is set to 128 before the first conversion, so the window opens with a
  // picture built from known values.
  for (auto& line : privacy.ChromaPlane) line.fill(128);
  ShowScanPicture();
}

void TForm14::buildZoneButtons() {
  SpeedButton1 = MakeSpeedButton(this, "SpeedButton1", QStringLiteral("löschen"), QRect(736, 24, 97, 22));
  SpeedButton1->setCheckable(true);
  SpeedButton6 = MakeSpeedButton(this, "SpeedButton6", QString(), QRect(832, 24, 26, 22));
  SpeedButton6->setIcon(RedCross());
  SpeedButton6->setAccessibleName(QStringLiteral("clear all"));
  SpeedButton3 = MakeSpeedButton(this, "SpeedButton3", QStringLiteral("read"), QRect(744, 104, 97, 22));
  SpeedButton4 = MakeSpeedButton(this, "SpeedButton4", QStringLiteral("write"), QRect(744, 136, 97, 22));
  SpeedButton5 = MakeSpeedButton(this, "SpeedButton5", QStringLiteral("Picture-Scan"), QRect(752, 496, 97, 57));
  connect(SpeedButton6, &QToolButton::clicked, this, &TForm14::SpeedButton6Click);
  connect(SpeedButton3, &QToolButton::clicked, this, &TForm14::SpeedButton3Click);
  connect(SpeedButton4, &QToolButton::clicked, this, &TForm14::SpeedButton4Click);
  connect(SpeedButton5, &QToolButton::clicked, this, &TForm14::SpeedButton5Click);
}

PrivacyData& TForm14::privacy() { return state.privacy; }

// The carried columns 44..47 keep their values.
void TForm14::SpeedButton6Click() {
  // Only ZoneGrid changes here; ZoneBits keeps the old zones until PackZoneBits runs.
  ClearShownZones(state.privacy.ZoneGrid);
  PaintBox1->DrawZones();
}

void TForm14::UnpackZoneBits() {
  ::UnpackZoneBits(state.privacy.ZoneBits, state.privacy.ZoneGrid);
  PaintBox1->DrawZones();
}

// No redraw is needed, because packing leaves ZoneGrid as it is.
void TForm14::PackZoneBits() { ::PackZoneBits(state.privacy.ZoneGrid, state.privacy.ZoneBits); }

void TForm14::ShowScanPicture() {
  // A new image is made on each call, with three bytes per pixel in blue, green, red order.
  image1_ = QImage(kScanLineSize, kScanLines, QImage::Format_BGR888);
  // QImage pads each line to a multiple of four bytes. When a line's byte count is already such a
  // multiple (352 pixels × 3 = 1056 = 4 × 264), bits() is one gapless block that the conversion
  // can fill as a flat span.
  static_assert(kScanLineSize * 3 % 4 == 0, "lines of the bitmap carry no padding");
  ConvertScanPicture(state.privacy.ScanPicture, state.privacy.ChromaPlane,
                     std::span<uint8_t, kScanBitmapBytes>(image1_.bits(), kScanBitmapBytes));
  PaintBox1->setPicture(image1_);
}
