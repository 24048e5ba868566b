#pragma once
// The program's object server: at start-up it writes the registration of every class factory
// into the class registration store and reacts to the registration switches.
#include <QStringList>
#include <string>

namespace com {

enum TStartMode { smStandalone, smAutomation, smRegServer, smUnregServer };

class TComServer {
 public:
  // Called when the application is initialised, with the program's arguments (the program
  // itself first, as QCoreApplication::arguments() gives them). "REGSERVER" or "UNREGSERVER"
  // (after "/" or "-", any case) writes or removes the entries, and the result is then true:
  // the program must end here. Otherwise the entries are written, a failure to write them is
  // ignored, and the result is false. "AUTOMATION" and "EMBEDDING" change nothing else.
  // With "REGSERVER" a failure raises EOleRegistrationError.
  bool Initialize(const QStringList& arguments);

  TStartMode StartMode() const { return startMode_; }
  // Writes (Register) or removes every class's entries; raises EOleRegistrationError.
  void UpdateRegistry(bool reg);

  // The program file's full path, registered as each class's local server.
  std::string ServerFileName() const;
  // The program file's name without its extension: the first part of each program identifier.
  std::string ServerName() const;

 private:
  TStartMode startMode_ = smStandalone;
};

// The one server object of the program.
TComServer& ComServer();

// True when one of the arguments after the first is Name after "/" or "-", in any case.
bool FindCmdLineSwitch(const QStringList& arguments, const QString& name);

}  // namespace com
