#include "platform/browser/webbrowser.h"

#include <QAbstractTextDocumentLayout>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QMimeData>
#include <QPaintEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextTable>
#include <QTimer>
#include <algorithm>
#include <limits>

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
// How long a turn that parses a stretch of the rest should take (milliseconds), the characters
// of HTML the first such turn parses, and the fewest any turn parses.
constexpr qint64 kRestTurn = 10;
constexpr qsizetype kRestFirstChars = 4096;
constexpr qsizetype kRestMinChars = 2048;
// The most HTML that may come before the first table in parts for the rest to be parsed apart
// from the top (it is parsed again with each stretch).
constexpr qsizetype kRestContextMaxChars = 1024;

// Whether the HTML only opens the page: parsed, it gives no text and no frame.
bool OpensOnly(const QString& html) {
  QTextDocument scratch;
  scratch.setHtml(html);
  return scratch.characterCount() <= 1 && scratch.rootFrame()->childFrames().isEmpty();
}

// The parts of the page up to and with the part that ends at the cut of Split's first table in
// parts numbered Cut: the tables before that table, and as many of its parts, with its columns.
TSplitTables PartsUpTo(const TSplitTables& split, size_t cut) {
  TSplitTables head;
  const auto first = std::find_if(split.parts.begin(), split.parts.end(), [](int parts) { return parts > 1; });
  head.parts.assign(split.parts.begin(), first);
  head.parts.push_back(static_cast<int>(cut) + 1);
  head.columns.push_back(split.columns.front());
  return head;
}

// What the view adds to a page it has parsed, from the position From on; inside the parse's edit
// block, so that the page is still laid out once.
void AddViewFormats(QTextDocument& page, int from = 0) {
  KeepFixedTableWidths(page, from);
  ApplyCellBackgroundImages(page, from);
}

// How far above the area to paint the paint of a page in parts begins (pixels): more than an
// empty line reaches, less than a part.
constexpr int kSeamReach = 32;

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
  connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, [this] { KeepRangeOnPage(); });
  connect(verticalScrollBar(), &QScrollBar::actionTriggered, this, &TWebBrowser::FollowScrollAction);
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
  split_.reset();
  restLeft_ = false;
  restQueued_ = false;
  endWanted_ = false;
  restChars_ = kRestFirstChars;
  later_.clear();
  onePage_.reset();
  wholeHtml_.clear();
  const QString text = NormaliseCellAlignment(MarkBidiOverrides(QString::fromUtf8(html.data(), static_cast<qsizetype>(html.size()))));
  auto split = layoutInParts_ ? std::make_unique<TSplitTables>(SplitLongTables(text, kRowsPerPart)) : nullptr;
  if (!split || split->columns.empty()) {
    SetDocumentText(text, nullptr);
  } else {
    wholeHtml_ = text;
    split_ = std::move(split);
    // Its top first, when the first long table goes on well past what fills the view.
    const qsizetype top = TopChars();
    restLeft_ = std::any_of(split_->cuts.begin(), split_->cuts.end(), [&](qsizetype at) { return at >= top; });
    // The rest can be parsed apart from the top when what opens the page before its first table
    // in parts is short and makes nothing of its own (it is parsed again with each stretch).
    restApart_ = split_->open <= kRestContextMaxChars && OpensOnly(split_->html.left(split_->open));
    if (ParseParts(!restLeft_) && restLeft_) {
      // Once painted, or after the delay when no paint comes.
      QTimer::singleShot(kRestDelay, this, [this, page = page_] {
        if (page == page_) QueueRest();
      });
    }
  }
  verticalScrollBar()->setValue(0);
  horizontalScrollBar()->setValue(0);
}

qsizetype TWebBrowser::TopChars() const {
  return std::max(kTopMinChars, static_cast<qsizetype>(kTopCharsPerPixel) * viewport()->height());
}

