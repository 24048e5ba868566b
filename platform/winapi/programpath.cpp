/*
 * Reads the kernel's /proc/self/exe link first, which needs no Qt, then asks an existing
 * application object, and otherwise returns an empty string.
 */
#include "platform/winapi/programpath.h"

#include <QCoreApplication>
#include <filesystem>
#include <system_error>

namespace winapi {

std::string ProgramFilePath() {
  std::error_code error;
  const auto path = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) return path.string();
  if (QCoreApplication::instance()) return QCoreApplication::applicationFilePath().toStdString();
  return {};
}

}  // namespace winapi
