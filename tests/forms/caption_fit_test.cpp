/*
 * Tests FitCaption and CaptionRewritten on bare Qt widgets with no application around them. Each
 * case lays out a parent, a captioned widget and sometimes a neighbour, calls FitCaption, then
 * checks geometry, font and tool tip. A caption that fits is left alone. One that does not fit
 * first grows into free room, then shrinks its font, then falls back to a tool tip.
 * CaptionRewritten is called after setText or setTitle; it must keep a fitting tool tip in step
 * with the new caption and leave alone one the form set.
 */
#include <gtest/gtest.h>

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QWidget>

#include "forms/caption_fit.h"

namespace {

// A 240-pixel row: a caption label at x 8 and, unless told otherwise, a
// value label at x 160 beside it.
class CaptionFit : public ::testing::Test {
 protected:
  // A neighbourX of 0 or less puts no value label in the row, so only the parent's 240-pixel width
  // bounds the caption. The caption starts 60 wide, with its right edge at x 67.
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
  // The width must reach the size hint, yet the right edge must stop at the neighbour's x.
  EXPECT_LE(label->geometry().right(), 160);
  EXPECT_TRUE(label->toolTip().isEmpty());
}

TEST_F(CaptionFit, ShrinksItsFontWhereTheNeighbourLeavesNoRoom) {
  // With the neighbour at x 70, only a few pixels past the label's right edge remain. Growing
  // cannot help, so the font has to shrink, but not below 6 points.
  QLabel* label = caption("A longer caption", 70);
  const qreal size = label->font().pointSizeF();
  FitCaption(*label);
  EXPECT_LE(label->geometry().right(), 70);
  EXPECT_LT(label->font().pointSizeF(), size);
  EXPECT_GE(label->font().pointSizeF(), 6.0);
}

TEST_F(CaptionFit, WhatStillDoesNotFitIsShownWholeInTheTooltip) {
  // Even the smallest font cannot fit this text in the room left, so the full caption must show in
  // the tool tip.
  QLabel* label = caption("A caption far too long for any room this row has left over", 70);
  FitCaption(*label);
  EXPECT_LE(label->geometry().right(), 70);
  EXPECT_TRUE(label->toolTip().contains("far too long for any room")) << label->toolTip().toStdString();
}

TEST_F(CaptionFit, NeverGrowsPastItsParent) {
  // With no neighbour the label may widen, but its geometry must stay within the parent's
  // rectangle.
  QLabel* label = caption("A caption far too long for any room this row has left over", 0);
  FitCaption(*label);
  EXPECT_TRUE(parent.rect().contains(label->geometry()));
}

TEST_F(CaptionFit, ButtonTooltipShowsTheCaptionWithoutItsAcceleratorMark) {
  parent.resize(100, 40);
  auto* button = new QToolButton(&parent);
  // The tool tip drops the single '&' accelerator mark and keeps '&&' as one ampersand. It is
  // expected HTML-escaped, hence '&amp;'.
  button->setText("&Cancel && close this dialog at once without storing");
  button->setGeometry(8, 8, 84, 24);
  FitCaption(*button);
  EXPECT_TRUE(button->toolTip().contains("Cancel &amp; close")) << button->toolTip().toStdString();
}

// A dialog's push button keeps its place when its caption fits, though the
// style asks for wider buttons than the caption needs.
TEST(CaptionFitPushButton, AFittingCaptionLeavesTheButtonInPlace) {
  QDialog dialog;
  dialog.resize(300, 180);
  auto* button = new QPushButton("OK", &dialog);
  button->setGeometry(112, 130, 75, 25);
  // Guards the premise: if the style stopped asking for more than 75 pixels, this test would prove
  // nothing.
  ASSERT_GT(button->sizeHint().width(), 75) << "the style no longer widens short buttons";
  FitCaption(*button);
  EXPECT_EQ(button->geometry(), QRect(112, 130, 75, 25));
  EXPECT_TRUE(button->toolTip().isEmpty());
}

// Past the style's smallest width, the size hint is text plus frame: the
// caption fits exactly there and not a pixel less.
TEST(CaptionFitPushButton, MeasuresTheCaptionWithTheButtonsFrame) {
  QDialog dialog;
  dialog.resize(400, 100);
  auto* button = new QPushButton("&Store these settings in the unit", &dialog);
  const int needed = button->sizeHint().width();
  button->setGeometry(8, 8, needed, 25);
  FitCaption(*button);
  EXPECT_EQ(button->width(), needed);

  // A button one pixel short of its size hint is grown back to exactly the hint, with no tool tip.
  button->setGeometry(8, 8, needed - 1, 25);
  FitCaption(*button);
  EXPECT_EQ(button->width(), needed);
  EXPECT_TRUE(button->toolTip().isEmpty());
}

// The tool rewrites some captions the language file set, such as the
// interface group's title with the configuration's name.
class RewrittenCaption : public CaptionFit {
 protected:
  // An empty-titled group box filling the parent; each test sets and then rewrites its title.
  QGroupBox* group() {
    parent.resize(240, 60);
    auto* box = new QGroupBox(QString(), &parent);
    box->setGeometry(0, 0, 240, 60);
    return box;
  }
};

TEST_F(RewrittenCaption, ATooltipFromFittingGoesWhenTheNewCaptionFits) {
  QGroupBox* box = group();
  box->setTitle("A title far too long for this group box to show it whole at all");
  FitCaption(*box);
  ASSERT_FALSE(box->toolTip().isEmpty());
  box->setTitle("short.qvx");
  // Rewriting to a caption that fits must remove the tool tip the earlier fit added.
  CaptionRewritten(*box);
  EXPECT_TRUE(box->toolTip().isEmpty());
}

TEST_F(RewrittenCaption, ATooltipFromFittingShowsTheNewCaption) {
  QGroupBox* box = group();
  box->setTitle("A title far too long for this group box to show it whole at all");
  FitCaption(*box);
  box->setTitle("Another title, which this group box cannot show whole either");
  CaptionRewritten(*box);
  EXPECT_TRUE(box->toolTip().contains("Another title")) << box->toolTip().toStdString();
  box->setTitle("A third title that is again far too long for the group box");
  CaptionRewritten(*box);
  EXPECT_TRUE(box->toolTip().contains("A third title")) << box->toolTip().toStdString();
}

// A tool tip the form set before fitting belongs to the form. Neither a long nor a short rewritten
// caption may replace or clear it.
TEST_F(RewrittenCaption, ATooltipTheFormSetStays) {
  QLabel* label = caption("Port");
  label->setToolTip("The unit's port");
  FitCaption(*label);
  label->setText("A caption far too long for any room this row has left over");
  CaptionRewritten(*label);
  EXPECT_EQ(label->toolTip(), "The unit's port");
  label->setText("Port");
  CaptionRewritten(*label);
  EXPECT_EQ(label->toolTip(), "The unit's port");
}

}  // namespace
