#pragma once

#include <string>

// What a button or menu item shows of a caption: a '&' marks the next
// character as the accelerator and is not shown, "&&" shows one '&'.
std::string LabelShownText(const std::string& caption);
