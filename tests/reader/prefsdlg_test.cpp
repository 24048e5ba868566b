// The preferences dialog: what it shows of the stored settings, the preview of each colour
// choice, and what OK, Cancel and Defaults store and save.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMouseEvent>
#include <QWindow>
#include <functional>
#include <string>

#include "platform/gui/checklistbox.h"
#include "platform/gui/panel.h"
#include "platform/gui/radiobutton.h"
#include "platform/gui/shape.h"
#include "library/controls/mavbutton.h"
#include "library/controls/schemestore.h"
#include "reader/colorschemes.h"
#include "reader/settings.h"
#include "tests/reader/dialogsfixture.h"
#include "tests/reader/modalrunner.h"
#include "tests/support/test_support.h"

namespace {

using testsupport::SettingsFilePath;

// The helpers are static and reach the dialog through the global frmPrefsDlg, so the captureless
// lambdas given to Open can call them. SetUp starts the dialogs anew for each test, which makes
// the first Open of a test the first opening of its dialog.
class PrefsDlgTest : public testsupport::DialogsFixture {
 protected:
  void SetUp() override {
    DialogsFixture::SetUp();
    StartWithDialogs();
  }

  // Opens the dialog from the stored settings and runs ACTION while it shows.
  static void Open(const std::function<void()>& action) {
    // The action has to be registered before Execute, which returns only when the dialog has
    // ended. Each action must therefore close the dialog itself. The flag is checked afterwards
    // because an action that never ran would skip its expectations without a failure.
    auto ran = testsupport::WhenModal(frmPrefsDlg, action);
    frmPrefsDlg->Execute();
    EXPECT_TRUE(*ran);
    EXPECT_FALSE(frmPrefsDlg->isVisible());
  }

  static TfrmPrefsDlg& Dlg() { return *frmPrefsDlg; }
  static QImage Wallpaper() { return Main().SchemeStore->WallPaper(); }
  // Looks the item up by its caption, so the tests do not depend on the order of the list. IndexOf
  // gives -1 for a caption that is absent, so pass only captions the list holds.
  static bool Checked(const char* item) {
    return Dlg().chklbxGen->Checked(Dlg().chklbxGen->IndexOf(item));
  }
  static void ToggleItem(const char* item) {
    const int i = Dlg().chklbxGen->IndexOf(item);
    Dlg().chklbxGen->SetChecked(i, !Dlg().chklbxGen->Checked(i));
  }
  // Gives an empty string when the file cannot be opened, which makes Holds fail. Carriage returns
  // are dropped so that Holds can match on "\n" whatever line ends the file has.
  static std::string SettingsFile() {
    QFile file(QString::fromStdString(SettingsFilePath()));
    if (!file.open(QIODevice::ReadOnly)) return "";
    return QString::fromUtf8(file.readAll()).remove('\r').toStdString();
  }
  // Writes the file and reloads the global Settings from it, since the dialog opens from those.
  // The file is closed before LoadSettings so that the buffered text is on disk when it is read.
  static void Store(const std::string& ini) {
    QFile file(QString::fromStdString(SettingsFilePath()));
    QDir().mkpath(QFileInfo(file).absolutePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(ini.c_str());
    file.close();
    LoadSettings();
  }
  // sendEvent delivers the press before it returns, so its effect can be checked on the next line.
  // No release follows: the press alone must make the choice, and the right button must count as
  // well as the left.
  static void PressOn(QWidget* w) {
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)),
                      Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
  }
};

// The file lists the four keys with these values.
bool Holds(const std::string& file, int maximise, int news, int scheme, int highlight) {
  // The line end is part of each search, so "ColorScheme=1" does not match "ColorScheme=10".
  // Sections and the order of the keys are not compared.
  for (const std::string& line :
       {"Maximise=" + std::to_string(maximise), "NewsOnStart=" + std::to_string(news),
        "ColorScheme=" + std::to_string(scheme), "ColorWordHL=" + std::to_string(highlight)})
    if (file.find(line + "\n") == std::string::npos) return false;
  return true;
}

