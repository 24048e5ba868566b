#pragma once
// A class factory: what the platform knows of one creatable class (its identifier, names,
// instancing and threading model) and how to make an object of it. A factory joins the class
// manager's list while it exists; the server registers every listed class at start-up.
#include <functional>
#include <string>

#include "platform/com/guid.h"

namespace com {

class TClassRegistry;
class TComObject;
class TComServer;

enum TClassInstancing { ciInternal, ciSingleInstance, ciMultiInstance };
enum TThreadingModel { tmSingle, tmApartment, tmFree, tmBoth, tmNeutral };

class TComObjectFactory {
 public:
  using TCreator = std::function<TComObject*()>;

  TComObjectFactory(TComServer& comServer, TCreator creator, const TGUID& classID,
                    std::string className, std::string description, TClassInstancing instancing,
                    TThreadingModel threadingModel = tmSingle);
  ~TComObjectFactory();
  TComObjectFactory(const TComObjectFactory&) = delete;
  TComObjectFactory& operator=(const TComObjectFactory&) = delete;

  const TGUID& ClassID() const { return classID_; }
  const std::string& ClassName() const { return className_; }
  const std::string& Description() const { return description_; }
  TClassInstancing Instancing() const { return instancing_; }
  TThreadingModel ThreadingModel() const { return threadingModel_; }
  // "<server name>.<class name>"; empty for an internal class, which is never registered.
  std::string ProgID() const;

  // A new object with no reference counted yet.
  TComObject* CreateComObject() const;

  // Writes (Register) or removes the class's entries: the class key with the description, the
  // program file as its local server and its program identifier, and the program
  // identifier's key pointing back to the class.
  void UpdateRegistry(TClassRegistry& registry, bool reg) const;

 private:
  TComServer& comServer_;
  TCreator creator_;
  TGUID classID_;
  std::string className_;
  std::string description_;
  TClassInstancing instancing_;
  TThreadingModel threadingModel_;
};

}  // namespace com
