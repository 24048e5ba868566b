#pragma once
// The res:// addresses of the program's own resources: "res://" followed by the program
// file's full path, "/", a resource type and "/", a resource name. The resource lives in the
// program as the Qt resource ":/<type>/<name>", both in upper case (resource types and names
// are matched without regard to case).
#include <QByteArray>
#include <QString>
#include <optional>

namespace browser {

// The resource's bytes; nothing for another address or a missing resource.
std::optional<QByteArray> LoadResAddress(const QString& address);

}  // namespace browser
