#pragma once
// The library's string routines over 8-bit texts. Positions are 1-based unless a routine returns
// a 0-based position (those give -1 when nothing is found). Blanks are the characters of code
// 0..32; case is folded for the 26 ASCII letters only.
#include <array>
#include <cstdint>
#include <string>

#include "platform/rtl/stringlist.h"

// The largest width to which PadLeft pads.
inline constexpr int32_t PadLimit = 256;

// MirrorChars maps a code c of 32 or more to (MirrorConstant - c) mod 256. With 31 every code
// 32..255 lands in 32..255 again, so mirroring twice gives back any text and a scrambled line
// never holds a line end.
inline constexpr int32_t MirrorConstant = 31;

// Lines of an RTF document header, and the line that closes the document.
inline constexpr std::array<const char*, 6> RtfHeader = {
    "{\\rtf1\\ansi\\deff0\\deftab720", "{\\fonttbl", "{\\f0\\fnil\\fcharset1 Verdana;}", "}",
    "{\\colortbl\\red0\\green0\\blue0;}", "\\deflang1033"};
inline constexpr const char* RtfFooter = "}";

// A string list that lives as long as the program.
extern rtl::TStringList SharedStrings;

// First / last character of S; the character of code 0 when S is empty.
char FirstChar(const std::string& S);
char LastChar(const std::string& S);

// S left-trimmed, padded on the left with Ch to Width (at most PadLimit), and cut to Width.
std::string PadLeft(const std::string& S, int32_t Width, char Ch);
// PadLeft of Value's decimal text with "0": ZeroPad(7, 3) is "007", ZeroPad(-5, 4) is "00-5".
std::string ZeroPad(int32_t Value, int32_t Width);

// S back to front, with every LF CR pair turned into CR LF so that line ends survive.
std::string ReverseText(const std::string& S);

// The part of S before / after the first occurrence of Sub; empty when Sub is empty or absent.
std::string TextBefore(const std::string& S, const std::string& Sub);
std::string TextAfter(const std::string& S, const std::string& Sub);

// S with every non-overlapping occurrence of Sub removed (case-sensitive).
std::string RemoveAll(const std::string& S, const std::string& Sub);

// Codes below 32 stay; every other code c becomes (MirrorConstant - c) mod 256.
std::string MirrorChars(const std::string& S);
// The plain text of a stored data-module line: MirrorChars(ReverseText(S)).
std::string UnscrambleText(const std::string& S);

// Each group of three decimal digits as the character of that code (mod 256); empty when the
// length is below 3 or no multiple of 3. Raises EConvertError for a group that is no number.
std::string DecodeDigitTriplets(const std::string& S);

// True for codes 0..32 and for . ? ! - + = ( ) { } [ ] < > , ' " ; : \ /
bool IsWordBreak(char Ch);

// 0-based position of the first occurrence of Word in Text with a word break (or the text's
// edge) on both sides, searching without overlap; -1 when none or Word is empty.
int32_t FindWholeWord(const std::string& Word, const std::string& Text, bool CaseSensitive);

// 0-based position in Text of the first match of Word at or after StartIndex, or -1.
// Raises EIntOverflow when a position does not fit 32 bits.
int32_t FindTextFrom(const std::string& Word, const std::string& Text, int32_t StartIndex,
                     bool CaseSensitive, bool WholeWord);

// Index of the first item equal to S by SameTrimmedText, or -1.
int IndexOfSameText(const rtl::TStringList& List, const std::string& S);

// Fills List with the lines of S, each split further at every Delim.
void SplitLines(const std::string& S, const std::string& Delim, rtl::TStringList& List);
// SplitLines, then TrimLines.
void SplitToList(const std::string& S, const std::string& Delim, rtl::TStringList& List);
// Trims every item at both ends.
void TrimLines(rtl::TStringList& List);

// True when A and B are equal once both are upper-cased and trimmed.
bool SameTrimmedText(const std::string& A, const std::string& B);

// True when Sub occurs in S; False for an empty Sub.
bool ContainsSubStr(const std::string& Sub, const std::string& S);

// S with a double quote added at the start and at the end unless already there.
std::string QuoteText(const std::string& S);
