/*
 * Maps each entry of a form's language section to the control its text goes to, with one constexpr
 * table per form whose row i answers entry i. FormTextTable picks a section's table.
 * FormTextTarget looks up one entry, and gives nothing both for kNothing rows and for indexes past
 * the table's end. StartsComboRun tells where a consecutive run of item entries for one combo box
 * begins, so the entries of each list can be told apart from those of a neighbouring list.
 */
#include "language/language_tables.h"

#include <array>
#include <cstring>

namespace {

using Row = std::optional<LanguageTarget>;

// Each helper pairs a control name with the kind of text it receives; kNothing marks an entry
// whose text goes nowhere.
constexpr Row Form(const char* name) { return LanguageTarget{TargetKind::FormCaption, name}; }
constexpr Row Label(const char* name) { return LanguageTarget{TargetKind::LabelCaption, name}; }
constexpr Row Button(const char* name) { return LanguageTarget{TargetKind::ButtonCaption, name}; }
constexpr Row CheckBox(const char* name) { return LanguageTarget{TargetKind::CheckBoxCaption, name}; }
constexpr Row Radio(const char* name) { return LanguageTarget{TargetKind::RadioCaption, name}; }
constexpr Row Group(const char* name) { return LanguageTarget{TargetKind::GroupCaption, name}; }
constexpr Row Menu(const char* name) { return LanguageTarget{TargetKind::MenuCaption, name}; }
constexpr Row Filter(const char* name) { return LanguageTarget{TargetKind::Filter, name}; }
constexpr Row Item(const char* name) { return LanguageTarget{TargetKind::ComboItem, name}; }
constexpr Row kNothing = std::nullopt;

// Index 2 names the handshake caption: the label beside it shows a value that
// the interface refresh rewrites, so a caption there would be wrong until then.
constexpr std::array<Row, 44> kForm1{
    Form("TForm1"),           Label("Label20"),          Label("Label18"),
    Label("Label22"),         Label("Label24"),          Label("Label26"),
    Label("Label27"),         Label("Label29"),          Label("Label30"),
    Label("Label31"),         Label("Label33"),          CheckBox("FlatCheckBox17"),
    CheckBox("FlatCheckBox18"), CheckBox("FlatCheckBox19"), Menu("Datei"),
    Menu("oeffnen1"),         Menu("Speichernunter1"),   Menu("Beenden1"),
    Menu("RS2321"),           Menu("jix1"),              kNothing,
    Menu("tt1"),              Menu("JIXInfo1"),          Menu("Einlesen1"),
    Menu("Netzwerk1"),        Menu("IPAdresse1"),        Menu("POS1"),
    Menu("Expert1"),          Menu("Zeichensatzladen1"), Menu("Videosignal1"),
    Menu("Firmware1"),        Menu("SetAVRFuses1"),      Menu("RS2322"),
    Menu("Halte1"),           Menu("Datensenden1"),      Menu("QVXUhrsetzen1"),
    Group("GroupBox3"),       Group("GroupBox4"),        Filter("OpenDialog1"),
    kNothing,                 Filter("OpenDialog3"),     Filter("OpenDialog4"),
    Filter("SaveDialog1"),    Menu("P1"),
};

// Rows 9 to 13 are five items of FlatComboBox1 and rows 14 to 25 twelve items of FlatComboBox2, so
// StartsComboRun holds only at rows 9 and 14.
constexpr std::array<Row, 28> kForm2{
    Form("TForm2"),  Label("Label1"),  Label("Label5"),  Label("Label6"),  Label("Label7"),
    Label("Label20"), Label("Label21"), Label("Label22"), Label("Label23"),
    Item("FlatComboBox1"), Item("FlatComboBox1"), Item("FlatComboBox1"), Item("FlatComboBox1"),
    Item("FlatComboBox1"),
    Item("FlatComboBox2"), Item("FlatComboBox2"), Item("FlatComboBox2"), Item("FlatComboBox2"),
    Item("FlatComboBox2"), Item("FlatComboBox2"), Item("FlatComboBox2"), Item("FlatComboBox2"),
    Item("FlatComboBox2"), Item("FlatComboBox2"), Item("FlatComboBox2"), Item("FlatComboBox2"),
    Button("SpeedButton1"), Button("SpeedButton2"),
};

constexpr std::array<Row, 7> kForm4{
    Form("TForm4"),  Label("Label1"),        Label("Label2"),        Label("Label3"),
    Label("Label4"), Button("SpeedButton1"), Button("SpeedButton2"),
};

// The entry order here (items, then buttons, then labels) differs from the order the dialog builds
// its controls in; the table, not the layout, decides which text lands where.
constexpr std::array<Row, 13> kForm5{
    Form("TForm5"),
    Item("FlatComboBox1"), Item("FlatComboBox1"),
    Item("FlatComboBox2"), Item("FlatComboBox2"), Item("FlatComboBox2"), Item("FlatComboBox2"),
    Item("FlatComboBox2"),
    Button("SpeedButton1"), Button("SpeedButton2"),
    Label("Label1"), Label("Label2"), Label("Label3"),
};

// Only the window caption is named here, which matches the indexesUsed of 1 for Form6Texts.
constexpr std::array<Row, 1> kForm6{Form("TForm6")};

constexpr std::array<Row, 4> kForm7{
    Form("TForm7"), Button("Button1"), Label("Label1"), Label("Label3"),
};

constexpr std::array<Row, 6> kForm8{
    Form("TForm8"),  Button("SpeedButton1"), Button("SpeedButton2"),
    Label("Label1"), Label("Label2"),        Label("Label3"),
};

// Four item runs sit back to back: FlatComboBox3 at row 8, FlatComboBox4 at 10, FlatComboBox5 at
// 15 and FlatComboBox6 at 22. Because the name changes at each of these rows, each one starts a
// run even though they touch.
constexpr std::array<Row, 33> kForm9{
    Form("TForm9"),  Label("Label1"), Label("Label2"), Label("Label3"),
    Label("Label4"), Label("Label5"), Label("Label6"), Label("Label7"),
    Item("FlatComboBox3"), Item("FlatComboBox3"),
    Item("FlatComboBox4"), Item("FlatComboBox4"), Item("FlatComboBox4"), Item("FlatComboBox4"),
    Item("FlatComboBox4"),
    Item("FlatComboBox5"), Item("FlatComboBox5"), Item("FlatComboBox5"), Item("FlatComboBox5"),
    Item("FlatComboBox5"), Item("FlatComboBox5"), Item("FlatComboBox5"),
    Item("FlatComboBox6"), Item("FlatComboBox6"), Item("FlatComboBox6"), Item("FlatComboBox6"),
    Item("FlatComboBox6"), Item("FlatComboBox6"), Item("FlatComboBox6"), Item("FlatComboBox6"),
    Button("SpeedButton1"), Button("SpeedButton2"), Button("SpeedButton3"),
};

// Entry 9 is the "abbrechen" button and CheckBox5 follows at 10, so the entries do not follow the
// check boxes' numbering. SpeedButton2 and SpeedButton3 get no text.
constexpr std::array<Row, 11> kForm10{
    Form("TForm10"),        Label("Label1"),        Label("Label2"),
    Label("Label3"),        Label("Label4"),        CheckBox("CheckBox1"),
    CheckBox("CheckBox2"),  CheckBox("CheckBox3"),  CheckBox("CheckBox4"),
    Button("SpeedButton1"), CheckBox("CheckBox5"),
};

constexpr std::array<Row, 7> kForm11{
    Form("TForm11"),           Button("SpeedButton1"), Button("SpeedButton2"),
    CheckBox("FlatCheckBox1"), Label("Label1"),        Label("Label2"),
    Label("Label3"),
};

constexpr std::array<Row, 22> kForm12{
    Form("TForm12"),         Button("SpeedButton1"),  Button("SpeedButton2"),
    Label("Label1"),         Label("Label2"),         Label("Label3"),
    Label("Label5"),         Label("Label6"),         Label("Label7"),
    Label("Label8"),         CheckBox("CheckBox1"),   CheckBox("CheckBox2"),
    Radio("FlatRadioButton1"), Radio("FlatRadioButton2"),
    Radio("AKT1"),  Radio("AKT2"),  Radio("AKT3"),  Radio("AKT4"),
    Radio("AKT5"),  Radio("AKT6"),  Radio("AKT7"),  Radio("AKT8"),
};

constexpr std::array<Row, 18> kForm14{
    Form("TForm14"),       Button("SpeedButton1"), Button("SpeedButton3"),
    Button("SpeedButton4"), Button("SpeedButton5"), Group("GroupBox2"),
    Radio("RadioButton1"), Radio("RadioButton2"),  Radio("RadioButton3"),
    Label("Label10"),      Label("Label11"),
    CheckBox("CheckBox6"), CheckBox("CheckBox7"),  CheckBox("CheckBox8"),
    CheckBox("CheckBox9"), CheckBox("CheckBox10"), CheckBox("CheckBox11"),
    CheckBox("CheckBox12"),
};

}  // namespace

