#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QContextMenuEvent>
#include <QImage>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextFrame>
#include <QTextLayout>
#include <QTimer>
#include <memory>
#include <vector>

#include "platform/browser/webbrowser.h"
#include "platform/com/comerrors.h"
#include "platform/com/comobject.h"
#include "platform/winapi/programpath.h"
#include "tests/support/test_support.h"

using namespace browser;

namespace {

// A view with handlers that record every event, shown offscreen.
class WebBrowserTest : public ::testing::Test {
 protected:
  void SetUp() override {
    view_ = std::make_unique<TWebBrowser>();
    view_->resize(400, 300);
    view_->show();
    view_->OnBeforeNavigate2 = [this](QObject* sender, const std::string& url, bool& cancel) {
      EXPECT_EQ(sender, view_.get());
      before_.push_back(url);
      documentAtBefore_.push_back(view_->Document() != nullptr);
      cancel = cancelNext_;
    };
    view_->OnNavigateComplete2 = [this](QObject* sender, const std::string& url) {
      EXPECT_EQ(sender, view_.get());
      complete_.push_back(url);
      documentAtComplete_.push_back(view_->Document() != nullptr);
    };
  }

  static void RunEventLoop() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
  }
  // A view of the fixture's size that lays every table out in one piece, showing HTML.
  static std::unique_ptr<TWebBrowser> OneTableView(const std::string& html) {
    auto view = std::make_unique<TWebBrowser>();
    view->SetLayoutInParts(false);
    view->resize(400, 300);
    view->show();
    view->Navigate("about:blank");
    RunEventLoop();
    view->OleDocument().write(html);
    return view;
  }
  // The whole page as the view paints it, the view made as tall as the page.
  static QImage WholePageImage(TWebBrowser& view) {
    const QSize size = view.document()->documentLayout()->documentSize().toSize();
    view.resize(400, size.height() + 20);
    QApplication::processEvents();
    QImage image(view.viewport()->size(), QImage::Format_RGB32);
    view.viewport()->render(&image);
    return image;
  }
  // Navigates to the blank page and writes HTML into it.
  THTMLDocument& Write(const std::string& html) {
    if (!view_->Document()) {
      view_->Navigate("about:blank");
      RunEventLoop();
    }
    THTMLDocument& document = view_->OleDocument();
    document.close();
    document.write(html);
    return document;
  }
  QString PageText() const { return view_->document()->toPlainText(); }
  // Where the text begins in the view, in the viewport's coordinates.
  QRect RectOf(const QString& text) const {
    const QTextCursor found = view_->document()->find(text);
    EXPECT_FALSE(found.isNull()) << text.toStdString();
    QTextCursor start(view_->document());
    start.setPosition(found.selectionStart() + 1);
    return view_->cursorRect(start);
  }

  std::unique_ptr<TWebBrowser> view_;
  bool cancelNext_ = false;
  std::vector<std::string> before_, complete_;
  std::vector<bool> documentAtBefore_, documentAtComplete_;
};

std::string ProgramResAddress(const std::string& name) {
  return "res://" + winapi::ProgramFilePath() + "/QIMG/" + name;
}

}  // namespace

TEST_F(WebBrowserTest, NavigationRaisesBeforeNavigateInsideTheCallAndCompletesFromTheEventLoop) {
  EXPECT_EQ(view_->Document(), nullptr);
  EXPECT_THROW(view_->OleDocument().write("<P>x"), com::EOleError);
  view_->Navigate("about:blank");
  EXPECT_EQ(before_, std::vector<std::string>{"about:blank"});
  EXPECT_EQ(documentAtBefore_, std::vector<bool>{false});
  EXPECT_TRUE(complete_.empty());
  EXPECT_EQ(view_->Document(), nullptr);
  RunEventLoop();
  EXPECT_EQ(complete_, std::vector<std::string>{"about:blank"});
  EXPECT_EQ(documentAtComplete_, std::vector<bool>{true});
  EXPECT_EQ(PageText(), "");
}

TEST_F(WebBrowserTest, CancelledOrSupersededNavigationsCompleteNothing) {
  cancelNext_ = true;
  view_->Navigate("about:blank");
  RunEventLoop();
  EXPECT_EQ(before_.size(), 1u);
  EXPECT_TRUE(complete_.empty());
  EXPECT_EQ(view_->Document(), nullptr);

  cancelNext_ = false;
  view_->Navigate("about:blank");
  view_->Navigate("about:blank");  // takes the place of the first
  RunEventLoop();
  EXPECT_EQ(before_.size(), 3u);
  EXPECT_EQ(complete_.size(), 1u);
}

