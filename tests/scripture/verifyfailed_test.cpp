/*
 * Checks what a failed verification shows, in what order, and that a repeated call shows nothing
 * more. Each test builds a VerifyObserver first, because its constructor clears the shared
 * VerificationFailed flag and installs the recorders, then calls VerifyFailed and reads what was
 * recorded. The observer's argument picks the path: one dialog when frmMsgDlg exists, two plain
 * boxes when it is null.
 */
#include <gtest/gtest.h>

#include "library/controls/msgdlg.h"
#include "library/files/filefingerprint.h"
#include "platform/winapi/messagebox.h"
#include "scripture/verify/verifyfailed.h"
#include "tests/scripture/verifyobserver.h"

using testsupport::VerifyObserver;

TEST(VerifyFailed, ShowsTheSevereMessageOnce_SetsTheFlag_AndAsksTheApplicationToEnd) {
  VerifyObserver seen(/*WithDialog=*/true);
  VerifyFailed();
  EXPECT_TRUE(VerificationFailed);
  EXPECT_TRUE(seen.Terminated());
  ASSERT_EQ(seen.dialogs.size(), 1u);
  EXPECT_EQ(seen.dialogs[0].caption, "  Severe/Critical Error!");
  EXPECT_EQ(seen.dialogs[0].heading, "Verification Failed!");
  EXPECT_EQ(seen.dialogs[0].text, VerifyFailedText);
  EXPECT_EQ(seen.dialogs[0].height, MsgHeightLarge);
  EXPECT_EQ(frmMsgDlg->lblHeading->palette().color(QPalette::WindowText), QColor(255, 0, 0));
  EXPECT_TRUE(seen.boxes.empty());

  // The second call starts with the flag set and must leave both records as they were.
  VerifyFailed();
  EXPECT_EQ(seen.dialogs.size(), 1u);
  EXPECT_TRUE(seen.boxes.empty());
}

TEST(VerifyFailed, WithoutTheMessageDialog_ShowsTwoPlainBoxesInOrder_Once) {
  VerifyObserver seen(/*WithDialog=*/false);
  ASSERT_EQ(frmMsgDlg, nullptr);
  VerifyFailed();
  VerifyFailed();
  ASSERT_EQ(seen.boxes.size(), 2u);
  EXPECT_EQ(seen.boxes[0].text, "GUI Message System Down!");
  EXPECT_EQ(seen.boxes[1].text, VerifyFailedText);
  EXPECT_TRUE(VerificationFailed);
  EXPECT_TRUE(seen.Terminated());
}

TEST(VerifyFailed, TheMessageComesBeforeTheFlagAndTheTerminateRequest) {
  // While the message is up the program has not yet given up: the flag is still clear and the
  // loop has not been asked to end.
  VerifyObserver seen(/*WithDialog=*/false);
  // Both start as true, the opposite of the expected result, so the test also fails if the hook is
  // never called.
  bool flagWhileShown = true, terminatedWhileShown = true;
  // Replaces the observer's own hook, so seen.boxes stays empty here.
  winapi::SetMessageBoxHook([&](const std::string&, const std::string&, unsigned) {
    flagWhileShown = VerificationFailed;
    terminatedWhileShown = seen.Terminated();
    return winapi::IDOK;
  });
  VerifyFailed();
  EXPECT_FALSE(flagWhileShown);
  EXPECT_FALSE(terminatedWhileShown);
  EXPECT_TRUE(seen.Terminated());
}
