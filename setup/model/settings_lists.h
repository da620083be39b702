#pragma once

#include <array>

// The built-in entries of the settings dialogs' lists, Windows-1252. A stored
// value is a position in its list; the language file may retext the entries
// but keeps their number and order.

inline constexpr std::array<const char*, 2> kHandshakeEntries{"none", "RTS/CTS"};
inline constexpr std::array<const char*, 5> kDataFormatEntries{"8 none", "7 odd", "7 even", "8 odd", "8 even"};
// Right-aligned with blanks, as the unit's tool has always shown them.
inline constexpr std::array<const char*, 10> kBaudEntries{"    1200", "    2400", "    4800", "    9600", "  14400",
                                                          "  19200",  "  28800",  "  38400",  "  57600",  "115200"};

inline constexpr std::array<const char*, 16> kPosLineEntries{"1", "2",  "3",  "4",  "5",  "6",  "7",  "8",
                                                             "9", "10", "11", "12", "13", "14", "15", "16"};
inline constexpr std::array<const char*, 2> kPosDirectionEntries{"auf", "ab"};
inline constexpr std::array<const char*, 5> kPosBackgroundEntries{"Kein", "(reserviert)", "Alles", "nur Zeichen",
                                                                  "nur in beschr. Zeilen"};
inline constexpr std::array<const char*, 7> kPosTransparencyEntries{"1 (hell)", "2", "3", "4", "5", "6", "7 (dunkel)"};
inline constexpr std::array<const char*, 8> kPosColourEntries{"wei\xDF", "lichtgrau", "rot",  "gelb",
                                                              "blau",    "gr\xFCn",   "grau", "schwarz"};

// The position `value` selects in a list of `count` entries: -1, no entry,
// for a value outside the list.
constexpr int ListPosition(int value, int count) { return value >= 0 && value < count ? value : -1; }
