/*
 * Runs the news manager against a local HTTP server and checks what it keeps, what it shows in the
 * tree and which addresses it opens. A test registers replies, then fetches the news, fetches the
 * sites and fills the tree, in that order. The status and the bad-response flag carry over from
 * one fetch to the next, so the order of fetches decides what the tree shows. The tests of opening
 * build on the same fixture and catch the opened addresses in a recorder.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTimer>
#include <cstdlib>
#include <memory>

#include "platform/rtl/exceptions.h"
#include "library/controls/mavtreeview.h"
#include "reader/news/dataservice.h"
#include "reader/news/newsmanager.h"
#include "tests/support/test_http_server.h"
#include "tests/support/urlrecorder.h"

using testsupport::TestHttpServer;

namespace {

// A reply must have this as its first line; one with another first line sets the bad-response flag
// and yields no items.
const std::string Marker = "<[Orvalune Direct - Data Service]>";
const std::string NewsPath = "/cgi-bin/ZarvikNewsBlock.cgi";
const std::string SitesPath = "/cgi-bin/ZarvikDirect.cgi";

// A data service on 127.0.0.1, a manager and a tree to fill.
class NewsManagerTest : public ::testing::Test {
 protected:
  void SetUp() override { PointAt(server.Port()); }
  static void PointAt(uint16_t port) {
    // The script addresses are asked for again at each fetch, so a test can call this midway to
    // send the next update to another port.
    setenv("BREVANOR_DATA_SERVICE_HOST", ("127.0.0.1:" + std::to_string(port)).c_str(), 1);
  }
  // The environment belongs to the whole process, so the port of this test's server must not stay
  // behind for later tests.
  void TearDown() override { unsetenv("BREVANOR_DATA_SERVICE_HOST"); }

  void ServeNews(const std::string& body, int status = 200, const std::string& reason = "OK") {
    // The query has to match the count of 3 that the tests pass to FetchNews, or the request would
    // miss this reply.
    server.Reply(NewsPath + "?N=3", status, reason, body);
  }
  void ServeSites(const std::string& body, int status = 200, const std::string& reason = "OK") {
    server.Reply(SitesPath, status, reason, body);
  }
  // What an update of the news window does.
  void Update() {
    manager.FetchNews(NewsScriptURL(), 3);
    // The sites come last, so after an update LastStatus speaks of this fetch and not of the news.
    manager.FetchSites(SitesScriptURL());
    // The manager goes on using this tree: OpenItem later looks at its selected entry.
    manager.FillTree(&tree);
  }
  // The tree as "text data image" lines, children indented.
  std::vector<std::string> TreeLines() const {
    std::vector<std::string> lines;
    for (int i = 0; i < tree.Count(); ++i) {
      const TTreeNode* node = tree.Items(i);
      // Both indexes are equal so that an entry keeps its image when it is selected.
      EXPECT_EQ(node->ImageIndex(), node->SelectedIndex());
      EXPECT_TRUE(node->Count() == 0 || node->Expanded()) << node->Text();
      lines.push_back(std::string(node->Parent() ? "  " : "") + node->Text() + " " +
                      std::to_string(node->Data()) + " " + std::to_string(node->ImageIndex()));
    }
    return lines;
  }
  TTreeNode* NodeWithText(const std::string& text) const {
    for (int i = 0; i < tree.Count(); ++i)
      if (tree.Items(i)->Text() == text) return tree.Items(i);
    return nullptr;
  }

  TestHttpServer server;
  TNewsManager manager;
  TMavTreeView tree;
};

using Lines = std::vector<std::string>;

TEST_F(NewsManagerTest, AGoodUpdateKeepsTheRecordsAndShowsThemInTheTree) {
  ServeNews(Marker +
            "\r\nhttp://news.example/all.htm\r\n"
            "7<|>http://news.example/7.htm<|>Version 1.6 released\r\n"
            " x <|> http://news.example/x.htm <|> Mirror opened \r\n");
  // Bare line feeds here and CRLF in the news reply: both end a line.
  ServeSites(Marker + "\nhttp://news.example/sites.htm\nlib<|>Library Sites\nedu<|>Study Sites\n");
  Update();

  ASSERT_EQ(server.Requests().size(), 2u);
  // The match at position 0 runs through the protocol version, so an additional query parameter
  // would fail it.
  EXPECT_EQ(server.Requests()[0].rfind("GET " + NewsPath + "?N=3 HTTP/1.1", 0), 0u);
  EXPECT_EQ(server.Requests()[1].rfind("GET " + SitesPath + " HTTP/1.1", 0), 0u);
  EXPECT_EQ(manager.LastStatus(), hcOK);
  EXPECT_FALSE(manager.BadResponse());
  EXPECT_EQ(manager.NewsPageURL(), "http://news.example/all.htm");
  EXPECT_EQ(manager.SitesPageURL(), "http://news.example/sites.htm");
  ASSERT_EQ(manager.NewsItems().size(), 2u);
  EXPECT_EQ(manager.NewsItems()[1].URL, "http://news.example/x.htm");
  // The data is the news identifier, or -10 and -20 for the two roots and -40 for site entries. "
  // x " is no integer, hence the 0 of the second news entry.
  EXPECT_EQ(TreeLines(),
            (Lines{"Project News -10 0", "  Version 1.6 released 7 1", "  Mirror opened 0 1",
                   "Internet Sites -20 2", "  Library Sites -40 1", "  Study Sites -40 1"}));

  // The next update replaces both lists.
  ServeNews(Marker + "\r\nhttp://news.example/all.htm\r\n");
  // The last line break ends a line and starts no further one: after the page address there is one
  // blank line, hence one item.
  ServeSites(Marker + "\r\nhttp://news.example/sites.htm\r\n\r\n");
  Update();
  EXPECT_TRUE(manager.NewsItems().empty());
  ASSERT_EQ(manager.SiteItems().size(), 1u);  // a blank line is an item too
  // The blank site entry reads as two blanks of indent, an empty text and the blank before -40.
  EXPECT_EQ(TreeLines(), (Lines{"Project News -10 0", "Internet Sites -20 2", "   -40 1"}));
}

TEST_F(NewsManagerTest, TheMarkerMayComeInOtherCaseWithBlanks) {
  ServeNews("  <[Orvalune DIRECT - data service]>  \r\n page.htm \r\n1<|>u<|>One\r\n");
  manager.FetchNews(NewsScriptURL(), 3);
  EXPECT_FALSE(manager.BadResponse());
  EXPECT_EQ(manager.NewsPageURL(), " page.htm ");  // taken untrimmed
  ASSERT_EQ(manager.NewsItems().size(), 1u);
  EXPECT_EQ(manager.NewsItems()[0].Caption, "One");
}

TEST_F(NewsManagerTest, AnErrorPageShowsTheServerAsBusy) {
  ServeNews(Marker + "\r\ngood.htm\r\n");
  ServeSites("<html><body>Not here</body></html>", 404, "Not Found");
  Update();
  EXPECT_EQ(manager.LastStatus(), hcNotFound);
  EXPECT_TRUE(manager.BadResponse());
  EXPECT_EQ(manager.NewsPageURL(), "good.htm");
  // The failed last fetch replaces the whole tree by one entry, though the news reply was good.
  // The flag chooses the wording: set, the server is named as busy; clear, the connection as
  // unavailable.
  EXPECT_EQ(TreeLines(), (Lines{"Server Busy/Unavailable 0 3"}));
}

TEST_F(NewsManagerTest, NoReplyShowsTheConnectionAsUnavailableUnlessAReplyLackedTheMarker) {
  PointAt(TestHttpServer::ClosedPort());
  Update();
  EXPECT_EQ(manager.LastStatus(), hcFailed);
  EXPECT_FALSE(manager.BadResponse());
  EXPECT_EQ(TreeLines(), (Lines{"Internet connection unavailable 0 3"}));

  // A reply without the marker, then none: the failure entry follows the last parsed reply.
  PointAt(server.Port());
  ServeNews(Marker + "\r\nnews.htm\r\n1<|>u<|>c\r\n");
  ServeSites("<html>maintenance</html>");
  Update();
  EXPECT_EQ(manager.LastStatus(), hcOK);
  EXPECT_TRUE(manager.BadResponse());
  // With status OK the tree is built from the lists even while the flag is set; the reply without
  // the marker just leaves the sites root without entries.
  EXPECT_EQ(TreeLines(), (Lines{"Project News -10 0", "  c 1 1", "Internet Sites -20 2"}));
  PointAt(TestHttpServer::ClosedPort());
  Update();
  // A fetch without a reply empties the items but leaves the page address and the flag of the
  // earlier replies.
  EXPECT_TRUE(manager.NewsItems().empty());
  EXPECT_EQ(manager.NewsPageURL(), "news.htm");
  EXPECT_EQ(TreeLines(), (Lines{"Server Busy/Unavailable 0 3"}));
}

TEST_F(NewsManagerTest, AStalledServerEndsTheFetchAfterTheTimeOutWhileTimersRun) {
  server.Stall(NewsPath + "?N=3");
  std::vector<std::string> events;
  // Due at 200 ms, well within the wait of at least 2000 ms. It can come before "returned" only if
  // the fetch runs the event loop, so other handlers may run in the middle of a fetch.
  QTimer::singleShot(200, [&] { events.push_back("timer"); });
  QElapsedTimer clock;
  clock.start();
  manager.FetchNews(NewsScriptURL(), 3);
  events.push_back("returned");
  EXPECT_EQ(events, (std::vector<std::string>{"timer", "returned"}));
  EXPECT_GE(clock.elapsed(), 2000);
  EXPECT_EQ(manager.LastStatus(), hcFailed);
  EXPECT_TRUE(manager.NewsItems().empty());
}

// A service that sends news lines without end, or a reply of more than 1 MiB: the request fails
// soon, nothing of it is kept, and the tree shows what it shows when no reply came.
TEST_F(NewsManagerTest, AFloodOfLinesFailsLikeNoReplyAndIsNotKept) {
  std::string lines;
  while (lines.size() < 64 * 1024) lines += "7<|>http://news.example/7.htm<|>Version 1.6 released\r\n";
  // The header gives no length, so the size can't be refused up front; the limit has to act while
  // the data arrives.
  server.Flood(NewsPath + "?N=3", "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + Marker + "\r\nall.htm\r\n",
               lines);
  // The line feeds alone make up 1 MiB, and the two lines before them push the body past it.
  ServeSites(Marker + "\r\nsites.htm\r\n" + std::string(1024 * 1024, '\n'));
  QElapsedTimer clock;
  clock.start();
  Update();
  // Not a measure of speed: a flood that the size limit did not cut would run on to the
  // request's 30 s limit.
  EXPECT_LT(clock.elapsed(), 15000);
  EXPECT_EQ(manager.LastStatus(), hcFailed);
  EXPECT_FALSE(manager.BadResponse());
  EXPECT_TRUE(manager.NewsItems().empty());
  EXPECT_TRUE(manager.SiteItems().empty());
  // The flood opened with a valid marker and page address, yet neither was used: a reply that is
  // cut off is not parsed in part.
  EXPECT_EQ(manager.NewsPageURL(), "");
  EXPECT_EQ(TreeLines(), (Lines{"Internet connection unavailable 0 3"}));
  // The server may send more than the manager reads, since the sockets buffer data, so this bound
  // lies far above 1 MiB.
  EXPECT_LT(server.Sent(NewsPath + "?N=3"), 32 * 1024 * 1024);
}

// A reply of the service's form can hold an entry in every few bytes: the fetch takes no more
// than a real reply could need (a few hundred bytes), so a hostile one cannot fill the tree
// with a million entries.
TEST_F(NewsManagerTest, AReplyOfShortLinesFarLargerThanARealOneFailsAndFillsNothing) {
  ServeNews(Marker + "\r\nall.htm\r\n7<|>http://news.example/7.htm<|>Version 1.6 released\r\n");
  // 1,000,000 line feeds stay below the 1,048,576 bytes of 1 MiB, so a limit of that size would
  // let this reply through and give about a million blank site entries.
  ServeSites(Marker + "\r\nsites.htm\r\n" + std::string(1000 * 1000, '\n'));
  Update();
  EXPECT_EQ(manager.LastStatus(), hcFailed);
  EXPECT_TRUE(manager.SiteItems().empty());
  EXPECT_LT(tree.Count(), 10);
}

// The first two cases fail on a line of the reply, the others on a part of a news line, with the
// same message form. In the third case "2<|>b" lacks part 2: the first item is kept, the half-read
// one is not added and the third line is not reached. The flag and the page change only once both
// leading lines are there, so "" and a lone marker leave them as they were.
TEST_F(NewsManagerTest, AShortReplyFailsWithTheMissingIndexAndKeepsWhatWasRead) {
  struct Case {
    std::string body;
    const char* message;
    size_t kept;
    bool badResponse;
    const char* pageURL;
  } cases[] = {
      {"", "List index out of bounds (0)", 0, true, "before.htm"},
      {Marker + "\r\n", "List index out of bounds (1)", 0, true, "before.htm"},
      {Marker + "\r\nnew.htm\r\n1<|>a<|>A\r\n2<|>b\r\n3<|>c<|>C\r\n",
       "List index out of bounds (2)", 1, false, "new.htm"},
      {Marker + "\r\nnew.htm\r\n1<|>a<|>A\r\n\r\n", "List index out of bounds (0)", 1, false,
       "new.htm"},
      {Marker + "\r\nnew.htm\r\n1<|>a<|>A\r\n2<|>b<|>B\r\n   \r\n", "List index out of bounds (1)",
       2, false, "new.htm"},
  };
  for (const auto& c : cases) {
    // A reply without the marker first, so that the flag and the page show what the failure left.
    ServeNews(Marker + "\r\nbefore.htm\r\n");
    manager.FetchNews(NewsScriptURL(), 3);
    ServeNews("no marker");
    manager.FetchNews(NewsScriptURL(), 3);
    ASSERT_TRUE(manager.BadResponse());

    ServeNews(c.body);
    try {
      manager.FetchNews(NewsScriptURL(), 3);
      ADD_FAILURE() << "no failure for " << c.body;
    } catch (const rtl::EListError& e) {
      EXPECT_EQ(e.Message(), c.message) << c.body;
    }
    EXPECT_EQ(manager.NewsItems().size(), c.kept) << c.body;
    EXPECT_EQ(manager.BadResponse(), c.badResponse) << c.body;
    EXPECT_EQ(manager.NewsPageURL(), c.pageURL) << c.body;
  }
  // Site lines never lack a part; only the first two lines can be missing.
  ServeSites(Marker);
  // The marker is present but the page address is not, so reading the second line raises.
  EXPECT_THROW(manager.FetchSites(SitesScriptURL()), rtl::EListError);
}

TEST_F(NewsManagerTest, FindReturnsCopiesOfTheFirstMatch) {
  ServeNews(Marker + "\r\np\r\n4<|>first<|>A\r\n4<|>second<|>B\r\n-1<|>minus<|>M\r\n");
  ServeSites(Marker + "\r\np\r\na<|>Same\r\nb<|>Same\r\nc<|>same\r\n");
  manager.FetchNews(NewsScriptURL(), 3);
  manager.FetchSites(SitesScriptURL());

  TDirectNewsItem news{"kept", 0, "kept"};
  manager.FindNews(4, news);
  EXPECT_EQ(news.URL, "first");
  manager.FindNews(5, news);
  // No match is reported through the identifier alone, so a caller must test for -1 before using
  // the other fields.
  EXPECT_EQ(news.ID, -1);
  EXPECT_EQ(news.URL, "first");  // the rest is left as it was

  TDirectSiteItem site{"kept", "kept"};
  manager.FindSite("Same", site);
  EXPECT_EQ(site.Anchor, "a");
  manager.FindSite("same", site);
  EXPECT_EQ(site.Anchor, "c");
  // Captions are compared exactly, with case and blanks. No match empties the anchor and leaves
  // the caption of the search before.
  manager.FindSite("Same ", site);
  EXPECT_EQ(site.Anchor, "");
  EXPECT_EQ(site.Caption, "same");
}

// The service answers with the addresses; OpenItem opens what a clicked entry stands for.
class OpenItemTest : public NewsManagerTest {
 protected:
  // Must run before Opened: it fetches the lists and fills the tree whose selection OpenItem
  // needs.
  void Serve(const std::string& newsLines, const std::string& siteLines,
             const std::string& newsPage = "http://news.example/all.htm",
             const std::string& sitesPage = "http://news.example/sites.htm") {
    ServeNews(Marker + "\r\n" + newsPage + "\r\n" + newsLines);
    ServeSites(Marker + "\r\n" + sitesPage + "\r\n" + siteLines);
    Update();
  }
  std::vector<std::string> Opened(int32_t data) {
    // Emptied first, so that the result holds just what this one call opened.
    recorder.urls.clear();
    manager.OpenItem(data);
    std::vector<std::string> opened;
    for (const QUrl& url : recorder.urls) opened.push_back(url.toString().toStdString());
    return opened;
  }
  testsupport::UrlRecorder recorder;
};

TEST_F(OpenItemTest, EachKindOfEntryOpensItsAddress) {
  Serve("7<|>http://news.example/7.htm<|>Seven\r\n0<|>http://news.example/0.htm<|>Zero\r\n",
        "lib<|>Library Sites\r\nother<|>Library Sites\r\n<|>No Anchor\r\n");
  EXPECT_EQ(Opened(7), Lines{"http://news.example/7.htm"});
  EXPECT_EQ(Opened(-10), Lines{"http://news.example/all.htm"});
  EXPECT_EQ(Opened(-20), Lines{"http://news.example/sites.htm"});
  EXPECT_EQ(Opened(-40), Lines{});  // no site entry selected
  tree.SetSelected(tree.TopItem(1)->Item(1));
  // All site entries share -40, so the caption of the selected one is looked up. The second
  // entry's own anchor is "other", but the search stops at the first "Library Sites" and adds
  // "#lib" to the page address.
  EXPECT_EQ(Opened(-40), Lines{"http://news.example/sites.htm#lib"});  // the first of that caption
  tree.SetSelected(NodeWithText("No Anchor"));
  // An empty anchor is also the sign of no match, so this entry opens nothing although it exists.
  EXPECT_EQ(Opened(-40), Lines{});
  EXPECT_EQ(Opened(8), Lines{});
  EXPECT_EQ(Opened(-30), Lines{});
}

// The news items are searched before the fixed identifiers are considered. No item has -20, so
// that root still opens its page; the item with -40 wins even while a site entry is selected.
TEST_F(OpenItemTest, ANewsItemWithARootsIdentifierTakesItsPlace) {
  Serve(
      "-10<|>http://news.example/ten.htm<|>Ten\r\n-40<|>http://news.example/forty.htm<|>Forty\r\n"
      "-1<|>http://news.example/minus.htm<|>Minus one\r\n",
      "lib<|>Library Sites\r\n");
  EXPECT_EQ(Opened(-10), Lines{"http://news.example/ten.htm"});
  EXPECT_EQ(Opened(-20), Lines{"http://news.example/sites.htm"});
  tree.SetSelected(NodeWithText("Library Sites"));
  EXPECT_EQ(Opened(-40), Lines{"http://news.example/forty.htm"});
  EXPECT_EQ(Opened(-1), Lines{});  // -1 is the mark of no match
}

TEST_F(OpenItemTest, AddressesThatAreNotWebAddressesAreNotOpened) {
  // Handlers are set per scheme, so the recorder has to be registered for this one to notice if
  // such an address were opened.
  QDesktopServices::setUrlHandler("javascript", &recorder, "Open");
  Serve(
      "1<|>file:///etc/passwd<|>Local\r\n2<|>javascript:alert(1)<|>Script\r\n3<|>/usr/bin/"
      "x<|>Path\r\n"
      "4<|><|>Empty\r\n",
      "lib<|>Library Sites\r\n", "javascript:alert(2)", "file:///home");
  // The items cover a local file, a script, a bare path and an empty address; -10 and -20 put the
  // two page addresses to the same test.
  for (int32_t data : {1, 2, 3, 4, -10, -20}) EXPECT_EQ(Opened(data), Lines{}) << data;
  tree.SetSelected(NodeWithText("Library Sites"));
  // The address joined from page and anchor is held to the rule too: a file page stays closed with
  // "#lib" added.
  EXPECT_EQ(Opened(-40), Lines{});
  // The handler table is shared by the process, while the recorder ends with this test.
  QDesktopServices::unsetUrlHandler("javascript");
}

}  // namespace
