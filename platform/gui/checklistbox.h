#pragma once
// A list of texts, each with a check box. Clicking an item's box (or Space on the selected
// item) toggles it and raises OnClickCheck.
#include <QListWidget>
#include <string>

#include "platform/gui/color.h"
#include "platform/gui/events.h"

namespace gui {

class TCheckListBox : public QListWidget {
  Q_OBJECT

 public:
  explicit TCheckListBox(QWidget* parent);

  int Count() const { return count(); }
  // Appends an unchecked item; returns its index.
  int Add(const std::string& text);
  void Clear() { clear(); }
  // Index and check state by position; a position outside the list raises EListError.
  std::string Items(int index) const;
  bool Checked(int index) const;
  void SetChecked(int index, bool value);
  // The first item whose text equals TEXT (ASCII case ignored), or -1.
  int IndexOf(const std::string& text) const;
  int ItemIndex() const { return currentRow(); }
  void SetItemIndex(int index) { setCurrentRow(index); }

  void SetColor(TColor color);
  void SetFontColor(TColor color);
  void SetItemHeight(int height);

  TNotifyEvent OnClickCheck;

 private:
  QListWidgetItem* ItemAt(int index) const;
  int itemHeight_ = 0;
  bool filling_ = false;
};

}  // namespace gui
