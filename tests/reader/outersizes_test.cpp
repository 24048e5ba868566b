// The windows whose layout gives an outer size (and a least outer size) have it with the frame
// the window system puts around them, not only with the classic frame that stands in for it
// until the window has been framed.
#include <gtest/gtest.h>

#include <QWindow>
#include <functional>
#include <string>

#include "library/controls/msgdlg.h"
#include "reader/news/newswindow.h"
#include "tests/reader/dialogsfixture.h"
#include "tests/reader/modalrunner.h"
#include "tests/support/test_support.h"

namespace {

using Look = std::function<void(gui::TForm&)>;

// Shows a window as the program does and calls LOOK while it is up.
void ShowNews(const Look& look) {
  frmNews->Show();
  look(*frmNews);
  frmNews->Hide();
}

void LookAtMain(const Look& look) { look(*frmMain); }

void ShowAbout(const Look& look) {
  auto ran = testsupport::WhenModal(frmAboutDlg, [&] {
    look(*frmAboutDlg);
    frmAboutDlg->SetModalResult(gui::mrOk);
  });
  frmAboutDlg->ShowModal();
  EXPECT_TRUE(*ran);
}

template <int Height>
void ShowMessage(const Look& look) {
  auto ran = testsupport::WhenModal(frmMsgDlg, [&] {
    look(*frmMsgDlg);
    frmMsgDlg->SetModalResult(gui::mrOk);
  });
  ShowMsgDlg(mkError, Height, true, "Heading", "Message", ButtonsOK);
  EXPECT_TRUE(*ran);
}

struct OuterSizeCase {
  const char* name;
  void (*show)(const Look&);
  QSize outer;  // a width of 0: the client width is stored instead
  QSize least;  // empty: none
};

void PrintTo(const OuterSizeCase& c, std::ostream* out) { *out << c.name; }

class OuterSizeTest : public testsupport::DialogsFixture,
                      public ::testing::WithParamInterface<OuterSizeCase> {
 protected:
  void SetUp() override {
    DialogsFixture::SetUp();
    StartWithDialogs();
  }
};

TEST_P(OuterSizeTest, OuterAndLeastSizeCountTheFrameTheWindowSystemReports) {
  const OuterSizeCase& c = GetParam();
  bool looked = false;
  c.show([&](gui::TForm& form) {
    looked = true;
    ASSERT_TRUE(testsupport::WaitFor([&] { return !form.windowHandle()->frameMargins().isNull(); }));
    const QMargins frame = form.windowHandle()->frameMargins();
    ASSERT_NE(QSize(frame.left() + frame.right(), frame.top() + frame.bottom()),
              QSize(form.NonClientWidth(), form.NonClientHeight()))
        << "the reported frame shows no difference from the classic one";
    const QSize outer(c.outer.width() > 0 ? c.outer.width() : form.ClientWidth() + frame.left() + frame.right(),
                      c.outer.height());
    EXPECT_TRUE(testsupport::WaitFor([&] { return form.frameGeometry().size() == outer; }))
        << form.frameGeometry().width() << "x" << form.frameGeometry().height();
    EXPECT_EQ(QSize(form.Width(), form.Height()), outer);
    testsupport::SaveScreenshot(&form, std::string("outersize_") + c.name);
    if (c.least.isEmpty()) return;
    EXPECT_EQ(form.minimumSize().grownBy(frame), c.least);
    form.resize(1, 1);
    EXPECT_TRUE(testsupport::WaitFor([&] { return form.frameGeometry().size() == c.least; }))
        << form.frameGeometry().width() << "x" << form.frameGeometry().height();
  });
  EXPECT_TRUE(looked);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, OuterSizeTest,
    ::testing::Values(OuterSizeCase{"NewsWindow", ShowNews, {440, 280}, {440, 280}},
                      OuterSizeCase{"MainWindow", LookAtMain, {802, 626}, {620, 400}},
                      OuterSizeCase{"AboutBox", ShowAbout, {426, 392}, {}},
                      OuterSizeCase{"MessageSmall", ShowMessage<MsgHeightSmall>, {0, MsgHeightSmall}, {}},
                      OuterSizeCase{"MessageMedium", ShowMessage<MsgHeightMedium>, {0, MsgHeightMedium}, {}}),
    [](const ::testing::TestParamInfo<OuterSizeCase>& info) { return std::string(info.param.name); });

}  // namespace
