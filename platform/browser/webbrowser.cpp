#include "platform/browser/webbrowser.h"

#include <QAbstractTextDocumentLayout>
#include <QContextMenuEvent>
#include <QPointer>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <algorithm>

#include "platform/browser/bidioverride.h"
#include "platform/browser/cellalignment.h"
#include "platform/browser/cellbackgrounds.h"
#include "platform/browser/partedlayout.h"
#include "platform/browser/resaddress.h"
#include "platform/browser/tableparts.h"
#include "platform/browser/tablewidths.h"
#include "platform/com/comerrors.h"

namespace browser {

namespace {

// The size the pages' font sizes are relative to (HTML's "medium").
constexpr int kDefaultPointSize = 12;

// The rows of each part of a long table: few, so that the layout can stop close below the view.
constexpr int kRowsPerPart = 4;
// How much of a page in parts is parsed before it is first shown: at least this many characters
// of its HTML for each pixel of the view's height (a chapter's page has about five a pixel), and
// no less than the minimum; the rest once the view has painted it (or after the delay, when no
// paint comes).
constexpr int kTopCharsPerPixel = 8;
constexpr qsizetype kTopMinChars = 4096;
constexpr int kRestDelay = 50;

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
  // What is left of the page before is dropped with it.
  ++page_;
  parted_.reset();
  rest_.reset();
  wholeHtml_.clear();
  const QString text = NormaliseCellAlignment(MarkBidiOverrides(QString::fromUtf8(html.data(), static_cast<qsizetype>(html.size()))));
  auto split = layoutInParts_ ? std::make_unique<TSplitTables>(SplitLongTables(text, kRowsPerPart)) : nullptr;
  if (!split || split->columns.empty()) {
    SetDocumentText(text, nullptr);
  } else {
    wholeHtml_ = text;
    // Its top first, when the first long table goes on well past what fills the view.
    const qsizetype top = std::max(kTopMinChars, static_cast<qsizetype>(kTopCharsPerPixel) * viewport()->height());
    const auto cut = std::find_if(split->cuts.begin(), split->cuts.end(), [&](qsizetype at) { return at >= top; });
    if (cut == split->cuts.end()) {
      SetDocumentText(split->html, split.get());
    } else {
      TSplitTables head;
      head.html = split->html.left(*cut);
      const auto first = std::find_if(split->parts.begin(), split->parts.end(), [](int parts) { return parts > 1; });
      head.parts.assign(split->parts.begin(), first);
      head.parts.push_back(static_cast<int>(cut - split->cuts.begin()) + 1);
      head.columns.push_back(split->columns.front());
      if (SetDocumentText(head.html, &head)) {
        rest_ = std::move(split);
        QTimer::singleShot(kRestDelay, this, [this, page = page_] {
          if (page == page_) ParseRest();
        });
      }
    }
  }
  verticalScrollBar()->setValue(0);
  horizontalScrollBar()->setValue(0);
}

bool TWebBrowser::SetDocumentText(const QString& html, const TSplitTables* split) {
  QTextDocument* page = document();
  bool parted = false;
  {
    // One edit block around the parse and what the view adds: the layout starts at its end.
    QTextCursor batch(page);
    batch.beginEditBlock();
    page->setHtml(html);
    if (split) {
      parted = ApplyWholeTableColumns(*page, *split);
      if (!parted) page->setHtml(wholeHtml_);
    }
    KeepFixedTableWidths(*page);
    ApplyCellBackgroundImages(*page);
    batch.endEditBlock();
  }
  if (parted) {
    parted_ = std::make_unique<TPartedLayout>(*page, split->parts, [this, number = page_] {
      if (number == page_) LayOutWhole();
    });
    // What the parse laid out at once is checked at once.
    parted_->Check();
  } else {
    wholeHtml_.clear();
  }
  return parted;
}

void TWebBrowser::ParseRest() {
  if (!rest_) return;
  const std::unique_ptr<TSplitTables> rest = std::move(rest_);
  // The whole page holds the top as it is: what the view shows, and where, stays.
  const int top = verticalScrollBar()->value();
  const int left = horizontalScrollBar()->value();
  const QTextCursor cursor = textCursor();
  const int anchor = cursor.anchor(), position = cursor.position();
  parted_.reset();
  SetDocumentText(rest->html, rest.get());
  if (anchor != position) {
    // A selection made on the top (rare: the rest follows at once) is made again; setting the
    // view's cursor lays the page out.
    QTextCursor kept(document());
    const int last = document()->characterCount() - 1;
    kept.setPosition(std::min(anchor, last));
    kept.setPosition(std::min(position, last), QTextCursor::KeepAnchor);
    setTextCursor(kept);
  }
  if (parted_) parted_->LayOutTo(top + viewport()->height());
  SyncScrollBars();
  verticalScrollBar()->setValue(top);
  horizontalScrollBar()->setValue(left);
}

void TWebBrowser::CompletePage() {
  ParseRest();
}

bool TWebBrowser::PageLaidOut() const {
  if (rest_) return false;
  if (parted_) {
    if (!parted_->PartsLaidOut()) return false;
  }
  for (QTextBlock block = document()->lastBlock(); block.isValid(); block = block.previous())
    if (block.length() > 1) return block.layout() && block.layout()->lineCount() > 0;
  return true;
}

QString TWebBrowser::toPlainText() const {
  const_cast<TWebBrowser*>(this)->CompletePage();
  QString text = QTextBrowser::toPlainText();
  if (parted_) {
    // The characters the parts added, from the last, so that the earlier stay where they are.
    const std::vector<int>& seams = parted_->Seams();
    for (auto it = seams.rbegin(); it != seams.rend(); ++it)
      if (*it < text.size()) text.remove(*it, 1);
  }
  return text;
}

QString TWebBrowser::toHtml() const {
  const_cast<TWebBrowser*>(this)->CompletePage();
  return QTextBrowser::toHtml();
}

int TWebBrowser::PagePosition(int documentPosition) const {
  if (!parted_) return documentPosition;
  const std::vector<int>& seams = parted_->Seams();
  return documentPosition - static_cast<int>(std::lower_bound(seams.begin(), seams.end(), documentPosition) - seams.begin());
}

int TWebBrowser::DocumentPosition(int pagePosition) const {
  if (!parted_) return pagePosition;
  int position = pagePosition;
  // Each seam at or before the position found moves it on by one.
  for (int seam : parted_->Seams()) {
    if (seam > position) break;
    ++position;
  }
  return position;
}

void TWebBrowser::SyncScrollBars() {
  // The view sets its scroll bars' ranges from the layout when the layout reports a new size,
  // which it does at its next turn; the size itself is not read (only laid out pages have one).
  emit document()->documentLayout()->documentSizeChanged(QSizeF());
}

int TWebBrowser::TopPosition() { return PagePosition(cursorForPosition(QPoint(0, 0)).position()); }

void TWebBrowser::ShowAtTop(int pagePosition) { ScrollToPosition(pagePosition, true); }

void TWebBrowser::LayOutWhole() {
  if (!parted_) return;
  CompletePage();
  const int top = TopPosition();
  ParseAsOneTable();
  ShowAtTop(top);
}

void TWebBrowser::ParseAsOneTable() {
  // SetDocumentText clears the page's text when it holds no parts: it goes by a copy.
  const QString whole = wholeHtml_;
  parted_.reset();
  SetDocumentText(whole, nullptr);
}

void TWebBrowser::ScrollToPosition(int pagePosition, bool alignToTop) {
  CompletePage();
  QTextDocument* page = document();
  QAbstractTextDocumentLayout* layout = page->documentLayout();
  if (parted_) {
    // The page laid out down to the place and a view's height below it, so that the place can
    // come to the top as it would on the whole page.
    const int position = std::clamp(DocumentPosition(pagePosition), 0, page->characterCount() - 1);
    const QRectF block = layout->blockBoundingRect(page->findBlock(position));
    parted_->LayOutTo(block.bottom() + viewport()->height());
    if (parted_->Mismatched()) ParseAsOneTable();
  }
  if (!parted_ || parted_->PartsLaidOut()) {
    // The whole page laid out, so that the scroll bar's range is final.
    layout->documentSize();
  }
  if (parted_) SyncScrollBars();
  QTextCursor cursor(page);
  cursor.setPosition(std::clamp(DocumentPosition(pagePosition), 0, page->characterCount() - 1));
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

void TWebBrowser::paintEvent(QPaintEvent* event) {
  QTextBrowser::paintEvent(event);
  // The parts that the paint had laid out are held to their tables' first parts.
  if (parted_) parted_->Check();
  // The top of a page in parts is on the screen: the rest follows.
  if (rest_)
    QTimer::singleShot(0, this, [this, page = page_] {
      if (page == page_) ParseRest();
    });
}

void TWebBrowser::resizeEvent(QResizeEvent* event) {
  QTextBrowser::resizeEvent(event);
  if (parted_) parted_->Relaid();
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
