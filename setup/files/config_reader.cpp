/*
 * Turns configuration file bytes back into the tool's state, and judges beforehand whether bytes
 * can be one at all. LineReader splits the bytes once and hands out lines by 1-based number, so
 * each part of the layout is read from a fixed line; only ReadSettings walks its lines one after
 * another. ReadConfigFile takes the image file first, lays captions, cell tables, data sets and
 * settings over it, then picks the data set to show. OpenConfigFile changes state only for bytes
 * CanBeConfigFile accepts.
 */
#include "files/config_file.h"

#include <algorithm>
#include <vector>

#include "files/config_text.h"
#include "files/image_file.h"
#include "files/regular_file.h"
#include "model/ansi_text.h"
#include "model/data_sets.h"
#include "model/setup_state.h"

namespace {

// Line n (1-based) of the file; a file that ends early has empty lines.
class LineReader {
 public:
  explicit LineReader(std::string_view bytes) : lines_(SplitConfigLines(bytes)) {}

  // Numbers outside the file, 0 and below included, are no error: Line gives an empty view, which
  // Text reads as an empty string and Number as 0.
  bool Has(int n) const { return n >= 1 && n <= static_cast<int>(lines_.size()); }
  std::string_view Line(int n) const { return Has(n) ? lines_[n - 1] : std::string_view{}; }
  std::string Text(int n) const { return UnescapeConfigText(Line(n), false); }
  int32_t Number(int n) const { return ParseConfigNumber(Line(n)); }

  // `count` numbers of line n; items the line does not have read as 0.
  std::vector<int32_t> Numbers(int n, char separator, size_t count) const {
    std::vector<int32_t> values(count, 0);
    // SplitItems returns at most count pieces, so each piece has its slot; with count 3, "1,2,3,4"
    // leaves "3,4" last, which ParseConfigNumber reads as 3.
    const auto pieces = SplitItems(Line(n), separator, count);
    for (size_t i = 0; i < pieces.size(); ++i) values[i] = ParseConfigNumber(pieces[i]);
    return values;
  }

  template <typename Array2>
  void Column(int n, Array2& target, int d) const {
    // Item i of line n becomes target[i][d], one line per data set, as LineWriter::Column writes
    // it.
    const auto values = Numbers(n, ',', target.size());
    for (size_t i = 0; i < values.size(); ++i) target[i][d] = values[i];
  }

  template <typename Array>
  void List(int n, char separator, Array& target) const {
    const auto values = Numbers(n, separator, target.size());
    for (size_t i = 0; i < values.size(); ++i) target[i] = values[i];
  }

 private:
  std::vector<std::string_view> lines_;
};

// Line numbers of the layout
constexpr int kFirstRowLine = 2;
constexpr int kFirstCellTableLine = 18;
constexpr int kFirstDataSetLine = 22;
constexpr int kDataSetLines = 25;
constexpr int kSettingsLine = 122;
constexpr int kNetMaskLine = 163;

void ReadCaptions(const LineReader& in, SetupState& state) {
  for (int r = 0; r < kGridRows; ++r) {
    // A row with fewer items leaves its remaining captions empty, not at their old text;
    // cellCaption true turns "&2C" back into a comma.
    const auto pieces = SplitItems(in.Line(kFirstRowLine + r), ',', kGridColumns);
    for (int col = 0; col < kGridColumns; ++col) {
      const size_t i = static_cast<size_t>(col);
      state.cellPanels[r * kGridColumns + col].caption =
          i < pieces.size() ? UnescapeConfigText(pieces[i], true) : std::string{};
    }
  }
}

// Offsets, conversions and the data fields' types are the image file's.
void ReadDataSet(const LineReader& in, jix& c, int d) {
  const int base = kFirstDataSetLine + kDataSetLines * d;
  in.Column(base, c.setFieldEnabled, d);
  in.Column(base + 1, c.setFieldPlaced, d);
  in.Column(base + 2, c.setFieldLength, d);
  // Lines base + 3 and base + 4 are skipped; of the type line only the date and time entries are
  // used.
  const auto types = in.Numbers(base + 5, ',', kFieldCount);
  c.setFieldType[kDateField][d] = types[kDateField];
  c.setFieldType[kTimeField][d] = types[kTimeField];
  in.Column(base + 6, c.setFieldColumn, d);
  in.Column(base + 7, c.setFieldRow, d);
  in.Column(base + 8, c.setFieldCellPos, d);
  for (int f = 0; f < kDataFieldCount; ++f) c.setFieldDescription[f][d] = in.Text(base + 9 + f);
}

// An octet is taken only from a piece of at most three characters; a line
// that is missing or empty, or a piece it does not have, keeps the octet.
void ReadNetMask(const LineReader& in, jix& c) {
  const std::string_view line = in.Line(kNetMaskLine);
  if (line.empty()) return;
  // The last piece takes the rest of the line, so one carrying extra items can exceed three
  // characters and leave its octet alone.
  const auto pieces = SplitItems(line, '.', c.netMask.size());
  for (size_t i = 0; i < pieces.size(); ++i)
    if (pieces[i].size() <= 3) c.netMask[i] = ParseConfigNumber(pieces[i]);
}

void ReadSettings(const LineReader& in, SetupState& state) {
  jix& c = state.Config;
  // n walks the settings lines in FormatConfigFile's order; adding, dropping or moving one read
  // here shifts every later setting unless the writer changes alike.
  int n = kSettingsLine;
  c.dstOff = in.Number(n++);
  c.holdTimeData = in.Number(n++);
  c.holdTimeRelay = in.Number(n++);
  c.handshakeIndex = in.Number(n++);
  c.dataFormatIndex = in.Number(n++);
  c.baudIndex = in.Number(n++);
  in.List(n++, '.', c.ipAddress);
  c.ipPort = in.Number(n++);
  c.reserved1 = in.Number(n++);
  c.reserved2 = in.Number(n++);
  PosSettingsRecord& pos = state.PosSettings;
  for (uint8_t* byte : {&pos.tillNumber, &pos.firstLine, &pos.lineCount, &pos.lineDirection, &pos.background,
                        &pos.transparency, &pos.colour})
    *byte = static_cast<uint8_t>(in.Number(n++));
  c.sendEnabled = in.Number(n++);
  c.sendBaudCode = in.Number(n++);
  c.sendBefore = in.Number(n++);
  c.sendAfter = in.Number(n++);
  c.posLimit40 = in.Number(n++);
  c.posStartLength = in.Number(n++);
  c.posStartText = in.Text(n++);
  c.posShowHeader = in.Number(n++);
  c.posEndLength = in.Number(n++);
  c.posEndText = in.Text(n++);
  in.List(n++, ',', c.posKeywordLength);
  for (std::string& text : c.posKeywordText) text = in.Text(n++);
  in.List(n++, ',', c.posKeywordAction);
  c.posMaxSpaces = in.Number(n++);
  c.posSpaceMode = in.Number(n++);
  ReadNetMask(in, c);
}

// The language file has no text for it.
std::string NotAConfigFileMessage(const std::string& name) {
  return name + " is not a configuration file; nothing was changed.";
}

}  // namespace

