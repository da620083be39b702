#pragma once

class QCoreApplication;

// Qt's own texts (the buttons and labels of its file dialogs and message
// boxes) in the language of the user's desktop, as the dialogs of a desktop
// program come. The programs' own texts are untouched: none of them goes
// through Qt's translation.
void InstallQtTranslations(QCoreApplication& application);
