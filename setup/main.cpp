#include <exception>

#include "forms/application.h"
#include "platform/application_object.h"

// The program takes no arguments: Qt gets only the program's name, so options
// such as -platform on the command line have no effect either.
int main(int, char** argv) {
  static int qtArgc = 1;
  static char* qtArgv[] = {argv[0], nullptr};
  TApplication application(qtArgc, qtArgv);
  try {
    JixApplication jix;
    jix.CreateForms();
    jix.Run();
  } catch (const std::exception& error) {
    application.ShowException(error);
  }
  return 0;
}
