#include "platform/gui/application.h"

#include <QCoreApplication>
#include <QPalette>
#include <QToolTip>
#include <exception>

#include "platform/gui/form.h"
#include "platform/rtl/exceptions.h"
#include "platform/winapi/messagebox.h"

namespace gui {

namespace {

TApplication* current = nullptr;

std::vector<std::function<void()>>& InitProcs() {
  static std::vector<std::function<void()>> procs;
  return procs;
}

}  // namespace

TApplication::TApplication() : previous_(current) { current = this; }

TApplication::~TApplication() {
  // The last created form goes first, as the owner frees its components.
  while (!forms_.empty()) {
    QPointer<TForm> form = forms_.back();
    forms_.pop_back();
    if (form) form->Free();
  }
  if (current == this) current = previous_;
}

TApplication& Application() {
  if (!current) {
    // The program made no application object: one lives for the rest of the run.
    static TApplication* fallback = new TApplication();
    (void)fallback;
  }
  return *current;
}

void TApplication::AddInitProc(std::function<void()> proc) { InitProcs().push_back(std::move(proc)); }

void TApplication::Initialize() {
  for (const auto& proc : InitProcs()) proc();
}

void TApplication::SetTitle(const std::string& title) {
  title_ = title;
  QCoreApplication::setApplicationName(QString::fromStdString(title));
}

void TApplication::AddForm(TForm* form) { forms_.emplace_back(form); }

void TApplication::FinishCreate(TForm* form) {
  form->DoCreate();
  if (!mainForm_) mainForm_ = form;
}

void TApplication::Run() {
  running_ = true;
  // A main form whose creation failed is not shown, and without it there is nothing to run.
  if (mainForm_ && !mainForm_->CreateFailed()) {
    mainForm_->Show();
    // The loop handles messages at least once, so a terminate asked for earlier ends it here.
    ProcessMessages();
    if (!terminated_) {
      QEventLoop loop;
      loop_ = &loop;
      loop.exec();
      loop_ = nullptr;
    }
  }
  running_ = false;
  // The terminate has ended the loop it was asked for.
  terminatePending_ = false;
}

void TApplication::Terminate() {
  terminated_ = true;
  terminatePending_ = true;
  if (loop_) loop_->quit();
  emit terminating();
}

void TApplication::ProcessMessages() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

bool TApplication::RunWait(QEventLoop& loop) {
  // A loop quit before it runs would run on regardless: a terminate asked for earlier is seen
  // here instead.
  if (terminatePending_) return false;
  const auto connection = connect(this, &TApplication::terminating, &loop, &QEventLoop::quit);
  loop.exec();
  disconnect(connection);
  return !terminatePending_;
}

void TApplication::SetHintColor(TColor color) {
  hintColor_ = color;
  QPalette p = QToolTip::palette();
  p.setColor(QPalette::ToolTipBase, ToQColor(color));
  QToolTip::setPalette(p);
}

void TApplication::HandleException(QObject* sender) {
  std::string message;
  try {
    try {
      throw;
    } catch (const rtl::Exception& e) {
      if (OnException) {
        OnException(sender, e);
        return;
      }
      message = e.Message();
    } catch (const std::exception& e) {
      const rtl::Exception wrapped(e.what());
      if (OnException) {
        OnException(sender, wrapped);
        return;
      }
      message = wrapped.Message();
    } catch (...) {
      const rtl::Exception unknown("Unknown exception");
      if (OnException) {
        OnException(sender, unknown);
        return;
      }
      message = unknown.Message();
    }
  } catch (const std::exception& e) {
    // The handler itself failed: its error is shown and goes no further.
    message = e.what();
  } catch (...) {
    message = "Unknown exception";
  }
  ShowException(message);
}

void TApplication::ShowException(const std::string& message) {
  std::string text = message;
  if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += '.';
  winapi::MessageBox(text, title_, winapi::MB_OK | winapi::MB_ICONSTOP);
}

}  // namespace gui
