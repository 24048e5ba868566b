#include "platform/browser/webbrowser.h"

#include <QAbstractTextDocumentLayout>
#include <QContextMenuEvent>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>

#include "platform/browser/bidioverride.h"
#include "platform/browser/cellalignment.h"
#include "platform/browser/cellbackgrounds.h"
#include "platform/browser/tablewidths.h"
#include "platform/browser/resaddress.h"
#include "platform/com/comerrors.h"

namespace browser {

namespace {

// The size the pages' font sizes are relative to (HTML's "medium").
constexpr int kDefaultPointSize = 12;

// A res:// address as the page wrote it (QUrl keeps blanks and the like encoded).
QString ResAddressText(const QUrl& url) {
  QString text = "res://" + url.authority(QUrl::PrettyDecoded) + url.path(QUrl::FullyDecoded);
  if (url.hasQuery()) text += "?" + url.query(QUrl::FullyDecoded);
  if (url.hasFragment()) text += "#" + url.fragment(QUrl::FullyDecoded);
  return text;
}

}  // namespace

TWebBrowser::TWebBrowser(QWidget* Owner) : QTextBrowser(Owner) {
  setOpenLinks(false);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Lines break between words only: a word wider than its cell widens the cell instead.
  setWordWrapMode(QTextOption::WordWrap);
  QTextOption option = document()->defaultTextOption();
  option.setTextDirection(Qt::LeftToRight);
  document()->setDefaultTextOption(option);
  // Set on the view itself, so that the font of the form around it does not change the pages.
  QFont pageFont = font();
  pageFont.setPointSize(kDefaultPointSize);
  setFont(pageFont);
  connect(this, &QTextBrowser::anchorClicked, this, &TWebBrowser::LinkClicked);
}

TWebBrowser::~TWebBrowser() = default;

void TWebBrowser::Navigate(const std::string& URL) {
  bool cancel = false;
  if (OnBeforeNavigate2) OnBeforeNavigate2(this, URL, cancel);
  if (cancel) return;
  const uint64_t navigation = ++navigation_;
  QMetaObject::invokeMethod(
      this, [this, navigation, URL] { CompleteNavigation(navigation, URL); }, Qt::QueuedConnection);
}

void TWebBrowser::CompleteNavigation(uint64_t navigation, const std::string& URL) {
  if (navigation != navigation_) return;  // a later navigation took its place
  if (document_)
    document_->Clear();
  else
    document_ = std::make_unique<THTMLDocument>(*this);
  if (OnNavigateComplete2) OnNavigateComplete2(this, URL);
}

THTMLDocument& TWebBrowser::OleDocument() const {
  if (!document_) throw com::EOleError("The browser has no document");
  return *document_;
}

void TWebBrowser::ShowPage(const std::string& html) {
  QTextDocument* page = document();
  {
    // One edit block around the parse and the cell backgrounds: the layout runs once, at its end.
    QTextCursor batch(page);
    batch.beginEditBlock();
    const QString text = QString::fromUtf8(html.data(), static_cast<qsizetype>(html.size()));
    page->setHtml(NormaliseCellAlignment(MarkBidiOverrides(text)));
    KeepFixedTableWidths(*page);
    ApplyCellBackgroundImages(*page);
    batch.endEditBlock();
  }
  verticalScrollBar()->setValue(0);
  horizontalScrollBar()->setValue(0);
}

void TWebBrowser::ScrollToPosition(int position, bool alignToTop) {
  // The whole page laid out, so that the scroll bar's range is final.
  document()->documentLayout()->documentSize();
  QTextCursor cursor(document());
  cursor.setPosition(std::clamp(position, 0, document()->characterCount() - 1));
  const QRect line = cursorRect(cursor);
  const int top = verticalScrollBar()->value() + line.top();
  verticalScrollBar()->setValue(alignToTop ? top : top + line.height() - viewport()->height());
}

void TWebBrowser::LinkClicked(const QUrl& url) {
  // A written page has no address of its own: relative link targets follow "about:blank".
  const std::string target = url.toString().toStdString();
  Navigate(url.isRelative() ? "about:blank" + target : target);
}

QVariant TWebBrowser::loadResource(int /*type*/, const QUrl& name) {
  if (name.scheme().compare("res", Qt::CaseInsensitive) == 0)
    if (auto bytes = LoadResAddress(ResAddressText(name))) return *bytes;
  // Nothing else is fetched: an empty answer also keeps the document from reading files itself.
  return QByteArray();
}

void TWebBrowser::contextMenuEvent(QContextMenuEvent* event) {
  if (document_ && document_->UIHandler()) {
    uint32_t id = CONTEXT_MENU_DEFAULT;
    if (!anchorAt(event->pos()).isEmpty())
      id = CONTEXT_MENU_ANCHOR;
    else if (textCursor().hasSelection())
      id = CONTEXT_MENU_TEXTSELECT;
    // The handler may detach itself while it is asked: hold it meanwhile.
    com::TComPtr<IDocHostUIHandler> handler(document_->UIHandler());
    if (handler->ShowContextMenu(id, event->globalPos(), nullptr, nullptr) == com::S_OK) return;
  }
  QTextBrowser::contextMenuEvent(event);
}

}  // namespace browser