bool TWebBrowser::ParseParts(bool whole) {
  parted_.reset();
  if (whole) {
    if (!SetDocumentText(split_->html, split_.get())) return DropParts();
  } else {
    const qsizetype top = TopChars();
    const auto cut = std::find_if(split_->cuts.begin(), split_->cuts.end(), [&](qsizetype at) { return at >= top; });
    restCut_ = static_cast<size_t>(cut - split_->cuts.begin());
    TSplitTables head = PartsUpTo(*split_, restCut_);
    head.html = split_->html.left(*cut);
    if (!SetDocumentText(head.html, &head)) return DropParts();
  }
  MatchLaterColumns();
  return true;
}

bool TWebBrowser::DropParts() {
  split_.reset();
  restLeft_ = false;
  return false;
}

QTextTable* TWebBrowser::FirstPart() const {
  if (!split_) return nullptr;
  if (QTextTable* first = parted_ ? parted_->FirstPart() : nullptr) return first;
  // The top may hold the first part alone (then it is not followed as parts): it is the table
  // after those that come before it, each in one piece.
  const auto split = std::find_if(split_->parts.begin(), split_->parts.end(), [](int parts) { return parts > 1; });
  const auto index = static_cast<size_t>(split - split_->parts.begin());
  const std::vector<QTextTable*> tables = TopLevelTables(*document());
  if (index >= tables.size()) return nullptr;
  QTextTable* first = tables[index];
  // Reading where it ends lays it out.
  document()->documentLayout()->blockBoundingRect(document()->findBlock(first->lastPosition() - 1));
  return first;
}

QList<QTextLength> TWebBrowser::LaterColumns() {
  QTextTable* first = FirstPart();
  if (!first) return {};
  const std::vector<qreal> edges = ColumnEdges(*document()->documentLayout(), *first);
  const int columns = first->columns();
  if (edges.size() != 2 * static_cast<size_t>(columns)) return {};
  // The width the table asks for, less what lies around and between its columns.
  const QTextTableFormat format = first->format();
  const qreal room = document()->pageSize().width() - 2 * document()->documentMargin();
  const qreal asked = format.width().value(room) - format.cellSpacing() * (columns + 1) - 2 * format.border();
  const qreal taken = ColumnSpan(edges) - format.cellSpacing() * (columns - 1);
  if (taken <= asked + 0.5) return {};
  QList<QTextLength> widths;
  for (int column = 0; column < columns; ++column)
    widths.append(QTextLength(QTextLength::FixedLength, edges[2 * static_cast<size_t>(column) + 1]));
  return widths;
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
      parted = ApplyWholeTableColumns(*page, *split, later_);
      if (!parted) page->setHtml(wholeHtml_);
    }
    AddViewFormats(*page);
    batch.endEditBlock();
  }
  if (parted) {
    FollowParts(split->parts);
  } else {
    wholeHtml_.clear();
  }
  return parted;
}

void TWebBrowser::FollowParts(const std::vector<int>& parts, int grownAt) {
  if (parted_ && grownAt >= 0) {
    // Only the tables added are looked for; the parts before stay laid out and checked.
    parted_->Grow(parts, TopLevelTables(*document(), grownAt));
  } else {
    parted_ = std::make_unique<TPartedLayout>(*document(), parts, [this, number = page_] {
      if (number == page_) LayOutWhole();
    });
    parted_->OnStep = [this] {
      SyncScrollBars();
      FollowEnd();
    };
  }
  // What is laid out already is checked at once, and the scroll bar's range held to it.
  parted_->Check();
  SyncScrollBars();
}

void TWebBrowser::ParseRest() {
  while (restLeft_ && AppendRest(std::numeric_limits<qsizetype>::max())) {
  }
}

