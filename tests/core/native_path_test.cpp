/*
 * Tests that file names given as Windows-1252 bytes become UTF-8 paths and convert back again.
 * They also check that config and character-set files are written and read under the converted
 * name. The fixture makes a temporary folder whose name holds a non-ASCII letter, so an
 * unconverted name would miss it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "files/service_files.h"
#include "files/config_file.h"
#include "files/regular_file.h"
#include "model/ansi_text.h"
#include "model/setup_state.h"

namespace fs = std::filesystem;

namespace {

// File names reach the tool as Windows-1252 bytes; on disk they are UTF-8.
struct NativePathFixture : ::testing::Test {
  void SetUp() override {
    // The random seed and the fixture's address make the folder name differ between runs and
    // between fixtures, so concurrent tests do not share or remove one folder.
    root = fs::temp_directory_path() / ("qvx-native-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                        "-" + std::to_string(reinterpret_cast<uintptr_t>(this)));
    fs::create_directories(root / "B\xc3\xbcro");  // "Büro" in UTF-8
  }
  void TearDown() override { fs::remove_all(root); }
  // Ansi gives the code-page spelling the tool receives, and Utf8 gives the same file's path on
  // disk, so a test can write through one and check through the other.
  std::string Ansi(const std::string& name) const { return root.string() + "/B\xfcro/" + name; }
  fs::path Utf8(const std::string& name) const { return root / "B\xc3\xbcro" / name; }
  fs::path root;
};

TEST(AnsiText, EveryByteHasACodePointAndBack) {
  // Each of the 256 bytes must come back unchanged after the trip to a code point.
  for (int b = 0; b < 256; ++b) EXPECT_EQ(UnicodeToAnsi(AnsiToUnicode(static_cast<unsigned char>(b))), b);
  EXPECT_EQ(AnsiToUnicode(0x80), U'\u20AC');
  EXPECT_EQ(UnicodeToAnsi(U'\u4E2D'), -1);
  EXPECT_EQ(NativePath("a\xe4\x80").string(), "a\xc3\xa4\xe2\x82\xac");
}

TEST(AnsiText, FileSystemNamesShowInTheCodePage) {
  std::string everyByte;
  for (int b = 1; b < 256; ++b) everyByte.push_back(static_cast<char>(b));
  EXPECT_EQ(AnsiFromNative(NativePath(everyByte)), everyByte);
  EXPECT_EQ(AnsiFromNative("a\xe4\xb8\xad" "b\xff" "c\xc3"), "a?b?c?");  // no such character; no UTF-8
}

TEST_F(NativePathFixture, SavesAndReadsInAFolderWithAnUmlaut) {
  SetupState state;
  state.cellPanels[3].caption = "\xe4";
  ASSERT_TRUE(WriteConfigFile(state, Ansi("K\xe4sse.qvx")));
  // The file must exist under its UTF-8 name, which shows that the write converted the name before
  // opening.
  EXPECT_TRUE(fs::exists(Utf8("K\xc3\xa4sse.qvx")));
  std::string bytes;
  ASSERT_TRUE(ReadRegularFile(NativePath(Ansi("K\xe4sse.qvx")), 1 << 20, bytes));
  EXPECT_EQ(bytes, FormatConfigFile(state));
}

TEST_F(NativePathFixture, LoadsACharacterSetFromAFolderWithAnUmlaut) {
  std::ofstream(Utf8("font.zsz"), std::ios::binary) << std::string(kCharsetSize, '\x42');
  std::array<uint8_t, kCharsetSize> buffer{};
  ASSERT_TRUE(LoadCharsetFile(Ansi("font.zsz"), buffer));
  EXPECT_EQ(buffer[kCharsetSize - 1], 0x42);
}

}  // namespace
