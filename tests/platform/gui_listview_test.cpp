/*
 * Checks a list view of captions and sub-items: reading cells back, sorting through a compare
 * event, the events it raises and its column widths. The fixture adds its rows in the order b, c,
 * a, so a sorted order and an untouched one can be told apart. Handlers write into a log, which
 * checks the order of events as well as their number. An error thrown while comparing reaches the
 * caller of the sort, whereas one thrown in a column click goes to the application.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <string>
#include <vector>

#include "platform/gui/application.h"
#include "platform/gui/listview.h"
#include "platform/rtl/exceptions.h"

namespace {

// A view of three rows, "b", "c", "a", in two columns.
class ListView : public ::testing::Test {
 protected:
  void SetUp() override {
    view.AddColumn("Name", 80);
    view.AddColumn("Value", 60);
    for (const char* name : {"b", "c", "a"}) {
      gui::TListItem* item = view.AddItem();
      item->SetCaption(name);
      item->AddSubItem(std::string("value ") + name);
    }
  }
  std::vector<std::string> Captions() const {
    std::vector<std::string> r;
    for (int i = 0; i < view.ItemCount(); ++i) r.push_back(view.Item(i)->Caption());
    return r;
  }
  // Installs a compare event that hands its answer back through the reference c: negative puts a
  // before b, positive after it, and zero means equal captions.
  void ByCaption() {
    view.OnCompare = [](QObject*, gui::TListItem* a, gui::TListItem* b, int, int& c) {
      c = a->Caption().compare(b->Caption());
    };
  }

  gui::TListView view{nullptr};
};

}  // namespace

TEST_F(ListView, ShowsCaptionAndSubItemsInTheirColumns) {
  EXPECT_EQ(view.ColumnCount(), 2);
  EXPECT_EQ(view.Column(1)->Caption(), "Value");
  EXPECT_EQ(view.Column(1)->Width(), 60);
  EXPECT_EQ(view.Column(0)->Tag(), 0);
  EXPECT_EQ(view.Item(2)->text(0).toStdString(), "a");
  EXPECT_EQ(view.Item(2)->text(1).toStdString(), "value a");
  EXPECT_EQ(view.Item(2)->Index(), 2);
  // Three rows have the indexes 0 to 2, so an index equal to the count already throws; the same
  // holds for the two columns.
  EXPECT_THROW(view.Item(3), rtl::EListError);
  EXPECT_THROW(view.Column(2), rtl::EListError);
}

TEST_F(ListView, AlphaSortOrdersByTheCompareEventAndKeepsTheSelection) {
  view.AlphaSort();  // no compare event: the order stays
  EXPECT_EQ(Captions(), (std::vector<std::string>{"b", "c", "a"}));
  ByCaption();
  // The selection belongs to the item and not to its position: "c" is selected at index 1 and must
  // still be selected at index 2 once the order is a, b, c.
  view.Item(1)->SetSelected(true);  // "c"
  view.AlphaSort();
  EXPECT_EQ(Captions(), (std::vector<std::string>{"a", "b", "c"}));
  ASSERT_NE(view.Selected(), nullptr);
  EXPECT_EQ(view.Selected()->Caption(), "c");
  EXPECT_EQ(view.IndexOf(view.Selected()), 2);
}

TEST_F(ListView, ACompareErrorLeavesTheOrderAsItWas) {
  view.OnCompare = [](QObject*, gui::TListItem*, gui::TListItem*, int, int&) {
    throw rtl::EConvertError("bad cell");
  };
  // The error comes out of AlphaSort itself, and no row may have moved by then.
  EXPECT_THROW(view.AlphaSort(), rtl::EConvertError);
  EXPECT_EQ(Captions(), (std::vector<std::string>{"b", "c", "a"}));
}

TEST_F(ListView, EventsReportColumnClicksSelectionTextAndDoubleClicks) {
  std::vector<std::string> log;
  view.OnColumnClick = [&](QObject*, gui::TListColumn* c) { log.push_back("click " + c->Caption()); };
  view.OnChange = [&](QObject*, gui::TListItem* item, gui::TItemChange change) {
    log.push_back((change == gui::ctState ? "state " : "text ") + item->Caption());
  };
  view.OnDblClick = [&](QObject*) { log.push_back("double click"); };

  // Emitting the header's own signal stands in for a mouse click on the second column.
  emit view.header()->sectionClicked(1);
  view.Item(0)->SetSelected(true);
  // Moving the selection gives two state events, first for the item that loses it and then for the
  // one that gains it; with the event of the line above, the log reads b, b, a.
  view.Item(2)->SetSelected(true);  // single selection: "b" goes, "a" comes
  view.Item(1)->SetCaption("d");
  // The height leaves free space below the three rows, so the point five pixels above the lower
  // edge lies on no item.
  view.resize(200, 150);
  view.show();
  // A double click below the last row still reaches the event.
  const QPoint empty(20, view.viewport()->height() - 5);
  QMouseEvent dbl(QEvent::MouseButtonDblClick, empty, view.viewport()->mapToGlobal(empty),
                  Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  // Item views take their mouse events through the viewport, so the event is sent there and not to
  // the view.
  QApplication::sendEvent(view.viewport(), &dbl);

  EXPECT_EQ(log, (std::vector<std::string>{"click Value", "state b", "state b", "state a",
                                           "text d", "double click"}));
}

TEST_F(ListView, AnErrorInAnEventGoesToTheApplicationAndTheViewCarriesOn) {
  gui::TApplication app;
  std::vector<std::string> errors;
  app.OnException = [&](QObject*, const rtl::Exception& e) { errors.push_back(e.Message()); };
  view.OnColumnClick = [](QObject*, gui::TListColumn*) { throw rtl::EListError("no column"); };
  // The emit must return normally although the handler throws, with the error passed to
  // OnException once.
  emit view.header()->sectionClicked(0);
  EXPECT_EQ(errors, (std::vector<std::string>{"no column"}));
  EXPECT_EQ(view.ItemCount(), 3);
}

TEST(ListViewColumns, WidthsBelowZeroSizeToContentsOrCaption) {
  gui::TListView view(nullptr);
  gui::TListColumn* c = view.AddColumn("A rather long caption", 10);
  gui::TListItem* item = view.AddItem();
  item->SetCaption("x");
  // -2 fits the column to its long caption and -1 to its cells, here a single "x", which must come
  // out narrower. Another negative width, such as -5, becomes 0.
  c->SetWidth(-2);
  const int byCaption = c->Width();
  EXPECT_GT(byCaption, 60);
  c->SetWidth(-5);
  EXPECT_EQ(c->Width(), 0);
  c->SetWidth(-1);
  EXPECT_LT(c->Width(), byCaption);
  EXPECT_GT(c->Width(), 0);
}
