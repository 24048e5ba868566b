#pragma once
// The records of the data service's replies and the reading of one item line into a record.
#include <cstdint>
#include <string>

struct TDirectNewsItem {
  std::string Caption;  // the tree text
  int32_t ID = 0;       // the identifier the tree entry carries as its data
  std::string URL;      // opened when the entry is clicked
};

struct TDirectSiteItem {
  std::string Caption;  // the tree text
  std::string Anchor;   // the fragment opened on the sites page
};

// "ID<|>URL<|>Caption", each part trimmed; further parts are ignored. An identifier that is no
// integer gives 0. A line of fewer than three parts raises EListError with the index of the
// first missing part, after the parts before it have been stored in Item.
void ParseNewsLine(const std::string& Line, TDirectNewsItem& Item);

// "Anchor<|>Caption", split at the first "<|>" and not trimmed; a line without "<|>" gives two
// empty texts.
void ParseSiteLine(const std::string& Line, TDirectSiteItem& Item);
