#pragma once
// What the main-window tests share: a fresh application with the message dialog and the main
// window over the data modules of the build, and an answerer for the message dialog.
#include <QTimer>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "platform/gui/application.h"
#include "tests/support/test_support.h"

namespace testsupport {

// While it lives, every message dialog that comes up modally is answered with RESULT; what
// each one showed is kept, in order.
class DialogAnswerer {
 public:
  struct Shown {
    std::string caption;
    std::string heading;
    std::string message;
  };
  explicit DialogAnswerer(int result);
  ~DialogAnswerer();
  const std::vector<Shown>& shown() const { return shown_; }
  std::vector<std::string> headings() const;

 private:
  QTimer timer_;
  std::vector<Shown> shown_;
};

// The settings file of the test run, removed so that each test starts from the defaults.
std::string SettingsFilePath();

// Unit start-up, a fresh application with the message dialog, the splash and the news window;
// the main window on the modules beside the test programs.
class MainWindowFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Creates the main window as the program does (its FormCreate runs).
  void CreateMain();
  // Creates it, shows it and waits until the 300 ms timer has written the welcome page.
  void StartMain();

  std::unique_ptr<gui::TApplication> app_;

 private:
  std::string savedAppDir_;
};

}  // namespace testsupport
