/*
 * Checks that a check box raises OnClick after its tick has changed, whether by click or by code,
 * and that a handler's exception ends up at the application.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/gui/application.h"
#include "platform/gui/checkbox.h"
#include "platform/rtl/exceptions.h"

TEST(CheckBox, EveryChangeOfTheTickRaisesOnClick) {
  gui::TCheckBox box(nullptr);
  std::vector<bool> clicks;
  box.OnClick = [&](QObject* sender) {
    EXPECT_EQ(sender, &box);
    clicks.push_back(box.Checked());
  };
  box.click();            // the user
  box.SetChecked(false);  // code
  box.SetChecked(false);  // no change
  box.click();
  // The handler reads Checked() itself, so these values also prove the new state is in place
  // before OnClick runs; the repeated false adds no entry.
  EXPECT_EQ(clicks, (std::vector<bool>{true, false, true}));
}

TEST(CheckBox, AnExceptionOfOnClickGoesToTheApplication) {
  gui::TApplication app;
  std::vector<std::string> handled;
  app.OnException = [&](QObject*, const rtl::Exception& e) { handled.push_back(e.Message()); };
  gui::TCheckBox box(nullptr);
  box.OnClick = [](QObject*) { throw rtl::EInOutError("Unable to write"); };
  box.SetChecked(true);
  EXPECT_TRUE(box.Checked());
  EXPECT_EQ(handled, std::vector<std::string>{"Unable to write"});
}
