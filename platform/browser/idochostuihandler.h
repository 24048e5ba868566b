#pragma once
// The host's side of a document: an object the page's host attaches to a document (through
// ICustomDoc) so that the browser asks it before doing certain things itself. For every
// method, S_FALSE tells the browser to do what it does without a host handler. This browser
// asks only ShowContextMenu; the other methods are the rest of the interface a host
// implements.
#include <QPoint>
#include <QRect>
#include <cstdint>
#include <string>

#include "platform/com/unknown.h"

class QKeyEvent;

namespace browser {

using com::HRESULT;

// What was clicked when a context menu is asked for.
enum : uint32_t {
  CONTEXT_MENU_DEFAULT = 0,
  CONTEXT_MENU_IMAGE = 1,
  CONTEXT_MENU_CONTROL = 2,
  CONTEXT_MENU_TABLE = 3,
  CONTEXT_MENU_TEXTSELECT = 4,
  CONTEXT_MENU_ANCHOR = 5,
};

// What the host may tell the browser about its wishes for the user interface.
struct TDocHostUIInfo {
  uint32_t Flags = 0;
  uint32_t DoubleClick = 0;
  std::string HostCss;
  std::string HostNS;
};

class IDocHostUIHandler : public virtual com::IUnknown {
 public:
  static constexpr com::TGUID IID = com::StringToGUID("{BD3F23C0-D43E-11CF-893B-00AA00BDCE1A}");

  // Before a context menu at the screen point Pt: S_OK means the host has dealt with it and
  // the browser shows no menu.
  virtual HRESULT ShowContextMenu(uint32_t ID, const QPoint& Pt, com::IUnknown* CommandTarget,
                                  com::IUnknown* Reserved) = 0;
  virtual HRESULT GetHostInfo(TDocHostUIInfo& Info) = 0;
  virtual HRESULT ShowUI(uint32_t ID, com::IUnknown* ActiveObject, com::IUnknown* CommandTarget,
                         com::IUnknown* Frame, com::IUnknown* DocWindow) = 0;
  virtual HRESULT HideUI() = 0;
  virtual HRESULT UpdateUI() = 0;
  virtual HRESULT EnableModeless(bool Enable) = 0;
  virtual HRESULT OnDocWindowActivate(bool Activate) = 0;
  virtual HRESULT OnFrameWindowActivate(bool Activate) = 0;
  virtual HRESULT ResizeBorder(const QRect& Border, com::IUnknown* UIWindow, bool FrameWindow) = 0;
  virtual HRESULT TranslateAccelerator(const QKeyEvent& Msg, const com::TGUID* CmdGroup, uint32_t CmdID) = 0;
  // Key: where the host keeps its own browser settings.
  virtual HRESULT GetOptionKeyPath(std::string& Key, uint32_t Reserved) = 0;
  virtual HRESULT GetDropTarget(com::IUnknown* DropTarget, com::IUnknown*& HostDropTarget) = 0;
  virtual HRESULT GetExternal(com::IUnknown*& Dispatch) = 0;
  virtual HRESULT TranslateUrl(uint32_t Translate, const std::string& URLIn, std::string& URLOut) = 0;
  virtual HRESULT FilterDataObject(com::IUnknown* DataObject, com::IUnknown*& DataObjectRet) = 0;
};

}  // namespace browser
