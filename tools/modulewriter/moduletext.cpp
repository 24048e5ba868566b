/*
 * Turns a verse text file into the text of a data module. ParseVerseFile checks only the form of
 * each line. BuildModuleText then uses the chapter table to find each verse's slot, scrambles the
 * line into it, adds the chapter headings and joins the slots with CR LF. Range, duplicate and
 * completeness checks therefore all happen in BuildModuleText, and a failure raises an exception
 * rather than returning partial text.
 */
#include "tools/modulewriter/moduletext.h"

#include <optional>
#include <stdexcept>

#include "platform/rtl/conversions.h"
#include "library/strings/stringroutines.h"
#include "scripture/tables/chaptertable.h"

namespace {

int32_t ChapterCell(int32_t chapter, uint8_t column) {
  return rtl::StrToInt(ChapterTable.Cell(chapter, column));
}

// A verse or chapter number of a data file: plain decimal digits, nothing else.
std::optional<int32_t> Number(const std::string& text) {
  // Nine digits reach at most 999999999, which fits int32_t, so stoi below cannot overflow. The
  // digit check also refuses signs and leading spaces, which stoi would accept.
  if (text.empty() || text.size() > 9 ||
      text.find_first_not_of("0123456789") != std::string::npos) {
    return std::nullopt;
  }
  return std::stoi(text);
}

std::string VerseName(int32_t chapter, int32_t verse) {
  return std::to_string(chapter) + ":" + std::to_string(verse);
}

}  // namespace

std::vector<TVerseText> ParseVerseFile(const std::string& contents) {
  std::vector<TVerseText> verses;
  size_t start = 0;
  int lineNumber = 0;
  // A final LF adds no extra line, because start then equals the size. A blank line before that is
  // still parsed, and refused.
  while (start < contents.size()) {
    size_t end = contents.find('\n', start);
    if (end == std::string::npos) end = contents.size();
    std::string line = contents.substr(start, end - start);
    start = end + 1;
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const size_t first = line.find('|');
    // Only the first two bars split the line, so later ones stay in the verse text. Without a
    // second bar, verse stays empty and the line is refused.
    const size_t second = first == std::string::npos ? first : line.find('|', first + 1);
    const auto chapter = Number(line.substr(0, first));
    const auto verse = second == std::string::npos
                           ? std::nullopt
                           : Number(line.substr(first + 1, second - first - 1));
    if (!chapter || !verse) {
      throw std::runtime_error("line " + std::to_string(lineNumber) + " is not chapter|verse|text");
    }
    verses.push_back({*chapter, *verse, line.substr(second + 1)});
  }
  return verses;
}

std::string ScrambleText(const std::string& plain) {
  std::string stored = ReverseText(MirrorChars(plain));
  // Lines are later joined by CR LF, so a line break inside one would shift every line after it.
  // The explicit length 3 keeps the NUL in the search set.
  if (plain.find_first_of(std::string("\r\n\0", 3)) != std::string::npos ||
      UnscrambleText(stored) != plain) {
    throw std::invalid_argument("a module line may hold no CR, LF or NUL");
  }
  return stored;
}

std::string BuildModuleText(const std::vector<TVerseText>& verses) {
  const int32_t lastChapter = TChapterTable::HighRow;
  // The last chapter's heading slot, its verses, and one because slots count from 0: offset 12
  // with 3 verses uses slots 0 to 15, so 16 lines.
  const int32_t lineCount = ChapterCell(lastChapter, ChapterColumns::LineOffset) +
                            ChapterCell(lastChapter, ChapterColumns::Verses) + 1;
  std::vector<std::string> lines(static_cast<size_t>(lineCount));
  std::vector<bool> filled(lines.size(), false);

  for (const TVerseText& v : verses) {
    if (v.Chapter < TChapterTable::LowRow || v.Chapter > lastChapter || v.Verse < 1 ||
        v.Verse > ChapterCell(v.Chapter, ChapterColumns::Verses)) {
      throw std::invalid_argument("no verse " + VerseName(v.Chapter, v.Verse) +
                                  " in the chapter table");
    }
    // The slot at LineOffset itself is the chapter's heading, so verse 1 lands one after it.
    const size_t index =
        static_cast<size_t>(ChapterCell(v.Chapter, ChapterColumns::LineOffset) + v.Verse);
    if (filled[index])
      throw std::invalid_argument("verse " + VerseName(v.Chapter, v.Verse) + " given twice");
    lines[index] = ScrambleText(std::to_string(v.Verse) + "|" + v.Text);
    filled[index] = true;
  }
  for (int32_t c = TChapterTable::LowRow; c <= lastChapter; ++c) {
    const size_t heading = static_cast<size_t>(ChapterCell(c, ChapterColumns::LineOffset));
    lines[heading] = ScrambleText("Chapter " + std::to_string(c) + "|" +
                                  ChapterTable.Cell(c, ChapterColumns::Name));
    filled[heading] = true;
  }
  // Runs before the slot check below so that a missing verse is reported by chapter and number.
  // What is left for that check is a slot no chapter claims.
  for (int32_t c = TChapterTable::LowRow; c <= lastChapter; ++c) {
    for (int32_t v = 1; v <= ChapterCell(c, ChapterColumns::Verses); ++v) {
      if (!filled[static_cast<size_t>(ChapterCell(c, ChapterColumns::LineOffset) + v)]) {
        throw std::invalid_argument("verse " + VerseName(c, v) + " is missing");
      }
    }
  }
  for (size_t i = 0; i < lines.size(); ++i) {
    if (!filled[i])
      throw std::invalid_argument("the chapter table leaves module line " + std::to_string(i) +
                                  " empty");
  }

  std::string text;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += "\r\n";
    text += lines[i];
  }
  return text;
}
