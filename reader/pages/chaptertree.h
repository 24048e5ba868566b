#pragma once
// The chapter tree of the main window: "Introduction", then "The Holy Qur'an" with the 114
// chapters under it.
class TMavTreeView;

// Image indexes (normal and selected) in the main window's tree image list.
inline constexpr int QuranImageIndex = 1;
inline constexpr int ChapterImageIndex = 2;

// The data of the two entries that are no chapter; a chapter entry holds its number.
inline constexpr int IntroNodeData = -1;
inline constexpr int QuranNodeData = -2;

// Replaces the tree's entries. Chapter c's entry has the absolute index c + 1.
void BuildChapterTree(TMavTreeView& Tree);
