/*
 * Checks loadScanPicture on raw and PGM content, and checks parseOptions for the picture path. Pgm
 * builds a file from a header and a number of pixels produced by a function. 98,560 is 280 lines
 * of 352. Pattern adds the line number (i / 352) to i * 7, so neighbouring lines differ. The
 * rejection cases start from the factory memory, whose test picture is not all zero, so any
 * partial write would show.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/memory.h"
#include "core/scan_picture_file.h"
#include "core/options.h"

namespace {

using unitsim::Bytes;

Bytes Pgm(const std::string& header, std::size_t pixels, std::uint8_t (*value)(std::size_t)) {
  Bytes bytes(header.begin(), header.end());
  for (std::size_t i = 0; i < pixels; ++i) bytes.push_back(value(i));
  return bytes;
}

std::uint8_t Pattern(std::size_t i) { return static_cast<std::uint8_t>(i * 7 + i / 352); }

TEST(ScanPictureFile, RawBytesAreTheLinesInOrder) {
  unitsim::UnitMemory memory;
  const Bytes raw = Pgm("", 98560, Pattern);
  ASSERT_TRUE(unitsim::loadScanPicture(memory, raw));
  EXPECT_EQ(memory.scanPicture, raw);
}

TEST(ScanPictureFile, PgmWithCommentsAndASmallerMaximumIsScaled) {
  unitsim::UnitMemory memory;
  // Pixel i holds i % 16, so a maximum of 15 tests both clamping and scaling, and the comment line
  // tests header skipping.
  const Bytes pgm = Pgm("P5\n# made by hand\n352 280\n15\n", 98560, [](std::size_t i) {
    return static_cast<std::uint8_t>(i % 16);
  });
  ASSERT_TRUE(unitsim::loadScanPicture(memory, pgm));
  EXPECT_EQ(memory.scanPicture[0], 0);
  EXPECT_EQ(memory.scanPicture[15], 255);  // 15 of 15
  EXPECT_EQ(memory.scanPicture[17], 17);   // 1 of 15
  EXPECT_EQ(memory.scanPicture[31], 255);  // line 0 pixel 31: 15 of 15
}

TEST(ScanPictureFile, PgmAtFullRangeKeepsItsBytes) {
  unitsim::UnitMemory memory;
  const Bytes pgm = Pgm("P5 352 280 255\n", 98560, Pattern);
  ASSERT_TRUE(unitsim::loadScanPicture(memory, pgm));
  // With a maximum of 255, scaling gives v * 255 / 255 = v, so the picture must equal the file's
  // last 98,560 bytes.
  EXPECT_TRUE(std::equal(memory.scanPicture.begin(), memory.scanPicture.end(), pgm.end() - 98560));
}

TEST(ScanPictureFile, AnythingElseLeavesThePictureAlone) {
  // Each case fails for its own reason. Raw sizes are off by one, width and height are swapped, or
  // the maximum is above 255. The data may be one byte short, or the file is in the ASCII "P2"
  // form, which is read as raw and is too long by its header. The last two stop before the height
  // or have a maximum of 0.
  const std::pair<const char*, Bytes> cases[] = {
      {"raw one byte short", Bytes(98559, 1)},
      {"raw one byte long", Bytes(98561, 1)},
      {"wrong size", Pgm("P5\n280 352\n255\n", 98560, Pattern)},
      {"16-bit samples", Pgm("P5\n352 280\n65535\n", 2 * 98560, Pattern)},
      {"short data", Pgm("P5\n352 280\n255\n", 98559, Pattern)},
      {"ASCII PGM", Pgm("P2\n352 280\n255\n", 98560, Pattern)},
      {"header only", Pgm("P5\n352", 0, Pattern)},
      {"maximum 0", Pgm("P5\n352 280\n0\n", 98560, Pattern)},
  };
  for (const auto& [name, content] : cases) {
    SCOPED_TRACE(name);
    unitsim::UnitMemory memory = unitsim::factoryMemory();
    const Bytes before = memory.scanPicture;
    EXPECT_FALSE(unitsim::loadScanPicture(memory, content));
    EXPECT_EQ(memory.scanPicture, before);
  }
}

TEST(ScanPictureFile, TheOptionNamesTheFile) {
  const std::vector<std::string_view> args{"--scan-picture", "/tmp/photo.pgm"};
  const auto parsed = unitsim::parseOptions(args);
  ASSERT_TRUE(parsed.options);
  EXPECT_EQ(parsed.options->scanPicturePath, "/tmp/photo.pgm");
}

}  // namespace
