/*
 * Checks the byte offsets the unitsim memory helpers write into UnitMemory's image and settings
 * areas, the bounds they refuse, the image file layout and the factory contents. Offsets are
 * written out as numbers, so any change in a helper's layout fails here instead of passing through
 * shared constants.
 */
#include <gtest/gtest.h>

#include "core/memory.h"
#include "wire_bytes.h"

using namespace wirebytes;
using unitsim::UnitMemory;

namespace {

TEST(UnitMemoryLayout, SettersWriteTheirOffsets) {
  UnitMemory memory;
  // One byte per data set, starting at 0x1B30. Sets 0 and 3 become 1; sets 1 and 2 stay 0.
  unitsim::setDataSetOffered(memory, 0, true);
  unitsim::setDataSetOffered(memory, 3, true);
  EXPECT_EQ(Bytes(memory.image.begin() + 0x1B30, memory.image.begin() + 0x1B34), (Bytes{1, 0, 0, 1}));

  // The mask is written as the marker byte 0x96 at 0x1B38, followed by its four bytes.
  unitsim::setNetMask(memory, {255, 255, 240, 0});
  EXPECT_EQ(memory.image[0x1B38], 0x96);
  EXPECT_EQ(Bytes(memory.image.begin() + 0x1B39, memory.image.begin() + 0x1B3D), (Bytes{255, 255, 240, 0}));
  // Clearing resets only the marker byte.
  unitsim::clearNetMaskMarker(memory);
  EXPECT_EQ(memory.image[0x1B38], 0);

  unitsim::setPosExtendedSupport(memory, true);
  EXPECT_EQ(memory.image[0x3E1F], 1);
  unitsim::setPosExtendedSupport(memory, false);
  EXPECT_EQ(memory.image[0x3E1F], 0);
}

TEST(UnitMemoryLayout, FieldRecordsLieInFourTablesOf16) {
  struct Case {
    int dataSet;
    int line;
    std::size_t offset;
  };
  for (const auto& c : {Case{0, 0, 0x1C52}, Case{0, 15, 0x1CCA}, Case{1, 0, 0x1D52}, Case{2, 3, 0x1E6A},
                        Case{3, 15, 0x1FCA}}) {
    UnitMemory memory;
    const unitsim::FieldRecord record{12, 1, 2, 0x83, 5, 9, 0x66, 0x77};
    unitsim::setFieldRecord(memory, c.dataSet, c.line, record);
    EXPECT_EQ(Bytes(memory.image.begin() + c.offset, memory.image.begin() + c.offset + 8),
              Bytes(record.begin(), record.end()))
        << "data set " << c.dataSet << " line " << c.line;
    // Reading back through fieldRecord must return the same 8 bytes.
    EXPECT_EQ(unitsim::fieldRecord(memory, c.dataSet, c.line), record);
  }
  UnitMemory memory;
  EXPECT_THROW(unitsim::setFieldRecord(memory, 4, 0, {}), std::out_of_range);
  EXPECT_THROW(unitsim::setFieldRecord(memory, 0, 16, {}), std::out_of_range);
  EXPECT_THROW(unitsim::setDataSetOffered(memory, -1, true), std::out_of_range);
}

TEST(UnitMemoryLayout, ConfigNameIsCutTo20AndEndedByZero) {
  UnitMemory memory;
  memory.settings.fill(0xEE);
  // A 25-character name keeps its first 20 characters at 0x10 to 0x23.
  unitsim::setConfigName(memory, "abcdefghijklmnopqrstuvwxy");
  EXPECT_EQ(std::string(memory.settings.begin() + 0x10, memory.settings.begin() + 0x24), "abcdefghijklmnopqrst");
  // A zero byte follows at 0x24, and 0x25 keeps its 0xEE fill, so nothing past the terminator is
  // written.
  EXPECT_EQ(memory.settings[0x24], 0);
  EXPECT_EQ(memory.settings[0x25], 0xEE);

  unitsim::setProgrammingDate(memory, 3, 2, 11, 9, 5);
  EXPECT_EQ(Bytes(memory.settings.begin() + 0x30, memory.settings.begin() + 0x35), (Bytes{3, 2, 11, 9, 5}));
}

TEST(UnitMemoryLayout, ImageFileIsImageThenSettings) {
  UnitMemory memory;
  // 16512 bytes = 16384 image bytes + 128 settings bytes.
  const auto file = pattern(16512, 9);
  ASSERT_TRUE(unitsim::loadImageFile(memory, file));
  EXPECT_EQ(Bytes(memory.image.begin(), memory.image.end()), Bytes(file.begin(), file.begin() + 16384));
  EXPECT_EQ(Bytes(memory.settings.begin(), memory.settings.end()), Bytes(file.begin() + 16384, file.end()));
  EXPECT_EQ(unitsim::imageFileBytes(memory), file);

  // A size one byte short, one byte long, or zero is refused.
  for (const std::size_t size : {16511u, 16513u, 0u}) {
    UnitMemory untouched;
    EXPECT_FALSE(unitsim::loadImageFile(untouched, pattern(size, 9))) << size;
    // A refused file leaves the memory as constructed, with image[0] still 0.
    EXPECT_EQ(untouched.image[0], 0) << size;
  }
}

TEST(UnitMemoryLayout, FactoryUnitOffersWhatTheToolLooksFor) {
  const auto memory = unitsim::factoryMemory();
  EXPECT_EQ(Bytes(memory.image.begin() + 0x1B30, memory.image.begin() + 0x1B34), (Bytes{1, 1, 1, 1}));
  EXPECT_EQ(memory.image[0x1B38], 0x96);
  EXPECT_EQ(memory.image[0x3E1F], 1);
  EXPECT_EQ(memory.image[0x1C52 + 3], 0x80) << "a disabled field of type 0 on line 1";
  EXPECT_EQ(memory.settings[0x40], 'N');
  EXPECT_EQ(memory.settings[0x4B], 1);
  EXPECT_EQ(memory.screenText[0], ' ');
  EXPECT_EQ(memory.screenText[639], ' ');
}

}  // namespace