TEST_F(PrefsDlgTest, FirstOpening_ShowsTheDefaults) {
  Open([] {
    EXPECT_EQ(Dlg().chklbxGen->Count(), 2);
    EXPECT_EQ(Dlg().chklbxGen->IndexOf("Show tips at startup"), -1);
    EXPECT_FALSE(Checked("Maximise on startup"));
    EXPECT_TRUE(Checked("News on startup (if connected)"));
    // rbGrn and rbGold choose the frame colour, rbGold2 the highlight colour. The two Gold buttons
    // are in separate groups, so one can be checked without the other.
    EXPECT_TRUE(Dlg().rbGrn->Checked());
    EXPECT_FALSE(Dlg().rbGold->Checked());
    EXPECT_TRUE(Dlg().rbGold2->Checked());
    EXPECT_FALSE(Dlg().windowFlags() & Qt::WindowCloseButtonHint);
    testsupport::SaveScreenshot(&Dlg(), "prefsdlg");
    Dlg().btnCancel->click();
  });
  EXPECT_EQ(Dlg().ModalResult(), gui::mrCancel);
}

TEST_F(PrefsDlgTest, BlueFrame_PreviewsAtOnce_CancelRestoresTheStoredWallpaperAndWritesNothing) {
  const QImage green = SchemeWallpaper(scGreen).toImage();
  // Without this starting point, finding green again after Cancel would prove nothing.
  ASSERT_EQ(Wallpaper(), green);
  // By its radio button, and by its colour square (any mouse button).
  for (QWidget* choice :
       {static_cast<QWidget*>(Dlg().rbBlue), static_cast<QWidget*>(Dlg().Shape7)}) {
    // Each pass opens the dialog again from the stored settings, so the second pass also depends
    // on the first Cancel having put everything back.
    Open([&] {
      if (choice == Dlg().rbBlue)
        Dlg().rbBlue->click();
      else
        PressOn(choice);
      EXPECT_TRUE(Dlg().rbBlue->Checked());
      EXPECT_FALSE(Dlg().rbGrn->Checked());
      EXPECT_EQ(Wallpaper(), SchemeWallpaper(scBlue).toImage());
      // WorkSettings is the dialog's working copy and follows a choice at once, while the global
      // Settings keep the stored scheme, as checked after Cancel.
      EXPECT_EQ(Dlg().WorkSettings.ColorScheme, scBlue);
      Dlg().btnCancel->click();
    });
    EXPECT_EQ(Wallpaper(), green);
    EXPECT_EQ(Settings.ColorScheme, scGreen);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(SettingsFilePath())));
  }
  // The next opening shows the stored scheme, not the cancelled one.
  Open([] {
    EXPECT_TRUE(Dlg().rbGrn->Checked());
    EXPECT_FALSE(Dlg().rbBlue->Checked());
    Dlg().btnCancel->click();
  });
}

// The window manager may offer a close box and Alt+F4 although the form asks for neither: such
// a close undoes the previews as Cancel does, and stores nothing.
TEST_F(PrefsDlgTest, ClosedByTheWindowSystem_ActsAsCancel) {
  struct Case {
    const char* way;
    std::function<void()> close;
  } cases[] = {
      {"the window system's close", [] { Dlg().windowHandle()->close(); }},
      {"the form's own close", [] { Dlg().Close(); }},
  };
  const QImage green = SchemeWallpaper(scGreen).toImage();
  for (const Case& c : cases) {
    Open([&] {
      // One change in each group of controls, so the close has a frame colour, a highlight colour
      // and a check mark to discard.
      Dlg().rbBlue->click();
      Dlg().rbPrpl2->click();
      ToggleItem("Maximise on startup");
      EXPECT_EQ(Wallpaper(), SchemeWallpaper(scBlue).toImage());
      c.close();
    });
    EXPECT_EQ(Dlg().ModalResult(), gui::mrCancel) << c.way;
    EXPECT_EQ(Wallpaper(), green) << c.way;
    // The wallpaper shows only the frame colour: it was plain Blue above although the highlight
    // was Purple. Whether the highlight was restored has to be read from AppliedSettings.
    EXPECT_EQ(Main().AppliedSettings.ColorScheme, scGreen) << c.way;
    EXPECT_EQ(Main().AppliedSettings.ColorWordHL, scGold) << c.way;
    EXPECT_EQ(Settings.ColorScheme, scGreen) << c.way;
    EXPECT_FALSE(Settings.Maximise) << c.way;
    EXPECT_FALSE(QFile::exists(QString::fromStdString(SettingsFilePath()))) << c.way;
  }
}

