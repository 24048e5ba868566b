/*
 * Rewrites page text in one pass over its BDO tags: the text between them is copied, the tags are
 * dropped, and a direction mark is written where a tag gave a direction. A stack pairs closing
 * tags with opening ones, so nested runs end in the right order.
 */
#include "platform/browser/bidioverride.h"

#include <QRegularExpression>
#include <vector>

namespace browser {

namespace {

const QString kRightToLeftOverride = "&#x202E;";
const QString kLeftToRightOverride = "&#x202D;";
const QString kPopDirectionalFormatting = "&#x202C;";

}  // namespace

QString MarkBidiOverrides(const QString& html) {
  // An opening or closing BDO tag, with the value of its DIR attribute when it has one.
  static const QRegularExpression tag(
      R"(<(/?)bdo(?=[\s>/])((?:[^>"']|"[^"]*"|'[^']*')*)>)", QRegularExpression::CaseInsensitiveOption);
  // The start or blank required before DIR keeps a name such as data-dir from matching.
  static const QRegularExpression dir(R"((?:^|\s)dir\s*=\s*["']?(rtl|ltr)\b)",
                                      QRegularExpression::CaseInsensitiveOption);
  QString result;
  result.reserve(html.size() + 64);
  // For a BDO with DIR=RTL around one without DIR, the stack gets true, then false: the inner
  // closing tag writes nothing, the outer one ends the override.
  std::vector<bool> marked;  // for each open BDO, whether it began an override
  qsizetype copied = 0;
  for (auto it = tag.globalMatch(html); it.hasNext();) {
    const QRegularExpressionMatch match = it.next();
    result += QStringView(html).mid(copied, match.capturedStart() - copied);
    copied = match.capturedEnd();
    if (match.captured(1).isEmpty()) {
      const QRegularExpressionMatch direction = dir.match(match.captured(2));
      marked.push_back(direction.hasMatch());
      if (direction.hasMatch())
        result += direction.captured(1).compare("rtl", Qt::CaseInsensitive) == 0 ? kRightToLeftOverride
                                                                                : kLeftToRightOverride;
    } else if (!marked.empty()) {
      if (marked.back()) result += kPopDirectionalFormatting;
      marked.pop_back();
    }
  }
  result += QStringView(html).mid(copied);
  return result;
}

}  // namespace browser
