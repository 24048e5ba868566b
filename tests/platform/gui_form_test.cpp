#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QTimer>

#include "platform/gui/application.h"
#include "platform/gui/button.h"
#include "platform/gui/form.h"
#include "platform/rtl/exceptions.h"

namespace {

class TDialog : public gui::TForm {
 public:
  TDialog() {
    SetBorderStyle(gui::bsDialog);
    SetClientSize(200, 100);
    btnOK = new gui::TButton(this);
    btnOK->SetModalResult(gui::mrOk);
    btnNone = new gui::TButton(this);
    btnOK->OnClick = [this](QObject*) { visibleInClick = isVisible(); };
  }
  gui::TButton* btnOK;
  gui::TButton* btnNone;
  bool visibleInClick = false;
};

// Runs ACTION on the form once its modal loop runs, and returns ShowModal's result.
template <class F>
int ShowModalAnd(gui::TForm& form, F action) {
  QTimer::singleShot(0, &form, action);
  return form.ShowModal();
}

}  // namespace

TEST(FormModal, ButtonWithResultClosesAfterItsClickHandler) {
  gui::TApplication app;
  TDialog dlg;
  EXPECT_EQ(ShowModalAnd(dlg, [&] { dlg.btnOK->click(); }), gui::mrOk);
  EXPECT_TRUE(dlg.visibleInClick);
  EXPECT_FALSE(dlg.isVisible());
  EXPECT_FALSE(dlg.Modal());
}

TEST(FormModal, ResultsOfButtonsCloseBoxAndTerminate) {
  struct Case {
    const char* what;
    std::function<void(TDialog&, gui::TApplication&)> act;
    int expected;
  } cases[] = {
      {"close box", [](TDialog& d, gui::TApplication&) { d.close(); }, gui::mrCancel},
      {"button without result, then Yes",
       [](TDialog& d, gui::TApplication&) {
         d.btnNone->click();
         QTimer::singleShot(0, &d, [&d] {
           EXPECT_TRUE(d.isVisible());
           d.btnOK->SetModalResult(gui::mrYes);
           d.btnOK->click();
         });
       },
       gui::mrYes},
      {"click handler takes the result back, then close box",
       [](TDialog& d, gui::TApplication&) {
         d.btnOK->OnClick = [&d](QObject*) { d.SetModalResult(gui::mrNone); };
         d.btnOK->click();
         QTimer::singleShot(0, &d, [&d] {
           EXPECT_TRUE(d.isVisible());
           d.close();
         });
       },
       gui::mrCancel},
      {"terminate", [](TDialog&, gui::TApplication& a) { a.Terminate(); }, gui::mrCancel},
  };
  for (auto& c : cases) {
    gui::TApplication app;
    TDialog dlg;
    EXPECT_EQ(ShowModalAnd(dlg, [&] { c.act(dlg, app); }), c.expected) << c.what;
    EXPECT_FALSE(dlg.isVisible()) << c.what;
  }
}

TEST(FormModal, AVisibleFormCannotBeMadeModal) {
  gui::TApplication app;
  TDialog dlg;
  dlg.Show();
  EXPECT_THROW(dlg.ShowModal(), rtl::EInvalidOperation);
}

TEST(FormSize, OuterSizeIncludesTheFrameOfTheBorderStyle) {
  gui::TApplication app;
  TDialog dlg;
  dlg.SetClientSize(442, 147);
  dlg.SetHeight(164);
  EXPECT_EQ(dlg.Height(), 164);
  EXPECT_EQ(dlg.ClientHeight(), 164 - dlg.NonClientHeight());
  EXPECT_EQ(dlg.ClientWidth(), 442);
  dlg.SetBorderStyle(gui::bsNone);
  dlg.SetHeight(259);
  EXPECT_EQ(dlg.ClientHeight(), 259);
}

TEST(FormSize, CentredOnTheScreenWhenShown) {
  gui::TApplication app;
  TDialog dlg;
  dlg.SetPosition(gui::poScreenCenter);
  dlg.Show();
  const QRect screen = dlg.screen()->geometry();
  EXPECT_NEAR(dlg.x() + dlg.Width() / 2, screen.center().x(), 2);
  EXPECT_NEAR(dlg.y() + dlg.Height() / 2, screen.center().y(), 2);
}