bool TWebBrowser::AppendRest(qsizetype chars) {
  if (!restApart_) {
    ReparseWhole();
    return false;
  }
  const std::vector<qsizetype>& cuts = split_->cuts;
  const QString context = split_->html.left(split_->open);
  // From the cut on, part after part, to the cut where Chars are reached, or to the page's end.
  const qsizetype from = cuts[restCut_];
  size_t next = restCut_ + 1;
  while (next < cuts.size() && cuts[next] - from < chars) ++next;
  const bool last = next >= cuts.size();
  const qsizetype to = last ? split_->html.size() : cuts[next];
  // The tables of the page once the stretch is added: the first table in parts up to the part
  // that ends the stretch, and what follows it only with the last stretch.
  TSplitTables now;
  if (last) {
    now.parts = split_->parts;
    now.columns = split_->columns;
  } else {
    now = PartsUpTo(*split_, next);
  }
  QTextDocument* page = document();
  const size_t tables = parted_ ? parted_->Tables() : TopLevelTables(*page).size();
  const int end = page->characterCount() - 1;
  // The stretch goes after the laid-out page (a part after a part reaches a little above it):
  // when that reaches well below the view, what the view shows stays as it is, and the view is
  // not painted again for it (the scroll bars' ranges follow the page all the same).
  const bool unseen = parted_ && parted_->LaidOutBottom() - kSeamReach > verticalScrollBar()->value() + viewport()->height();
  bool added = false;
  {
    // The stretch is parsed where the page opens, as the whole page would parse it; one edit
    // block, so that it is laid out once.
    QTextCursor batch(page);
    batch.beginEditBlock();
    batch.movePosition(QTextCursor::End);
    batch.insertHtml(context + split_->html.mid(from, to - from));
    added = ApplyWholeTableColumns(*page, now, later_, tables, end);
    AddViewFormats(*page, end);
    const QSignalBlocker quiet(unseen ? page->documentLayout() : nullptr);
    batch.endEditBlock();
  }
  if (!added) {
    ReparseWhole();
    return false;
  }
  restCut_ = next;
  restLeft_ = !last;
  FollowParts(now.parts, end);
  // The first part may turn out wider than the view only now.
  MatchLaterColumns();
  return true;
}

void TWebBrowser::QueueRest() {
  if (restQueued_ || !restLeft_) return;
  restQueued_ = true;
  QTimer::singleShot(0, this, [this, page = page_] {
    if (page != page_) return;
    restQueued_ = false;
    ContinueRest();
  });
}

void TWebBrowser::ContinueRest() {
  if (!restLeft_) return;
  QElapsedTimer clock;
  clock.start();
  const qsizetype from = split_->cuts[restCut_];
  if (!AppendRest(restChars_) || !restLeft_) {
    FollowEnd();
    return;
  }
  // The next stretch sized to the turn from how long this one took.
  const qsizetype parsed = split_->cuts[restCut_] - from;
  const qint64 took = std::max<qint64>(clock.nsecsElapsed(), 1);
  restChars_ = std::max(kRestMinChars, static_cast<qsizetype>(parsed * (kRestTurn * 1000000) / took));
  QueueRest();
}

void TWebBrowser::ReparseWhole() {
  restLeft_ = false;
  // The whole page holds the top as it is: what the view shows, and where, stays.
  const int top = verticalScrollBar()->value();
  const int left = horizontalScrollBar()->value();
  const QTextCursor cursor = textCursor();
  const int end = document()->characterCount() - 1;
  const int anchor = cursor.anchor(), position = cursor.position();
  if (!ParseParts(true)) {
    // Parsed as one table: its place is found anew.
    verticalScrollBar()->setValue(top);
    return;
  }
  if (anchor != position) {
    // A selection made on the top (rare: the rest follows at once) is made again, an end of it
    // at the end of the top at the end of the page (a selection of the whole page stays that).
    const int last = document()->characterCount() - 1;
    if (std::min(anchor, position) == 0 && std::max(anchor, position) == end) {
      selectAll();
    } else {
      // Setting the view's cursor lays the page out.
      QTextCursor kept(document());
      kept.setPosition(anchor == end ? last : std::min(anchor, last));
      kept.setPosition(position == end ? last : std::min(position, last), QTextCursor::KeepAnchor);
      setTextCursor(kept);
    }
  }
  if (parted_) parted_->LayOutTo(top + viewport()->height());
  SyncScrollBars();
  verticalScrollBar()->setValue(top);
  horizontalScrollBar()->setValue(left);
}

void TWebBrowser::CompletePage() {
  ParseRest();
}

void TWebBrowser::LayOutToEnd() {
  CompletePage();
  if (parted_) parted_->LayOutTo(std::numeric_limits<qreal>::max());
  if (parted_ && parted_->Mismatched()) {
    LayOutWhole();
    return;
  }
  document()->documentLayout()->documentSize();
  SyncScrollBars();
}

