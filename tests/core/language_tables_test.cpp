/*
 * Checks the tables that tie each form section's entry indexes to a control. Every form table is
 * as long as the indexes its section uses, only two rows are empty, and combo items form fixed
 * runs. Also checks LabelShownText, which turns a caption with & markers into the text a label
 * shows. Finally checks QtNameFilter, which turns description|pattern pairs into Qt name filters.
 */
#include <gtest/gtest.h>

#include <string>

#include "files/config_menu.h"
#include "language/caption_text.h"
#include "language/language_tables.h"

namespace {

TEST(LanguageTables, EachFormTableIsAsLongAsTheIndexesItsSectionUses) {
  for (const LanguageSectionInfo& info : kLanguageSections) {
    // Non-form sections have no table, so their size must be 0.
    const std::size_t expected = info.target == SectionTarget::Form ? info.indexesUsed : 0;
    EXPECT_EQ(FormTextTable(info.section).size(), expected) << static_cast<int>(info.section);
  }
}

// Only the main window's indexes 20 and 39 change nothing; index 2 names the
// handshake caption, not the value label beside it.
TEST(LanguageTables, HolesAreTheMainWindowsIndexes20And39) {
  for (const LanguageSectionInfo& info : kLanguageSections) {
    const LanguageTable table = FormTextTable(info.section);
    for (std::size_t i = 0; i < table.size(); ++i) {
      // Only rows 20 and 39 of Form1Texts may lack a target; every other row of every table must
      // have one.
      const bool hole = info.section == LanguageSection::Form1Texts && (i == 20 || i == 39);
      EXPECT_EQ(!table[i].has_value(), hole) << static_cast<int>(info.section) << " index " << i;
    }
  }
  const auto index2 = FormTextTarget(LanguageSection::Form1Texts, 2);
  ASSERT_TRUE(index2);
  EXPECT_EQ(index2->kind, TargetKind::LabelCaption);
  EXPECT_STREQ(index2->name, "Label18");
  // Index 44 lies past the 44 rows of Form1Texts, and MainMessages is not a form, so neither gives
  // a target.
  EXPECT_FALSE(FormTextTarget(LanguageSection::Form1Texts, 44));
  EXPECT_FALSE(FormTextTarget(LanguageSection::MainMessages, 0));
}

struct ComboRun {
  LanguageSection section;
  const char* combo;
  std::size_t first;
  std::size_t count;
};

// Every combo run of the file, written out: each is one unbroken run of
// items, and only its first index clears the list.
TEST(LanguageTables, ComboRunsStartWhereTheFileFormatSays) {
  const ComboRun runs[] = {
      {LanguageSection::Form2Texts, "FlatComboBox1", 9, 5},
      {LanguageSection::Form2Texts, "FlatComboBox2", 14, 12},
      {LanguageSection::Form5Texts, "FlatComboBox1", 1, 2},
      {LanguageSection::Form5Texts, "FlatComboBox2", 3, 5},
      {LanguageSection::Form9Texts, "FlatComboBox3", 8, 2},
      {LanguageSection::Form9Texts, "FlatComboBox4", 10, 5},
      {LanguageSection::Form9Texts, "FlatComboBox5", 15, 7},
      {LanguageSection::Form9Texts, "FlatComboBox6", 22, 8},
  };
  std::size_t itemRows = 0;
  for (const ComboRun& run : runs) {
    for (std::size_t i = run.first; i < run.first + run.count; ++i) {
      const auto target = FormTextTarget(run.section, i);
      ASSERT_TRUE(target) << run.combo << " index " << i;
      EXPECT_EQ(target->kind, TargetKind::ComboItem) << run.combo << " index " << i;
      EXPECT_STREQ(target->name, run.combo) << " index " << i;
      EXPECT_EQ(StartsComboRun(run.section, i), i == run.first) << run.combo << " index " << i;
    }
    itemRows += run.count;
  }
  std::size_t allItemRows = 0;
  for (const LanguageSectionInfo& info : kLanguageSections)
    for (const auto& row : FormTextTable(info.section))
      if (row && row->kind == TargetKind::ComboItem) ++allItemRows;
  // The listed runs hold 46 items. Counting every ComboItem row of all tables against that number
  // shows that no combo item lies outside these runs.
  EXPECT_EQ(allItemRows, itemRows);
}

TEST(CaptionText, LabelsShowWhatButtonsShow) {
  const std::pair<const char*, const char*> cases[] = {
      {"Datei", "Datei"},     {"&Datei", "Datei"},       {"\xD6&" "ffnen", "\xD6" "ffnen"},
      {"A && B", "A & B"},    {"&&&x", "&x"},            {"end&", "end"},
      {"", ""},               {"&&", "&"},
  };
  for (const auto& [caption, shown] : cases) EXPECT_EQ(LabelShownText(caption), shown) << caption;
}

// The dialogs show the file's description and filter by its pattern, also
// when a translated description brings brackets of its own.
TEST(DialogFilter, DescriptionShownAndPatternFiltered) {
  const std::pair<const char*, const char*> cases[] = {
      {"QVX-Datei (*.qvx)|*.qvx", "QVX-Datei (*.qvx)"},
      {"QVX file|*.qvx", "QVX file (*.qvx)"},
      {"Configuration (QVX)|*.qvx", "Configuration (QVX) (*.qvx)"},
      {"Character set (*.chr)|*.zsz", "Character set (*.chr) (*.zsz)"},
      {"Firmware (*.ldr)|*.ldr|All|*.*", "Firmware (*.ldr);;All (*.*)"},
      {"Both|*.qvx;*.bin", "Both (*.qvx *.bin)"},
      {"A (*.a;*.b)|*.a;*.b", "A (*.a *.b)"},
      {"A (*.a *.b)|*.a;*.b", "A (*.a *.b)"},
      {"A (*.a; *.b)|*.a;*.b", "A (*.a *.b)"},
      {"A (*.b;*.a)|*.a;*.b", "A (*.b;*.a) (*.a *.b)"},
      {"A (*.a)|*.a;*.b", "A (*.a) (*.a *.b)"},
      {"(*.qvx)|*.qvx", "(*.qvx)"},
      {"No pattern|", "No pattern"},
      {"", ""},
  };
  for (const auto& [filter, qt] : cases) EXPECT_EQ(QtNameFilter(filter), qt) << filter;
}

}  // namespace
