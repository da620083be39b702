#pragma once

#include <functional>
#include <optional>
#include <string>

// What the model and the protocol need of the windows, injected so that tests
// can answer dialogs and see messages without a screen. Texts are Windows-1252.
struct UiSeams {
  // A plain message box with one OK button.
  std::function<void(const std::string& text)> showMessage = [](const std::string&) {};
  // A file dialog; the filter is a Qt name filter, the folder where it opens.
  // Returns the chosen path, or nothing when cancelled.
  std::function<std::optional<std::string>(const std::string& filter, const std::string& folder)>
      openFile = [](const std::string&, const std::string&) { return std::nullopt; };
  std::function<std::optional<std::string>(const std::string& filter, const std::string& folder,
                                           const std::string& defaultSuffix)>
      saveFile = [](const std::string&, const std::string&, const std::string&) {
        return std::nullopt;
      };
};
