#pragma once

#include <QString>

class QWidget;

// A modal message box with one OK button that shows text as it stands (no rich
// text guessing, no accelerators). The title is the platform's default. While
// a modal window is open the box belongs to it instead of `parent`: the
// privacy window stays on top of the others and would hide a box of the main
// window, which then blocks every window, out of sight.
void ShowPlainMessage(QWidget* parent, const QString& text);
