#pragma once

#include <QImage>

// The launcher's background: the display unit's housing on a blue ground,
// 640 x 337 pixels at 24 bits per pixel, drawn here rather than shipped.
QImage DrawBackgroundPicture();
