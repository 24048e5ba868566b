/*
 * Registers the handler class through a file-level factory and answers the document host's
 * callbacks. ShowContextMenu alone does work and returns S_OK; the others return S_FALSE without
 * reading their inputs, and those that hand back an interface pointer set it to null first. The
 * only state used is PopupControl, read afresh at each menu request.
 */
#include "library/browser/dochostuihandler.h"

#include <QMenu>

#include "platform/com/comserver.h"

namespace {

// Made while the program's static objects are, before the application is initialised.
const com::TComObjectFactory factory(com::ComServer(), [] { return new TDocHostUIHandler; },
                                     CLSID_DocHostUIHandler, "DocHostUIHandler",
                                     "Implements DocHostUIHandler", com::ciMultiInstance, com::tmSingle);

}  // namespace

// The reference is to a static object of this file, so another file's static initialiser may run
// before it is constructed.
const com::TComObjectFactory& DocHostUIHandlerFactory() { return factory; }

com::HRESULT TDocHostUIHandler::ShowContextMenu(uint32_t, const QPoint& Pt, com::IUnknown*, com::IUnknown*) {
  // PopupControl is a QPointer, so it reads as null once the widget is destroyed; in that case, or
  // with another menu policy or no actions, no menu opens.
  if (PopupControl && PopupControl->contextMenuPolicy() == Qt::ActionsContextMenu &&
      !PopupControl->actions().isEmpty())
    QMenu::exec(PopupControl->actions(), Pt, nullptr, PopupControl);
  // Returned even when no menu was shown, which keeps the browser's own menu away.
  return com::S_OK;
}

com::HRESULT TDocHostUIHandler::GetHostInfo(browser::TDocHostUIInfo&) { return com::S_FALSE; }

com::HRESULT TDocHostUIHandler::ShowUI(uint32_t, com::IUnknown*, com::IUnknown*, com::IUnknown*, com::IUnknown*) {
  return com::S_FALSE;
}

com::HRESULT TDocHostUIHandler::HideUI() { return com::S_FALSE; }

com::HRESULT TDocHostUIHandler::UpdateUI() { return com::S_FALSE; }

com::HRESULT TDocHostUIHandler::EnableModeless(bool) { return com::S_FALSE; }

com::HRESULT TDocHostUIHandler::OnDocWindowActivate(bool) { return com::S_FALSE; }

com::HRESULT TDocHostUIHandler::OnFrameWindowActivate(bool) { return com::S_FALSE; }

com::HRESULT TDocHostUIHandler::ResizeBorder(const QRect&, com::IUnknown*, bool) { return com::S_FALSE; }

com::HRESULT TDocHostUIHandler::TranslateAccelerator(const QKeyEvent&, const com::TGUID*, uint32_t) {
  return com::S_FALSE;
}

com::HRESULT TDocHostUIHandler::GetOptionKeyPath(std::string&, uint32_t) { return com::S_FALSE; }

com::HRESULT TDocHostUIHandler::GetDropTarget(com::IUnknown*, com::IUnknown*& HostDropTarget) {
  // Cleared so that the caller never picks up an indeterminate pointer along with S_FALSE.
  HostDropTarget = nullptr;
  return com::S_FALSE;
}

com::HRESULT TDocHostUIHandler::GetExternal(com::IUnknown*& Dispatch) {
  Dispatch = nullptr;
  return com::S_FALSE;
}

com::HRESULT TDocHostUIHandler::TranslateUrl(uint32_t, const std::string&, std::string&) { return com::S_FALSE; }

com::HRESULT TDocHostUIHandler::FilterDataObject(com::IUnknown*, com::IUnknown*& DataObjectRet) {
  DataObjectRet = nullptr;
  return com::S_FALSE;
}
