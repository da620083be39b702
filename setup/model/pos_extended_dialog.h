#pragma once

#include <string>

struct jix;

inline constexpr int kPosActionCount = 8;
inline constexpr int kPosMaxSpaces = 20;
// The widths of the text fields in the unit's point-of-sale extended block.
inline constexpr size_t kPosDefinitionWidth = 28;
inline constexpr size_t kPosKeywordWidth = 14;

// The point-of-sale extended dialog as data: what its controls hold and which
// keyword they show.
struct PosExtendedDialogState {
  bool limit40 = false;       // CheckBox1
  std::string startText;      // Edit1
  bool showHeader = false;    // CheckBox2
  std::string endText;        // Edit2
  std::string maxSpacesText;  // Edit3
  bool skipMode = false;      // FlatRadioButton2 selected, else FlatRadioButton1
  int currentKeyword = 0;     // 0..9, the keyword button that is down
  std::string keywordText;    // Edit4
  int action = -1;            // AKT1..AKT8 selected: 0..7; -1 none
};

// The texts go into the unit byte by byte: a byte it can hold in a text is a
// printable Windows-1252 character ('~' stands for the byte 0). Control
// characters and the code page's undefined bytes are not.
bool IsPosTextByte(unsigned char byte);

// Opening: every control from Config, starting at keyword 0. An action
// outside the eight buttons selects none.
void FillPosExtendedDialog(const jix& config, PosExtendedDialogState& dialog);

// A keyword button (0..9): unless it is the one down already, the keyword
// shown is stored into Config at once and keyword k is shown.
void SwitchPosKeyword(jix& config, PosExtendedDialogState& dialog, int k);

// "übernehmen": stores every value shown and returns to keyword 0. A text is
// cut to its field's width in the unit and its length counts its bytes;
// maximum spaces outside 0..20 become the nearer bound (0 when no number);
// a keyword without a selected action keeps its action.
void AcceptPosExtendedDialog(jix& config, PosExtendedDialogState& dialog);