TEST_F(PrefsDlgTest, CheckingTheRadioAlreadyCheckedPreviewsNothing) {
  Open([] {
    // Silver is applied behind the dialog's back while its Green button stays checked. A preview
    // made by the dialog would replace Silver, so Silver still being there proves that none was
    // made.
    TSettings other{};
    DefaultSettings(other);
    other.ColorScheme = scSilver;
    Main().ApplySettings(other);  // stands for a preview the dialog did not make
    Dlg().rbGrn->click();
    // These two squares belong to buttons that are already checked, so pressing them changes
    // nothing and must preview nothing either.
    PressOn(Dlg().Shape3);
    PressOn(Dlg().Shape8);
    EXPECT_EQ(Main().AppliedSettings.ColorScheme, scSilver);
    EXPECT_EQ(Wallpaper(), SchemeWallpaper(scSilver).toImage());
    // The highlight square previews the working copy, with the frame the dialog shows.
    PressOn(Dlg().Shape12);
    EXPECT_TRUE(Dlg().rbPrpl2->Checked());
    // The preview applies the whole working copy, not just the changed colour, so the frame goes
    // from Silver back to Green along with the new highlight.
    EXPECT_EQ(Main().AppliedSettings.ColorScheme, scGreen);
    EXPECT_EQ(Main().AppliedSettings.ColorWordHL, scPurple);
    Dlg().btnCancel->click();
  });
  EXPECT_EQ(Main().AppliedSettings.ColorWordHL, scGold);
}

TEST_F(PrefsDlgTest, EverySquareChecksTheRadioButtonUnderIt) {
  // Indexed by the Tag of a radio button, 0 to 5. Both panels offer the same six colours in the
  // same order, so one table serves both.
  const gui::TColor squareColours[] = {0x709B72, 0x6F9D9A, 0x989F6C, 0xA08A80, 0xB097A5, 0xA6A6A6};
  Open([&] {
    for (gui::TPanel* panel : {Dlg().pnlColorScheme, Dlg().pnlColorWordHL}) {
      const auto radios = panel->findChildren<gui::TRadioButton*>();
      // Stops the test here if a panel does not have six buttons, because the table above has an
      // entry for six tags only.
      ASSERT_EQ(radios.size(), 6);
      for (gui::TShape* square : panel->findChildren<gui::TShape*>()) {
        PressOn(square);
        // Counted within one panel, so the result also shows that the press unchecked the button
        // chosen before it.
        int checked = 0;
        for (gui::TRadioButton* radio : radios) {
          if (!radio->Checked()) continue;
          ++checked;
          EXPECT_EQ(radio->x(), square->x());
          // Squares stand 24 pixels apart, starting at x = 8. A square at x = 56 gives (56 - 8) /
          // 24 = 2, so its button must have Tag 2 and its colour must be the third in the table.
          EXPECT_EQ(radio->Tag(), (square->x() - 8) / 24);
          const gui::TColor colour = squareColours[radio->Tag()];
          EXPECT_EQ(square->grab().toImage().pixelColor(7, 7), gui::ToQColor(colour));
        }
        EXPECT_EQ(checked, 1);
      }
    }
    Dlg().btnCancel->click();
  });
}

TEST_F(PrefsDlgTest, OKWithoutChange_WritesAllFourKeys) {
  // The file must be absent first, so that whatever is found later was written by OK, even though
  // no control was touched.
  ASSERT_FALSE(QFile::exists(QString::fromStdString(SettingsFilePath())));
  Open([] { Dlg().btnOK->click(); });
  EXPECT_EQ(Dlg().ModalResult(), gui::mrOk);
  EXPECT_TRUE(Holds(SettingsFile(), 0, 1, 0, 1)) << SettingsFile();
}