void TWebBrowser::FollowScrollAction(int action) {
  endWanted_ = false;
  if (!parted_ || PageLaidOut()) return;
  QScrollBar* bar = verticalScrollBar();
  const int wanted = bar->sliderPosition();
  if (action == QAbstractSlider::SliderToMaximum || (bar->isSliderDown() && wanted >= bar->maximum())) {
    // To the page's end, not to the end of what is laid out: the view goes there once the rest
    // has followed in its turns, unless it is moved elsewhere meanwhile.
    endWanted_ = true;
    QueueRest();
    return;
  }
  if (action == QAbstractSlider::SliderToMinimum || wanted + viewport()->height() < bar->maximum()) return;
  // Near the end of what is laid out: a little more, so that a step goes as far as it would.
  const int from = bar->value();
  const int step = action == QAbstractSlider::SliderPageStepAdd   ? bar->pageStep()
                   : action == QAbstractSlider::SliderSingleStepAdd ? bar->singleStep()
                                                                    : wanted - from;
  LayOutDownTo(from + step + 2 * viewport()->height());
  if (!parted_ || parted_->Mismatched()) return;
  SyncScrollBars();
  bar->setSliderPosition(std::min(from + step, bar->maximum()));
}

void TWebBrowser::LayOutDownTo(int y) {
  // Stretch after stretch of the rest, as the turns parse them, until the parts reach Y (a stretch
  // that cannot be added has the whole page parsed, and nothing left).
  while (parted_ && !parted_->Mismatched()) {
    parted_->LayOutTo(y);
    if (!restLeft_ || parted_->LaidOutBottom() >= y) break;
    AppendRest(restChars_);
  }
}

