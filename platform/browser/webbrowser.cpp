#include "platform/browser/webbrowser.h"

#include <QAbstractTextDocumentLayout>
#include <QKeyEvent>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextDocument>
#include <QWheelEvent>

#include "platform/browser/bidioverride.h"
#include "platform/browser/cellalignment.h"
#include "platform/browser/pageformats.h"
#include "platform/browser/pageinparts.h"
#include "platform/browser/partselection.h"
#include "platform/browser/partsscroll.h"
#include "platform/browser/resaddress.h"
#include "platform/browser/viewscroll.h"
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
  const auto holdRange = [this] {
    if (TPageInParts* parts = Parts()) parts->Scroll().HoldRange();
  };
  connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, holdRange);
  connect(horizontalScrollBar(), &QScrollBar::rangeChanged, this, holdRange);
  connect(verticalScrollBar(), &QScrollBar::actionTriggered, this, [this](int action) {
    if (TPageInParts* parts = Parts()) parts->Scroll().FollowScrollAction(action);
  });
  connect(this, &QTextEdit::selectionChanged, this, [this] {
    if (TPageInParts* parts = Parts()) parts->Selection().ViewCursorChanged();
  });
  // A wheel turned over the scroll bar is the page's too.
  verticalScrollBar()->installEventFilter(this);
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
  // What is left of the page before is dropped with it.
  parts_.reset();
  const QString text = NormaliseCellAlignment(MarkBidiOverrides(QString::fromUtf8(html.data(), static_cast<qsizetype>(html.size()))));
  if (layoutInParts_) {
    parts_ = std::make_unique<TPageInParts>(*this, text, [this](const QUrl& url) { return loadResource(QTextDocument::ImageResource, url); });
    if (!parts_->Show()) parts_.reset();
  } else {
    ParsePage(*document(), text);
  }
  verticalScrollBar()->setValue(0);
  horizontalScrollBar()->setValue(0);
}

TPageInParts* TWebBrowser::Parts() const { return parts_ && parts_->Held() ? parts_.get() : nullptr; }

THTMLLinkCollection TWebBrowser::PageLinks() {
  TPageInParts* parts = Parts();
  if (parts) parts->ParseRest();
  // Parsed whole, the page may turn out not to be held in parts.
  if (parts && parts->Held()) {
    TPageMapping& mapping = parts->Mapping();
    return THTMLLinkCollection(this, *document(), [&mapping](int at) { return mapping.PagePosition(at); });
  }
  return THTMLLinkCollection(this, *document());
}

bool TWebBrowser::PageLaidOut() const {
  if (TPageInParts* parts = Parts()) return parts->LaidOut();
  return true;
}

QString TWebBrowser::toPlainText() const {
  TPageInParts* parts = Parts();
  return parts ? parts->Mapping().OnePage().toPlainText() : QTextBrowser::toPlainText();
}

QString TWebBrowser::toHtml() const {
  TPageInParts* parts = Parts();
  return parts ? parts->Mapping().OnePage().toHtml() : QTextBrowser::toHtml();
}

QMimeData* TWebBrowser::createMimeDataFromSelection() const {
  if (TPageInParts* parts = Parts()) return parts->CopyOfSelection();
  return QTextBrowser::createMimeDataFromSelection();
}

