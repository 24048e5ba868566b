#pragma once
// What the view adds to a page it parses: tables of fixed width keep it (tablewidths.h), and
// cells show their background images (cellbackgrounds.h).
class QString;
class QTextDocument;

namespace browser {

// Adds the view's formats to the page from the position From on. Call inside the parse's edit
// block, so that the page is still laid out once.
void AddViewFormats(QTextDocument& page, int from = 0);

// Replaces the page's text with the HTML, parsed and given the view's formats in one edit block.
void ParsePage(QTextDocument& page, const QString& html);

}  // namespace browser
