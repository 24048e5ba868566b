// A form's controls call none of its handlers once the form's destruction has begun: the
// handlers belong to the form's code, whose parts are already gone while QWidget's destructor
// deletes the controls (and hides the window, which takes the focus from the focused control).
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <functional>
#include <set>

#include "platform/gui/application.h"
#include "platform/gui/button.h"
#include "platform/gui/form.h"
#include "platform/gui/spinedit.h"

namespace {

// The forms whose own destructor has run, by address, and the calls their handlers received:
// a handler only records the address it was bound with, so a call on a destroyed form is
// counted without touching that form.
struct TCalls {
  std::set<const void*> gone;
  int onWhole = 0;
  int onDestroyed = 0;
  void Record(const void* form) { ++(gone.count(form) ? onDestroyed : onWhole); }
};
TCalls calls;

// Runs its action from its destructor: made as the form's first child, it goes before the
// controls, while the form's destructor is deleting its children.
class TOnDelete : public QObject {
 public:
  using QObject::QObject;
  ~TOnDelete() override {
    if (action) action();
  }
  std::function<void()> action;
};

// A verse field as the main window has it (limits 1..10) and a button, their handlers on the
// form.
class TVerseForm : public gui::TForm {
 public:
  TVerseForm() {
    auto* onDelete = new TOnDelete(this);
    SetClientSize(200, 100);
    spnVerse = new gui::TSpinEdit(this);
    spnVerse->SetMinValue(1);
    spnVerse->SetMaxValue(10);
    btnGo = new gui::TButton(this);
    spnVerse->OnChange = [this](QObject* s) { spnVerseChange(s); };
    btnGo->OnClick = [this](QObject* s) { btnGoClick(s); };
    // While the form's destructor deletes its children: a click and a new text, each of which
    // raises its control's event.
    onDelete->action = [go = btnGo, verse = spnVerse] {
      go->click();
      verse->SetText("7");
    };
  }
  ~TVerseForm() override { calls.gone.insert(this); }

  // Shows the form with the verse field focused and holding 300, which its focus-out brings
  // into the range: a change of text, so OnChange.
  void ShowWithVerseBeyondTheRange() {
    Show();
    QApplication::setActiveWindow(this);
    spnVerse->setFocus();
    QCoreApplication::processEvents();
    spnVerse->SetText("300");
  }

  gui::TSpinEdit* spnVerse;
  gui::TButton* btnGo;

  // Member calls, as the program's windows bind them (UndefinedBehaviorSanitizer reports one on
  // a destroyed form); they read nothing of the form.
  void spnVerseChange(QObject*) { calls.Record(this); }
  void btnGoClick(QObject*) { calls.Record(this); }
};

class FormDestruction : public ::testing::Test {
 protected:
  void SetUp() override { calls = TCalls(); }
  gui::TApplication app_;
};

}  // namespace

TEST_F(FormDestruction, FreeCallsNoHandlerOfTheFormOnceItsDeleteHasBegun) {
  auto* form = new TVerseForm();
  form->ShowWithVerseBeyondTheRange();
  ASSERT_TRUE(form->spnVerse->hasFocus());
  EXPECT_EQ(calls.onWhole, 1);  // the text set above
  form->Free();
  EXPECT_EQ(calls.gone.size(), 1u);
  EXPECT_EQ(calls.onDestroyed, 0);
  EXPECT_EQ(calls.onWhole, 1);
}

TEST_F(FormDestruction, ADeleteWithoutFreeCallsNoHandlerEither) {
  {
    TVerseForm form;
    form.ShowWithVerseBeyondTheRange();
    ASSERT_TRUE(form.spnVerse->hasFocus());
  }
  EXPECT_EQ(calls.gone.size(), 1u);
  EXPECT_EQ(calls.onDestroyed, 0);
  EXPECT_EQ(calls.onWhole, 1);
}

TEST_F(FormDestruction, TheControlsStillRaiseTheirEventsDuringOnDestroyAndWhileTheFormLives) {
  auto* form = new TVerseForm();
  form->OnDestroy = [form](QObject*) { form->btnGo->click(); };
  form->btnGo->click();
  form->spnVerse->SetValue(4);
  EXPECT_EQ(calls.onWhole, 2);
  EXPECT_FALSE(gui::FormDestroying(form->btnGo));
  form->Free();
  EXPECT_EQ(calls.onWhole, 3);  // the click in OnDestroy
  EXPECT_EQ(calls.onDestroyed, 0);
}

TEST_F(FormDestruction, AnotherFormsControlsAreNotConcerned) {
  TVerseForm other;
  auto* form = new TVerseForm();
  form->Free();
  EXPECT_FALSE(gui::FormDestroying(other.btnGo));
  other.btnGo->click();
  EXPECT_EQ(calls.onWhole, 1);
  EXPECT_EQ(calls.onDestroyed, 0);
}