TEST_F(PrefsDlgTest, ChoicesThenOK_StoreSaveAndApplyThem) {
  Open([] {
    ToggleItem("Maximise on startup");
    ToggleItem("News on startup (if connected)");
    // The toggles have changed the check list only. The main window gets them with OK, while the
    // two colour clicks below preview at once.
    EXPECT_EQ(Main().AppliedSettings.Maximise, false);  // the check list previews nothing
    Dlg().rbAqua->click();
    Dlg().rbSilver2->click();
    Dlg().btnOK->click();
  });
  EXPECT_TRUE(Settings.Maximise);
  EXPECT_FALSE(Settings.NewsOnStart);
  EXPECT_EQ(Settings.ColorScheme, scAqua);
  EXPECT_EQ(Settings.ColorWordHL, scSilver);
  // In file order: maximised, no news, frame Aqua (2), highlight Silver (5).
  EXPECT_TRUE(Holds(SettingsFile(), 1, 0, 2, 5)) << SettingsFile();
  EXPECT_EQ(Main().AppliedSettings.ColorWordHL, scSilver);
  EXPECT_EQ(Wallpaper(), SchemeWallpaper(scAqua).toImage());
}

TEST_F(PrefsDlgTest, DefaultsThenOK_SavesTheDefaults_DefaultsThenCancelKeepsTheStored) {
  // All four values differ from the defaults: 1 for 0, 0 for 1, Silver (5) for Green (0) and
  // Purple (4) for Gold (1). Defaults therefore has to change every control to pass.
  Store("[General]\nMaximise=1\nNewsOnStart=0\n[ColorScheme]\nColorScheme=5\nColorWordHL=4\n");
  Open([] {
    EXPECT_TRUE(Checked("Maximise on startup"));
    EXPECT_TRUE(Dlg().rbSilver->Checked());
    EXPECT_TRUE(Dlg().rbPrpl2->Checked());
    Dlg().btnDefaults->click();
    EXPECT_TRUE(Dlg().isVisible());  // Defaults does not close the dialog
    EXPECT_FALSE(Checked("Maximise on startup"));
    EXPECT_TRUE(Checked("News on startup (if connected)"));
    EXPECT_TRUE(Dlg().rbGrn->Checked());
    EXPECT_TRUE(Dlg().rbGold2->Checked());
    EXPECT_EQ(Settings.ColorScheme, scSilver);  // nothing stored yet
    Dlg().btnCancel->click();
  });
  EXPECT_EQ(Settings.ColorScheme, scSilver);
  // The file still holds the values written by Store, so neither Defaults nor Cancel wrote to it.
  EXPECT_TRUE(Holds(SettingsFile(), 1, 0, 5, 4)) << SettingsFile();

  Open([] {
    Dlg().btnDefaults->click();
    Dlg().btnOK->click();
  });
  // Compares with what DefaultSettings gives, while the Holds check below pins the same defaults
  // as numbers.
  TSettings defaults{};
  DefaultSettings(defaults);
  EXPECT_EQ(Settings.Maximise, defaults.Maximise);
  EXPECT_EQ(Settings.NewsOnStart, defaults.NewsOnStart);
  EXPECT_EQ(Settings.ColorScheme, defaults.ColorScheme);
  EXPECT_EQ(Settings.ColorWordHL, defaults.ColorWordHL);
  EXPECT_TRUE(Holds(SettingsFile(), 0, 1, 0, 1)) << SettingsFile();
}

TEST_F(PrefsDlgTest, StoredValueOutsideTheSchemes_ChecksNoRadio_OKStoresTheShownOne) {
  // The buttons cover 0 to 5, so 7 matches none of them, while 3 is Blue.
  Store("[ColorScheme]\nColorScheme=7\nColorWordHL=3\n");
  Open([] {
    // At the first opening the frame panel keeps the Gold of its layout.
    EXPECT_TRUE(Dlg().rbGold->Checked());
    EXPECT_TRUE(Dlg().rbBlue2->Checked());
    // The highlight panel's change previewed what both panels show.
    EXPECT_EQ(Dlg().WorkSettings.ColorScheme, scGold);
    Dlg().btnOK->click();
  });
  // The 7 does not survive OK. Checking Blue copied both panels into the working copy, which
  // turned the frame from 7 into Gold (1), and OK stored that copy.
  EXPECT_EQ(Settings.ColorScheme, scGold);
  EXPECT_EQ(Settings.ColorWordHL, scBlue);
  EXPECT_TRUE(Holds(SettingsFile(), 0, 1, 1, 3)) << SettingsFile();
}

}  // namespace