TEST_F(WebBrowserTest, WriteAfterCloseReplacesThePageAndKeepsTheDocument) {
  THTMLDocument& document = Write("<P>first page</P>");
  THTMLDocument* const first = view_->Document();
  EXPECT_EQ(PageText(), "first page");
  document.write("<P>more</P>");  // not closed: the text adds to the page
  EXPECT_EQ(PageText(), "first page\nmore");
  document.close();
  document.write("<P>second <A HREF=\"x\">page</A></P>");
  EXPECT_EQ(PageText(), "second page");
  EXPECT_EQ(view_->Document(), first);
  EXPECT_EQ(document.Links().Length(), 1);

  // A navigation empties the same document.
  view_->Navigate("about:blank");
  RunEventLoop();
  EXPECT_EQ(view_->Document(), first);
  EXPECT_EQ(PageText(), "");
  EXPECT_EQ(document.Links().Length(), 0);
}

TEST_F(WebBrowserTest, WrittenPagesAreUtf8) {
  Write("<P>\xC3\xA9t\xC3\xA9 \xD8\xA8\xD8\xB3\xD9\x85</P>");
  EXPECT_EQ(PageText(), QString::fromUtf8("été بسم"));
}

TEST_F(WebBrowserTest, LinksGiveTheirVisibleTextInPageOrder) {
  THTMLDocument& document = Write(
      "<P><A NAME=top>no address</A> <A HREF=\"002.255\"><FONT COLOR=#797900>002.255</FONT></A>"
      "<TABLE><TR><TD><B><A HREF=\"a\">same</A></B></TD><TD><A HREF=\"b\">same</A></TD></TR></TABLE>"
      "<A HREF=\"c\">two<BR>lines</A>");
  const THTMLLinkCollection& links = document.Links();
  ASSERT_EQ(links.Length(), 4);
  const char* texts[] = {"002.255", "same", "same", "two\r\nlines"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(links.Item(i).OuterText(), texts[i]) << i;
  EXPECT_THROW(links.Item(4), com::EOleError);
  EXPECT_THROW(links.Item(-1), com::EOleError);
}

TEST_F(WebBrowserTest, ScrollIntoViewAlignsTheLinkWithTheTopOrTheBottom) {
  // Paragraphs (laid out lazily by Qt) and a table (laid out whole), each long enough to scroll.
  std::string paragraphs, table = "<TABLE>";
  for (int i = 0; i < 80; ++i) {
    const std::string n = std::to_string(i);
    paragraphs += "<P>text <A HREF=\"" + n + "\">link " + n + "</A></P>";
    table += "<TR><TD><A HREF=\"" + n + "\">row " + n + "</A></TD><TD>text<BR>more</TD></TR>";
  }
  for (const std::string& page : {paragraphs, table + "</TABLE>"}) {
    THTMLDocument& document = Write(page);
    const THTMLLinkCollection& links = document.Links();
    ASSERT_EQ(links.Length(), 80);
    EXPECT_EQ(view_->verticalScrollBar()->value(), 0);
    links.Item(60).ScrollIntoView(true);
    EXPECT_GT(view_->verticalScrollBar()->value(), 0);
    const QString text = QString::fromStdString(links.Item(60).OuterText());
    EXPECT_EQ(RectOf(text).top(), 0) << page.substr(0, 10);
    links.Item(40).ScrollIntoView(false);
    EXPECT_EQ(RectOf(QString::fromStdString(links.Item(40).OuterText())).bottom() + 1,
              view_->viewport()->height());
  }
}

TEST_F(WebBrowserTest, AClickOnALinkNavigatesToItsAddressAfterTheBlankPage) {
  Write("<P>before <A HREF=\"002.255\">002.255</A> after</P>");
  before_.clear();
  complete_.clear();
  const QPoint at = RectOf("002.255").center() + QPoint(4, 0);
  auto click = [&] {
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent event(type, at, view_->viewport()->mapToGlobal(at), Qt::LeftButton,
                        type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(view_->viewport(), &event);
    }
    RunEventLoop();
  };
  cancelNext_ = true;
  click();
  EXPECT_EQ(before_, std::vector<std::string>{"about:blank002.255"});
  EXPECT_TRUE(complete_.empty());
  EXPECT_EQ(PageText(), "before 002.255 after");

  cancelNext_ = false;
  click();
  EXPECT_EQ(complete_, std::vector<std::string>{"about:blank002.255"});
  EXPECT_EQ(PageText(), "");
}

namespace {

// Records the context menus it is asked about and answers with a fixed result.
class TRecordingHandler : public com::TComObjectOf<IDocHostUIHandler> {
 public:
  explicit TRecordingHandler(HRESULT answer) : answer_(answer) {}
  HRESULT ShowContextMenu(uint32_t ID, const QPoint&, com::IUnknown*, com::IUnknown*) override {
    ids.push_back(ID);
    return answer_;
  }
  HRESULT GetHostInfo(TDocHostUIInfo&) override { return com::S_FALSE; }
  HRESULT ShowUI(uint32_t, com::IUnknown*, com::IUnknown*, com::IUnknown*, com::IUnknown*) override {
    return com::S_FALSE;
  }
  HRESULT HideUI() override { return com::S_FALSE; }
  HRESULT UpdateUI() override { return com::S_FALSE; }
  HRESULT EnableModeless(bool) override { return com::S_FALSE; }
  HRESULT OnDocWindowActivate(bool) override { return com::S_FALSE; }
  HRESULT OnFrameWindowActivate(bool) override { return com::S_FALSE; }
  HRESULT ResizeBorder(const QRect&, com::IUnknown*, bool) override { return com::S_FALSE; }
  HRESULT TranslateAccelerator(const QKeyEvent&, const com::TGUID*, uint32_t) override { return com::S_FALSE; }
  HRESULT GetOptionKeyPath(std::string&, uint32_t) override { return com::S_FALSE; }
  HRESULT GetDropTarget(com::IUnknown*, com::IUnknown*&) override { return com::S_FALSE; }
  HRESULT GetExternal(com::IUnknown*&) override { return com::S_FALSE; }
  HRESULT TranslateUrl(uint32_t, const std::string&, std::string&) override { return com::S_FALSE; }
  HRESULT FilterDataObject(com::IUnknown*, com::IUnknown*&) override { return com::S_FALSE; }

  std::vector<uint32_t> ids;

 private:
  HRESULT answer_;
};

}  // namespace

TEST_F(WebBrowserTest, RightClickAsksTheDocumentsUIHandlerBeforeAnyMenu) {
  Write("<P>plain text and <A HREF=\"x\">a link</A></P>");
  // Opens a context menu at the text and reports whether a menu came up (closing it).
  auto rightClick = [&](const QString& text) {
    bool menuShown = false;
    QObject guard;
    QTimer::singleShot(50, &guard, [&] {
      if (QWidget* popup = QApplication::activePopupWidget()) {
        menuShown = qobject_cast<QMenu*>(popup) != nullptr;
        popup->close();
      }
    });
    const QPoint at = RectOf(text).center() + QPoint(4, 0);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, view_->viewport()->mapToGlobal(at));
    QApplication::sendEvent(view_->viewport(), &event);
    QTimer wait;
    wait.setSingleShot(true);
    wait.start(100);
    while (wait.isActive()) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    return menuShown;
  };
  EXPECT_TRUE(rightClick("plain"));

  auto* handler = new TRecordingHandler(com::S_OK);
  handler->AddRef();
  auto custom = com::Supports<ICustomDoc>(view_->Document());
  ASSERT_TRUE(custom);
  EXPECT_EQ(custom->SetUIHandler(handler), com::S_OK);
  EXPECT_EQ(handler->RefCount(), 2u);
  EXPECT_FALSE(rightClick("plain"));
  EXPECT_FALSE(rightClick("a link"));
  EXPECT_EQ(handler->ids, (std::vector<uint32_t>{CONTEXT_MENU_DEFAULT, CONTEXT_MENU_ANCHOR}));

  // A handler that leaves the menu to the browser.
  auto* lenient = new TRecordingHandler(com::S_FALSE);
  custom->SetUIHandler(lenient);
  EXPECT_EQ(handler->RefCount(), 1u);
  EXPECT_TRUE(rightClick("plain"));
  EXPECT_EQ(lenient->ids.size(), 1u);

  // A new page from a navigation drops the handler; the browser's end releases it too.
  custom->SetUIHandler(handler);
  view_->Navigate("about:blank");
  RunEventLoop();
  EXPECT_EQ(handler->RefCount(), 1u);
  view_->Document()->SetUIHandler(handler);
  EXPECT_EQ(handler->RefCount(), 2u);
  custom.Reset();  // the document goes with its view
  view_.reset();
  EXPECT_EQ(handler->RefCount(), 1u);
  handler->Release();
}

