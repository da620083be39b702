/*
 * Lists the language file's sections in file order, and for each one where its entries go and how
 * many of its leading entries can have any effect. ReadLanguageFile walks kLanguageSections from
 * first to last, so the array's order stands for the file's order and must agree with the enum's
 * numbering.
 */
#pragma once

#include <array>
#include <cstddef>

// The sections of the language file, numbered in file order from 1.
enum class LanguageSection : int {
  Form1Texts = 1,
  MainMessages,
  Form2Texts,
  Form4Texts,
  Form5Texts,
  Form6Texts,
  Form7Texts,
  Form8Texts,
  IpMessageText,
  Form9Texts,
  PosMessageText,
  Form10Texts,
  VideoMessageText,
  Form11Texts,
  DatasendMessageText,
  Form12Texts,
  Form14Texts,
};

enum class SectionTarget { Form, MainMessages, UnitMessage };

struct LanguageSectionInfo {
  LanguageSection section;
  SectionTarget target;
  // ReadLanguageFile uses this to stop a section early once the reader has stopped. For form
  // sections it equals the length of that form's table (44 for Form1); for unit messages it is 1,
  // since only entry 0 is stored.
  std::size_t indexesUsed;  // entries at or beyond this index change nothing
};

// The size 17 matches the number of enumerators, one row for each section.
inline constexpr std::array<LanguageSectionInfo, 17> kLanguageSections{{
    {LanguageSection::Form1Texts, SectionTarget::Form, 44},
    {LanguageSection::MainMessages, SectionTarget::MainMessages, 27},
    {LanguageSection::Form2Texts, SectionTarget::Form, 28},
    {LanguageSection::Form4Texts, SectionTarget::Form, 7},
    {LanguageSection::Form5Texts, SectionTarget::Form, 13},
    {LanguageSection::Form6Texts, SectionTarget::Form, 1},
    {LanguageSection::Form7Texts, SectionTarget::Form, 4},
    {LanguageSection::Form8Texts, SectionTarget::Form, 6},
    {LanguageSection::IpMessageText, SectionTarget::UnitMessage, 1},
    {LanguageSection::Form9Texts, SectionTarget::Form, 33},
    {LanguageSection::PosMessageText, SectionTarget::UnitMessage, 1},
    {LanguageSection::Form10Texts, SectionTarget::Form, 11},
    {LanguageSection::VideoMessageText, SectionTarget::UnitMessage, 1},
    {LanguageSection::Form11Texts, SectionTarget::Form, 7},
    {LanguageSection::DatasendMessageText, SectionTarget::UnitMessage, 1},
    {LanguageSection::Form12Texts, SectionTarget::Form, 22},
    {LanguageSection::Form14Texts, SectionTarget::Form, 18},
}};
