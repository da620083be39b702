#include "files/config_menu.h"

#include <filesystem>
#include <vector>

#include "files/config_file.h"
#include "model/data_sets.h"
#include "model/setup_state.h"

namespace fs = std::filesystem;

SaveNames DeriveSaveNames(const std::string& chosen) {
  const size_t cut = chosen.find_last_of("\\/");
  const std::string base = cut == std::string::npos ? chosen : chosen.substr(cut + 1);
  if (base.size() > 3 && base[base.size() - 4] == '.')
    return {base, base.substr(0, base.size() - 3) + "bin"};
  return {base + ".qvx", base + ".bin"};
}

std::string QtNameFilter(const std::string& filter) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (size_t bar; (bar = filter.find('|', start)) != std::string::npos; start = bar + 1)
    parts.push_back(filter.substr(start, bar - start));
  parts.push_back(filter.substr(start));
  std::string result;
  for (size_t i = 0; i < parts.size(); i += 2) {
    const std::string& description = parts[i];
    std::string pattern = i + 1 < parts.size() ? parts[i + 1] : std::string{};
    for (char& ch : pattern)
      if (ch == ';') ch = ' ';
    if (!result.empty()) result += ";;";
    // Qt filters by the last bracketed text of an entry, so the pattern goes
    // there unless the description already ends with it; a translated
    // description with brackets of its own then still filters by the pattern.
    const std::string bracketed = "(" + pattern + ")";
    const bool endsWithPattern = description.size() >= bracketed.size() &&
                                 description.compare(description.size() - bracketed.size(),
                                                     bracketed.size(), bracketed) == 0;
    result += endsWithPattern || pattern.empty() ? description : description + " " + bracketed;
  }
  return result;
}

void Speichernunter1Click(SetupState& state) {
  StoreEditedFields(state);
  StoreClockFields(state.Config);

  const auto chosen = state.ui.saveFile(QtNameFilter(state.SaveDialog1Filter), state.StartDirectory, "");
  if (!chosen) return;
  const SaveNames names = DeriveSaveNames(*chosen);
  state.DerivedBinName = names.imageFile;
  // The dialog does not change the working directory: both files go into
  // the folder of the chosen name.
  const fs::path folder = fs::path(*chosen).parent_path();
  WriteConfigFile(state, folder / names.configFile);
}

void oeffnen1Click(SetupState& state) {
  std::string name;
  if (state.SilentLoadFlag == 1) {
    state.SilentLoadFlag = 0;
    name = "default.qvx";
  } else {
    const auto chosen = state.ui.openFile(QtNameFilter(state.OpenDialog1Filter), state.StartDirectory);
    if (!chosen) return;
    name = *chosen;
  }
  OpenConfigFile(state, name);
}
