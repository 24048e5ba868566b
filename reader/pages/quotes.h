#pragma once
// The verse quote of the about box: one of two verses, chosen at random each time.
#include <array>
#include <string>

class TQuranHelper;

// Per row: the verse's reference and the title line under its citation.
inline constexpr std::array<std::array<const char*, 2>, 2> AboutQuotes = {{
    {"004.082", "...Authenticity of Qur'an"},
    {"010.037", "...Qur'an - A confirmation of past Revelations"},
}};

// The quote of AboutQuotes row Row: the verse's translation in double quotes, an empty line,
// the citation (without alias) and the title line.
std::string AboutQuote(TQuranHelper& Translation, int Row);

// AboutQuote of a row chosen at random (each with equal chance, the generator seeded from the
// clock on every call); empty when there is no translation module yet.
std::string RandomQuote(TQuranHelper* Translation);
