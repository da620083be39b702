/*
 * Drops accelerator marks from a caption: a single '&' is removed and "&&" becomes one '&', so
 * "Spei&chern && Laden" shows as "Speichern & Laden".
 */
#include "language/caption_text.h"

std::string LabelShownText(const std::string& caption) {
  std::string shown;
  shown.reserve(caption.size());
  for (std::size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] != '&') {
      shown.push_back(caption[i]);
    } else if (i + 1 < caption.size() && caption[i + 1] == '&') {
      shown.push_back('&');
      ++i;
    }
  }
  return shown;
}
