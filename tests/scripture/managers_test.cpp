/*
 * Exercises the managers that check, own and free the program's documents, translations, pages and
 * index. Small logging objects write their checks and their destruction to a shared list, so order
 * and ownership can be compared as plain strings. The verification tests also measure time,
 * because a pause after each item is part of the behaviour. The last test creates and releases the
 * global managers as a set, and needs AppDir to be filled in beforehand.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "library/classes/strobj.h"
#include "library/system/startupglobals.h"
#include "platform/rtl/stringlist.h"
#include "scripture/managers/mushafpagemanager.h"
#include "scripture/managers/qtransmanager.h"
#include "scripture/managers/quranindexhelper.h"
#include "scripture/managers/scriptureunits.h"
#include "scripture/verify/basictreemanager.h"
#include "scripture/verify/maindocmanager.h"
#include "scripture/verify/verifydialog.h"
#include "scripture/verify/verifyfailed.h"

namespace {

// A verifiable object that logs its checks and its end, and answers with a fixed result.
struct LoggedObject : TVerifiableObject {
  // The log is held by reference and written to again by the destructor, so it must be declared
  // before the object and outlive it.
  LoggedObject(std::vector<std::string>& log, std::string name, bool result)
      : log(log), name(std::move(name)), result(result) {}
  ~LoggedObject() override { log.push_back("free " + name); }
  bool Verify() override {
    log.push_back("verify " + name);
    return result;
  }
  std::string GetDescription() override { return name; }
  std::vector<std::string>& log;
  std::string name;
  bool result;
};

// Something a page holds; logs when it is freed.
struct LoggedHolding : rtl::TObject {
  LoggedHolding(std::vector<std::string>& log, std::string name) : log(log), name(std::move(name)) {}
  ~LoggedHolding() override { log.push_back("free " + name); }
  std::vector<std::string>& log;
  std::string name;
};

// Uses the steady clock, so a change of the system time during a test cannot distort the result.
double SecondsOf(const std::function<void()>& f) {
  const auto start = std::chrono::steady_clock::now();
  f();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

TEST(Managers, Verify_ChecksEveryItemInOrderPausingAfterEach_AndIsTrueWhateverTheyAnswer) {
  std::vector<std::string> log;
  // One object fails and one passes, which shows that a false answer neither stops the round nor
  // changes the manager's result.
  LoggedObject failing(log, "a", false), passing(log, "b", true);

  TMainDocManager docs;
  docs.Items = {&failing, &passing};
  bool result = false;
  const double docSeconds = SecondsOf([&] { result = docs.Verify(); });
  EXPECT_TRUE(result);
  // Two items must take at least 0.4 seconds together, about 0.2 for each pause.
  EXPECT_GE(docSeconds, 0.4);

  TQTransManager trans;
  // An item is a plain pointer plus an optional owner; nullptr as the second part means the
  // manager only borrows the object. The order is the reverse of the one above, so the log shows
  // that the list's order is followed.
  trans.Items.push_back({&passing, nullptr});
  trans.Items.push_back({&failing, nullptr});
  result = false;
  const double transSeconds = SecondsOf([&] { result = trans.Verify(); });
  EXPECT_TRUE(result);
  EXPECT_GE(transSeconds, 0.4);

  EXPECT_EQ(log, (std::vector<std::string>{"verify a", "verify b", "verify b", "verify a"}));
}

TEST(Managers, Verify_WithNoItems_IsTrueAtOnce) {
  TMainDocManager docs;
  TQTransManager trans;
  bool docResult = false, transResult = false;
  // Both calls are timed together; even a single pause would go past the limit.
  EXPECT_LT(SecondsOf([&] {
              docResult = docs.Verify();
              transResult = trans.Verify();
            }),
            0.1);
  EXPECT_TRUE(docResult);
  EXPECT_TRUE(transResult);
}

TEST(Managers, Descriptions) {
  EXPECT_EQ(TMainDocManager().GetDescription(), "Main Documents Module");
  EXPECT_EQ(TQTransManager().GetDescription(), "Qur'an Translation Modules");
}

TEST(Managers, TransManager_FreesOnlyTheItemsItOwns_LastFirst) {
  std::vector<std::string> log;
  {
    // Declared outside the manager's block, so it is still alive when the manager goes and a wrong
    // release would show in the log.
    LoggedObject outside(log, "outside", true);
    {
      TQTransManager trans;
      auto first = std::make_unique<LoggedObject>(log, "first", true);
      auto third = std::make_unique<LoggedObject>(log, "third", true);
      // The braces are evaluated from left to right, so get() is read before the pointer is moved
      // away.
      trans.Items.push_back({first.get(), std::move(first)});
      trans.Items.push_back({&outside, nullptr});
      trans.Items.push_back({third.get(), std::move(third)});
    }
    // The borrowed object in the middle is passed over, and the owned ones go in reverse order of
    // adding.
    EXPECT_EQ(log, (std::vector<std::string>{"free third", "free first"}));
  }
  EXPECT_EQ(log.back(), "free outside");
}

TEST(Managers, DocManager_DoesNotFreeItsItems) {
  std::vector<std::string> log;
  LoggedObject item(log, "item", true);
  { TMainDocManager docs; docs.Items.push_back(&item); }
  // Checked while the item is still alive, since its own destructor adds a line to the log at the
  // end of the test.
  EXPECT_TRUE(log.empty());
}

TEST(Managers, UnloadMushafPage_FreesWhatALoadedPageHolds_AndLeavesOtherStatesAlone) {
  struct Case {
    int32_t state;
    bool withSecond;
    int32_t stateAfter;
    // What the log must hold after the call; empty means the page was left as it was.
    std::vector<std::string> freed;
  };
  const Case cases[] = {
      {MushafPageLoaded, true, MushafPageUnloaded, {"free first", "free second"}},
      {MushafPageLoaded, false, MushafPageUnloaded, {"free first"}},
      {MushafPageUnloaded, true, MushafPageUnloaded, {}},
      {0, true, 0, {}},
      {3, true, 3, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "state " << c.state << ", second " << c.withSecond);
    // Declared before the page: in the cases that release nothing, the holdings log their end only
    // when the page itself is destroyed, after the checks.
    std::vector<std::string> log;
    TMushafPage page;
    page.State = c.state;
    page.First = std::make_unique<LoggedHolding>(log, "first");
    if (c.withSecond) page.Second = std::make_unique<LoggedHolding>(log, "second");
    UnloadMushafPage(&page);
    EXPECT_EQ(log, c.freed);
    EXPECT_EQ(page.State, c.stateAfter);
    // First is null exactly when something was released, so a page in another state must still
    // hold it.
    EXPECT_EQ(page.First == nullptr, !c.freed.empty());
    if (c.withSecond) {
      EXPECT_EQ(page.Second == nullptr, !c.freed.empty());
    }
  }
}

TEST(Managers, PageManager_UnloadsAndFreesItsPagesLastFirst) {
  std::vector<std::string> log;
  {
    TMushafPageManager pages;
    EXPECT_EQ(pages.Folder, AppDir);
    EXPECT_FALSE(pages.Active);
    for (const char* name : {"one", "two"}) {
      auto page = std::make_unique<TMushafPage>();
      // Marked as loaded, because unloading leaves pages in other states alone.
      page->State = MushafPageLoaded;
      page->First = std::make_unique<LoggedHolding>(log, name);
      pages.Pages.push_back(std::move(page));
    }
  }
  EXPECT_EQ(log, (std::vector<std::string>{"free two", "free one"}));
}

TEST(Managers, TreeManager_HasItsLineHookFromTheStart_AndSwitchesIt) {
  TBasicTreeManager store("/some/where/store.dbx", 3);
  EXPECT_EQ(store.FileName(), "/some/where/store.dbx");
  EXPECT_EQ(store.Kind(), 3);
  EXPECT_TRUE(store.LineHookEnabled());
  // The switch is visible in the callback itself: OnLine is callable while the hook is on and
  // empty while it is off.
  EXPECT_TRUE(static_cast<bool>(store.OnLine));

  store.SetLineHook(false);
  EXPECT_FALSE(store.LineHookEnabled());
  EXPECT_FALSE(static_cast<bool>(store.OnLine));

  store.SetLineHook(true);
  EXPECT_TRUE(store.LineHookEnabled());
  ASSERT_TRUE(static_cast<bool>(store.OnLine));
  std::string line = " child\tdata";
  store.OnLine(line, 1, false);
  // The hook gets the line by reference and could rewrite it; the leading blank and the tab must
  // both survive.
  EXPECT_EQ(line, " child\tdata");
}

TEST(Managers, TreeManager_LoadsAndSavesLinesUnchangedThroughItsHook) {
  rtl::TStringList lines;
  for (const char* line : {"root", " child", "  grandchild", "other"}) lines.Add(line);
  TBasicTreeManager store("store.dbx", 0);
  store.LoadFromStrings(lines);
  ASSERT_EQ(store.Count(), 4);
  // The two leading blanks give the entry's depth and are not part of its text.
  EXPECT_EQ(store.Items(2)->Text, "grandchild");
  rtl::TStringList saved;
  store.SaveToStrings(&saved, true);
  // Saving has to bring the blanks back from the depth, otherwise the two texts would differ.
  EXPECT_EQ(saved.Text(), lines.Text());
}

TEST(Managers, IndexHelper_IsAKindZeroStoreWithDataObjects) {
  TQuranIndexHelper index("/program/QIndex.dbx");
  EXPECT_EQ(index.FileName(), "/program/QIndex.dbx");
  EXPECT_EQ(index.Kind(), 0);
  EXPECT_TRUE(index.CreateDataObjects);
  EXPECT_TRUE(index.LineHookEnabled());
  rtl::TStringList lines;
  lines.Add("entry\tvalue");
  index.LoadFromStrings(lines);
  // With CreateDataObjects on, the part after the tab is kept in an object of its own. The cast
  // gives null for any other type, so it is asserted before use.
  const auto* data = dynamic_cast<const TMavStrObj*>(index.Items(0)->Data.get());
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->Text, "value");
}

TEST(Managers, ShowVerifyStatus_SetsTheDialogsStatusLine) {
  struct Dialog : TfrmVerifydlg {
    void SetStatusText(const std::string& Text) override { status = Text; }
    std::string status;
  };
  Dialog dialog;
  ShowVerifyStatus(&dialog, "1ABC-2=3-4");
  EXPECT_EQ(dialog.status, "1ABC-2=3-4");
}

TEST(Managers, ScriptureUnits_MakeOneOfEachManager_ClearTheFlag_AndOpenNoIndexFile) {
  ASSERT_FALSE(AppDir.empty());
  // Paths are made by plain joining, so AppDir must end in a slash; the check for empty comes
  // first because back() needs a character.
  ASSERT_EQ(AppDir.back(), '/');
  const std::string indexFile = AppDir + "QIndex.dbx";
  // Removed first, so that a file found at the end could only come from this test; a file that is
  // not there is no error.
  std::filesystem::remove(indexFile);
  // Set to true beforehand, otherwise the check after initialisation would pass without anything
  // being cleared.
  VerificationFailed = true;

  InitializeScriptureUnits();
  EXPECT_FALSE(VerificationFailed);
  // Asserted because the lines below dereference several of these pointers.
  ASSERT_TRUE(VerificationManager && MainDocManager && QTransManager && ViewManager &&
              QuranIndexHelper && MushafPageManager && MushafPageGroupManager);
  // The view manager refers to the same translation manager that the global holds, not to one of
  // its own.
  EXPECT_EQ(ViewManager->TransManager, QTransManager.get());
  EXPECT_EQ(QuranIndexHelper->FileName(), indexFile);
  EXPECT_EQ(QuranIndexHelper->Count(), 0);
  EXPECT_EQ(MushafPageManager->Folder, AppDir);

  FinalizeScriptureUnits();
  EXPECT_FALSE(VerificationManager || MainDocManager || QTransManager || ViewManager ||
               QuranIndexHelper || MushafPageManager || MushafPageGroupManager);
  EXPECT_FALSE(std::filesystem::exists(indexFile));
}
