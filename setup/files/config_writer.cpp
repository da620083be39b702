/*
 * Builds the configuration file's bytes and writes them, with the image file when a save should
 * carry one. LineWriter appends one LF-ended line per call, so the call order in FormatConfigFile
 * fixes the line each value lands on, and the reader's fixed line numbers rely on it.
 * WriteConfigFile formats the files first, refuses a configuration that would land on the image it
 * names, and hands everything to ReplaceFiles at once.
 */
#include "files/config_file.h"

#include <string>
#include <vector>

#include "files/config_text.h"
#include "files/file_replace.h"
#include "files/image_file.h"
#include "files/link_target.h"
#include "model/ansi_text.h"
#include "model/setup_state.h"

namespace {

class LineWriter {
 public:
  // Free texts escape with cellCaption false; their commas stay, as the reader takes these lines
  // whole.
  void Text(std::string_view text) { Line(EscapeConfigText(text, false)); }
  void Number(int32_t value) { Line(std::to_string(value)); }

  // Items of one line: numbers of [field][data set] arrays at data set d.
  template <typename Array2>
  void Column(const Array2& values, int d) {
    std::string line;
    for (size_t i = 0; i < values.size(); ++i) {
      if (i > 0) line += ',';
      line += std::to_string(values[i][d]);
    }
    Line(line);
  }

  template <typename Array>
  void List(const Array& values, char separator) {
    std::string line;
    for (size_t i = 0; i < values.size(); ++i) {
      if (i > 0) line += separator;
      line += std::to_string(values[i]);
    }
    Line(line);
  }

  void Line(std::string_view line) {
    bytes_ += line;
    bytes_ += '\n';
  }

  // Moves the bytes out, so it is called once, at the end.
  std::string Take() { return std::move(bytes_); }

 private:
  std::string bytes_;
};

std::string SameNameMessage(const std::string& name) {
  return name + " cannot be both the configuration file and its image file; nothing was saved.";
}

}  // namespace

bool SavesWriteImageFile(const SetupState& state) {
  // Both must be 1; any other value, such as the 0 ReadConfigFile sets, makes saves name binName.
  return state.Speichernunter1Tag == 1 && state.CursorState.imageLoaded == 1;
}

std::string FormatConfigFile(const SetupState& state) {
  const jix& c = state.Config;
  LineWriter w;
  w.Text(SavesWriteImageFile(state) ? state.DerivedBinName : c.binName);
  for (int r = 0; r < kGridRows; ++r) {
    std::string row;
    for (int col = 0; col < kGridColumns; ++col) {
      if (col > 0) row += ',';
      // Captions share one line with commas between them, so their own commas become &2C.
      row += EscapeConfigText(state.cellPanels[r * kGridColumns + col].caption, true);
    }
    w.Line(row);
  }
  for (int d = 0; d < kDataSetCount; ++d) w.Column(c.cellField, d);
  for (int d = 0; d < kDataSetCount; ++d) {
    w.Column(c.setFieldEnabled, d);
    w.Column(c.setFieldPlaced, d);
    w.Column(c.setFieldLength, d);
    // Offsets, conversions and the whole type line are written although ReadDataSet skips the
    // first two and takes only date and time from the third.
    w.Column(c.setFieldOffset, d);
    w.Column(c.setFieldConversion, d);
    w.Column(c.setFieldType, d);
    w.Column(c.setFieldColumn, d);
    w.Column(c.setFieldRow, d);
    w.Column(c.setFieldCellPos, d);
    for (int f = 0; f < kDataFieldCount; ++f) w.Text(c.setFieldDescription[f][d]);
  }
  w.Number(c.dstOff);
  w.Number(c.holdTimeData);
  w.Number(c.holdTimeRelay);
  w.Number(c.handshakeIndex);
  w.Number(c.dataFormatIndex);
  w.Number(c.baudIndex);
  w.List(c.ipAddress, '.');
  w.Number(c.ipPort);
  w.Number(c.reserved1);
  w.Number(c.reserved2);
  const PosSettingsRecord& pos = state.PosSettings;
  // Each POS byte is written as a number from 0 to 255.
  for (uint8_t byte : {pos.tillNumber, pos.firstLine, pos.lineCount, pos.lineDirection, pos.background,
                       pos.transparency, pos.colour})
    w.Number(byte);
  w.Number(c.sendEnabled);
  w.Number(c.sendBaudCode);
  w.Number(c.sendBefore);
  w.Number(c.sendAfter);
  w.Number(c.posLimit40);
  w.Number(c.posStartLength);
  w.Text(c.posStartText);
  w.Number(c.posShowHeader);
  w.Number(c.posEndLength);
  w.Text(c.posEndText);
  w.List(c.posKeywordLength, ',');
  for (const std::string& text : c.posKeywordText) w.Text(text);
  w.List(c.posKeywordAction, ',');
  w.Number(c.posMaxSpaces);
  w.Number(c.posSpaceMode);
  w.List(c.netMask, '.');
  return w.Take();
}

bool WriteConfigFile(SetupState& state, const std::filesystem::path& path) {
  const std::string config = FormatConfigFile(state);
  std::vector<FileToWrite> files{{path, config}};
  // image lives at function scope, like config, so both strings still exist when ReplaceFiles
  // runs.
  std::string image;
  // A chosen name such as "Kasse.bin" can name the image file that line 1
  // names, and so can a link to it: written over it, the configuration would
  // lose its own image.
  const std::string& imageName = SavesWriteImageFile(state) ? state.DerivedBinName : state.Config.binName;
  const std::filesystem::path imagePath = path.parent_path() / imageName;
  // A chosen "Kasse.bin" hits the first test: DeriveSaveNames finds the '.' four from the end and
  // makes both names "Kasse.bin". The test runs even when no image is written, guarding the file
  // binName names.
  if (imagePath.lexically_normal() == path.lexically_normal() ||
      SameFinalTarget(NativePath(imagePath.string()), NativePath(path.string()))) {
    state.ui.showMessage(SameNameMessage(imageName));
    return false;
  }
  if (SavesWriteImageFile(state)) {
    image = FormatImageFile(state);
    files.push_back({path.parent_path() / state.DerivedBinName, image});
  }
  // Only a full replacement returns true; otherwise the message is built from the files and the
  // result.
  const ReplaceResult result = ReplaceFiles(files);
  if (result.replaced) return true;
  state.ui.showMessage(SaveFailedMessage(files, result));
  return false;
}
