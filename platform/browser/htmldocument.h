#pragma once
// The document of the HTML view, as the page's host reaches it by automation: "close" and
// "write" to replace the page, the link collection, and the custom-document hook for the
// host's UI handler. The view makes its document when its first navigation completes and
// keeps that one object from then on; a later navigation empties it.
#include <string>

#include "platform/browser/htmllinkcollection.h"
#include "platform/browser/icustomdoc.h"
#include "platform/com/comptr.h"

namespace browser {

class TWebBrowser;

class THTMLDocument : public ICustomDoc {
 public:
  explicit THTMLDocument(TWebBrowser& browser);
  ~THTMLDocument() override;
  THTMLDocument(const THTMLDocument&) = delete;
  THTMLDocument& operator=(const THTMLDocument&) = delete;

  // The document lives as long as its view; counting references to it changes nothing.
  HRESULT QueryInterface(const com::TGUID& IID, void** Obj) override;
  uint32_t AddRef() override { return 1; }
  uint32_t Release() override { return 1; }

  HRESULT SetUIHandler(IDocHostUIHandler* Handler) override;
  IDocHostUIHandler* UIHandler() const { return uiHandler_.Get(); }

  // Ends the text written so far: the next write starts a new page.
  void close();
  // Adds HTML text (UTF-8) to the page: after close (or on a fresh document) the text is the
  // whole new page, otherwise it is added to what was written before. The page is shown at once
  // and its links can be read as soon as write returns.
  void write(const std::string& text);
  // The page's links; read the first time after a write, from the whole page (which the view
  // then parses whole, if it had not yet).
  const THTMLLinkCollection& Links() const;

 private:
  friend class TWebBrowser;
  // What a navigation leaves: an empty page with no UI handler.
  void Clear();

  TWebBrowser& browser_;
  bool open_ = false;   // written to since the last close
  std::string text_;    // the page as written since it was opened
  mutable THTMLLinkCollection links_;
  mutable bool linksRead_ = true;  // links_ are the page's
  com::TComPtr<IDocHostUIHandler> uiHandler_;
};

}  // namespace browser
