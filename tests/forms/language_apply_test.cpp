#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>

#include "app_fixture.h"
#include "core/language_test_support.h"
#include "forms/felder.h"
#include "language/caption_text.h"
#include "language_targets.h"

namespace {

using Entries = std::map<LanguageSection, std::vector<std::string>>;

// A language file with the given entries; every other section counts 0.
std::string FileWith(const Entries& entries) {
  std::vector<std::string> lines{"test language"};
  for (const LanguageSectionInfo& info : kLanguageSections) {
    if (info.section != LanguageSection::Form1Texts) lines.push_back("[next]");
    const auto found = entries.find(info.section);
    const std::size_t count = found == entries.end() ? 0 : found->second.size();
    lines.push_back(std::to_string(count));
    for (std::size_t i = 0; i < count; ++i) lines.push_back("\"" + found->second[i] + "\"");
  }
  return CrLfLines(lines);
}

std::vector<std::string> Numbered(const char* prefix, std::size_t count) {
  std::vector<std::string> texts;
  for (std::size_t i = 0; i < count; ++i) texts.push_back(prefix + std::to_string(i));
  return texts;
}

std::string ShippedFile(const char* language) {
  std::ifstream file(std::string(QVX_SOURCE_DIR) + "/lang/" + language + "/language.txt",
                     std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

// Every text the built windows show, by form and control: window titles,
// captions, menus, combo items and the file dialogs' filters.
using Snapshot = std::map<std::string, std::string>;

class LanguageApply : public AppFixture {
 public:
  // Starts once without a language file to learn the built-in texts, then
  // with `bytes` as language.txt.
  void startWith(const std::string& bytes) {
    start();
    builtIn = snapshot();
    builtInFontSizes = fontSizes();
    builtInPlaces = places();
    app.reset();
    messages.clear();
    writeFile("language.txt", bytes);
    start();
  }

  Snapshot snapshot() {
    Snapshot texts;
    for (LanguageSection section : FormSections()) {
      QWidget& form = *LanguageFormOf(app->forms, section);
      const std::string name = form.objectName().toStdString();
      texts[name] = ToAnsi(form.windowTitle());
      for (const QObject* child : form.findChildren<QObject*>()) {
        // Qt names the parts it makes on demand, such as a list's popup.
        if (child->objectName().isEmpty() || child->objectName().startsWith("qt_")) continue;
        texts[key(form, *child)] = TextOf(child);
      }
    }
    for (const char* dialog : {"OpenDialog1", "OpenDialog3", "OpenDialog4", "SaveDialog1"})
      texts[dialog] = *FindDialogFilter(app->state, dialog);
    return texts;
  }

  // The point size of every named widget, by the snapshot's keys.
  std::map<std::string, qreal> fontSizes() {
    std::map<std::string, qreal> sizes;
    for (LanguageSection section : FormSections()) {
      QWidget& form = *LanguageFormOf(app->forms, section);
      for (const QWidget* child : form.findChildren<QWidget*>())
        sizes[key(form, *child)] = child->font().pointSizeF();
    }
    return sizes;
  }

  // Where every named widget sits, by the snapshot's keys.
  std::map<std::string, QRect> places() {
    std::map<std::string, QRect> where;
    for (LanguageSection section : FormSections()) {
      QWidget& form = *LanguageFormOf(app->forms, section);
      for (const QWidget* child : form.findChildren<QWidget*>()) where[key(form, *child)] = child->geometry();
    }
    return where;
  }

  static std::string key(const QWidget& form, const QObject& child) {
    return form.objectName().toStdString() + "/" + child.objectName().toStdString() + "/" +
           child.metaObject()->className();
  }

  std::string shown(LanguageSection section, std::size_t index) {
    const auto target = FormTextTarget(section, index);
    EXPECT_TRUE(target) << index;
    return target ? ShownText(*LanguageFormOf(app->forms, section), app->state, *target) : "";
  }

  QComboBox& combo(LanguageSection section, const char* name) {
    return *LanguageFormOf(app->forms, section)->findChild<QComboBox*>(name);
  }

  // The controls whose texts differ from the built-in ones.
  std::vector<std::string> changed() {
    std::vector<std::string> keys;
    for (const auto& [key, text] : snapshot())
      if (!builtIn.count(key) || builtIn.at(key) != text) keys.push_back(key);
    return keys;
  }

  Snapshot builtIn;
  std::map<std::string, qreal> builtInFontSizes;
  std::map<std::string, QRect> builtInPlaces;
};

struct EdgeCase {
  const char* name;
  Entries entries;
  std::function<void(LanguageApply&)> check;
};

const EdgeCase kEdgeCases[] = {
    {"Count50InTheMainWindowsSectionAppliesIndexes0To43",
     {{LanguageSection::Form1Texts, Numbered("E", 50)}},
     [](LanguageApply& t) {
       const LanguageTable table = FormTextTable(LanguageSection::Form1Texts);
       std::size_t targets = 0;
       for (std::size_t i = 0; i < table.size(); ++i) {
         if (!table[i]) continue;
         ++targets;
         EXPECT_EQ(t.shown(LanguageSection::Form1Texts, i), "E" + std::to_string(i)) << i;
       }
       // The 42 targets and nothing else: entries 20, 39 and 44 to 49 change nothing.
       EXPECT_EQ(t.changed().size(), targets);
       EXPECT_EQ(targets, 42u);
     }},
    {"Form2CountOf11LeavesTwoConversionTypes",
     {{LanguageSection::Form2Texts, Numbered("F", 11)}},
     [](LanguageApply& t) {
       EXPECT_EQ(t.shown(LanguageSection::Form2Texts, 9), "F9\nF10\n");
       EXPECT_EQ(t.combo(LanguageSection::Form2Texts, "FlatComboBox2").count(), 12);
       EXPECT_EQ(t.shown(LanguageSection::Form2Texts, 14), t.builtIn.at("Form2/FlatComboBox2/QComboBox"));
     }},
    {"Form2CountOf9LeavesBothListsBuiltIn",
     {{LanguageSection::Form2Texts, Numbered("F", 9)}},
     [](LanguageApply& t) {
       EXPECT_EQ(t.shown(LanguageSection::Form2Texts, 8), "F8");
       EXPECT_EQ(t.combo(LanguageSection::Form2Texts, "FlatComboBox1").count(), 5);
       EXPECT_EQ(t.combo(LanguageSection::Form2Texts, "FlatComboBox2").count(), 12);
       EXPECT_EQ(t.changed().size(), 9u);
     }},
    {"EmptyTextsGiveEmptyCaptionsMenusFiltersAndItems",
     {{LanguageSection::Form1Texts, std::vector<std::string>(44)},
      {LanguageSection::Form2Texts, std::vector<std::string>(28)}},
     [](LanguageApply& t) {
       for (std::size_t i : {0, 1, 11, 14, 15, 36, 38, 42})
         EXPECT_EQ(t.shown(LanguageSection::Form1Texts, i), "") << i;
       EXPECT_EQ(t.combo(LanguageSection::Form2Texts, "FlatComboBox1").count(), 5);
       EXPECT_EQ(t.shown(LanguageSection::Form2Texts, 9), "\n\n\n\n\n");
       EXPECT_EQ(t.shown(LanguageSection::Form2Texts, 26), "");
     }},
    {"LabelsShowAcceleratorsAsButtonsAndMenusDo",
     {{LanguageSection::Form1Texts, {"T", "&Data && format", "Hand&shake"}},
      {LanguageSection::Form2Texts, {"F", "&Position", "X", "Y", "D", "L", "C", "O", "V", "1", "2",
                                     "3", "4", "5", "a", "b", "c", "d", "e", "f", "g", "h", "i",
                                     "j", "k", "l", "&Cancel", "O&&K"}}},
     [](LanguageApply& t) {
       EXPECT_EQ(t.shown(LanguageSection::Form1Texts, 1), "Data & format");
       EXPECT_EQ(t.shown(LanguageSection::Form1Texts, 2), "Handshake");
       EXPECT_EQ(t.shown(LanguageSection::Form2Texts, 1), "Position");
       // Buttons take the caption as it stands and draw the accelerator themselves.
       EXPECT_EQ(t.shown(LanguageSection::Form2Texts, 26), "&Cancel");
       EXPECT_EQ(t.shown(LanguageSection::Form2Texts, 27), "O&&K");
     }},
};

class LanguageEdgeCases : public LanguageApply, public testing::WithParamInterface<EdgeCase> {};

TEST_P(LanguageEdgeCases, Apply) {
  startWith(FileWith(GetParam().entries));
  EXPECT_TRUE(messages.empty());
  GetParam().check(*this);
}

INSTANTIATE_TEST_SUITE_P(Files, LanguageEdgeCases, testing::ValuesIn(kEdgeCases),
                         [](const testing::TestParamInfo<EdgeCase>& info) { return info.param.name; });

// What a target shows after its entries: a label's caption as a button would
// show it, a combo's run one item a line, every other text as it stands.
std::map<std::size_t, std::string> ExpectedTexts(LanguageSection section, const LanguageReading& reading) {
  std::map<std::size_t, std::string> expected;
  std::size_t runStart = 0;
  for (const auto& entry : reading.EntriesOf(section)) {
    const auto target = FormTextTarget(section, entry.index);
    if (!target) continue;
    if (target->kind == TargetKind::ComboItem) {
      if (StartsComboRun(section, entry.index)) runStart = entry.index;
      expected[runStart] += entry.text + "\n";
    } else {
      expected[entry.index] = target->kind == TargetKind::LabelCaption ? LabelShownText(entry.text) : entry.text;
    }
  }
  return expected;
}

class ShippedLanguage : public LanguageApply, public testing::WithParamInterface<const char*> {};

// Walks every built window after the shipped file: each control its table
// names shows the file's text, none keeps a built-in text the file replaces,
// and each caption is shown whole.
TEST_P(ShippedLanguage, EveryNamedControlShowsItsEntry) {
  const std::string bytes = ShippedFile(GetParam());
  LanguageReading reading;
  reading.Read(bytes);
  startWith(bytes);
  ASSERT_TRUE(messages.empty());
  std::size_t checked = 0;
  for (LanguageSection section : FormSections()) {
    QWidget& form = *LanguageFormOf(app->forms, section);
    for (const auto& [index, text] : ExpectedTexts(section, reading)) {
      const LanguageTarget target = *FormTextTarget(section, index);
      EXPECT_EQ(ShownText(form, app->state, target), text) << SectionName(section) << " " << index;
      QObject* found = FindLanguageTarget(form, target);
      if (auto* control = qobject_cast<QWidget*>(found); control && control != &form && !qobject_cast<QMenu*>(found)) {
        EXPECT_TRUE(control->toolTip().isEmpty()) << target.name << " does not fit its text";
        EXPECT_EQ(control->font().pointSizeF(), builtInFontSizes.at(key(form, *control)))
            << target.name << " needed a smaller font";
        EXPECT_TRUE(control->parentWidget()->rect().contains(control->geometry()))
            << target.name << " runs past its parent";
        if (qobject_cast<QPushButton*>(control)) {
          EXPECT_EQ(control->geometry(), builtInPlaces.at(key(form, *control))) << target.name << " moved";
        }
      }
      // A caption that the value beside it follows keeps the blank between.
      if (target.kind == TargetKind::LabelCaption && builtIn.at(key(form, *found)).ends_with(' ')) {
        EXPECT_TRUE(text.ends_with(' ')) << SectionName(section) << " " << index << " \"" << text << "\"";
      }
      ++checked;
    }
  }
  EXPECT_GE(checked, 60u);
}

INSTANTIATE_TEST_SUITE_P(Languages, ShippedLanguage, testing::Values("english", "deutsch"));

// The German file restates the built-in texts: with it, the windows look as
// they do without any file.
TEST_F(LanguageApply, GermanFileChangesNoBuiltInText) {
  startWith(ShippedFile("deutsch"));
  // Without a file the start-up load has already titled the interface group
  // with the configuration's name; the file's entry gives it its form caption
  // back until the name is shown again.
  const std::string interfaceGroup = "Form1/GroupBox3/QGroupBox";
  EXPECT_EQ(snapshot().at(interfaceGroup), " VQ - Schnittstelle ");
  for (const std::string& key : changed())
    if (key != interfaceGroup) ADD_FAILURE() << key << " changed";
}

TEST_F(LanguageApply, EnglishFileLeavesNoGermanTextOnANamedControl) {
  startWith(ShippedFile("english"));
  // Texts that read the same in both languages.
  const std::set<std::string> same{
      kMainWindowCaption, "Handshake : ", "s", "IP :", "Port :", "&VQ   ", "VQ - Info",
      "&QVX Interface", "&POS         ", "&System", "&Firmware", "RS232", "Offset", "X :", "Y :",
      "OK", "Handshake", "Port", "IP", "POS", "Extended", "Enable", "POS Extended", "Chroma",
      "Luma", "Privacy Zone", " Scrambler ", "Timer", "Start", "Stop", "Fr", "Sa", "Mo",
      "none\nRTS/CTS\n", "8 none\n7 odd\n7 even\n8 odd\n8 even\n"};
  std::set<std::string> seen;
  const Snapshot now = snapshot();
  for (LanguageSection section : FormSections()) {
    QWidget& form = *LanguageFormOf(app->forms, section);
    for (const auto& row : FormTextTable(section)) {
      if (!row || row->kind == TargetKind::Filter) continue;
      QObject* control = FindLanguageTarget(form, *row);
      ASSERT_NE(control, nullptr) << SectionName(section) << " " << row->name;
      const std::string shownKey =
          row->kind == TargetKind::FormCaption ? form.objectName().toStdString() : key(form, *control);
      if (same.count(builtIn.at(shownKey)) || !seen.insert(shownKey).second) continue;
      EXPECT_NE(now.at(shownKey), builtIn.at(shownKey)) << shownKey;
    }
  }
}

// The start-up texts stay until the code that owns a text sets it again.
TEST_F(LanguageApply, LaterRewritesReplaceTheEntries) {
  startWith(ShippedFile("english"));
  TForm1& main = form1();
  EXPECT_EQ(ToAnsi(main.GroupBox3->title()), " VQ interface ");
  main.refreshFromModel();
  EXPECT_EQ(ToAnsi(main.GroupBox3->title()), " VQ interface ");
  main.ShowConfigName();
  EXPECT_EQ(ToAnsi(main.GroupBox3->title()), " VQ interface: default.bin ------- ");

  app->state.Config.dataFormatIndex = 2;
  main.ShowInterfaceLabels();
  EXPECT_EQ(ToAnsi(main.Label18->text()), "Handshake : ");
  EXPECT_EQ(ToAnsi(main.Label21->text()), app->state.labels.Label21);
}

// The interface group's title from the file does not fit; once the tool
// shows the configuration's name there, the title fits and the tooltip that
// showed the file's text whole is gone.
TEST_F(LanguageApply, ATitleRewrittenToFitLosesTheFittingTooltip) {
  std::vector<std::string> texts = Numbered("T", 37);
  texts[36] = std::string(120, 'W').substr(0, 116);
  startWith(FileWith({{LanguageSection::Form1Texts, texts}}));
  TForm1& main = form1();
  ASSERT_FALSE(main.GroupBox3->toolTip().isEmpty());
  main.ShowConfigName();
  EXPECT_TRUE(main.GroupBox3->toolTip().isEmpty()) << main.GroupBox3->toolTip().toStdString();
}

// A list cut short by its section: the field dialog shows no selection for a
// stored value beyond it, and an accept keeps that value.
TEST_F(LanguageApply, ShortListShowsNoSelectionAndAcceptKeepsTheStoredValue) {
  startWith(FileWith({{LanguageSection::Form2Texts, Numbered("F", 11)}}));
  form1().show();
  jix& c = app->state.Config;
  c.fieldConversion[2] = 3;
  c.fieldType[2] = 1;
  form1().CONF[2]->setEnabled(true);
  QTimer::singleShot(0, [this] {
    TForm2& dialog = *app->forms.Form2;
    EXPECT_EQ(dialog.FlatComboBox1->count(), 2);
    EXPECT_EQ(dialog.FlatComboBox1->currentIndex(), -1);
    EXPECT_EQ(dialog.FlatComboBox2->currentIndex(), 1);
    dialog.SpeedButton2->click();
    if (dialog.isVisible()) dialog.reject();
  });
  form1().CONF[2]->click();
  EXPECT_EQ(c.fieldConversion[2], 3);
  EXPECT_EQ(c.fieldType[2], 1);
}

}  // namespace

namespace {

// A section cut short inside a list's run, and a stored value beyond the
// items it left: the dialog opened by `menu` shows no selection in `list`
// and its "übernehmen" (`accept`) keeps the stored value.
struct ShortListCase {
  const char* name;
  LanguageSection section;
  std::size_t count;
  const char* menu;
  const char* list;
  int items;
  const char* accept;
  std::function<void(SetupState&)> storeBeyondTheList;
  std::function<void(const SetupState&)> expectKept;
};

const ShortListCase kShortListCases[] = {
    {"InterfaceDataFormat", LanguageSection::Form5Texts, 4, "RS2322", "FlatComboBox2", 1,
     "SpeedButton2", [](SetupState& s) { s.Config.dataFormatIndex = 3; },
     [](const SetupState& s) { EXPECT_EQ(s.Config.dataFormatIndex, 3); }},
    {"PointOfSaleColour", LanguageSection::Form9Texts, 23, "POS1", "FlatComboBox6", 1,
     "SpeedButton2", [](SetupState& s) { s.PosSettings.colour = 5; },
     [](const SetupState& s) { EXPECT_EQ(s.PosSettings.colour, 5); }},
};

class ShortListInADialog : public LanguageApply, public testing::WithParamInterface<ShortListCase> {};

TEST_P(ShortListInADialog, ShowsNoSelectionAndKeepsTheStoredValue) {
  const ShortListCase& c = GetParam();
  const std::vector<std::string> texts = Numbered("S", 40);
  startWith(FileWith({{c.section, std::vector<std::string>(texts.begin(), texts.begin() + c.count)}}));
  form1().show();
  c.storeBeyondTheList(app->state);
  bool shown = false;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    shown = true;
    auto* list = dialog->findChild<QComboBox*>(c.list);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->count(), c.items);
    EXPECT_EQ(list->currentIndex(), -1);
    if (auto* accept = dialog->findChild<QAbstractButton*>(c.accept)) accept->click();
    if (dialog->isVisible()) dialog->reject();
  });
  form1().findChild<QAction*>(c.menu)->trigger();
  EXPECT_TRUE(shown);
  c.expectKept(app->state);
}

INSTANTIATE_TEST_SUITE_P(Dialogs, ShortListInADialog, testing::ValuesIn(kShortListCases),
                         [](const testing::TestParamInfo<ShortListCase>& info) { return info.param.name; });

}  // namespace
