#pragma once

class QWidget;

// Keeps a caption that a language file made longer than its control readable:
// the control first grows to the right into free space of its parent, then its
// font shrinks down to a small size; what still does not fit is shown whole
// in the control's tooltip. A caption that fits changes nothing.
void FitCaption(QWidget& control);

// For a caption the program rewrote: the tooltip that showed an earlier
// caption whole goes when the new one fits, and shows the new one when it
// does not. The control keeps its size and font; a tooltip its form set
// for another reason stays.
void CaptionRewritten(QWidget& control);
