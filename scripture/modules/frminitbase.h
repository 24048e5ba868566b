#pragma once
// The start-up window's progress display, as the data modules drive it while they load.
#include <QPointer>

#include "platform/gui/form.h"

class TfrmInitBase : public gui::TForm {
 public:
  using gui::TForm::TForm;

  // Repaints the display at once.
  virtual void RefreshProgress() = 0;
  virtual void SetProgressMax(int Value) = 0;
  virtual void SetProgress(int Value) = 0;
};

// The progress display of the start-up, set by the main window before the modules load; empty
// until then (and again once that window is gone).
extern QPointer<TfrmInitBase> AppfrmInit;
