#pragma once
// The client of the news service: fetches the latest news and the list of web sites, keeps
// their records, shows them in the news window's tree and opens the address behind a clicked
// entry.
#include <QPointer>
#include <cstdint>
#include <string>
#include <vector>

#include "library/internet/httpget.h"
#include "library/controls/mavtreeview.h"
#include "reader/news/newslines.h"

// The data of the tree's entries.
inline constexpr int32_t NewsRootData = -10;
inline constexpr int32_t SitesRootData = -20;
inline constexpr int32_t SiteNodeData = -40;
inline constexpr int32_t FailureNodeData = 0;

// The images of the entries, in the news window's image list.
enum TNewsImage { niNewsRoot = 0, niItem = 1, niSitesRoot = 2, niFailure = 3 };

class TNewsManager {
 public:
  TNewsManager() = default;
  virtual ~TNewsManager();
  TNewsManager(const TNewsManager&) = delete;
  TNewsManager& operator=(const TNewsManager&) = delete;

  // Empties NewsItems, GETs URL?N=<N> and, when the reply carries the marker, takes its page
  // address and its items. A reply that lacks a line or a part it needs raises EListError; the
  // items read before stay.
  void FetchNews(const std::string& URL, int32_t N);
  // The same for SiteItems from URL, asked without a query.
  void FetchSites(const std::string& URL);
  // Shows both lists in Tree, or the failure of the last fetch, all expanded and scrolled to
  // the top. Tree is also where OpenItem finds the selected site entry.
  void FillTree(TMavTreeView* Tree);
  void ClearNews();
  void ClearSites();

  // The first news record with that identifier; Item.ID is -1 (the rest left as it was) when
  // there is none.
  void FindNews(int32_t ID, TDirectNewsItem& Item) const;
  // The first site record with exactly that caption; Item.Anchor is empty when there is none.
  void FindSite(const std::string& Caption, TDirectSiteItem& Item) const;
  // Opens the address behind an entry with data Data: a news item with that identifier first,
  // then the selected site entry (-40), the news page (-10) or the sites page (-20).
  void OpenItem(int32_t Data);

  const std::vector<TDirectNewsItem>& NewsItems() const { return NewsItems_; }
  const std::vector<TDirectSiteItem>& SiteItems() const { return SiteItems_; }
  const std::string& NewsPageURL() const { return NewsPageURL_; }
  const std::string& SitesPageURL() const { return SitesPageURL_; }
  bool BadResponse() const { return BadResponse_; }
  THttpCode LastStatus() const { return LastStatus_; }

 private:
  // GETs URL and, for a reply with the marker, stores its page address in PageURL and hands
  // every item line to AddItem; sets LastStatus and BadResponse.
  template <class AddItem>
  void Fetch(const std::string& URL, std::string& PageURL, AddItem addItem);

  std::vector<TDirectNewsItem> NewsItems_;
  std::vector<TDirectSiteItem> SiteItems_;
  std::string NewsPageURL_;
  std::string SitesPageURL_;
  bool BadResponse_ = false;
  THttpCode LastStatus_ = hcOK;
  // The tree FillTree last filled (the news window's).
  QPointer<TMavTreeView> Tree_;
};

// The one client, owned by the news window; nullptr while there is none.
extern TNewsManager* NewsManager;
