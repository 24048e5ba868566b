#pragma once
// The document-host UI handler: attached to a document, it stops the browser's own context
// menu and leaves every other decision to the browser's defaults (S_FALSE). Reference-counted:
// whoever creates one takes a reference, each document it is attached to holds another, and
// it frees itself when the last is released.
#include <QPointer>
#include <QWidget>

#include "platform/browser/idochostuihandler.h"
#include "platform/com/comobject.h"
#include "platform/com/comobjectfactory.h"

// The handler's class, registered by the object server when the application is initialised.
inline constexpr com::TGUID CLSID_DocHostUIHandler = com::StringToGUID("{3F2BBC05-40DF-11D2-9455-00104BC936FF}");

class TDocHostUIHandler : public com::TComObjectOf<browser::IDocHostUIHandler> {
 public:
  using HRESULT = com::HRESULT;

  // A control whose pop-up menu (its actions, when it shows them as its context menu)
  // ShowContextMenu pops up; nothing in the program sets it.
  QPointer<QWidget> PopupControl;

  HRESULT ShowContextMenu(uint32_t ID, const QPoint& Pt, com::IUnknown* CommandTarget,
                          com::IUnknown* Reserved) override;
  HRESULT GetHostInfo(browser::TDocHostUIInfo& Info) override;
  HRESULT ShowUI(uint32_t ID, com::IUnknown* ActiveObject, com::IUnknown* CommandTarget,
                 com::IUnknown* Frame, com::IUnknown* DocWindow) override;
  HRESULT HideUI() override;
  HRESULT UpdateUI() override;
  HRESULT EnableModeless(bool Enable) override;
  HRESULT OnDocWindowActivate(bool Activate) override;
  HRESULT OnFrameWindowActivate(bool Activate) override;
  HRESULT ResizeBorder(const QRect& Border, com::IUnknown* UIWindow, bool FrameWindow) override;
  HRESULT TranslateAccelerator(const QKeyEvent& Msg, const com::TGUID* CmdGroup, uint32_t CmdID) override;
  HRESULT GetOptionKeyPath(std::string& Key, uint32_t Reserved) override;
  HRESULT GetDropTarget(com::IUnknown* DropTarget, com::IUnknown*& HostDropTarget) override;
  HRESULT GetExternal(com::IUnknown*& Dispatch) override;
  HRESULT TranslateUrl(uint32_t Translate, const std::string& URLIn, std::string& URLOut) override;
  HRESULT FilterDataObject(com::IUnknown* DataObject, com::IUnknown*& DataObjectRet) override;
};

// The class factory, made once as the program starts.
const com::TComObjectFactory& DocHostUIHandlerFactory();
