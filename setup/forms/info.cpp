/*
 * Info dialog with two caption-and-value label pairs and an OK button. Key presses reaching the
 * form or its button go through FormKeyDown to InfoFormKeyDown. Once the state says the expert
 * menu is visible, the main window's Expert1 menu is shown. forms.Form1 is dereferenced there, so
 * the main window must exist before any key arrives.
 */
#include "forms/info.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include "forms/forms.h"
#include "forms/main.h"
#include "model/setup_state.h"
#include "platform/expert_menu.h"

namespace {

QLabel* MakeLabelAt(QWidget* parent, const char* name, const QString& text, int x, int y) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);
  label->move(x, y);
  // The label is only moved, not sized, so the minimum width gives each text at least 180 pixels.
  label->setMinimumWidth(180);
  return label;
}

}  // namespace

TForm7::TForm7(SetupState& state, Forms& forms)
    : DialogForm(state, forms, "Form7", QStringLiteral("VQ - Info"), QSize(300, 180)) {
  forms.Form7 = this;
  // The dashes stand in until the unit's values are set.
  const QString none = QStringLiteral("----------------------");
  Label1 = MakeLabelAt(this, "Label1", QStringLiteral("Filename : "), 16, 24);
  Label2 = MakeLabelAt(this, "Label2", none, 110, 24);
  Label3 = MakeLabelAt(this, "Label3", QStringLiteral("Programmierdatum : "), 16, 64);
  Label4 = MakeLabelAt(this, "Label4", none, 140, 64);
  Label1->setMinimumWidth(90);
  Label3->setMinimumWidth(120);
  Button1 = new QPushButton(QStringLiteral("OK"), this);
  Button1->setObjectName("Button1");
  Button1->setGeometry(112, 130, 75, 25);
  connect(Button1, &QPushButton::clicked, this, &TForm7::Button1Click);
  // The filter sits on both the button and the form, since the focused button receives key presses
  // the form would not see.
  Button1->installEventFilter(this);
  installEventFilter(this);
}

void TForm7::Button1Click() { accept(); }

void TForm7::FormKeyDown(int key) {
  InfoFormKeyDown(state, key);
  // This only ever shows the menu; nothing here hides it again.
  if (state.expertMenuVisible) forms.Form1->Expert1->menuAction()->setVisible(true);
}

bool TForm7::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) FormKeyDown(static_cast<QKeyEvent*>(event)->key());
  // The base filter's result is returned, so the key still reaches its target after FormKeyDown.
  return DialogForm::eventFilter(watched, event);
}
