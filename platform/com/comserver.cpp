/*
 * Works out the start mode from the program's arguments and then writes or removes the entries of
 * all listed factories in one load, change and save. The factories must exist before Initialize
 * runs, or they are left out.
 */
#include "platform/com/comserver.h"

#include <QFileInfo>

#include "platform/com/classregistry.h"
#include "platform/com/comclassmanager.h"
#include "platform/com/comerrors.h"
#include "platform/com/comobjectfactory.h"
#include "platform/winapi/programpath.h"

namespace com {

bool FindCmdLineSwitch(const QStringList& arguments, const QString& name) {
  // Starts at 1 to skip the program itself. Just one sign is stripped, so "--REGSERVER" does not
  // match.
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    if ((argument.startsWith('/') || argument.startsWith('-')) &&
        argument.mid(1).compare(name, Qt::CaseInsensitive) == 0)
      return true;
  }
  return false;
}

bool TComServer::Initialize(const QStringList& arguments) {
  // The first match wins: with both registration switches given, the entries are written.
  if (FindCmdLineSwitch(arguments, "REGSERVER"))
    startMode_ = smRegServer;
  else if (FindCmdLineSwitch(arguments, "UNREGSERVER"))
    startMode_ = smUnregServer;
  else if (FindCmdLineSwitch(arguments, "AUTOMATION") || FindCmdLineSwitch(arguments, "EMBEDDING"))
    startMode_ = smAutomation;
  else
    startMode_ = smStandalone;
  try {
    UpdateRegistry(startMode_ != smUnregServer);
  } catch (const EOleRegistrationError&) {
    // The user may not be allowed to write the store: only an explicit request must succeed.
    if (startMode_ == smRegServer) throw;
  }
  return startMode_ == smRegServer || startMode_ == smUnregServer;
}

void TComServer::UpdateRegistry(bool reg) {
  TClassRegistry registry;
  // Save writes the whole store, so entries not loaded first would be lost.
  registry.Load();
  ComClassManager().ForEachFactory([&](TComObjectFactory& factory) { factory.UpdateRegistry(registry, reg); });
  registry.Save();
}

std::string TComServer::ServerFileName() const { return winapi::ProgramFilePath(); }

std::string TComServer::ServerName() const {
  // Just the last suffix is cut: "edit.v2.exe" gives "edit.v2".
  return QFileInfo(QString::fromStdString(ServerFileName())).completeBaseName().toStdString();
}

TComServer& ComServer() {
  static TComServer server;
  return server;
}

}  // namespace com
