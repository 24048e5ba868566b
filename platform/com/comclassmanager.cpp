/*
 * Keeps a plain list of factory pointers in the order they were added; it neither owns nor frees
 * them. The single manager below is shared by all factories.
 */
#include "platform/com/comclassmanager.h"

#include <algorithm>

#include "platform/com/comobjectfactory.h"

namespace com {

void TComClassManager::AddFactory(TComObjectFactory* factory) { factories_.push_back(factory); }

void TComClassManager::RemoveFactory(TComObjectFactory* factory) { std::erase(factories_, factory); }

void TComClassManager::ForEachFactory(const std::function<void(TComObjectFactory&)>& proc) const {
  // A copy, so that a factory made or removed meanwhile does not disturb the walk.
  const std::vector<TComObjectFactory*> factories = factories_;
  // A factory added by proc is not visited in this walk.
  for (TComObjectFactory* factory : factories) proc(*factory);
}

TComObjectFactory* TComClassManager::GetFactoryFromClassID(const TGUID& classID) const {
  // When two factories share an identifier, the one added first is found.
  auto it = std::find_if(factories_.begin(), factories_.end(),
                         [&](const TComObjectFactory* f) { return f->ClassID() == classID; });
  return it == factories_.end() ? nullptr : *it;
}

TComClassManager& ComClassManager() {
  // Built on first use, so a static factory finds it ready and is destroyed before it.
  static TComClassManager manager;
  return manager;
}

}  // namespace com
