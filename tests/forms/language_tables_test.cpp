#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <cstring>

#include "app_fixture.h"
#include "language_targets.h"

namespace {

class LanguageTableIntegrity : public AppFixture,
                               public testing::WithParamInterface<LanguageSection> {};

// Every name of a form's table finds a control of the kind its row sets, and
// each combo run gives as many items as the form's built-in list holds: a
// language file written for the table then fits the form exactly.
TEST_P(LanguageTableIntegrity, EveryRowFindsItsControlAndEachRunFillsItsWholeList) {
  start();
  const LanguageSection section = GetParam();
  QWidget* form = LanguageFormOf(app->forms, section);
  ASSERT_NE(form, nullptr);
  const LanguageTable table = FormTextTable(section);
  ASSERT_FALSE(table.empty());

  std::vector<std::string> missing;
  for (std::size_t i = 0; i < table.size(); ++i) {
    if (!table[i]) continue;
    const LanguageTarget& target = *table[i];
    const bool found = target.kind == TargetKind::Filter
                           ? FindDialogFilter(app->state, target.name) != nullptr
                           : FindLanguageTarget(*form, target) != nullptr;
    if (!found) missing.push_back(std::to_string(i) + " " + target.name);
  }
  for (const std::string& row : missing) ADD_FAILURE() << SectionName(section) << " index " << row;

  // Entries are set as they stand: a label must not take a text that looks
  // like markup as rich text.
  for (const auto& row : table) {
    if (!row || row->kind != TargetKind::LabelCaption) continue;
    if (auto* label = qobject_cast<QLabel*>(FindLanguageTarget(*form, *row))) {
      EXPECT_EQ(label->textFormat(), Qt::PlainText) << SectionName(section) << " " << row->name;
    }
  }

  for (std::size_t i = 0; i < table.size(); ++i) {
    if (!StartsComboRun(section, i)) continue;
    std::size_t run = 1;
    while (i + run < table.size() && table[i + run] && !StartsComboRun(section, i + run) &&
           table[i + run]->kind == TargetKind::ComboItem)
      ++run;
    auto* combo = qobject_cast<QComboBox*>(FindLanguageTarget(*form, *table[i]));
    ASSERT_NE(combo, nullptr) << table[i]->name;
    EXPECT_EQ(static_cast<std::size_t>(combo->count()), run) << SectionName(section) << " " << table[i]->name;
  }
}

INSTANTIATE_TEST_SUITE_P(Forms, LanguageTableIntegrity, testing::ValuesIn(FormSections()),
                         [](const testing::TestParamInfo<LanguageSection>& info) {
                           return FormName(info.param);
                         });

class LanguageTableNames : public AppFixture {};

// A name can only find its control when it is unique on its form.
TEST_F(LanguageTableNames, AreUniqueOnTheirForms) {
  start();
  for (LanguageSection section : FormSections()) {
    QWidget& form = *LanguageFormOf(app->forms, section);
    for (const auto& row : FormTextTable(section)) {
      if (!row || row->kind == TargetKind::Filter || row->kind == TargetKind::FormCaption) continue;
      const auto found = form.findChildren<QObject*>(QString::fromLatin1(row->name));
      EXPECT_EQ(found.size(), 1) << SectionName(section) << " " << row->name;
    }
  }
}

}  // namespace
