/*
 * Requests the news and site lists, turns the reply lines into records and lays these out as tree
 * entries whose integer data later leads a click back to a web address. The two lists are filled
 * by separate requests but share one status, which describes the later request once both have run.
 * FillTree must run before a site entry can be opened, because OpenItem asks the remembered tree
 * for the selected caption.
 */
#include "reader/news/newsmanager.h"

#include "platform/rtl/conversions.h"
#include "platform/rtl/stringlist.h"
#include "library/system/controlhelpers.h"
#include "reader/news/dataservice.h"
#include "reader/news/openurl.h"

TNewsManager* NewsManager = nullptr;

namespace {

constexpr int32_t NotFoundID = -1;

TTreeNode* AddNode(TMavTreeView* Tree, TTreeNode* Parent, const std::string& Text, int32_t Data,
                   TNewsImage Image) {
  TTreeNode* node = Tree->AddChild(Parent, Text);
  node->SetData(Data);
  node->SetImageIndex(Image);
  node->SetSelectedIndex(Image);
  return node;
}

}  // namespace

TNewsManager::~TNewsManager() {
  ClearNews();
  ClearSites();
}

template <class AddItem>
void TNewsManager::Fetch(const std::string& URL, std::string& PageURL, AddItem addItem) {
  std::string body;
  std::string header;
  LastStatus_ = HttpGet(URL, "", "", body, header);
  if (LastStatus_ == hcFailed) return;
  // Error pages are read too: they lack the marker.
  rtl::TStringList lines;
  lines.SetText(body);
  if (!IsDataServiceMarker(lines.Strings(0))) {
    BadResponse_ = true;
    return;
  }
  PageURL = lines.Strings(1);
  BadResponse_ = false;
  for (int i = 2; i < lines.Count(); ++i) addItem(lines.Strings(i));
}

void TNewsManager::FetchNews(const std::string& URL, int32_t N) {
  ClearNews();
  Fetch(URL + "?N=" + rtl::IntToStr(N), NewsPageURL_, [this](const std::string& line) {
    TDirectNewsItem item;
    ParseNewsLine(line, item);
    // Appended only after parsing, so a line that raises leaves no half-filled record in the list.
    NewsItems_.push_back(std::move(item));
  });
}

void TNewsManager::FetchSites(const std::string& URL) {
  ClearSites();
  Fetch(URL, SitesPageURL_, [this](const std::string& line) {
    TDirectSiteItem item;
    ParseSiteLine(line, item);
    SiteItems_.push_back(std::move(item));
  });
}

void TNewsManager::FillTree(TMavTreeView* Tree) {
  // Held through a QPointer, which becomes null when the tree is destroyed; OpenItem then finds no
  // selection.
  Tree_ = Tree;
  Tree->Clear();
  if (LastStatus_ != hcOK) {
    AddNode(Tree, nullptr,
            BadResponse_ ? "Server Busy/Unavailable" : "Internet connection unavailable",
            FailureNodeData, niFailure);
  } else {
    TTreeNode* news = AddNode(Tree, nullptr, "Project News", NewsRootData, niNewsRoot);
    for (const TDirectNewsItem& item : NewsItems_)
      AddNode(Tree, news, item.Caption, item.ID, niItem);
    TTreeNode* sites = AddNode(Tree, nullptr, "Internet Sites", SitesRootData, niSitesRoot);
    for (const TDirectSiteItem& item : SiteItems_)
      AddNode(Tree, sites, item.Caption, SiteNodeData, niItem);
  }
  Tree->FullExpand();
  ScrollToTop(Tree);
}

void TNewsManager::ClearNews() { NewsItems_.clear(); }

void TNewsManager::ClearSites() { SiteItems_.clear(); }

void TNewsManager::FindNews(int32_t ID, TDirectNewsItem& Item) const {
  Item.ID = NotFoundID;
  for (const TDirectNewsItem& news : NewsItems_) {
    if (news.ID == ID) {
      Item = news;
      return;
    }
  }
}

void TNewsManager::FindSite(const std::string& Caption, TDirectSiteItem& Item) const {
  Item.Anchor.clear();
  for (const TDirectSiteItem& site : SiteItems_) {
    if (site.Caption == Caption) {
      Item = site;
      return;
    }
  }
}

// Identifiers are tried before the fixed values, so a news item whose identifier equals one of
// them wins. With data -10 and no such item, FindNews gives -1 and the news page opens.
void TNewsManager::OpenItem(int32_t Data) {
  TDirectNewsItem news;
  FindNews(Data, news);
  if (news.ID != NotFoundID) {
    OpenURL(news.URL);
    return;
  }
  if (Data == SiteNodeData) {
    // Site entries all carry the same data: the selected entry's caption names the site.
    const TTreeNode* selected = Tree_ ? Tree_->Selected() : nullptr;
    if (selected == nullptr) return;
    TDirectSiteItem site;
    FindSite(selected->Text(), site);
    if (!site.Anchor.empty()) OpenURL(SitesPageURL_ + "#" + site.Anchor);
  }
  if (Data == NewsRootData) OpenURL(NewsPageURL_);
  if (Data == SitesRootData) OpenURL(SitesPageURL_);
}
