/*
 * Makes the data object for a line's text and hands its ownership to the caller.
 */
#include "library/classes/dataobjmanager.h"

#include "library/classes/strobj.h"

std::unique_ptr<rtl::TObject> TMavDataObjManager::CreateDataObject(const std::string& S) {
  if (!CreateDataObjects || S.empty()) return nullptr;
  return std::make_unique<TMavStrObj>(S);
}
