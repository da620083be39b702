/*
 * Reads the wall clock and converts it to the PC's local time.
 */
#include "device/device_seams.h"

std::tm SystemLocalClock::now() {
  const std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  return local;
}
