/*
 * Defines the one shared list, which is empty at start-up.
 */
#include "library/system/widestringlist.h"

std::vector<std::u16string> WideStringList;