TEST_F(WebBrowserTest, ResAddressesShowTheProgramsOwnImages) {
  struct Case {
    std::string address;
    bool loads;
  } cases[] = {
      {ProgramResAddress("TEST_TILE"), true},
      {ProgramResAddress("test_tile"), true},
      {"res://" + winapi::ProgramFilePath() + "/qimg/TEST_TILE", true},
      {ProgramResAddress("MISSING"), false},
      {"res:///elsewhere/program/QIMG/TEST_TILE", false},
      {"res://" + winapi::ProgramFilePath() + "/TEST_TILE", false},
      {":/QIMG/TEST_TILE", false},
  };
  for (const Case& c : cases) {
    Write("<P><IMG SRC=\"" + c.address + "\"></P>");
    // The view keeps a loaded picture decoded, else the bytes it was given.
    const QVariant resource = view_->document()->resource(QTextDocument::ImageResource, QUrl(QString::fromStdString(c.address)));
    const QImage image = resource.typeId() == QMetaType::QPixmap ? resource.value<QPixmap>().toImage()
                         : resource.typeId() == QMetaType::QImage ? resource.value<QImage>()
                                                                    : QImage::fromData(resource.toByteArray());
    EXPECT_EQ(image.isNull() ? QSize() : image.size(), c.loads ? QSize(40, 20) : QSize()) << c.address;
  }
}