void ReadConfigFile(SetupState& state, std::string_view bytes, const std::filesystem::path& folder) {
  const LineReader in(bytes);
  jix& c = state.Config;
  c.binName = in.Text(1);
  ReadImageFile(state, folder);
  ReadCaptions(in, state);
  for (int d = 0; d < kDataSetCount; ++d) in.Column(kFirstCellTableLine + d, c.cellField, d);
  for (int d = 0; d < kDataSetCount; ++d) ReadDataSet(in, c, d);
  ReadSettings(in, state);

  // The first data set whose button is enabled becomes current, data set 0 when none is;
  // afterwards exactly one button is checked.
  int current = 0;
  while (current < kDataSetCount && !state.lineControls[kDataSetButtonBase + current].enabled) ++current;
  state.currentDataSet = current < kDataSetCount ? current : 0;
  for (int d = 0; d < kDataSetCount; ++d)
    state.lineControls[kDataSetButtonBase + d].checked = d == state.currentDataSet;
  LoadDataSet(state);
  state.Speichernunter1Tag = 0;
}

bool CanBeConfigFile(std::string_view bytes) {
  if (bytes.size() > kConfigFileLimit) return false;
  const std::string_view text = ConfigFileText(bytes);
  // padding starts at the first Ctrl-Z. The two-byte view matters: built from the literal alone it
  // would stop at the NUL and allow only Ctrl-Z.
  const std::string_view padding = bytes.substr(text.size());
  if (text.find('\0') != std::string_view::npos ||
      padding.find_first_not_of(std::string_view("\x1a\0", 2)) != std::string_view::npos)
    return false;
  const auto lines = SplitConfigLines(text);
  if (lines.empty()) return true;
  std::string_view imageName = lines[0];
  // A CR LF file cut between the CR and the LF of line 1.
  if (imageName.ends_with('\r')) imageName.remove_suffix(1);
  // The unsigned cast keeps bytes from 0x80 up, which a signed char makes negative, from counting
  // as control characters.
  return std::none_of(imageName.begin(), imageName.end(),
                      [](char c) { return static_cast<unsigned char>(c) < 0x20 && c != '\t'; });
}

bool OpenConfigFile(SetupState& state, const std::string& name) {
  std::string bytes;
  if (!ReadRegularFile(NativePath(name), kConfigFileLimit, bytes)) return false;
  if (!CanBeConfigFile(bytes)) {
    state.ui.showMessage(NotAConfigFileMessage(name));
    return false;
  }
  state.ConfigFileName = name;
  // The image is looked up beside the configuration; for "default.qvx" the parent path is empty.
  ReadConfigFile(state, bytes, std::filesystem::path(name).parent_path());
  return true;
}
