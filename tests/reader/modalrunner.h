#pragma once
// Looks at a modal window while it is up: the action runs from the modal loop of the window
// the next modal call opens, so it can read the window and end it.
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "platform/gui/form.h"

namespace testsupport {

// Arms ACTION to run once FORM is showing modally; returns a flag that says whether it ran.
// Arm it right before the call that shows FORM.
inline std::shared_ptr<bool> WhenModal(gui::TForm* form, std::function<void()> action) {
  auto ran = std::make_shared<bool>(false);
  QTimer::singleShot(0, form, [form, action = std::move(action), ran] {
    *ran = true;
    EXPECT_TRUE(form->isVisible() && form->Modal()) << "the window is not showing modally";
    if (form->isVisible() && form->Modal()) action();
  });
  return ran;
}

}  // namespace testsupport
