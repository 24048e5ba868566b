/*
 * Owns the tree's items in one flat list and converts them from and to indented text lines.
 * Loading passes each line through OnLine, ParseLine, CreateDataObject and AddItem, taking the
 * parent from the previous item; saving follows the links with NextItem, not the list order.
 */
#include "library/classes/treeitems.h"

#include <algorithm>

#include "library/classes/strobj.h"
#include "library/strings/stringroutines.h"
#include "platform/rtl/exceptions.h"

TMavTreeItems::~TMavTreeItems() { Clear(); }

int TMavTreeItems::Count() const { return static_cast<int>(items_.size()); }

TMavTreeItem* TMavTreeItems::Items(int Index) const {
  if (Index < 0 || Index >= Count()) rtl::ListIndexError(Index);
  return items_[static_cast<size_t>(Index)].get();
}

TMavTreeItem* TMavTreeItems::First() const { return items_.empty() ? nullptr : items_.front().get(); }

int TMavTreeItems::IndexOf(const TMavTreeItem* Item) const {
  const auto it = std::find_if(items_.begin(), items_.end(),
                               [Item](const auto& owned) { return owned.get() == Item; });
  return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

// Frees every item, so pointers handed out earlier by Items, First or AddItem become invalid.
void TMavTreeItems::Clear() { items_.clear(); }

std::unique_ptr<TMavTreeItem> TMavTreeItems::NewItem(const std::string& Text,
                                                     std::unique_ptr<rtl::TObject> Data) {
  return std::make_unique<TMavTreeItem>(this, Text, std::move(Data));
}

TMavTreeItem* TMavTreeItems::AddItem(TMavTreeItem* Parent, const std::string& Text,
                                     std::unique_ptr<rtl::TObject> Data) {
  std::unique_ptr<TMavTreeItem> item = NewItem(Text, std::move(Data));
  items_.reserve(items_.size() + 1);  // so that appending below cannot fail after AddChild
  if (Parent != nullptr) Parent->AddChild(item.get());
  items_.push_back(std::move(item));
  return items_.back().get();
}

void TMavTreeItems::ParseLine(const std::string& Line, int& Level, std::string& Text,
                              std::string& DataText) {
  // Each leading TAB or space counts as one level. For a blank line the search finds nothing, and
  // the minimum turns that into the line's length, leaving an empty rest.
  const size_t indent = std::min(Line.find_first_not_of("\t "), Line.size());
  Level = static_cast<int>(indent);
  const std::string rest = Line.substr(indent);
  DataText = TextAfter(rest, "\t");
  Text = TextBefore(rest, "\t");
  // The rest cannot begin with a TAB, so an empty Text means there was no TAB to split at and the
  // whole rest is the text.
  if (Text.empty()) Text = rest;
}

void TMavTreeItems::LoadFromStrings(const rtl::TStringList& Strings) {
  // The old items go before any line is checked; an exception below leaves the tree holding the
  // lines added so far.
  Clear();
  TMavTreeItem* previous = nullptr;
  for (int index = 0; index < Strings.Count(); ++index) {
    std::string line = Strings.Strings(index);
    if (OnLine) OnLine(line, index, false);
    int level = 0;
    std::string text, dataText;
    ParseLine(line, level, text, dataText);
    std::unique_ptr<rtl::TObject> data = CreateDataObject(dataText);

    TMavTreeItem* parent = nullptr;
    // The first line becomes a root whatever its indent, and the next line is compared with its
    // real depth of 0.
    if (previous != nullptr) {
      const int previousLevel = previous->Level();
      // A line may go only one level deeper than the previous item: after level 1, an indent of 2
      // makes a child, while 3 raises the exception.
      if (level > previousLevel + 1) throw rtl::Exception("Invalid Node Level");
      if (level == previousLevel + 1) {
        parent = previous;
      } else {
        // A sibling of Previous or of the ancestor at the same level.
        const TMavTreeItem* sibling = previous;
        while (sibling->Level() > level) sibling = sibling->Parent();
        // From level 3 to a line at level 1, the loop climbs two steps and the new item shares
        // that ancestor's parent; at level 0 the parent is null, making a root.
        parent = sibling->Parent();
      }
    }
    previous = AddItem(parent, text, std::move(data));
  }
}

void TMavTreeItems::SaveToStrings(rtl::TStringList* Strings, bool ClearFirst) {
  if (Strings == nullptr) return;
  if (ClearFirst) Strings->Clear();
  int index = 0;
  for (const TMavTreeItem* item = First(); item != nullptr; item = item->NextItem(), ++index) {
    // Indentation is rebuilt from the item's depth as spaces, so TABs that indented a loaded line
    // are not kept.
    std::string line = std::string(static_cast<size_t>(item->Level()), ' ') + item->Text;
    // Data that is null or of another class adds neither TAB nor text.
    if (const auto* data = dynamic_cast<const TMavStrObj*>(item->Data.get()))
      line += "\t" + data->Text;
    // Runs on the complete line before it is stored, so a replacement made by the handler is what
    // gets saved.
    if (OnLine) OnLine(line, index, true);
    Strings->Add(line);
  }
}
