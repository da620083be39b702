#pragma once

#include <cstdint>

#include "model/privacy_zones.h"
#include "model/scan_picture.h"
#include "model/scrambler.h"

// What the privacy window keeps for the life of the program: closing the
// window resets nothing.
struct PrivacyData {
  ZoneGridCells ZoneGrid{};
  ZoneBitsBuffer ZoneBits{};
  uint8_t zonePainting = 0;
  ScanPictureBuffer ScanPicture{};
  ChromaPlaneBuffer ChromaPlane{};
  ScramblerBlockBuffer ScramblerBlock{};
};