TEST_F(WebBrowserTest, ATableCellsResBackgroundIsDrawnTiledFromTheCellsCorner) {
  // Inside a top-aligned cell, as the pages' headers are; VALIGN=CENTER reads as the middle.
  Write("<BODY BGCOLOR=\"#FFFFFF\"><TABLE><TR><TD VALIGN=TOP><TABLE BORDER=0><TR><TD>left</TD><TD WIDTH=100 BACKGROUND=\"" +
        ProgramResAddress("TEST_TILE") + "\" ALIGN=CENTER VALIGN=CENTER><FONT SIZE=1>x</FONT></TD></TR></TABLE></TD></TR></TABLE>");
  QApplication::processEvents();
  const QImage shot = view_->viewport()->grab().toImage();
  testsupport::SaveScreenshot(view_.get(), "browser_cell_background");
  // The green corner marks where each copy of the picture begins.
  QPoint corner(-1, -1);
  for (int y = 0; y < shot.height() && corner.x() < 0; ++y)
    for (int x = 0; x < shot.width() && corner.x() < 0; ++x)
      if (shot.pixel(x, y) == qRgb(0, 255, 0)) corner = QPoint(x, y);
  ASSERT_GE(corner.x(), 0) << "the background picture is not drawn";
  EXPECT_GT(corner.x(), RectOf("left").right());  // in the second cell, not the first
  EXPECT_EQ(shot.pixel(corner + QPoint(10, 2)), qRgb(255, 0, 0));
  EXPECT_EQ(shot.pixel(corner + QPoint(30, 2)), qRgb(0, 0, 255));
  EXPECT_EQ(shot.pixel(corner + QPoint(40, 0)), qRgb(0, 255, 0));  // the next copy beside it
  // The cell is as tall as the picture: its last row is still drawn, and the text is within.
  EXPECT_EQ(shot.pixel(corner + QPoint(30, 19)), qRgb(0, 0, 255));
  EXPECT_NEAR(RectOf("x").center().y(), corner.y() + 10, 2);
}

