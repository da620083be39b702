#pragma once

#include <string>

struct SetupState;

// The names a save derives from the name chosen in the dialog: the
// configuration file's name and the image file's, both without a folder.
struct SaveNames {
  std::string configFile;
  std::string imageFile;
};
SaveNames DeriveSaveNames(const std::string& chosen);

// A dialog filter of "description|pattern" pairs as a Qt name filter.
std::string QtNameFilter(const std::string& filter);

// "Speichern unter...": stores the data set being edited, asks for a name and
// writes the configuration file there, and after a read-back the image file
// beside it.
void Speichernunter1Click(SetupState& state);

// "Öffnen...": asks for a configuration file and reads it; while
// SilentLoadFlag is 1, reads "default.qvx" from the working directory instead.
void oeffnen1Click(SetupState& state);
