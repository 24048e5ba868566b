#pragma once
// What a failed check shows and asks, seen by a test without a person to answer: a fresh
// application object (to see its terminate request), the plain message boxes recorded instead
// of shown, and, when asked for, the program's message dialog answered with its first button
// each time it comes up.
#include <QTimer>
#include <memory>
#include <string>
#include <vector>

#include "platform/gui/application.h"
#include "scripture/modules/frminitbase.h"

namespace testsupport {

class VerifyObserver {
 public:
  struct Message {
    std::string caption;
    std::string heading;  // empty for a plain message box
    std::string text;
    int height = 0;  // outer height of the dialog; 0 for a plain message box
  };

  // Clears VerificationFailed; WithDialog creates frmMsgDlg.
  explicit VerifyObserver(bool WithDialog);
  ~VerifyObserver();

  bool Terminated() const { return app_->Terminated(); }

  std::vector<Message> boxes;    // plain message boxes, in order
  std::vector<Message> dialogs;  // showings of the message dialog, in order

 private:
  std::unique_ptr<gui::TApplication> app_;
  QTimer answer_;
};

// A progress display that records what it is told.
class ProgressRecorder : public TfrmInitBase {
 public:
  void RefreshProgress() override { ++refreshes; }
  void SetProgressMax(int Value) override { maxima.push_back(Value); }
  void SetProgress(int Value) override { positions.push_back(Value); }

  int refreshes = 0;
  std::vector<int> maxima;
  std::vector<int> positions;
};

}  // namespace testsupport
