#pragma once
// A component's reference to another component that it does not own (a panel's scheme, a
// scheme's store), with the removal notification: when the referenced component is destroyed,
// the reference is cleared first and then the holder's handler runs with the component that
// goes, so the holder never reads a component that is gone. The referenced component may
// belong to another window. While its owner's destruction is under way the going component
// is no longer whole: compare its address, call nothing on it.
//
//   class TPanelLike : public QWidget {
//     gui::TComponentRef<TThing> FThing{this, [this](QObject*) { update(); }};
//   };
#include <QMetaObject>
#include <QObject>
#include <functional>

namespace gui {

template <class T>
class TComponentRef {
 public:
  using TRemoved = std::function<void(QObject* Component)>;

  TComponentRef(QObject* holder, TRemoved removed) : holder_(holder), removed_(std::move(removed)) {}
  ~TComponentRef() { QObject::disconnect(link_); }
  TComponentRef(const TComponentRef&) = delete;
  TComponentRef& operator=(const TComponentRef&) = delete;

  T* Get() const { return target_; }
  void Set(T* target) {
    if (target == target_) return;
    QObject::disconnect(link_);
    target_ = target;
    if (target) {
      link_ = QObject::connect(target, &QObject::destroyed, holder_, [this](QObject* component) {
        QObject::disconnect(link_);
        target_ = nullptr;
        if (removed_) removed_(component);
      });
    }
  }

 private:
  QObject* holder_;
  TRemoved removed_;
  T* target_ = nullptr;
  QMetaObject::Connection link_;
};

}  // namespace gui
