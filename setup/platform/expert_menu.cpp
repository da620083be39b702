/*
 * Reveals the expert menu when the info dialog receives F12.
 */
#include "platform/expert_menu.h"

#include "model/setup_state.h"

void InfoFormKeyDown(SetupState& state, int key) {
  if (key == kExpertMenuKey) state.expertMenuVisible = true;
}
