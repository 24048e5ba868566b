#pragma once
// Replacement engine of the string routines: every non-overlapping occurrence of one substring,
// found left to right and compared byte for byte, replaced by another text in one search pass and
// one allocation of exactly the result's length.
#include <cstdint>
#include <string>

// S with every non-overlapping occurrence of Old replaced by New; S itself when Old is empty or
// absent. Raises EIntOverflow, before allocating, when the result's length exceeds 32 bits.
std::string ReplaceAll(const std::string& S, const std::string& Old, const std::string& New);

// The engine behind ReplaceAll (same arguments, same result).
std::string FastReplace(const std::string& S, const std::string& Old, const std::string& New);

// 1-based position of the first occurrence of Sub in S that begins at Start (1 or more) or later;
// 0 when there is none, when Sub or S is empty, or when too few characters are left from Start.
int32_t FastPos(const std::string& Sub, const std::string& S, int32_t Start);

// Copies Count bytes from Source to Dest; the blocks never overlap.
void FastMove(const void* Source, void* Dest, int32_t Count);

// The same for Count from 0 to 32, copied without a loop.
void FastMoveSmall(const void* Source, void* Dest, int32_t Count);
