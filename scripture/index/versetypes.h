#pragma once
// The types of chapter, Juz and verse numbers, verse references and verse ranges.
#include <cstdint>

using TChapterNo = int32_t;   // valid from 1 to 114
using TJuzNo = int32_t;       // valid from 1 to 30
using TVerseIndex = int32_t;  // all verses counted in chapter order from 0 (1:1 is 0, 2:1 is 7)

// A verse reference; (0, 0) stands for none.
struct TVerseRef {
  int32_t Chapter = 0;
  int32_t Verse = 0;
  bool operator==(const TVerseRef&) const = default;
};

// A range of verses. Every range the program builds lies within one chapter, and nothing here
// compares or shows EndChapter.
struct TVerseRange {
  int32_t StartChapter = 0;
  int32_t StartVerse = 0;
  int32_t EndChapter = 0;
  int32_t EndVerse = 0;
  bool operator==(const TVerseRange&) const = default;
};
