#pragma once

#include "device/exchange_hooks.h"

// The exchanges' codec bound to the model's memory layout: programming's
// buffer build and the decoding of a read-back.
MemoryCodec ModelMemoryCodec();
