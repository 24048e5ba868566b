#pragma once
// The two data modules the build writes beside the program, loaded once for the reader tests,
// and the verse texts of the data they were written from.
#include <string>

#include "tests/support/test_support.h"

class TQuranDLLHelper;

namespace testsupport {

// Loaded at the first call, with the fingerprints compiled into the program.
TQuranDLLHelper& ArabicModule();
TQuranDLLHelper& TranslationModule();

// The verse's text in data/<file> ("arabic.txt" or "english.txt"); fails the test when absent.
std::string DataVerse(const std::string& file, int chapter, int verse);

}  // namespace testsupport
