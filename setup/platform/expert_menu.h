#pragma once

#include <QtCore/qnamespace.h>

struct SetupState;

// The key of the unit-info dialog that reveals the "&System" menu. Modifiers
// do not matter and nothing hides the menu again.
inline constexpr int kExpertMenuKey = Qt::Key_F12;

// TForm7::FormKeyDown.
void InfoFormKeyDown(SetupState& state, int key);
