#pragma once

class QWidget;
struct UiSeams;

// Puts the real message box and file dialogs behind the seams. Dialogs are
// owned by parent when it is given (the main window), else top-level.
void InstallQtSeams(UiSeams& ui, QWidget* parent = nullptr);
