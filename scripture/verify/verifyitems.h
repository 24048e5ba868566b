#pragma once
// The managers' check of their lists: each item verified in list order with a pause after it.
#include <chrono>
#include <functional>

// How long a manager pauses after verifying one of its items.
inline constexpr std::chrono::milliseconds VerifyItemPause{200};

// Calls Verify on each of the Count items (At gives the item at an index), ignoring the results,
// and sleeps VerifyItemPause after each.
class TVerifiableObject;
void VerifyEachItem(int Count, const std::function<TVerifiableObject*(int)>& At);