void TWebBrowser::FollowEnd() {
  // Once the parts are laid out, what follows them is short.
  if (!endWanted_ || restLeft_ || !parted_ || !parted_->PartsLaidOut()) return;
  endWanted_ = false;
  LayOutToEnd();
  verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

void TWebBrowser::KeepRangeOnPage() {
  if (!parted_ || keepingRange_) return;
  QScrollBar* bar = verticalScrollBar();
  // The view's own range is an estimate of the page's height from what is laid out so far (until
  // the layout has finished, also once the page is laid out).
  const int height = PageLaidOut() ? document()->documentLayout()->documentSize().toSize().height()
                                   : static_cast<int>(parted_->LaidOutBottom());
  const int limit = std::max(0, height - viewport()->height());
  if (bar->maximum() > limit) {
    keepingRange_ = true;
    bar->setMaximum(limit);
    keepingRange_ = false;
  }
  FollowEnd();
}

bool TWebBrowser::PageLaidOut() const {
  if (restLeft_) return false;
  if (parted_ && !parted_->PartsLaidOut()) return false;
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
  return parted_ ? OnePage().toHtml() : QTextBrowser::toHtml();
}

QTextDocument& TWebBrowser::OnePage() const {
  if (!onePage_) {
    onePage_ = std::make_unique<QTextDocument>();
    // Its images as the view's (a cell's padding follows its background image's height).
    onePage_->setResourceProvider(
        [this](const QUrl& url) { return const_cast<TWebBrowser*>(this)->loadResource(QTextDocument::ImageResource, url); });
    onePage_->setDefaultFont(document()->defaultFont());
    onePage_->setDefaultTextOption(document()->defaultTextOption());
    // Parsed as the view parses a page (the cells' formats are found as they stand in the edit block).
    QTextCursor batch(onePage_.get());
    batch.beginEditBlock();
    onePage_->setHtml(wholeHtml_);
    AddViewFormats(*onePage_);
    batch.endEditBlock();
  }
  return *onePage_;
}

QMimeData* TWebBrowser::createMimeDataFromSelection() const {
  const_cast<TWebBrowser*>(this)->CompletePage();
  if (!parted_) return QTextBrowser::createMimeDataFromSelection();
  // The same stretch of the page as one table.
  const QTextCursor selection = textCursor();
  QTextCursor same(&OnePage());
  const int last = OnePage().characterCount() - 1;
  same.setPosition(std::min(PagePosition(selection.anchor()), last));
  same.setPosition(std::min(PagePosition(selection.position()), last), QTextCursor::KeepAnchor);
  const QTextDocumentFragment fragment(same);
  auto* data = new QMimeData;
  data->setText(fragment.toPlainText());
  data->setHtml(fragment.toHtml());
  return data;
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

TWebBrowser::TPlace TWebBrowser::ShownPlace() {
  if (verticalScrollBar()->value() == 0) return {};
  // The view shows what it painted: that is laid out.
  const QTextCursor at = cursorForPosition(QPoint(0, 0));
  return {PagePosition(at.position()), cursorRect(at).top()};
}

void TWebBrowser::ShowPlace(const TPlace& place) {
  if (place.position < 0)
    verticalScrollBar()->setValue(0);
  else
    ScrollToPosition(place.position, true, place.offset);
}

void TWebBrowser::LayOutWhole() {
  if (!parted_) return;
  // Taken before the page changes.
  const TPlace place = ShownPlace();
  CompletePage();
  ParseAsOneTable();
  ShowPlace(place);
}

void TWebBrowser::ParseAsOneTable() {
  // SetDocumentText clears the page's text when it holds no parts: it goes by a copy.
  const QString whole = wholeHtml_;
  parted_.reset();
  split_.reset();
  restLeft_ = false;
  SetDocumentText(whole, nullptr);
}

void TWebBrowser::ScrollToPosition(int pagePosition, bool alignToTop, int offset) {
  endWanted_ = false;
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
  SyncScrollBars();
  QTextCursor cursor(page);
  cursor.setPosition(std::clamp(DocumentPosition(pagePosition), 0, page->characterCount() - 1));
  const QRect line = cursorRect(cursor);
  const int top = verticalScrollBar()->value() + line.top();
  verticalScrollBar()->setValue(alignToTop ? top - offset : top + line.height() - viewport()->height());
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
  if (parted_) {
    // Qt's layout leaves a selection off the empty line that follows a table only when it has
    // drawn the table: a paint that begins on the line between two parts would draw it there.
    // The paint begins a little higher, in the part above (what it draws there is clipped away).
    QPaintEvent higher(event->rect().adjusted(0, -kSeamReach, 0, 0));
    QTextBrowser::paintEvent(&higher);
  } else {
    QTextBrowser::paintEvent(event);
  }
  // The parts that the paint had laid out are held to their tables' first parts.
  if (parted_) parted_->Check();
  // The top of a page in parts is on the screen: the rest follows.
  QueueRest();
}

void TWebBrowser::resizeEvent(QResizeEvent* event) {
  if (!parted_ || event->size().width() == event->oldSize().width()) {
    QTextBrowser::resizeEvent(event);
    if (parted_) parted_->Relaid();
    return;
  }
  // As the one table: the same scroll value, the selection kept. The view lays its page out down
  // to what it shows; only its top first, as the first part decides the columns of the parts
  // after it, and once they are right, down to the place.
  QScrollBar* bar = verticalScrollBar();
  const int value = bar->value();
  const int left = horizontalScrollBar()->value();
  bar->setValue(0);
  QTextBrowser::resizeEvent(event);
  parted_->Relaid();
  MatchLaterColumns();
  LayOutDownTo(value + viewport()->height());
  SyncScrollBars();
  bar->setValue(value);
  horizontalScrollBar()->setValue(left);
}

void TWebBrowser::MatchLaterColumns() {
  const QList<QTextLength> later = LaterColumns();
  if (later == later_) return;
  later_ = later;
  QTextDocument* page = document();
  const TSplitTables parsed = restLeft_ ? PartsUpTo(*split_, restCut_) : *split_;
  // Without a page size the layout lets the change be; set again, it lays the page out anew, as
  // lazily as after a resize (not all that the change touched at once).
  const QSizeF size = page->pageSize();
  page->setPageSize(QSizeF());
  bool changed = false;
  {
    QTextCursor batch(page);
    batch.beginEditBlock();
    changed = ApplyWholeTableColumns(*page, parsed, later_);
    batch.endEditBlock();
  }
  page->setPageSize(size);
  if (changed) parted_->Relaid();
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
