// The simulated display unit's core lives in this folder.
