/*
 * Collects written text and hands the view the whole page after each write. Links are fetched from
 * the view on the first request after a write and kept until the next one.
 */
#include "platform/browser/htmldocument.h"

#include "platform/browser/webbrowser.h"

namespace browser {

THTMLDocument::THTMLDocument(TWebBrowser& browser) : browser_(browser) {}

THTMLDocument::~THTMLDocument() = default;

HRESULT THTMLDocument::QueryInterface(const com::TGUID& IID, void** Obj) {
  if (!Obj) return com::E_POINTER;
  if (IID == ICustomDoc::IID)
    *Obj = static_cast<ICustomDoc*>(this);
  else if (IID == com::IUnknown::IID)
    *Obj = static_cast<com::IUnknown*>(this);
  else
    *Obj = nullptr;
  return *Obj ? com::S_OK : com::E_NOINTERFACE;
}

HRESULT THTMLDocument::SetUIHandler(IDocHostUIHandler* Handler) {
  uiHandler_ = Handler;
  return com::S_OK;
}

void THTMLDocument::close() { open_ = false; }

void THTMLDocument::write(const std::string& text) {
  // Writing "a" and then "b" shows "a", then "ab"; after close, writing "c" shows just "c".
  if (!open_) text_.clear();
  open_ = true;
  text_ += text;
  browser_.ShowPage(text_);
  linksRead_ = false;
}

const THTMLLinkCollection& THTMLDocument::Links() const {
  if (!linksRead_) {
    links_ = browser_.PageLinks();
    // Set after the fetch, so if PageLinks throws, the next call tries again.
    linksRead_ = true;
  }
  return links_;
}

void THTMLDocument::Clear() {
  open_ = false;
  text_.clear();
  uiHandler_.Reset();
  browser_.ShowPage(text_);
  links_ = THTMLLinkCollection();
  // An empty page has no links, so the view need not be asked.
  linksRead_ = true;
}

}  // namespace browser
