#pragma once

#include <QWidget>
#include <memory>
#include <vector>

#include "forms/forms.h"
#include "model/setup_state.h"
#include "platform/serial.h"

// What the program holds for its whole run: the shared state, the serial
// component and the fourteen forms.
class JixApplication {
 public:
  // The state with the real message box and file dialogs behind its seams.
  JixApplication();
  ~JixApplication();
  JixApplication(const JixApplication&) = delete;
  JixApplication& operator=(const JixApplication&) = delete;

  // Creates the forms in their fixed order; the start-up steps and the
  // language file run while they are created.
  void CreateForms();
  // Shows the main window; every other form stays hidden until its opener shows it.
  void ShowMainWindow();
  // Shows the main window and runs the loop until the program ends.
  int Run();

  // The forms, first created first.
  const std::vector<std::unique_ptr<QWidget>>& formsInCreationOrder() const { return owned_; }

  SetupState state;
  TSerial Serial1;
  Forms forms;

 private:
  template <typename Form, typename... Args>
  void create(Args&... args);

  std::vector<std::unique_ptr<QWidget>> owned_;
};
