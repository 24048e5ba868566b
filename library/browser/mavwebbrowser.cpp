/*
 * Puts HTML text into the view's document and scrolls to its links. Without a document, LoadHTML
 * parks the text in PendingHTML and the navigate-complete event writes it later, so a host that
 * replaces that event must call NavigateComplete2 itself.
 */
#include "library/browser/mavwebbrowser.h"

#include "library/strings/stringroutines.h"

TMavWebBrowser::TMavWebBrowser(QWidget* Owner) : browser::TWebBrowser(Owner) {
  OnNavigateComplete2 = [this](QObject* Sender, const std::string& URL) { NavigateComplete2(Sender, URL); };
}

void TMavWebBrowser::LoadHTML(const std::string& HTML) {
  // Writing must not stay set when the write fails: the host would then let every later
  // navigation through.
  struct WritingScope {
    bool& writing;
    explicit WritingScope(bool& flag) : writing(flag) { writing = true; }
    ~WritingScope() { writing = false; }
  } scope(Writing);
  if (!Document()) {
    // Stored before navigating, so the text is ready even if the completion event fires inside
    // Navigate.
    PendingHTML = HTML;
    Navigate("about:blank");
  } else {
    // Drops text still waiting from an earlier call, which a later completion event would
    // otherwise write over this page.
    PendingHTML.clear();
    browser::THTMLDocument& document = OleDocument();
    document.close();
    document.write(HTML);
  }
}

void TMavWebBrowser::NavigateComplete2(QObject* Sender, const std::string& /*URL*/) {
  if (PendingHTML.empty()) return;
  // A Sender that is null or not a browser view falls back to this view.
  auto* control = qobject_cast<browser::TWebBrowser*>(Sender);
  (control ? control : this)->OleDocument().write(PendingHTML);
  PendingHTML.clear();
}

void TMavWebBrowser::ScrollToText(const std::string& Text) {
  const browser::THTMLLinkCollection& links = OleDocument().Links();
  const int32_t n = links.Length() - 1;
  if (n < 0) return;
  for (int32_t i = 0; i <= n; ++i)
    if (ContainsSubStr(Text, links.Item(i).OuterText())) ScrollToLink(i);
}

void TMavWebBrowser::ScrollToLink(int32_t Index) { OleDocument().Links().Item(Index).ScrollIntoView(true); }
