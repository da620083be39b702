// The screen grid of the main window: its mouse and its keyboard, handed to
// the cell model and painted again after each step.
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>

#include "forms/cell_grid.h"
#include "forms/main.h"
#include "model/field_drag.h"
#include "model/grid_keys.h"
#include "model/setup_state.h"
#include "platform/virtual_keys.h"

void TForm1::buildGrid() {
  Grid = new CellGridWidget(state, GroupBox1);
  connect(Grid, &CellGridWidget::cellPressed, this, &TForm1::P1MouseDown);
  connect(Grid, &CellGridWidget::pointerMoved, this, &TForm1::P1MouseMove);
  connect(Grid, &CellGridWidget::released, this, &TForm1::P1MouseUp);
  Edit1->installEventFilter(this);
}

void TForm1::P1MouseDown(int cell, bool isLeftButton) {
  if (!Edit1->hasFocus()) Edit1->setFocus();
  ::P1MouseDown(state, cell, isLeftButton);
  Grid->update();
}

void TForm1::P1MouseMove(int x, int y) {
  ::P1MouseMove(state, x, y);
  Grid->update();
}

void TForm1::P1MouseUp() {
  ::P1MouseUp(state);
  Grid->update();
}

void TForm1::FormKeyDown(uint16_t& key) {
  ::FormKeyDown(state, key);
  Grid->update();
}

void TForm1::FormKeyPress(uint8_t& key) {
  ::FormKeyPress(state, key);
  Grid->update();
}

// Edit1 only carries the focus for the grid: every key it receives goes to
// the grid's handlers and none reaches the edit, so its text stays empty.
// Tab still moves the focus on, as it does from any other control.
bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  if (watched != Edit1 || event->type() != QEvent::KeyPress) return QMainWindow::eventFilter(watched, event);
  const auto* keyEvent = static_cast<QKeyEvent*>(event);
  if (keyEvent->key() == Qt::Key_Tab || keyEvent->key() == Qt::Key_Backtab) return false;
  uint16_t key = VirtualKeyOf(*keyEvent);
  FormKeyDown(key);
  if (const auto character = AnsiCharOf(*keyEvent)) {
    uint8_t typed = *character;
    FormKeyPress(typed);
  }
  return true;
}
