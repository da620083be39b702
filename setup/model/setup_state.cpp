#include "model/setup_state.h"

namespace {

// The line controls as the main window's creation leaves them: the lines'
// buttons and boxes disabled until an image or data set defines their fields,
// date and time boxes enabled, data set 1 down and the only one enabled.
void InitLineControls(LineControls& controls) {
  for (int n = 0; n < kDataFieldCount; ++n) {
    controls[kLineButtonBase + n].enabled = false;
    controls[kFieldBoxBase + n].enabled = false;
  }
  controls[kFieldBoxBase + kDateField].caption = "Datum";
  controls[kFieldBoxBase + kTimeField].caption = "Uhrzeit";
  for (int d = 0; d < kDataSetCount; ++d) {
    controls[kDataSetButtonBase + d].caption = std::to_string(d + 1);
    controls[kDataSetButtonBase + d].enabled = d == 0;
    controls[kDataSetButtonBase + d].checked = d == 0;
  }
}

}  // namespace

SetupState::SetupState() {
  SetConfigDefaults(Config);
  InitLineControls(lineControls);
}