void TWebBrowser::ScrollToPosition(int pagePosition, bool alignToTop, int offset) {
  int position = pagePosition;
  if (TPageInParts* parts = Parts())
    position = parts->Scroll().LayOutToPlace(pagePosition);
  else
    document()->documentLayout()->documentSize();  // the whole page laid out: the range is final
  ScrollViewTo(*this, position, alignToTop, offset);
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

void TWebBrowser::paintEvent(QPaintEvent* event) {
  if (TPageInParts* parts = Parts())
    parts->Paint(event, [this](QPaintEvent* paint) { QTextBrowser::paintEvent(paint); });
  else
    QTextBrowser::paintEvent(event);
}

void TWebBrowser::resizeEvent(QResizeEvent* event) {
  if (TPageInParts* parts = Parts())
    parts->Scroll().Resize(event, [this](QResizeEvent* resize) { QTextBrowser::resizeEvent(resize); });
  else
    QTextBrowser::resizeEvent(event);
}

void TWebBrowser::keyPressEvent(QKeyEvent* event) {
  TPageInParts* parts = Parts();
  if (!parts || event != QKeySequence::SelectAll) {
    QTextBrowser::keyPressEvent(event);
    return;
  }
  parts->SelectAll();
  event->accept();
}

void TWebBrowser::WithoutMouseSelection(const std::function<void()>& base) {
  const Qt::TextInteractionFlags flags = textInteractionFlags();
  setTextInteractionFlags(flags & ~Qt::TextSelectableByMouse);
  base();
  setTextInteractionFlags(flags);
}

// On a page in parts the left button's selection is the page's, made as the view's text control
// makes it; the view itself goes on handling the rest (links, focus, scrolling at the edges) with
// its selection by the mouse off.

void TWebBrowser::mousePressEvent(QMouseEvent* event) {
  TPageInParts* parts = Parts();
  if (!parts || event->button() != Qt::LeftButton) {
    QTextBrowser::mousePressEvent(event);
    return;
  }
  parts->Selection().Press(event->position().toPoint(), event->modifiers());
  WithoutMouseSelection([this, event] { QTextBrowser::mousePressEvent(event); });
  event->accept();
}

void TWebBrowser::mouseDoubleClickEvent(QMouseEvent* event) {
  TPageInParts* parts = Parts();
  if (!parts || event->button() != Qt::LeftButton) {
    QTextBrowser::mouseDoubleClickEvent(event);
    return;
  }
  parts->Selection().DoubleClick(event->position().toPoint());
  WithoutMouseSelection([this, event] { QTextBrowser::mouseDoubleClickEvent(event); });
  event->accept();
}

void TWebBrowser::mouseMoveEvent(QMouseEvent* event) {
  TPageInParts* parts = Parts();
  if (!parts || !(event->buttons() & Qt::LeftButton)) {
    QTextBrowser::mouseMoveEvent(event);
    return;
  }
  // (A drag of the selection may start here, and run the message loop until it ends.)
  parts->Selection().Move(event->position().toPoint());
  WithoutMouseSelection([this, event] { QTextBrowser::mouseMoveEvent(event); });
}

void TWebBrowser::mouseReleaseEvent(QMouseEvent* event) {
  TPageInParts* parts = Parts();
  if (!parts || event->button() != Qt::LeftButton) {
    QTextBrowser::mouseReleaseEvent(event);
    return;
  }
  parts->Selection().Release(event->position().toPoint());
  const QPoint shown(horizontalScrollBar()->value(), verticalScrollBar()->value());
  WithoutMouseSelection([this, event] { QTextBrowser::mouseReleaseEvent(event); });
  // (A link let go on navigates, and the page may be replaced.)
  if (TPageInParts* still = Parts()) still->Released(shown);
}

void TWebBrowser::wheelEvent(QWheelEvent* event) {
  TPageInParts* parts = Parts();
  if (!parts || !parts->Scroll().WheelFromTheEnd([this, event] { QTextBrowser::wheelEvent(event); }))
    QTextBrowser::wheelEvent(event);
}

bool TWebBrowser::eventFilter(QObject* watched, QEvent* event) {
  if (watched == verticalScrollBar() && event->type() == QEvent::Wheel)
    if (TPageInParts* parts = Parts())
      // The bar's own handling of the wheel, which QObject makes public.
      if (parts->Scroll().WheelFromTheEnd([watched, event] { static_cast<QObject*>(watched)->event(event); })) return true;
  return QTextBrowser::eventFilter(watched, event);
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
