/*
 * Ties a creatable class to its registration entries. The constructor and destructor keep the
 * factory in the class manager's list, which the server walks to call UpdateRegistry with one
 * loaded store. The changes made here stay in that store until the server saves it.
 */
#include "platform/com/comobjectfactory.h"

#include "platform/com/classregistry.h"
#include "platform/com/comclassmanager.h"
#include "platform/com/comserver.h"

namespace com {

TComObjectFactory::TComObjectFactory(TComServer& comServer, TCreator creator, const TGUID& classID,
                                     std::string className, std::string description,
                                     TClassInstancing instancing, TThreadingModel threadingModel)
    : comServer_(comServer),
      creator_(std::move(creator)),
      classID_(classID),
      className_(std::move(className)),
      description_(std::move(description)),
      instancing_(instancing),
      threadingModel_(threadingModel) {
  ComClassManager().AddFactory(this);
}

TComObjectFactory::~TComObjectFactory() { ComClassManager().RemoveFactory(this); }

std::string TComObjectFactory::ProgID() const {
  // Server "Editor" with class "Document" gives "Editor.Document"; a class without a name has no
  // program identifier either.
  if (instancing_ == ciInternal || className_.empty()) return {};
  return comServer_.ServerName() + "." + className_;
}

TComObject* TComObjectFactory::CreateComObject() const { return creator_(); }

void TComObjectFactory::UpdateRegistry(TClassRegistry& registry, bool reg) const {
  if (instancing_ == ciInternal) return;
  const std::string classKey = "CLSID\\" + GUIDToString(classID_);
  const std::string progID = ProgID();
  if (reg) {
    registry.SetDefaultValue(classKey, description_);
    registry.SetDefaultValue(classKey + "\\LocalServer32", comServer_.ServerFileName());
    // Without this test an unnamed class would write its description under an empty key.
    if (!progID.empty()) {
      registry.SetDefaultValue(classKey + "\\ProgID", progID);
      registry.SetDefaultValue(progID, description_);
      registry.SetDefaultValue(progID + "\\Clsid", GUIDToString(classID_));
    }
  } else {
    // Deleting the two top keys is enough, as the keys written below them go too.
    if (!progID.empty()) registry.DeleteKey(progID);
    registry.DeleteKey(classKey);
  }
}

}  // namespace com
