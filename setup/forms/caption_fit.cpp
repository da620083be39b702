#include "forms/caption_fit.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QStyle>
#include <QTextDocument>
#include <algorithm>

#include "language/caption_text.h"
#include "platform/text_codec.h"

namespace {

constexpr qreal kSmallestPointSize = 6.0;
constexpr int kGap = 2;
// The tooltip this fitting gave a control, told apart from one its form set.
constexpr char kFittedToolTip[] = "fittedToolTip";

// A push button's size hint holds the style's smallest button width, which
// a short caption does not need: its text and the frame around it do.
int PushButtonWidth(const QPushButton& button) {
  const QStyle* style = button.style();
  int frame = style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &button) +
              2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &button);
  if (button.autoDefault() || button.isDefault())
    frame += 2 * style->pixelMetric(QStyle::PM_ButtonDefaultIndicator, nullptr, &button);
  return button.fontMetrics().size(Qt::TextShowMnemonic, button.text()).width() + frame;
}

// A group box's title needs its width plus the frame's indent on both sides.
int NeededWidth(const QWidget& control) {
  if (const auto* group = qobject_cast<const QGroupBox*>(&control))
    return group->fontMetrics().horizontalAdvance(group->title()) + 16;
  if (const auto* button = qobject_cast<const QPushButton*>(&control)) return PushButtonWidth(*button);
  return control.sizeHint().width();
}

bool Fits(const QWidget& control) { return NeededWidth(control) <= control.width(); }

bool PlacedByLayout(const QWidget& control) {
  const QWidget* parent = control.parentWidget();
  return parent && parent->layout() && parent->layout()->indexOf(&control) >= 0;
}

// Grows the control up to the nearest sibling on its right that shares its
// rows, and not past its parent's edge.
void WidenIntoFreeSpace(QWidget& control) {
  const QWidget* parent = control.parentWidget();
  if (!parent || PlacedByLayout(control)) return;
  const QRect own = control.geometry();
  int limit = parent->contentsRect().right() + 1;
  for (const QObject* child : parent->children()) {
    const auto* sibling = qobject_cast<const QWidget*>(child);
    if (!sibling || sibling == &control || sibling->isWindow()) continue;
    const QRect other = sibling->geometry();
    const bool sharesRows = other.top() <= own.bottom() && other.bottom() >= own.top();
    if (sharesRows && other.left() >= own.left() + 1) limit = std::min(limit, other.left() - kGap);
  }
  const int width = std::min(NeededWidth(control), limit - own.left());
  if (width > own.width()) control.resize(width, own.height());
}

void ShrinkFont(QWidget& control) {
  QFont font = control.font();
  for (qreal size = font.pointSizeF() - 0.5; !Fits(control) && size >= kSmallestPointSize;
       size -= 0.5) {
    font.setPointSizeF(size);
    control.setFont(font);
  }
}

// Labels here show their text as it stands; buttons and group boxes take a
// '&' as the accelerator mark.
QString ShownText(const QWidget& control) {
  if (const auto* label = qobject_cast<const QLabel*>(&control)) return label->text();
  QString caption;
  if (const auto* group = qobject_cast<const QGroupBox*>(&control)) caption = group->title();
  if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) caption = button->text();
  return FromAnsi(LabelShownText(ToAnsi(caption)));
}

bool HasFittedToolTip(const QWidget& control) {
  const QVariant fitted = control.property(kFittedToolTip);
  return fitted.isValid() && fitted.toString() == control.toolTip();
}

// Shows the caption whole in the tooltip while it does not fit, and takes
// away the tooltip that did so when it fits. A tooltip of the form's own
// stays as it is.
void ShowWholeWhereCut(QWidget& control) {
  if (!control.toolTip().isEmpty() && !HasFittedToolTip(control)) return;
  const QString tip = Fits(control) ? QString() : Qt::convertFromPlainText(ShownText(control), Qt::WhiteSpaceNormal);
  control.setToolTip(tip);
  control.setProperty(kFittedToolTip, tip.isEmpty() ? QVariant() : QVariant(tip));
}

}  // namespace

void FitCaption(QWidget& control) {
  if (!Fits(control)) {
    WidenIntoFreeSpace(control);
    if (!qobject_cast<QGroupBox*>(&control)) ShrinkFont(control);
  }
  ShowWholeWhereCut(control);
}

void CaptionRewritten(QWidget& control) { ShowWholeWhereCut(control); }
