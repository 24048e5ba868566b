/*
 * Builds live browser views for the reader's tests and reads back what they show, so that a page
 * laid out in parts can be compared with the same page in one table. A view comes from ViewOf with
 * its page written but perhaps not yet laid out. FinalRange then settles the one-table view, and
 * its result is what LaidOutWithRange checks the other view against. The copy helpers go through
 * the application's single clipboard, so each result must be read before the next copy.
 */
#include "tests/reader/pageviews.h"

#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>

#include "reader/pages/chapterpage.h"
#include "scripture/modules/qurandllhelper.h"
#include "tests/reader/realmodules.h"
#include "tests/support/test_support.h"

namespace pageviews {

std::string ChapterPage(int chapter) {
  return BuildChapterPage(testsupport::ArabicModule(), testsupport::TranslationModule(), chapter);
}

std::unique_ptr<browser::TWebBrowser> ViewOf(const std::string& page, int width, bool inParts, TFrame frame,
                                             int height, int margin) {
  auto view = std::make_unique<browser::TWebBrowser>();
  view->SetLayoutInParts(inParts);
  if (frame == TFrame::None) view->setFrameShape(QFrame::NoFrame);
  // Before the page, as the main window sets it: the document keeps it through the pages.
  if (margin != kQtDocumentMargin) view->document()->setDocumentMargin(margin);
  view->resize(width, height);
  view->show();
  view->Navigate("about:blank");
  EXPECT_TRUE(testsupport::WaitFor([&] { return view->Document() != nullptr; }));
  view->Document()->close();
  view->Document()->write(page);
  return view;
}

int FinalRange(browser::TWebBrowser& view) {
  EXPECT_TRUE(testsupport::WaitFor([&] { return view.PageLaidOut(); }));
  QTextDocument& doc = *view.document();
  // Asking for the last block's rectangle forces the lazy layout through to the end, so the
  // document size read below is no longer an estimate.
  doc.documentLayout()->blockBoundingRect(doc.lastBlock());
  const auto final = [&] {
    // A 1000 px document in a 480 px viewport gives 520; one shorter than the viewport gives 0.
    return std::max(0, doc.documentLayout()->documentSize().toSize().height() - view.viewport()->height());
  };
  EXPECT_TRUE(testsupport::WaitFor([&] { return view.verticalScrollBar()->maximum() == final(); }))
      << view.verticalScrollBar()->maximum() << " against " << final();
  return view.verticalScrollBar()->maximum();
}

bool LaidOutWithRange(browser::TWebBrowser& view, int range) {
  return view.PageLaidOut() && view.verticalScrollBar()->maximum() == range;
}

void PressKey(QWidget& view, int key, Qt::KeyboardModifiers modifiers) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers);
  QApplication::sendEvent(&view, &press);
}

QString CopyOfAll(browser::TWebBrowser& view) {
  view.selectAll();
  view.copy();
  return QGuiApplication::clipboard()->text();
}

QString CopyOfSelection(browser::TWebBrowser& view) {
  // With nothing selected the copy leaves the clipboard alone, so clearing it first makes the
  // result empty, not stale.
  QGuiApplication::clipboard()->clear();
  view.copy();
  return QGuiApplication::clipboard()->text();
}

QString VerseAtTop(browser::TWebBrowser& view) {
  static const QRegularExpression reference(R"(\d{3}\.\d{3})");
  QTextDocument& page = *view.document();
  QString verse;
  // Rectangles are relative to the viewport: with references at -300, -40 and 25, the second is
  // returned. If the first is already below the top, the result is empty.
  for (QTextCursor at = page.find(reference); !at.isNull() && view.cursorRect(at).top() <= 0; at = page.find(reference, at))
    verse = at.selectedText();
  return verse;
}

}  // namespace pageviews
