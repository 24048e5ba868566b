/*
 * Checks messages sent to a window, references that notice the end of their target, and reading
 * single pixels of an image. A sent message is handled as an event before the call returns, and
 * the result travels back inside the message object.
 */
#include <gtest/gtest.h>

#include <QObject>
#include <QWidget>
#include <memory>
#include <vector>

#include "platform/gui/bitmappixel.h"
#include "platform/gui/componentref.h"
#include "platform/gui/message.h"
#include "platform/rtl/exceptions.h"

using namespace gui;

namespace {

constexpr int WM_TEST = WM_USER + 7;

class TAnswering : public QWidget {
 public:
  int handled = 0;

 protected:
  void customEvent(QEvent* event) override {
    // AsMessage gives null for an event with another number, so only WM_TEST is counted. The
    // Result written here is what SendMessage returns: 40 + 2 = 42.
    if (TMessage* m = AsMessage(event, WM_TEST)) {
      ++handled;
      m->Result = m->WParam + m->LParam;
    }
  }
};

}  // namespace

TEST(Message, IsHandledBeforeSendMessageReturnsWithTheHandlersResult) {
  TAnswering window;
  EXPECT_EQ(SendMessage(&window, WM_TEST, 40, 2), 42);
  EXPECT_EQ(window.handled, 1);
  // Another number reaches the window but is not its message.
  EXPECT_EQ(SendMessage(&window, WM_TEST + 1, 40, 2), 0);
  EXPECT_EQ(window.handled, 1);
  // MaxMessage is the highest number accepted; one more, or a negative number, throws. With no
  // handler the result stays 0.
  EXPECT_EQ(SendMessage(&window, MaxMessage, 0, 0), 0);
  EXPECT_THROW(SendMessage(&window, MaxMessage + 1, 0, 0), rtl::ERangeError);
  EXPECT_THROW(SendMessage(&window, -1, 0, 0), rtl::ERangeError);
}

TEST(ComponentRef, ClearsItselfBeforeTellingTheHolderAndStopsWithTheHolder) {
  QObject holder;
  auto* target = new QObject();
  std::vector<QObject*> removed;
  bool clearedFirst = false;
  std::unique_ptr<TComponentRef<QObject>> ref;
  // The callback reads ref itself, so ref is declared first and filled afterwards; the callback
  // runs only when a target is deleted.
  ref = std::make_unique<TComponentRef<QObject>>(&holder, [&](QObject* c) {
    removed.push_back(c);
    clearedFirst = ref->Get() == nullptr;
  });
  ref->Set(target);
  EXPECT_EQ(ref->Get(), target);
  delete target;
  EXPECT_EQ(removed, std::vector<QObject*>{target});
  EXPECT_TRUE(clearedFirst);

  // A replaced target, and a reference that is gone, hear nothing more.
  auto* a = new QObject();
  auto* b = new QObject();
  ref->Set(a);
  ref->Set(b);
  delete a;
  EXPECT_EQ(removed.size(), 1u);
  EXPECT_EQ(ref->Get(), b);
  // The reference goes while b is still its target. A callback on the deletion of b would then use
  // an empty ref.
  ref.reset();
  delete b;
  EXPECT_EQ(removed.size(), 1u);
}

TEST(BitmapPixel, OutsideTheImageIsTheNoColourValue) {
  QImage image(3, 2, QImage::Format_RGB32);
  image.fill(QColor(1, 2, 3));
  EXPECT_EQ(BitmapPixel(image, 2, 1), RGB(1, 2, 3));
  // One step past the right edge, one past the lower edge and a negative x: in a 3 by 2 image the
  // last pixel is (2, 1).
  for (QPoint p : {QPoint(3, 0), QPoint(0, 2), QPoint(-1, 0)}) EXPECT_EQ(BitmapPixel(image, p.x(), p.y()), -1);
  EXPECT_EQ(BitmapPixel(QImage(), 0, 0), -1);
}
