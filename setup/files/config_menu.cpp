#include "files/config_menu.h"

#include <algorithm>
#include <filesystem>
#include <optional>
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

namespace {

// A pattern list's patterns, whichever of ';' and ' ' separates them.
std::vector<std::string> Patterns(const std::string& list) {
  std::vector<std::string> patterns;
  size_t start = 0;
  while (start < list.size()) {
    const size_t end = std::min(list.find_first_of("; ", start), list.size());
    if (end > start) patterns.push_back(list.substr(start, end - start));
    start = end + 1;
  }
  return patterns;
}

// The list as Qt reads it: patterns separated by blanks, in brackets.
std::string QtPatternList(const std::vector<std::string>& patterns) {
  std::string joined;
  for (const std::string& pattern : patterns) {
    if (!joined.empty()) joined += ' ';
    joined += pattern;
  }
  return "(" + joined + ")";
}

// The description without a closing bracket that lists exactly `patterns`,
// as translated descriptions often end; nothing when it ends otherwise.
std::optional<std::string> WithoutListOf(const std::string& description, const std::vector<std::string>& patterns) {
  if (description.empty() || description.back() != ')') return std::nullopt;
  const size_t open = description.rfind('(');
  if (open == std::string::npos) return std::nullopt;
  if (Patterns(description.substr(open + 1, description.size() - open - 2)) != patterns) return std::nullopt;
  return description.substr(0, open);
}

}  // namespace

std::string QtNameFilter(const std::string& filter) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (size_t bar; (bar = filter.find('|', start)) != std::string::npos; start = bar + 1)
    parts.push_back(filter.substr(start, bar - start));
  parts.push_back(filter.substr(start));
  std::string result;
  for (size_t i = 0; i < parts.size(); i += 2) {
    const std::string& description = parts[i];
    const std::vector<std::string> patterns = Patterns(i + 1 < parts.size() ? parts[i + 1] : std::string{});
    if (!result.empty()) result += ";;";
    if (patterns.empty()) {
      result += description;
      continue;
    }
    // Qt filters by the last bracketed text of an entry, so the pattern goes
    // there. A description that already ends with the same list, in either
    // separator, gives up its own copy; one with other brackets keeps them
    // and still filters by the pattern.
    result += WithoutListOf(description, patterns).value_or(description + " ") + QtPatternList(patterns);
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
