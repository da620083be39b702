#include "model/setup_state.h"

SetupState::SetupState() { SetConfigDefaults(Config); }