TEST_F(WebBrowserTest, TextRunsLeftToRightUnlessThePageMarksItOtherwise) {
  // A paragraph that begins with Arabic stays a left-to-right paragraph; BDO and DIR turn runs.
  Write("<P>\xD8\xA8\xD8\xB3\xD9\x85 abc</P>"
        "<P>x <BDO DIR=RTL>def</BDO> <bdo dir=\"ltr\">\xD8\xA8\xD8\xB3\xD9\x85</bdo> y</P>"
        "<TABLE><TR><TD DIR=RTL>ghi</TD></TR></TABLE>");
  view_->document()->documentLayout()->documentSize();
  auto x = [&](const QString& text, int offset) {
    const QTextCursor found = view_->document()->find(text);
    const QTextBlock block = found.block();
    const int position = found.selectionStart() + offset - block.position();
    return block.layout()->lineForTextPosition(position).cursorToX(position);
  };
  EXPECT_EQ(view_->document()->begin().textDirection(), Qt::LeftToRight);
  // Positions inside a run: the edges of a run are ambiguous between the runs beside it.
  EXPECT_LT(x("abc", 1), x("abc", 2));
  EXPECT_GT(x("def", 1), x("def", 2));  // overridden: d is drawn right of e, e right of f
  const QString arabic = QString::fromUtf8("\xD8\xA8\xD8\xB3\xD9\x85");
  EXPECT_GT(x(arabic, 1), x(arabic, 2)) << "the first paragraph's own Arabic runs right to left";
  const QTextCursor second = view_->document()->find(arabic, view_->document()->find("def"));
  const QTextBlock block = second.block();
  const int at = second.selectionStart() - block.position();
  EXPECT_LT(block.layout()->lineAt(0).cursorToX(at + 1), block.layout()->lineAt(0).cursorToX(at + 2))
      << "left-to-right override";
  EXPECT_EQ(view_->document()->find("ghi").block().textDirection(), Qt::RightToLeft);
}

TEST_F(WebBrowserTest, AWordWiderThanItsCellWidensTheCell) {
  Write("<TABLE WIDTH=100%><TR><TD WIDTH=10>002.001</TD><TD>text</TD></TR></TABLE>");
  view_->document()->documentLayout()->documentSize();
  EXPECT_EQ(view_->document()->find("002.001").block().layout()->lineCount(), 1);
  EXPECT_LT(RectOf("002.001").left(), RectOf("text").left());
}

TEST_F(WebBrowserTest, ATableOfFixedWidthKeepsItInsideAWiderCell) {
  // Nested in a cell 300 wide and centred there; each column gets its share of the width.
  Write("<TABLE WIDTH=100%><TR><TD WIDTH=20></TD><TD ALIGN=CENTER>"
        "<TABLE BORDER=0 WIDTH=200><TR><TD>one</TD><TD WIDTH=50>two</TD><TD>three</TD></TR></TABLE>"
        "</TD></TR></TABLE>");
  QAbstractTextDocumentLayout* layout = view_->document()->documentLayout();
  layout->documentSize();
  const QTextFrame* outer = view_->document()->rootFrame()->childFrames().value(0);
  ASSERT_NE(outer, nullptr);
  const QTextFrame* inner = outer->childFrames().value(0);
  ASSERT_NE(inner, nullptr);
  const QRectF cell = layout->frameBoundingRect(const_cast<QTextFrame*>(outer));
  const QRectF table = layout->frameBoundingRect(const_cast<QTextFrame*>(inner));
  EXPECT_DOUBLE_EQ(table.width(), 200);
  EXPECT_GT(cell.width(), 300);
  EXPECT_NEAR(table.center().x(), (RectOf("one").left() + RectOf("three").right()) / 2.0, 40);
  // The column of its own width keeps it; the other two share the rest.
  EXPECT_NEAR(RectOf("three").left() - RectOf("two").left(), 50 + 2, 3);
  EXPECT_NEAR(RectOf("two").left() - RectOf("one").left(), (200 - 4 * 2 - 50) / 2 + 2, 5);
}

TEST_F(WebBrowserTest, TheVerticalScrollBarIsAlwaysShownAndAPageIsLaidOutOnce) {
  Write("<P>short</P>");
  EXPECT_TRUE(view_->verticalScrollBar()->isVisible());
  // Every change of a page's text reaches the layout as one change.
  int changes = 0;
  QObject::connect(view_->document(), &QTextDocument::contentsChange, view_.get(),
                   [&](int, int, int added) { changes += added > 0 ? 1 : 0; });
  Write("<TABLE><TR><TD BACKGROUND=\"" + ProgramResAddress("TEST_TILE") + "\">a</TD><TD>" +
        "<BDO DIR=RTL>b</BDO></TD></TR></TABLE><P>c</P>");
  EXPECT_EQ(changes, 1);
}

