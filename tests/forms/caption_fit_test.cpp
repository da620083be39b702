#include <gtest/gtest.h>

#include <QLabel>
#include <QToolButton>
#include <QWidget>

#include "forms/caption_fit.h"

namespace {

// A 240-pixel row: a caption label at x 8 and, unless told otherwise, a
// value label at x 160 beside it.
class CaptionFit : public ::testing::Test {
 protected:
  QLabel* caption(const char* text, int neighbourX = 160) {
    parent.resize(240, 40);
    auto* label = new QLabel(text, &parent);
    label->setGeometry(8, 10, 60, 16);
    if (neighbourX > 0) (new QLabel("value", &parent))->setGeometry(neighbourX, 10, 40, 16);
    return label;
  }

  QWidget parent;
};

TEST_F(CaptionFit, AFittingCaptionChangesNothing) {
  QLabel* label = caption("Port");
  const QFont font = label->font();
  FitCaption(*label);
  EXPECT_EQ(label->geometry(), QRect(8, 10, 60, 16));
  EXPECT_EQ(label->font(), font);
  EXPECT_TRUE(label->toolTip().isEmpty());
}

TEST_F(CaptionFit, GrowsIntoFreeSpaceUpToItsNeighbour) {
  QLabel* label = caption("A longer caption");
  ASSERT_GT(label->sizeHint().width(), 60);
  FitCaption(*label);
  EXPECT_GE(label->width(), label->sizeHint().width());
  EXPECT_LE(label->geometry().right(), 160);
  EXPECT_TRUE(label->toolTip().isEmpty());
}

TEST_F(CaptionFit, ShrinksItsFontWhereTheNeighbourLeavesNoRoom) {
  QLabel* label = caption("A longer caption", 70);
  const qreal size = label->font().pointSizeF();
  FitCaption(*label);
  EXPECT_LE(label->geometry().right(), 70);
  EXPECT_LT(label->font().pointSizeF(), size);
  EXPECT_GE(label->font().pointSizeF(), 6.0);
}

TEST_F(CaptionFit, WhatStillDoesNotFitIsShownWholeInTheTooltip) {
  QLabel* label = caption("A caption far too long for any room this row has left over", 70);
  FitCaption(*label);
  EXPECT_LE(label->geometry().right(), 70);
  EXPECT_TRUE(label->toolTip().contains("far too long for any room")) << label->toolTip().toStdString();
}

TEST_F(CaptionFit, NeverGrowsPastItsParent) {
  QLabel* label = caption("A caption far too long for any room this row has left over", 0);
  FitCaption(*label);
  EXPECT_TRUE(parent.rect().contains(label->geometry()));
}

TEST_F(CaptionFit, ButtonTooltipShowsTheCaptionWithoutItsAcceleratorMark) {
  parent.resize(100, 40);
  auto* button = new QToolButton(&parent);
  button->setText("&Cancel && close this dialog at once without storing");
  button->setGeometry(8, 8, 84, 24);
  FitCaption(*button);
  EXPECT_TRUE(button->toolTip().contains("Cancel &amp; close")) << button->toolTip().toStdString();
}

}  // namespace
