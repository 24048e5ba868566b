// The text of a data module: per chapter one line of its own, then one line per verse
// ("verse|text"), each stored scrambled, the lines joined by CR LF and placed by the chapter
// table's line offsets.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct TVerseText {
  int32_t Chapter;
  int32_t Verse;
  std::string Text;
};

// The verses of a data text file: one verse a line, "chapter|verse|text" (LF or CR LF line ends).
// Raises std::runtime_error naming the line for a line that is not of that form.
std::vector<TVerseText> ParseVerseFile(const std::string& contents);

// The stored form of a plain line, the one UnscrambleText turns back into it. Raises
// std::invalid_argument for a line that would not come back whole (one holding CR, LF or NUL).
std::string ScrambleText(const std::string& plain);

// The module text of a complete set of verses: every verse of every chapter exactly once, as the
// chapter table counts them. Raises std::invalid_argument naming the first verse that is missing,
// repeated or not in the table.
std::string BuildModuleText(const std::vector<TVerseText>& verses);
