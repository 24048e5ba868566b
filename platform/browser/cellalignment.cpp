#include "platform/browser/cellalignment.h"

#include <QRegularExpression>

namespace browser {

QString NormaliseCellAlignment(const QString& html) {
  // VALIGN=CENTER inside a TD, TH or TR tag, the value quoted or not.
  static const QRegularExpression center(
      R"((<t[dhr](?=[\s>])(?:[^>"']|"[^"]*"|'[^']*')*?\svalign\s*=\s*)(["']?)center\2(?=[\s>]))",
      QRegularExpression::CaseInsensitiveOption);
  if (!html.contains(QLatin1String("center"), Qt::CaseInsensitive)) return html;
  QString result = html;
  return result.replace(center, R"(\1\2middle\2)");
}

}  // namespace browser
