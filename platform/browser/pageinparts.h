#pragma once
// A page of the HTML view whose long table is written in parts (see tableparts.h), and all that
// keeps it the one page it is, each in a class of its own that this holds:
// - what of it the view's document holds and how it is laid out, in turns (partsinview.h);
// - where the view goes while it is not all laid out (partsscroll.h);
// - the page as one table beside it, and the mapping between the two (pagemapping.h);
// - the reader's selection, made as the text control makes it on the one table (partselection.h).
// The view's overrides ask this.
#include <QString>
#include <functional>
#include <memory>

#include "platform/browser/pagemapping.h"

class QMimeData;
class QPaintEvent;
class QPoint;
class QResizeEvent;
class QTextDocument;
class QTextEdit;

namespace browser {

class TPartSelection;
class TPartsInView;
class TPartsScroll;
class TViewCursor;

class TPageInParts {
 public:
  using TResourceLoader = TPageMapping::TResourceLoader;

  // HTML is the page as written, with the view's own changes; View shows it.
  TPageInParts(QTextEdit& view, const QString& html, TResourceLoader loader);
  ~TPageInParts();

  // Parses the page into the view's document; false when it is not held in parts (then the
  // document holds it as written, and this has nothing more to do).
  bool Show();
  // Whether the document holds the page in parts.
  bool Held() const;
  // Whether the whole page has been parsed and laid out.
  bool LaidOut() const;

  TPartsScroll& Scroll() { return *scroll_; }
  TPartSelection& Selection() { return *selection_; }
  TPageMapping& Mapping() { return *mapping_; }

  // Parses what is left of the page at once, the view's place and selection kept.
  void ParseRest();
  // What a copy of the selection takes.
  QMimeData* CopyOfSelection();
  // Selects the whole page, as the view's select-all does, without laying it out.
  void SelectAll();
  // The view's paint, with Base the view's own.
  void Paint(QPaintEvent* event, const std::function<void(QPaintEvent*)>& base);
  // After the view's handling of the left button let go, the view having shown Shown (its scroll
  // values) before: where the view brought its cursor into sight, the selection's end comes there.
  void Released(const QPoint& shown);

 private:
  QTextEdit& view_;
  std::unique_ptr<TViewCursor> viewCursor_;
  std::unique_ptr<TPageMapping> mapping_;
  std::unique_ptr<TPartsInView> flow_;
  std::unique_ptr<TPartsScroll> scroll_;
  std::unique_ptr<TPartSelection> selection_;
};

}  // namespace browser
