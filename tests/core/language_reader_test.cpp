/*
 * Feeds byte strings to ReadLanguageFile through LanguageReading and checks what lands in the
 * message table, the unit messages and the form hook. A complete file, built by CompleteLines, is
 * a header line followed by seventeen sections. Each section is a count line and that many entry
 * lines, with a separator line before every section after the first. Section 2 fills the message
 * table, sections 9, 11, 13 and 15 give the unit messages, and the twelve form sections go to the
 * hook in file order. The cases cover counts read like atol, the text taken from an entry line,
 * and reading after an overlong line or the file's end.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "language_test_support.h"

namespace {

using FormEntry = LanguageReading::FormEntry;

// Entry counts of a complete file, section 1 to 17, and which sections are forms.
constexpr std::array<int, 17> kCompleteCounts{44, 27, 28, 7, 13, 1, 4, 6, 1,
                                              33, 1,  11, 1, 7, 1,  22, 18};
constexpr std::array<int, 12> kFormSections{1, 3, 4, 5, 6, 7, 8, 10, 12, 14, 16, 17};

// For example, section 3, entry 7 gives "s3e7", so every expected text names where it came from.
std::string EntryText(int section, int index) {
  return "s" + std::to_string(section) + "e" + std::to_string(index);
}

// A complete file as lines: line n of the file is element n - 1. The framing
// bytes differ on purpose: the reader must not look at them.
std::vector<std::string> CompleteLines() {
  // The header, 17 count lines, 16 separators and 225 entries add up to 259 lines.
  std::vector<std::string> lines{"test language file"};
  for (int section = 1; section <= 17; ++section) {
    if (section > 1) {
      lines.push_back("[section " + std::to_string(section) + "]");
    }
    lines.push_back(std::to_string(kCompleteCounts[section - 1]));
    for (int i = 0; i < kCompleteCounts[section - 1]; ++i) {
      lines.push_back("<" + EntryText(section, i) + ">");
    }
  }
  return lines;
}

// kFormSections is ascending, so breaking at the first section past lastSection keeps exactly the
// forms up to it.
std::vector<FormEntry> CompleteFormEntries(int lastSection = 17) {
  std::vector<FormEntry> entries;
  for (int section : kFormSections) {
    if (section > lastSection) {
      break;
    }
    for (int i = 0; i < kCompleteCounts[section - 1]; ++i) {
      entries.push_back({static_cast<LanguageSection>(section), static_cast<std::size_t>(i),
                         EntryText(section, i)});
    }
  }
  return entries;
}

void ExpectCompleteMessages(const LanguageReading& reading) {
  for (int i = 0; i < 27; ++i) {
    EXPECT_EQ(reading.messages[i], EntryText(2, i)) << "message " << i;
  }
  EXPECT_EQ(reading.unitMessages.ip, EntryText(9, 0));
  EXPECT_EQ(reading.unitMessages.pos, EntryText(11, 0));
  EXPECT_EQ(reading.unitMessages.video, EntryText(13, 0));
  EXPECT_EQ(reading.unitMessages.datasend, EntryText(15, 0));
}

TEST(LanguageReader, CompleteFileFillsEveryMessageAndHandsOnEveryFormEntryInOrder) {
  const auto lines = CompleteLines();
  ASSERT_EQ(lines.size(), 259u);
  LanguageReading reading;
  reading.Read(CrLfLines(lines));

  ExpectCompleteMessages(reading);
  EXPECT_EQ(reading.messages[msgComPortReopenFailed], "s2e0");
  EXPECT_EQ(reading.messages[msgScanLine], "s2e26");
  EXPECT_EQ(reading.formEntries, CompleteFormEntries());
  EXPECT_EQ(reading.EntriesOf(LanguageSection::Form14Texts).front().text, "s17e0");
  EXPECT_EQ(reading.EntriesOf(LanguageSection::Form12Texts).back().text, "s16e21");
}

TEST(LanguageReader, CompleteFileWithLfOnlyLineEndsLosesLastTextByteButKeepsCounts) {
  std::string bytes;
  for (const std::string& line : CompleteLines()) {
    bytes += line + "\n";
  }
  LanguageReading reading;
  reading.Read(bytes);

  // With LF alone the reader still drops two bytes before the line end, taking the closing '>' as
  // if it were the CR. So "<s1e0>" gives "s1e", while count lines still read correctly.
  auto expected = CompleteFormEntries();
  for (FormEntry& entry : expected) {
    entry.text.pop_back();
  }
  EXPECT_EQ(reading.formEntries, expected);
  EXPECT_EQ(reading.messages[msgScanLine], "s2e2");
  EXPECT_EQ(reading.unitMessages.datasend, "s15e");
}

TEST(LanguageReader, FileWithoutLastSectionLeavesOnlyThatFormAlone) {
  // Cutting to 239 lines drops section 17's separator, count and 18 entries. Its missing count
  // gives no Form14Texts entries, while everything before it is read as usual.
  auto lines = CompleteLines();
  lines.resize(239);  // up to the last entry of section 16
  LanguageReading reading;
  reading.Read(CrLfLines(lines));

  ExpectCompleteMessages(reading);
  EXPECT_EQ(reading.formEntries, CompleteFormEntries(16));
  EXPECT_TRUE(reading.EntriesOf(LanguageSection::Form14Texts).empty());
}

TEST(LanguageReader, MainMessagesCountAboveTableStoresFirst27AndReadsTheRest) {
  auto lines = CompleteLines();
  // Only the first 27 of the 30 messages are stored. The three extra lines are still read, so
  // section 3 and every later section stay aligned.
  lines[47] = "30";  // line 48: count of MainMessages
  lines.insert(lines.begin() + 75, {"<extra27>", "<extra28>", "<extra29>"});  // after line 75
  LanguageReading reading;
  reading.Read(CrLfLines(lines));

  ExpectCompleteMessages(reading);
  EXPECT_EQ(reading.formEntries, CompleteFormEntries());
}

TEST(LanguageReader, UnitMessageCountOfTwoStoresFirstAndReadsBoth) {
  auto lines = CompleteLines();
  // The second entry of section 9 is read and discarded; only the first fills unitMessages.ip.
  lines[147] = "2";  // line 148: count of IpMessageText
  lines.insert(lines.begin() + 149, "<second ip text>");  // after line 149
  LanguageReading reading;
  reading.Read(CrLfLines(lines));

  ExpectCompleteMessages(reading);
  EXPECT_EQ(reading.formEntries, CompleteFormEntries());
}

TEST(LanguageReader, FewerEntriesThanTheTableLeaveTheOthersAsTheyWere) {
  LanguageReading reading;
  reading.messages.fill("old");
  reading.unitMessages = {"old ip", "old pos", "old video", "old datasend"};
  // Section 1 has count 0, so the separator follows at once. After two messages the file ends,
  // every later count reads as 0, and nothing else is replaced.
  reading.Read(CrLfLines({"header", "0", "[messages]", "2", "<m0>", "<m1>"}));

  EXPECT_EQ(reading.messages[0], "m0");
  EXPECT_EQ(reading.messages[1], "m1");
  for (int i = 2; i < 27; ++i) {
    EXPECT_EQ(reading.messages[i], "old") << "message " << i;
  }
  EXPECT_EQ(reading.unitMessages, (UnitMessages{"old ip", "old pos", "old video", "old datasend"}));
}

// Count lines are read like atol; a count of 0 or less leaves the section
// without entry lines, so the next line is the next section's separator.
struct CountCase {
  const char* line;
  std::size_t formEntries;
};

class LanguageReaderCount : public testing::TestWithParam<CountCase> {};

TEST_P(LanguageReaderCount, CountsLikeAtol) {
  const CountCase& c = GetParam();
  // Each case puts c.formEntries lines under the count. A correct messages[0] shows the reader
  // consumed exactly that many lines before the separator.
  std::vector<std::string> lines{"header", c.line};
  for (std::size_t i = 0; i < c.formEntries; ++i) {
    lines.push_back("<form entry>");
  }
  lines.insert(lines.end(), {"[messages]", "1", "<first message>"});
  LanguageReading reading;
  reading.Read(CrLfLines(lines));

  EXPECT_EQ(reading.formEntries.size(), c.formEntries);
  EXPECT_EQ(reading.messages[0], "first message");
}

INSTANTIATE_TEST_SUITE_P(
    CountLines, LanguageReaderCount,
    testing::Values(CountCase{"7", 7}, CountCase{" 7", 7}, CountCase{"\t 7", 7},
                    CountCase{"7 word", 7}, CountCase{"+7", 7}, CountCase{"007", 7},
                    CountCase{"-3", 0}, CountCase{"abc", 0}, CountCase{"", 0},
                    CountCase{"- 3", 0}, CountCase{"0", 0}, CountCase{"-99999999999999999999999", 0}));

// A single entry of the first form section, given as its raw line bytes.
struct EntryCase {
  const char* name;
  std::string lineBytes;
  std::string text;
};

class LanguageReaderEntry : public testing::TestWithParam<EntryCase> {};

TEST_P(LanguageReaderEntry, TakesTheTextBetweenTheFramingBytes) {
  LanguageReading reading;
  // A header and a count of 1 make the tested line Form1Texts index 0, the only entry read.
  reading.Read("header\r\n1\r\n" + GetParam().lineBytes);
  ASSERT_EQ(reading.formEntries.size(), 1u);
  EXPECT_EQ(reading.formEntries[0], (FormEntry{LanguageSection::Form1Texts, 0, GetParam().text}));
}

// With its two framing bytes, this text makes a line of 118 bytes before CR LF.
const std::string k116(116, 'x');

INSTANTIATE_TEST_SUITE_P(
    EntryLines, LanguageReaderEntry,
    testing::Values(
        EntryCase{"plain", "<abc>\r\n", "abc"}, EntryCase{"framingOnly", "<>\r\n", ""},
        EntryCase{"anyFramingBytes", "abcde\r\n", "bcd"},
        EntryCase{"windows1252Bytes", "\"\xC4\xD6\xDC\xE4\xF6\xFC\xDF\"\r\n", "\xC4\xD6\xDC\xE4\xF6\xFC\xDF"},
        EntryCase{"lfOnly", "<abc>\n", "ab"}, EntryCase{"endsWithoutLf", "<abc>\r", "ab"},
        EntryCase{"endsWithoutCrLf", "<abc>", "a"},
        EntryCase{"textEndsAtNul", std::string("<a\0bc>\r\n", 8), "a"},
        EntryCase{"oneByteFirstEntryIsEmpty", "<\r\n", ""}, EntryCase{"emptyLine", "\r\n", ""},
        EntryCase{"longestLine", "<" + k116 + ">\r\n", k116}),
    [](const testing::TestParamInfo<EntryCase>& info) { return std::string(info.param.name); });

TEST(LanguageReader, TooShortEntryLineRepeatsThePreviousText) {
  LanguageReading reading;
  // The "<" line is too short to carry a text, so index 1 repeats "first"; the hook is still
  // called once for every index.
  reading.Read(CrLfLines({"header", "3", "<first>", "<", "<third>"}));
  EXPECT_EQ(reading.formEntries,
            (std::vector<FormEntry>{{LanguageSection::Form1Texts, 0, "first"},
                                    {LanguageSection::Form1Texts, 1, "first"},
                                    {LanguageSection::Form1Texts, 2, "third"}}));
}

TEST(LanguageReader, LongestLineIsReadWholeAndReadingGoesOn) {
  auto lines = CompleteLines();
  const std::string text = "A" + std::string(114, 'm') + "Z";  // 116 bytes
  lines[2] = "<" + text + ">";  // line 3: first entry of Form1Texts, 118 bytes before CR LF
  LanguageReading reading;
  reading.Read(CrLfLines(lines));

  auto expected = CompleteFormEntries();
  expected[0].text = text;
  EXPECT_EQ(reading.formEntries, expected);
  ExpectCompleteMessages(reading);
}

TEST(LanguageReader, OverlongLineStopsReadingAndItsStoredStartGivesLaterCounts) {
  auto lines = CompleteLines();
  lines[2] = "2" + std::string(119, 'y');  // line 3: 120 bytes before CR LF
  LanguageReading reading;
  reading.Read(CrLfLines(lines));

  const std::string text(115, 'y');  // the 115 bytes after the first of the 119 stored
  // Reading stops at the overlong line, yet every remaining Form1Texts index still gets a call,
  // each with the same text.
  const auto form1 = reading.EntriesOf(LanguageSection::Form1Texts);
  ASSERT_EQ(form1.size(), 44u);
  for (const FormEntry& entry : form1) {
    EXPECT_EQ(entry.text, text);
  }
  // Every later section counts the 2 the stored bytes begin with; a form of
  // one entry has nothing at index 1 to change.
  const std::array<std::size_t, 11> laterFormEntries{2, 2, 2, 1, 2, 2, 2, 2, 2, 2, 2};
  for (std::size_t i = 0; i < laterFormEntries.size(); ++i) {
    const auto form = static_cast<LanguageSection>(kFormSections[i + 1]);
    const auto entries = reading.EntriesOf(form);
    EXPECT_EQ(entries.size(), laterFormEntries[i]) << "section " << kFormSections[i + 1];
    for (const FormEntry& entry : entries) {
      EXPECT_EQ(entry.text, text);
    }
  }
  // Section 2 also counts 2, so two messages take the text and the third keeps its default empty
  // string.
  EXPECT_EQ(reading.messages[0], text);
  EXPECT_EQ(reading.messages[1], text);
  EXPECT_EQ(reading.messages[2], "");
  // The unit-message sections count 2 as well, so each gets the text.
  EXPECT_EQ(reading.unitMessages, (UnitMessages{text, text, text, text}));
}

TEST(LanguageReader, EndInsideSectionRepeatsLastTextForEntriesStillDue) {
  auto lines = CompleteLines();
  lines.resize(43);  // up to line 43, entry 40 of Form1Texts, with its CR LF
  LanguageReading reading;
  reading.Read(CrLfLines(lines));

  // Indexes 41 to 43 come after the file's end and repeat the last text read. The count of section
  // 2 then reads as 0, which leaves messages and unit messages at their defaults.
  auto expected = CompleteFormEntries(1);
  for (std::size_t i = 41; i < 44; ++i) {
    expected[i].text = "s1e40";
  }
  EXPECT_EQ(reading.formEntries, expected);
  EXPECT_EQ(reading.messages, MessageTable{});
  EXPECT_EQ(reading.unitMessages, UnitMessages{});
}

TEST(LanguageReader, EmptyFileChangesNothing) {
  LanguageReading reading;
  reading.messages.fill("kept");
  reading.unitMessages = {"a", "b", "c", "d"};
  // Empty input gives no form calls at all, not even the 44 of section 1, because its count reads
  // as 0.
  reading.Read("");
  EXPECT_TRUE(reading.formEntries.empty());
  EXPECT_EQ(reading.messages[msgNoImage], "kept");
  EXPECT_EQ(reading.unitMessages, (UnitMessages{"a", "b", "c", "d"}));
}

// With reading stopped, a count does not turn into that many calls: only the
// indexes a target uses are handed on, so the reader ends at once.
TEST(LanguageReader, HugeCountAfterTheEndDoesNotHang) {
  LanguageReading atEnd;
  // The count is far above 44, but only the 44 indexes Form1Texts uses are handed on. The next
  // count, past the end, reads as 0.
  atEnd.Read("header\r\n99999999999999999999\r\n");
  EXPECT_EQ(atEnd.formEntries.size(), 44u);
  EXPECT_TRUE(atEnd.EntriesOf(LanguageSection::Form2Texts).empty());

  // The last line lacks its LF, so every later count reads it again.
  LanguageReading stuckCount;
  stuckCount.Read("header\r\n2147483648");
  EXPECT_EQ(stuckCount.formEntries.size(), 194u);  // every index of all twelve forms
  EXPECT_EQ(stuckCount.EntriesOf(LanguageSection::Form14Texts).size(), 18u);
}

TEST(LanguageReader, FormHookMayBeEmpty) {
  MessageTable messages;
  UnitMessages unitMessages;
  // A null hook is allowed: form entries are read and dropped, and the messages are still filled.
  ReadLanguageFile(CrLfLines(CompleteLines()), messages, unitMessages, nullptr);
  EXPECT_EQ(messages[msgScanLine], "s2e26");
}

}  // namespace
