/*
 * Checks the browser's UI handler both by direct calls and attached to a live document. Menus are
 * detected by a helper that runs an action, looks for an active popup from a timer and closes it,
 * so a blocking menu cannot stall the run. The remaining tests cover the results of the handler's
 * methods, its registered class factory and its reference count while a document holds it. They
 * need a running QApplication, since they create widgets and process events.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QTimer>
#include <functional>

#include "library/browser/dochostuihandler.h"
#include "library/browser/mavwebbrowser.h"
#include "platform/browser/icustomdoc.h"
#include "platform/com/comclassmanager.h"
#include "platform/com/comptr.h"

using com::S_FALSE;
using com::S_OK;

namespace {

// Runs Action and reports whether a menu popped up meanwhile (closing it).
bool PopsUpAMenu(const std::function<void()>& action) {
  bool shown = false;
  // Context object of the timer: destroying it cancels a pending callback, which would otherwise
  // write to the local flag after this function has returned.
  QObject guard;
  // Fires inside the menu's own event loop if the action blocks there, or in the wait below if the
  // action returns at once. Closing the menu is what lets a blocking action return.
  QTimer::singleShot(50, &guard, [&] {
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
      shown = true;
      menu->close();
    }
  });
  action();
  QTimer wait;
  wait.setSingleShot(true);
  // The wait of 100 ms outlasts the 50 ms timer, so the popup check has its turn even when the
  // action returns immediately.
  wait.start(100);
  while (wait.isActive()) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
  return shown;
}

}  // namespace

TEST(DocHostUIHandler, StopsTheContextMenuAndLeavesEverythingElseToTheBrowser) {
  com::TComPtr<TDocHostUIHandler> handler(new TDocHostUIHandler);
  com::TComPtr<TDocHostUIHandler> other(new TDocHostUIHandler);
  com::IUnknown* some = other.Get();
  browser::TDocHostUIInfo info{7, 2, "css", "ns"};
  std::string key = "kept", url = "kept";
  // The out pointers start non-null, so finding them null later proves that the handler cleared
  // them.
  com::IUnknown* out1 = some;
  com::IUnknown* out2 = some;
  com::IUnknown* out3 = some;
  const QKeyEvent key_event(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
  // The calls run while this array is being initialised, in the order written; the loop below only
  // compares the stored results.
  struct Case {
    const char* method;
    com::HRESULT result;
  } cases[] = {
      {"ShowContextMenu", handler->ShowContextMenu(browser::CONTEXT_MENU_DEFAULT, QPoint(1, 1), nullptr, nullptr)},
      {"GetHostInfo", handler->GetHostInfo(info)},
      {"ShowUI", handler->ShowUI(0, nullptr, nullptr, nullptr, nullptr)},
      {"HideUI", handler->HideUI()},
      {"UpdateUI", handler->UpdateUI()},
      {"EnableModeless", handler->EnableModeless(true)},
      {"OnDocWindowActivate", handler->OnDocWindowActivate(true)},
      {"OnFrameWindowActivate", handler->OnFrameWindowActivate(false)},
      {"ResizeBorder", handler->ResizeBorder(QRect(0, 0, 5, 5), nullptr, true)},
      {"TranslateAccelerator", handler->TranslateAccelerator(key_event, nullptr, 0)},
      {"GetOptionKeyPath", handler->GetOptionKeyPath(key, 0)},
      {"GetDropTarget", handler->GetDropTarget(some, out1)},
      {"GetExternal", handler->GetExternal(out2)},
      {"TranslateUrl", handler->TranslateUrl(0, "in", url)},
      {"FilterDataObject", handler->FilterDataObject(some, out3)},
  };
  // S_OK tells the browser that the menu request has been dealt with, while S_FALSE leaves the
  // default action to it. The std::string makes this a comparison of text rather than of pointers.
  for (const Case& c : cases)
    EXPECT_EQ(c.result, std::string(c.method) == "ShowContextMenu" ? S_OK : S_FALSE) << c.method;
  EXPECT_EQ(info.Flags, 7u);
  EXPECT_EQ(info.HostCss, "css");
  EXPECT_EQ(key, "kept");
  EXPECT_EQ(url, "kept");
  EXPECT_EQ(out1, nullptr);
  EXPECT_EQ(out2, nullptr);
  EXPECT_EQ(out3, nullptr);
}

TEST(DocHostUIHandler, PopsUpThePopupControlsMenuWhenOneIsSet) {
  com::TComPtr<TDocHostUIHandler> handler(new TDocHostUIHandler);
  QWidget control;
  handler->PopupControl = &control;
  auto showMenu = [&] { EXPECT_EQ(handler->ShowContextMenu(0, QPoint(10, 10), nullptr, nullptr), S_OK); };
  EXPECT_FALSE(PopsUpAMenu(showMenu));  // the control has no menu
  control.addAction(new QAction("Copy", &control));
  // With this policy Qt builds the context menu from the widget's own actions, so the action added
  // above becomes its single entry.
  control.setContextMenuPolicy(Qt::ActionsContextMenu);
  EXPECT_TRUE(PopsUpAMenu(showMenu));
}

TEST(DocHostUIHandler, ClassFactoryIsMadeOnceAtStartUp) {
  const com::TComObjectFactory& factory = DocHostUIHandlerFactory();
  // Compares addresses: the class manager must hold this very factory, not an equal one.
  EXPECT_EQ(com::ComClassManager().GetFactoryFromClassID(CLSID_DocHostUIHandler), &factory);
  EXPECT_EQ(com::GUIDToString(factory.ClassID()), "{3F2BBC05-40DF-11D2-9455-00104BC936FF}");
  EXPECT_EQ(factory.ClassName(), "DocHostUIHandler");
  EXPECT_EQ(factory.Description(), "Implements DocHostUIHandler");
  EXPECT_EQ(factory.Instancing(), com::ciMultiInstance);
  EXPECT_EQ(factory.ThreadingModel(), com::tmSingle);
  com::TComPtr<com::TComObject> first(factory.CreateComObject());
  com::TComPtr<com::TComObject> second(factory.CreateComObject());
  // Each creation must give a new object, in keeping with the multi-instance setting.
  EXPECT_NE(first.Get(), second.Get());
  EXPECT_TRUE(com::Supports<browser::IDocHostUIHandler>(first.Get()));
}

TEST(DocHostUIHandler, AttachedToADocumentARightClickShowsNoMenu) {
  TMavWebBrowser view;
  view.resize(300, 200);
  view.show();
  auto* handler = new TDocHostUIHandler;
  handler->AddRef();  // the host's reference
  // The host attaches the handler at every completed navigation, as the main window does.
  view.OnNavigateComplete2 = [&](QObject*, const std::string&) {
    if (auto custom = com::Supports<browser::ICustomDoc>(view.Document())) custom->SetUIHandler(handler);
  };
  view.LoadHTML("<P>page</P>");
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
  view.LoadHTML("<P>some text to click on</P>");
  // One reference is the test's own and one the document's; attaching the handler again on a later
  // navigation must not raise the count.
  EXPECT_EQ(handler->RefCount(), 2u);
  const QPoint at(20, 10);
  EXPECT_FALSE(PopsUpAMenu([&] {
    // Sent straight to the viewport, with the same point in local and global coordinates, so no
    // real mouse is needed.
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, view.viewport()->mapToGlobal(at));
    QApplication::sendEvent(view.viewport(), &event);
  }));
  // Detaching drops the document's reference, taking the count from 2 to 1, so the Release below
  // is the last.
  view.Document()->SetUIHandler(nullptr);
  EXPECT_EQ(handler->Release(), 0u);  // the last reference: the handler frees itself
}
