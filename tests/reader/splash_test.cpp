/*
 * Builds the splash window, then checks its place on the screen, its layout and captions, the red
 * words laid over a black sentence, and the gauge that module loading drives. The fixture puts a
 * scheme on the splash's name strip and uses a subclass that records what the gauge shows after
 * each progress call. Layout is read from the live controls and colours from grabbed images, so a
 * running Qt application with a primary screen is needed. The last test links the splash to the
 * module helper through the global AppfrmInit, which must be set before loading and cleared before
 * the splash is freed.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <memory>
#include <string>
#include <vector>

#include "library/controls/scheme.h"
#include "library/controls/schemestore.h"
#include "library/controls/urllabel.h"
#include "library/files/filefingerprint.h"
#include "scripture/modules/qurandllhelper.h"
#include "reader/colorschemes.h"
#include "reader/splash.h"
#include "tests/support/test_support.h"

namespace {

// Keeps what the gauge shows after every progress call the loader makes.
class TRecordingSplash : public TfrmInit {
 public:
  // The gauge's maximum after each SetProgressMax, read back from the control, so it shows what
  // the gauge took and not just what was passed.
  std::vector<int> maxima;
  std::vector<int> shown;  // the gauge's position after each SetProgress
  // The base call comes first; read earlier, the gauge would still give its old maximum.
  void SetProgressMax(int Value) override {
    TfrmInit::SetProgressMax(Value);
    maxima.push_back(Progress->MaxValue());
  }
  void SetProgress(int Value) override {
    TfrmInit::SetProgress(Value);
    shown.push_back(Progress->Progress());
  }
};

// The splash as the program has it: created (so shown), and its strip on the main window's
// scheme holding the Green wallpaper.
class SplashTest : public ::testing::Test {
 protected:
  // The wallpaper is in the store before the scheme refers to it. The splash's controls exist from
  // its constructor on, which is why the address test can use one without DoCreate.
  void SetUp() override {
    owner = std::make_unique<gui::TForm>();
    store = new TepSchemeStore(owner.get());
    store->SetWallPaper(SchemeWallpaper(scGreen).toImage());
    scheme = new TepScheme(owner.get());
    scheme->SetSchemeStore(store);
    splash = new TRecordingSplash();
    splash->DoCreate();
    splash->spnlName->SetScheme(scheme);
  }
  void TearDown() override {
    // The loading test points AppfrmInit at this splash, so it is cleared before the object goes.
    // The owner form is released later, with the fixture, so the scheme on the strip outlives the
    // splash.
    AppfrmInit = nullptr;
    splash->Free();
  }

  std::unique_ptr<gui::TForm> owner;
  TepSchemeStore* store = nullptr;
  TepScheme* scheme = nullptr;
  TRecordingSplash* splash = nullptr;
};

// All three channels must be low: black (0,0,0) counts, while pure red (255,0,0) does not.
bool Dark(QColor c) { return c.red() < 110 && c.green() < 110 && c.blue() < 110; }

// QRect's bottom() and right() are the last row and column inside the area, hence the <= in both
// loops. The area must lie within the image.
int DarkPixels(const QImage& image, const QRect& area) {
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) n += Dark(image.pixelColor(x, y));
  return n;
}

}  // namespace

TEST_F(SplashTest, IsShownOnTopAndCentredWithItsVersionFromCreation) {
  EXPECT_TRUE(splash->isVisible());
  EXPECT_TRUE(splash->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_TRUE(splash->windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(splash->Caption(), "THE HOLY BREVANOR Version 1.6");
  EXPECT_EQ(splash->lblVersion->Caption(), "THE HOLY BREVANOR Version 1.6");
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  // Sum of the horizontal and vertical distance; the 2 leaves room for rounding, as the centre of
  // an even-sized rectangle falls between pixels.
  EXPECT_LE((splash->frameGeometry().center() - screen.center()).manhattanLength(), 2);
  // The main window's timer hides it; it is not destroyed then.
  splash->Hide();
  EXPECT_FALSE(splash->isVisible());
  // Reading the strip after Hide shows that the window and its controls still exist.
  EXPECT_EQ(splash->spnlName->Scheme(), scheme);
}

TEST_F(SplashTest, ComponentsLieWhereTheLayoutPutsThem) {
  // The strip ends at 2 + 16 = 18, where the bevel begins. The bevel ends at 2 + 490 = 492 across
  // and 18 + 239 = 257 down, leaving a margin of 2 on both sides.
  EXPECT_EQ(QSize(splash->ClientWidth(), splash->ClientHeight()), QSize(494, 259));
  struct Case {
    const char* name;
    QWidget* control;
    QRect bounds;  // an empty size: the label's own
  } cases[] = {
      {"spnlName", splash->spnlName, {2, 2, 490, 16}},
      {"Bevel1", splash->Bevel1, {2, 18, 490, 239}},
      {"Image1", splash->Image1, {4, 48, 170, 153}},
      {"Label2", splash->Label2, {184, 28, 0, 0}},
      {"Label3", splash->Label3, {184, 44, 0, 0}},
      {"Label4", splash->Label4, {184, 76, 0, 0}},
      {"Label10", splash->Label10, {286, 76, 0, 0}},
      {"Label5", splash->Label5, {192, 112, 0, 0}},
      {"Label6", splash->Label6, {192, 132, 0, 0}},
      {"Label7", splash->Label7, {192, 164, 0, 0}},
      {"Label8", splash->Label8, {192, 208, 0, 0}},
      {"Panel2", splash->Panel2, {0, 228, 492, 5}},
      {"Progress", splash->Progress, {8, 240, 161, 13}},
      {"Label9", splash->Label9, {172, 238, 0, 0}},
  };
  for (const Case& c : cases) {
    const QRect at = c.control->geometry();
    EXPECT_EQ(at.topLeft(), c.bounds.topLeft()) << c.name;
    // A label given as 0 by 0 takes its size from its text and font, so only its corner is
    // compared.
    if (!c.bounds.size().isEmpty()) {
      EXPECT_EQ(at.size(), c.bounds.size()) << c.name;
    }
  }
  EXPECT_EQ(splash->Image1->pixmap().size(), QSize(170, 153));
  EXPECT_EQ(splash->Label2->Caption(), "[English Translation by Marvendi]");
  EXPECT_EQ(splash->Label9->Caption(), "Loading...");
  EXPECT_EQ(splash->lblURL->Caption(), SiteAddress());
  EXPECT_EQ(splash->Label10->Caption(), "freely distributed");
  EXPECT_NE(splash->Label4->Caption().find("freely distributed"), std::string::npos);
  EXPECT_EQ(splash->Progress->MaxValue(), 113);
  EXPECT_EQ(splash->Progress->Progress(), 0);
}

TEST(SplashSiteAddress, StaysAtItsPlaceOrMovesLeftJustEnoughToShowWhole) {
  const QByteArray before = qgetenv("BREVANOR_SITE_ADDRESS");
  struct Case {
    const char* address;
    int left;  // -1: as far left as it must go to end inside the frame, -2: up to "Loading..."
  } cases[] = {{"brevanor.example", 328},
               {"www.brevanor.example", -1},
               {"www.brevanor.example/reader/start", -2}};
  for (const Case& c : cases) {
    // The address is set before the splash is constructed, because the constructor already fills
    // and places the label; each case therefore needs a new splash.
    qputenv("BREVANOR_SITE_ADDRESS", c.address);
    TfrmInit splash;
    const QRect at = splash.lblURL->geometry();
    EXPECT_EQ(splash.lblURL->Caption(), c.address);
    EXPECT_EQ(at.top(), 238);
    if (c.left >= 0) {
      EXPECT_EQ(at.left(), c.left) << c.address;
    } else if (c.left == -2) {
      // right() is the last pixel inside "Loading...", so starting 9 further on leaves 8 free
      // pixels between the two.
      EXPECT_EQ(at.left(), splash.Label9->geometry().right() + 9) << c.address;
    } else {
      EXPECT_LT(at.left(), 328) << c.address;
      // With the bevel at 2 and 490 wide, its last column is 491, so the address must end at 487.
      EXPECT_EQ(at.right(), splash.Bevel1->geometry().right() - 4) << c.address;
    }
  }
  qputenv("BREVANOR_SITE_ADDRESS", before);
  // An unset variable reads as empty, and writing that back would leave it defined, so it is
  // removed.
  if (before.isEmpty()) qunsetenv("BREVANOR_SITE_ADDRESS");
}

TEST_F(SplashTest, EveryTextShowsWholeInsideTheFrameWithoutOverlapping) {
  const QRect inside = splash->Bevel1->geometry().adjusted(2, 2, -2, -2);
  gui::TLabel* column[] = {splash->Label2, splash->Label3, splash->Label4, splash->Label5,
                           splash->Label6, splash->Label7, splash->Label8};
  for (gui::TLabel* label : column) {
    const QRect at = label->geometry();
    const std::string name = label->Caption();
    EXPECT_TRUE(inside.contains(at)) << name;
    // A wrapping label's height depends on the width it was given; the others need the height and
    // width of their size hint.
    const int needed = label->WordWrap() ? label->heightForWidth(at.width()) : label->sizeHint().height();
    EXPECT_GE(at.height(), needed) << name;
    if (!label->WordWrap()) {
      EXPECT_GE(at.width(), label->sizeHint().width()) << name;
    }
  }
  // The array runs from top to bottom, so comparing neighbours is enough to cover the whole
  // column.
  for (size_t i = 0; i + 1 < std::size(column); ++i)
    EXPECT_LE(column[i]->geometry().bottom(), column[i + 1]->geometry().top()) << column[i]->Caption();
  EXPECT_LE(splash->Label8->geometry().bottom(), splash->Panel2->geometry().top());
  EXPECT_LT(splash->Label9->geometry().right(), splash->lblURL->geometry().left());
  EXPECT_TRUE(inside.contains(splash->lblURL->geometry()));
  // A child's geometry is in its parent's coordinates, so the version label is held against the
  // strip's own rect().
  EXPECT_TRUE(splash->spnlName->rect().contains(splash->lblVersion->geometry()));
}

TEST_F(SplashTest, RedWordsCoverTheSameWordsOfTheSentence) {
  const QRect words = splash->Label10->geometry();
  splash->Label10->hide();
  const QImage black = splash->grab().toImage();
  splash->Label10->show();
  const QImage red = splash->grab().toImage();
  // Guards the next check: with no black words under this rectangle, a count of zero would prove
  // nothing.
  EXPECT_GT(DarkPixels(black, words), 100) << "the sentence has the words under the red ones";
  EXPECT_EQ(DarkPixels(red, words), 0) << "no black stroke shows beside the red ones";
}

TEST_F(SplashTest, ProgressCallsDriveTheGaugeAndItsPercentage) {
  // Calls go through the base type, as a loader's would, and reach the overrides by virtual
  // dispatch.
  TfrmInitBase* display = splash;
  display->SetProgressMax(200);
  display->SetProgress(100);
  EXPECT_EQ(splash->Progress->MaxValue(), 200);
  EXPECT_EQ(splash->Progress->PercentDone(), 50);
  display->RefreshProgress();
  const QImage gauge = splash->Progress->grab().toImage();
  // At 50 percent of a gauge 161 wide the fill ends near x = 80, so 3 lies well inside the done
  // part and 157 well inside the rest.
  EXPECT_EQ(gauge.pixelColor(3, 2), QColor(0xC0, 0xC0, 0xC0)) << "done part silver";
  EXPECT_EQ(gauge.pixelColor(157, 2), QColor(0x80, 0x80, 0x80)) << "rest grey";
  testsupport::SaveScreenshot(splash, "splash_loading");
}

TEST_F(SplashTest, LoadingBothModulesRunsTheGaugeThroughTwice) {
  AppfrmInit = splash;
  const std::string dir = std::string(BREVANOR_BINARY_DIR) + "/";
  for (const char* name : {"BNModule1.dll", "BNModule2.dll"}) {
    // Character 8 of the name is the module's digit, so only BNModule1.dll is opened as right to
    // left. The fingerprint is taken from the same file, so the check passes.
    TQuranDLLHelper helper(dir + name, FileFingerprint(dir + name), name[8] == '1');
    helper.Load();
  }
  ASSERT_EQ(splash->maxima, (std::vector<int>{6349, 6349}));
  // Each load reports 0 to 6349, which is 6350 positions. Position 6350 in the record is thus the
  // second load's 0, as the remainder below expects.
  ASSERT_EQ(splash->shown.size(), 2u * 6350);
  for (size_t i = 0; i < splash->shown.size(); ++i)
    ASSERT_EQ(splash->shown[i], static_cast<int>(i % 6350)) << i;
  EXPECT_EQ(splash->Progress->PercentDone(), 100);
}
