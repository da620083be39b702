#pragma once

#include <cstdint>

struct SetupState;

// PortBytes from a port number: its decimal text right-aligned in four digit
// places, read as two base-100 digits, high digit first (8080 -> 80, 80).
// Digits beyond the four places are dropped, and a minus sign counts as 0.
void EncodePortBytes(SetupState& state, int32_t port);
