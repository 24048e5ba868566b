#pragma once
// What the tests of the pages in the HTML view share: views of a page in parts beside the same page
// as one table, the one table's settled scroll range, keys, copies, and where a view stands.
#include <gtest/gtest.h>

#include <QString>
#include <Qt>
#include <memory>
#include <string>

#include "platform/browser/webbrowser.h"
#include "reader/settings.h"

class QWidget;

namespace pageviews {

// A test of pages as the default settings write them; the settings are given back after it.
class PagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = Settings;
    DefaultSettings(Settings);
  }
  void TearDown() override { Settings = saved_; }

 private:
  TSettings saved_{};
};

// The page of the chapter, from the data modules of the build.
std::string ChapterPage(int chapter);

// How a view is framed: as a QTextBrowser is by default, or with no frame, as the main window
// shows its page.
enum class TFrame { Default, None };

// Qt's own margin around a document, which a view keeps unless given another.
constexpr int kQtDocumentMargin = -1;

// A view of WIDTH by HEIGHT showing PAGE, in parts or as one table (shown, the page written), with
// MARGIN pixels around its document (the main window gives 2).
std::unique_ptr<browser::TWebBrowser> ViewOf(const std::string& page, int width, bool inParts,
                                             TFrame frame = TFrame::Default, int height = 480,
                                             int margin = kQtDocumentMargin);

// The scroll range of a view of one table once it is final, for the views in parts to be held
// to. Qt's view sets the range from an estimate until its lazy layout has reached the page's
// end, which may come some turns after the last line has been laid out (later still on a loaded
// machine): the layout is taken to the end here, and the range waited for.
int FinalRange(browser::TWebBrowser& view);

// Whether a view in parts has laid its page out and come to the one table's range.
bool LaidOutWithRange(browser::TWebBrowser& view, int range);

// A key pressed on the widget, as the keyboard sends it.
void PressKey(QWidget& view, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// What a copy of the whole page takes from the view (the whole page selected first).
QString CopyOfAll(browser::TWebBrowser& view);

// What a copy of the view's selection, as it stands, takes (nothing left from an earlier copy).
QString CopyOfSelection(browser::TWebBrowser& view);

// The reference of the verse whose row is at the top of the view: the last one that begins at or
// above the view's top.
QString VerseAtTop(browser::TWebBrowser& view);

}  // namespace pageviews
