#pragma once
// Browsers read VALIGN=CENTER on a table cell or row as VALIGN=MIDDLE; Qt's rich text knows only
// "middle" and lets the cell take its parent's alignment instead. The page text is rewritten
// to the form Qt reads before it is parsed.
#include <QString>

namespace browser {

QString NormaliseCellAlignment(const QString& html);

}  // namespace browser