// Sections that are not form sections, such as MainMessages or the unit message texts, get an
// empty table, so every lookup in them gives nothing.
LanguageTable FormTextTable(LanguageSection section) {
  switch (section) {
    case LanguageSection::Form1Texts: return kForm1;
    case LanguageSection::Form2Texts: return kForm2;
    case LanguageSection::Form4Texts: return kForm4;
    case LanguageSection::Form5Texts: return kForm5;
    case LanguageSection::Form6Texts: return kForm6;
    case LanguageSection::Form7Texts: return kForm7;
    case LanguageSection::Form8Texts: return kForm8;
    case LanguageSection::Form9Texts: return kForm9;
    case LanguageSection::Form10Texts: return kForm10;
    case LanguageSection::Form11Texts: return kForm11;
    case LanguageSection::Form12Texts: return kForm12;
    case LanguageSection::Form14Texts: return kForm14;
    default: return {};
  }
}

std::optional<LanguageTarget> FormTextTarget(LanguageSection section, std::size_t index) {
  const LanguageTable table = FormTextTable(section);
  // An index past the table, such as 44 or more for Form1, gives nothing, the same as a kNothing
  // row, so callers can pass any index.
  return index < table.size() ? table[index] : std::nullopt;
}

bool StartsComboRun(LanguageSection section, std::size_t index) {
  const auto target = FormTextTarget(section, index);
  // Only item rows can start a run; an empty row or any other kind never does.
  if (!target || target->kind != TargetKind::ComboItem) return false;
  // Index 0 has no earlier row, so an item there always starts a run.
  const auto previous = index > 0 ? FormTextTarget(section, index - 1) : std::nullopt;
  // Names are compared by content, because equal literals need not share an address. In kForm2,
  // row 10 follows row 9 with the same name and does not start a run, while row 14 follows
  // FlatComboBox1 and does.
  return !previous || previous->kind != TargetKind::ComboItem ||
         std::strcmp(previous->name, target->name) != 0;
}
