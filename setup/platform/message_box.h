#pragma once

#include <QString>

class QWidget;

// A modal message box with one OK button that shows text as it stands (no rich
// text guessing, no accelerators). The title is the platform's default.
void ShowPlainMessage(QWidget* parent, const QString& text);
