/*
 * Sets up the index store, switching data objects on after the base constructor has run.
 */
#include "scripture/managers/quranindexhelper.h"

TQuranIndexHelper::TQuranIndexHelper(const std::string& FileName) : TBasicTreeManager(FileName, 0) {
  CreateDataObjects = true;
}
