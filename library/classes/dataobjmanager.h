#pragma once
// Base of the tree-item lists: makes the data objects of lines and holds the line event.
#include <functional>
#include <memory>
#include <string>

#include "platform/rtl/object.h"

// Called for every line read (Saving false) and written (Saving true); Index is the line's 0-based
// number in the list being read or written, and the handler may replace Line.
using TMavLineEvent = std::function<void(std::string& Line, int Index, bool Saving)>;

class TMavDataObjManager {
 public:
  TMavDataObjManager() = default;
  TMavDataObjManager(const TMavDataObjManager&) = delete;
  TMavDataObjManager& operator=(const TMavDataObjManager&) = delete;
  virtual ~TMavDataObjManager() = default;

  // A TMavStrObj holding S when CreateDataObjects is set and S is not empty; none otherwise.
  virtual std::unique_ptr<rtl::TObject> CreateDataObject(const std::string& S);

  bool CreateDataObjects = false;
  TMavLineEvent OnLine;
};
