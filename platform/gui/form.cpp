#include "platform/gui/form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>
#include <QWindow>

#include "platform/gui/align.h"
#include "platform/gui/application.h"
#include "platform/gui/button.h"
#include "platform/gui/windowframe.h"
#include "platform/rtl/exceptions.h"

namespace gui {

namespace {

// How often, and how many times, a shown form asks whether the window system has framed it yet.
constexpr int FrameWatchInterval = 20;
constexpr int FrameWatchTicks = 100;

// The mark of a form whose delete has begun: a property of its QObject part, which QWidget's
// destructor still has while it deletes the controls, after the form's own parts are gone.
constexpr char DestroyingProperty[] = "gui_formDestroying";

}  // namespace

TForm::TForm(QWidget* parent) : QWidget(parent, Qt::Window) {
  SetColor(color_);
  ApplyWindowFlags();
}

TForm::~TForm() { MarkDestroying(); }

void TForm::DoCreate() {
  bool completed = false;
  CallHandled(this, [this, &completed] {
    if (OnCreate) OnCreate(this);
    completed = true;
  });
  createFailed_ = !completed;
  if (visibleAtCreation_) Show();
}

void TForm::DoDestroy() {
  if (destroyed_) return;
  destroyed_ = true;
  if (createFailed_) return;
  CallHandled(this, [this] {
    if (OnDestroy) OnDestroy(this);
  });
}

void TForm::Free() {
  DoDestroy();
  MarkDestroying();
  delete this;
}

void TForm::MarkDestroying() {
  if (!property(DestroyingProperty).toBool()) setProperty(DestroyingProperty, true);
}

std::string TForm::Caption() const { return windowTitle().toStdString(); }

void TForm::SetCaption(const std::string& caption) {
  setWindowTitle(QString::fromStdString(caption));
}

void TForm::SetColor(TColor color) {
  color_ = color;
  QPalette p = palette();
  p.setColor(QPalette::Window, ToQColor(color));
  setPalette(p);
  setAutoFillBackground(true);
}

void TForm::SetBorderStyle(TBorderStyle style) {
  borderStyle_ = style;
  ApplyWindowFlags();
}

void TForm::SetBorderIcons(unsigned icons) {
  borderIcons_ = icons;
  ApplyWindowFlags();
}

void TForm::SetStayOnTop(bool value) {
  stayOnTop_ = value;
  ApplyWindowFlags();
}

void TForm::ApplyWindowFlags() {
  const bool wasVisible = isVisible();
  setWindowFlags(FormWindowFlags(borderStyle_, borderIcons_, stayOnTop_));
  // Another frame may come with other flags: it is read again when next known.
  knownFrame_ = QMargins();
  ApplyFixedSize();
  if (wasVisible) show();
}

void TForm::ApplyFixedSize() {
  if (IsSizeable(borderStyle_)) {
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    ApplyMinOuterSize();
  } else {
    setFixedSize(size());
  }
}

void TForm::SetMinOuterSize(int width, int height) {
  minOuter_ = QSize(width, height);
  ApplyMinOuterSize();
}

void TForm::ApplyMinOuterSize() {
  if (minOuter_.isEmpty() || !IsSizeable(borderStyle_)) return;
  setMinimumSize((minOuter_ - FrameSize()).expandedTo(QSize(0, 0)));
}

void TForm::SetOuter(QSize outer) {
  if (outer.width() >= 0) outerSize_.setWidth(outer.width());
  if (outer.height() >= 0) outerSize_.setHeight(outer.height());
  // A frame the window system has reported meanwhile is counted at once.
  FrameMargins();
  ApplyOuterSize();
}

void TForm::ApplyOuterSize() {
  if (!OuterSizeWaits()) return;
  const QSize frame = FrameSize();
  const int w = outerSize_.width() >= 0 ? std::max(0, outerSize_.width() - frame.width()) : width();
  const int h = outerSize_.height() >= 0 ? std::max(0, outerSize_.height() - frame.height()) : height();
  // Later frames, such as a maximised window's, leave the size the user sees alone.
  if (!knownFrame_.isNull()) outerSize_ = QSize(-1, -1);
  ResizeClient(w, h);
}

QSize TForm::FrameSize() const {
  // Until the window has been framed, the frame of the classic desktop stands in for it.
  if (knownFrame_.isNull()) return {NonClientWidth(), NonClientHeight()};
  return {knownFrame_.left() + knownFrame_.right(), knownFrame_.top() + knownFrame_.bottom()};
}

int TForm::NonClientWidth() const {
  switch (borderStyle_) {
    case bsNone: return 0;
    case bsSizeable:
    case bsSizeToolWin: return 8;
    default: return 6;
  }
}

int TForm::NonClientHeight() const {
  switch (borderStyle_) {
    case bsNone: return 0;
    case bsSizeable: return 27;
    case bsToolWindow: return 21;
    case bsSizeToolWin: return 23;
    default: return 25;
  }
}

void TForm::SetClient(QSize client) {
  if (client.width() >= 0) outerSize_.setWidth(-1);
  if (client.height() >= 0) outerSize_.setHeight(-1);
  ResizeClient(client.width() >= 0 ? client.width() : width(),
               client.height() >= 0 ? client.height() : height());
}

void TForm::ResizeClient(int w, int h) {
  if (!IsSizeable(borderStyle_)) setFixedSize(w, h);
  resize(w, h);
  // A hidden window gets its resize event only when shown; lay the controls out now.
  Realign(this);
}

void TForm::SetBorderWidth(int width) {
  setContentsMargins(width, width, width, width);
  Realign(this);
}

TWindowState TForm::WindowState() const {
  if (windowState() & Qt::WindowMinimized) return wsMinimized;
  if (windowState() & Qt::WindowMaximized) return wsMaximized;
  return wsNormal;
}

void TForm::SetWindowState(TWindowState state) {
  switch (state) {
    case wsMinimized: setWindowState(Qt::WindowMinimized); break;
    case wsMaximized:
      if (!IsSizeable(borderStyle_)) break;
      setWindowState(Qt::WindowMaximized);
      break;
    default: setWindowState(Qt::WindowNoState); break;
  }
}

void TForm::Show() {
  if (createFailed_) return;
  // A minimised form comes back as it was before, maximised or not.
  if (windowState() & Qt::WindowMinimized) setWindowState(windowState() & ~Qt::WindowMinimized);
  show();
  raise();
  // Windows that stay on top stay above it, also where no window manager keeps them there.
  if (!stayOnTop_) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
      auto* form = qobject_cast<TForm*>(window);
      if (form && form != this && form->StayOnTop() && form->isVisible()) form->raise();
    }
  }
  // Showing a window activates it, so the control it focuses gets the focus at once.
  activateWindow();
}