TEST_F(WebBrowserTest, ALongTableInPartsLooksAsTheOneTableEvenWhenARowIsWiderThanTheView) {
  // The first row holds a table wider than the view: the one table is as wide for all its rows.
  std::string page = "<BODY BGCOLOR=\"#FFFFFF\"><TABLE BORDER=0 WIDTH=100%><TR><TD WIDTH=42>x</TD><TD>"
                     "<TABLE BORDER=0 WIDTH=600><TR><TD>wide</TD></TR></TABLE></TD></TR>";
  for (int i = 0; i < 60; ++i)
    page += "<TR><TD WIDTH=42><A HREF=\"" + std::to_string(i) + "\">" + std::to_string(i) +
            "</A></TD><TD>some words that wrap in a narrow column of the table</TD></TR>";
  page += "</TABLE>";
  const std::unique_ptr<TWebBrowser> one = OneTableView(page);
  TWebBrowser& whole = *one;
  THTMLDocument& document = Write(page);
  ASSERT_TRUE(testsupport::WaitFor([&] { return view_->PageLaidOut(); }));
  RunEventLoop();
  EXPECT_EQ(document.Links().Length(), 60);
  EXPECT_EQ(view_->toPlainText(), whole.toPlainText());
  EXPECT_TRUE(WholePageImage(*view_) == WholePageImage(whole));
}

TEST_F(WebBrowserTest, ALongTableIsLaidOutInPartsThatShowItAsOneTable) {
  std::string page = "<BODY BGCOLOR=\"#FFFFFF\"><TABLE BORDER=0 WIDTH=100% BGCOLOR=\"#EEEEEE\">";
  for (int i = 0; i < 60; ++i)
    page += "<TR><TD WIDTH=42>" + std::to_string(i) + "</TD><TD>text " + std::to_string(i) + "<BR>more</TD></TR>";
  page += "</TABLE><P>after";
  Write(page);
  EXPECT_GT(view_->document()->rootFrame()->childFrames().size(), 10);
  EXPECT_EQ(PageText().count('\n'), QString(view_->toPlainText()).count('\n') + 14);
  const std::unique_ptr<TWebBrowser> one = OneTableView(page);
  TWebBrowser& whole = *one;
  EXPECT_EQ(whole.document()->rootFrame()->childFrames().size(), 1);
  EXPECT_EQ(view_->toPlainText(), whole.toPlainText());
  RunEventLoop();
  EXPECT_TRUE(view_->viewport()->grab().toImage() == whole.viewport()->grab().toImage());
}

// The rest of a long table's page follows its top in stretches, each parsed where the page opens:
// what the page holds before the table (markup only, or text that the stretches must not repeat)
// and after it (more text, another long table) ends as the one table has it.
TEST_F(WebBrowserTest, TheRestOfAPageInPartsEndsAsTheOneTable) {
  std::string rows;
  for (int i = 0; i < 400; ++i)
    rows += "<TR><TD WIDTH=42><A HREF=\"" + std::to_string(i) + "\">" + std::to_string(i) + "</A></TD><TD>row " +
            std::to_string(i) + " of the table</TD></TR>";
  const std::string table = "<TABLE BORDER=0 WIDTH=100%>" + rows + "</TABLE>";
  const struct {
    const char* name;
    std::string page;
  } cases[] = {
      {"markup before", "<BODY BGCOLOR=\"#FFFFE0\"><CENTER>" + table + "<P>after</P>" + table},
      {"text before", "<BODY BGCOLOR=\"#FFFFE0\"><H3>before</H3><FONT COLOR=RED>" + table + "after</FONT>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    view_->resize(400, 300);
    THTMLDocument& document = Write(c.page);
    ASSERT_FALSE(view_->PageLaidOut()) << "the rest follows";
    ASSERT_TRUE(testsupport::WaitFor([&] { return view_->PageLaidOut(); }));
    RunEventLoop();
    EXPECT_GT(view_->document()->rootFrame()->childFrames().size(), 50) << "in parts";
    const std::unique_ptr<TWebBrowser> one = OneTableView(c.page);
    EXPECT_EQ(document.Links().Length(), one->OleDocument().Links().Length());
    EXPECT_EQ(view_->toPlainText(), one->toPlainText());
    EXPECT_TRUE(WholePageImage(*view_) == WholePageImage(*one));
  }
}
