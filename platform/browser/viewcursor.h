#pragma once
// Places the view's cursor for a page held in parts, the view's scroll values kept (the view would
// bring the cursor into sight, and a stand-in is not where the reader looks), and tells while it
// does so, that the view's report of a changed selection is not taken for the reader's.
class QTextCursor;
class QTextEdit;

namespace browser {

class TViewCursor {
 public:
  explicit TViewCursor(QTextEdit& view) : view_(view) {}
  void Place(const QTextCursor& cursor);
  // Whether the view's cursor is being placed here (or its document parsed anew).
  bool Placing() const { return placing_ > 0; }

  // While one lives, the view's reports of its cursor are the page's own doing.
  class TQuiet {
   public:
    explicit TQuiet(TViewCursor& cursor) : cursor_(cursor) { ++cursor_.placing_; }
    ~TQuiet() { --cursor_.placing_; }
    TQuiet(const TQuiet&) = delete;
    TQuiet& operator=(const TQuiet&) = delete;

   private:
    TViewCursor& cursor_;
  };

 private:
  QTextEdit& view_;
  int placing_ = 0;
};

}  // namespace browser
