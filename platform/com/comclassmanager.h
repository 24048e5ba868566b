#pragma once
// The list of the class factories that exist, in the order they were made.
#include <functional>
#include <vector>

#include "platform/com/guid.h"

namespace com {

class TComObjectFactory;

class TComClassManager {
 public:
  void AddFactory(TComObjectFactory* factory);
  void RemoveFactory(TComObjectFactory* factory);
  void ForEachFactory(const std::function<void(TComObjectFactory&)>& proc) const;
  // The factory of the class; nullptr when there is none.
  TComObjectFactory* GetFactoryFromClassID(const TGUID& classID) const;

 private:
  std::vector<TComObjectFactory*> factories_;
};

// The one class manager of the program.
TComClassManager& ComClassManager();

}  // namespace com