QMargins TForm::FrameMargins() {
  const QWindow* window = windowHandle();
  const QMargins frame = window ? window->frameMargins() : QMargins();
  if (!frame.isNull() && frame != knownFrame_) {
    knownFrame_ = frame;
    ApplyMinOuterSize();
    ApplyOuterSize();
  }
  return knownFrame_;
}

void TForm::CentreOnScreen() {
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const QMargins frame = FrameMargins();
  setGeometry(QRect(CentredClientPlace(screen->geometry(), size(), frame), size()));
  // Until the window has been framed once, its frame is not known: the place is worked out again
  // as soon as the window system tells it.
  StartFrameWatch();
}

void TForm::StartFrameWatch() {
  frameWatchTicks_ = FrameMargins().isNull() && borderStyle_ != bsNone ? FrameWatchTicks : 0;
  if (frameWatchTicks_ > 0) {
    if (!frameWatch_) {
      frameWatch_ = new QTimer(this);
      frameWatch_->setInterval(FrameWatchInterval);
      connect(frameWatch_, &QTimer::timeout, this, &TForm::WatchFrame);
    }
    frameWatch_->start();
  } else if (frameWatch_) {
    frameWatch_->stop();
  }
}

void TForm::WatchFrame() {
  if (!isVisible() || --frameWatchTicks_ <= 0) {
    frameWatch_->stop();
    return;
  }
  // Reading the frame also makes the outer size and the least size count it.
  if (FrameMargins().isNull()) return;
  if (position_ != poScreenCenter) {
    frameWatch_->stop();
  } else if (windowState() == Qt::WindowNoState) {
    // A window the user has maximised meanwhile keeps its place.
    CentreOnScreen();
  }
}

void TForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (event->spontaneous()) return;
  if (position_ == poScreenCenter) {
    CentreOnScreen();
  } else if (!minOuter_.isEmpty() || OuterSizeWaits()) {
    StartFrameWatch();
  }
  if (createFailed_) return;
  CallHandled(this, [this] {
    if (OnShow) OnShow(this);
  });
}

void TForm::closeEvent(QCloseEvent* event) {
  if (modal_) {
    event->ignore();
    SetModalResult(mrCancel);
    return;
  }
  event->accept();
  if (Application().MainForm() == this) Application().Terminate();
}

void TForm::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Realign(this);
}

void TForm::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  const bool escape = event->key() == Qt::Key_Escape;
  if ((enter || escape) && event->modifiers() == Qt::NoModifier) {
    for (TButton* b : findChildren<TButton*>()) {
      if (GetParentForm(b) != this || !b->isVisible() || !b->isEnabled()) continue;
      if ((enter && b->Default()) || (escape && b->Cancel())) {
        b->click();
        return;
      }
    }
  }
  QWidget::keyPressEvent(event);
}

void TForm::SetModalResult(int value) {
  modalResult_ = value;
  if (modal_ && value != mrNone && modalLoop_) modalLoop_->quit();
}

TForm* TForm::ModalOwner() const {
  auto* active = qobject_cast<TForm*>(QApplication::activeWindow());
  if (active && active != this && active->isVisible()) return active;
  TForm* main = Application().MainForm();
  if (main && main != this && main->isVisible()) return main;
  return nullptr;
}

int TForm::ShowModal() {
  if (isVisible() || modal_) throw rtl::EInvalidOperation("Cannot make a visible window modal");
  modal_ = true;
  modalResult_ = mrNone;
  setWindowModality(Qt::ApplicationModal);
  // The window manager keeps the dialog with the window that opened it, above it, and minimises
  // and restores the two together; without an owner it would belong to no window of ours.
  TForm* owner = ModalOwner();
  winId();
  windowHandle()->setTransientParent(owner ? owner->windowHandle() : nullptr);
  QEventLoop loop;
  modalLoop_ = &loop;
  const auto connection =
      connect(&Application(), &TApplication::terminating, &loop, &QEventLoop::quit);
  Show();
  // The click that sets the result finishes its handler before the loop returns; a handler that
  // puts the result back to 0 keeps the form open.
  while (modalResult_ == mrNone) {
    if (Application().TerminatePending() || !isVisible()) {
      modalResult_ = mrCancel;
      break;
    }
    loop.exec();
  }
  disconnect(connection);
  modalLoop_ = nullptr;
  hide();
  setWindowModality(Qt::NonModal);
  modal_ = false;
  return modalResult_;
}

TForm* GetParentForm(QWidget* widget) {
  return widget ? qobject_cast<TForm*>(widget->window()) : nullptr;
}

bool FormDestroying(const QObject* component) {
  for (const QObject* o = component; o; o = o->parent()) {
    if (o->property(DestroyingProperty).toBool()) return true;
  }
  return false;
}

}  // namespace gui
