#pragma once
// Helpers shared by the test programs.
#include <string>

class QWidget;

namespace testsupport {

// A fresh folder under the build tree, removed and made anew for each call with the same name.
std::string ScratchDir(const std::string& name);

// Saves what the widget shows as <build>/screenshots/<name>.png and returns the path.
std::string SaveScreenshot(QWidget* widget, const std::string& name);

}  // namespace testsupport
