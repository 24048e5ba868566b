#include "platform/browser/tableparts.h"

#include <QHash>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

namespace browser {

namespace {

bool IsNameChar(QChar c) { return c.isLetterOrNumber() || c == u'-' || c == u'_' || c == u':'; }

// One tag of the page: where it stands, its name (lower case) and its attribute text.
struct TTag {
  qsizetype start = 0;
  qsizetype end = 0;  // just past its '>'
  bool closing = false;
  QStringView name;
  QStringView attributes;
  bool Is(const char* other) const { return name.compare(QLatin1String(other), Qt::CaseInsensitive) == 0; }
};

// The next tag from pos on; comments are passed over. False at the end of the text.
bool NextTag(const QString& html, qsizetype& pos, TTag& tag) {
  const qsizetype n = html.size();
  while (pos < n) {
    const qsizetype open = html.indexOf(u'<', pos);
    if (open < 0) break;
    if (QStringView(html).mid(open, 4) == u"<!--") {
      const qsizetype close = html.indexOf(QLatin1String("-->"), open + 4);
      pos = close < 0 ? n : close + 3;
      continue;
    }
    qsizetype at = open + 1;
    const bool closing = at < n && html[at] == u'/';
    if (closing) ++at;
    const qsizetype nameStart = at;
    while (at < n && IsNameChar(html[at])) ++at;
    if (at == nameStart || !html[nameStart].isLetter()) {
      pos = open + 1;
      continue;
    }
    const qsizetype attributesStart = at;
    QChar quote;
    while (at < n && (!quote.isNull() || html[at] != u'>')) {
      if (quote.isNull() && (html[at] == u'"' || html[at] == u'\''))
        quote = html[at];
      else if (html[at] == quote)
        quote = QChar();
      ++at;
    }
    if (at >= n) break;  // a tag left open at the end
    tag.start = open;
    tag.end = at + 1;
    tag.closing = closing;
    tag.name = QStringView(html).mid(nameStart, attributesStart - nameStart);
    tag.attributes = QStringView(html).mid(attributesStart, at - attributesStart);
    pos = at + 1;
    return true;
  }
  pos = n;
  return false;
}

// The attributes of a tag, names in lower case; an attribute without a value has an empty one.
QHash<QString, QString> Attributes(QStringView text) {
  QHash<QString, QString> result;
  qsizetype at = 0;
  const qsizetype n = text.size();
  while (at < n) {
    while (at < n && (text[at].isSpace() || text[at] == u'/')) ++at;
    const qsizetype nameStart = at;
    while (at < n && !text[at].isSpace() && text[at] != u'=' && text[at] != u'/') ++at;
    if (at == nameStart) {
      ++at;
      continue;
    }
    const QString name = text.mid(nameStart, at - nameStart).toString().toLower();
    while (at < n && text[at].isSpace()) ++at;
    QString value;
    if (at < n && text[at] == u'=') {
      ++at;
      while (at < n && text[at].isSpace()) ++at;
      if (at < n && (text[at] == u'"' || text[at] == u'\'')) {
        const QChar quote = text[at++];
        const qsizetype valueStart = at;
        while (at < n && text[at] != quote) ++at;
        value = text.mid(valueStart, at - valueStart).toString();
        ++at;
      } else {
        const qsizetype valueStart = at;
        while (at < n && !text[at].isSpace()) ++at;
        value = text.mid(valueStart, at - valueStart).toString();
      }
    }
    result.insert(name, value);
  }
  return result;
}

// A table of the page's top level as the scan found it.
struct TTopTable {
  QString attributes;              // its start tag's attribute text
  qsizetype start = 0;             // where its start tag begins
  std::vector<qsizetype> rows;     // where each of its own rows' start tags begins
  // Its start tag, rows and cells without their content; a row the same as the one before it
  // (which cannot change the columns) is left out.
  QString skeleton;
  QString row;                     // the row being read, so far
  QString lastRow;                 // the last row put into the skeleton
  int skeletonRows = 0;
  bool splittable = true;
  int spacing = 2;                 // its cell spacing (Qt's default when it names none)

  void EndRow() {
    if (rows.empty() || row == lastRow) return;
    skeleton += row;
    lastRow = row;
    ++skeletonRows;
  }
};

bool Qualifies(const QHash<QString, QString>& a) {
  for (const char* name : {"background", "height", "style", "class", "id"})
    if (a.contains(QLatin1String(name))) return false;
  if (a.contains(QStringLiteral("border")) && a.value(QStringLiteral("border")).trimmed() != QLatin1String("0"))
    return false;
  return a.contains(QStringLiteral("width"));
}

// The column widths of the whole table, read from its skeleton as the page's parser makes it;
// empty when the table's layout could depend on more than its cells' narrowest widths.
QList<QTextLength> WholeTableColumns(const TTopTable& table) {
  QTextDocument scratch;
  scratch.setHtml(table.skeleton);
  const QList<QTextFrame*> frames = scratch.rootFrame()->childFrames();
  auto* parsed = frames.size() == 1 ? qobject_cast<QTextTable*>(frames.front()) : nullptr;
  if (!parsed || parsed->rows() != table.skeletonRows) return {};
  const QTextTableFormat format = parsed->format();
  if (format.border() != 0 || format.cellSpacing() != table.spacing) return {};
  const auto width = format.width().type();
  if (width != QTextLength::FixedLength && width != QTextLength::PercentageLength) return {};
  QList<QTextLength> columns = format.columnWidthConstraints();
  columns.resize(parsed->columns());
  int open = 0;
  for (const QTextLength& column : columns) {
    if (column.type() == QTextLength::PercentageLength) return {};
    if (column.type() == QTextLength::VariableLength) ++open;
  }
  if (open > 1) return {};
  return columns;
}

}  // namespace

TSplitTables SplitLongTables(const QString& html, int rowsPerPart) {
  TSplitTables result;
  result.html = html;
  if (rowsPerPart < 1) return result;
  // The tables of the top level and, for each, whether it is split.
  std::vector<TTopTable> tables;
  int depth = 0;
  qsizetype pos = 0;
  TTag tag;
  while (NextTag(html, pos, tag)) {
    if (tag.Is("script") || tag.Is("style")) return result;  // text that is not markup
    if (tag.Is("table")) {
      if (!tag.closing) {
        if (++depth == 1) {
          TTopTable table;
          const auto a = Attributes(tag.attributes);
          table.attributes = tag.attributes.toString();
          table.start = tag.start;
          table.splittable = Qualifies(a);
          if (a.contains(QStringLiteral("cellspacing"))) {
            bool ok = false;
            table.spacing = a.value(QStringLiteral("cellspacing")).trimmed().toInt(&ok);
            if (!ok || table.spacing < 0) table.splittable = false;
          }
          table.skeleton = html.mid(tag.start, tag.end - tag.start);
          tables.push_back(std::move(table));
        }
      } else if (depth > 0 && --depth == 0) {
        tables.back().EndRow();
        tables.back().skeleton += QStringLiteral("</TABLE>");
      }
      continue;
    }
    if (depth != 1 || tag.closing) continue;
    TTopTable& table = tables.back();
    if (tag.Is("tr")) {
      table.EndRow();
      table.rows.push_back(tag.start);
      table.row = QStringView(html).mid(tag.start, tag.end - tag.start).toString();
    } else if (tag.Is("td") || tag.Is("th")) {
      if (table.rows.empty()) table.splittable = false;
      if (tag.attributes.contains(QLatin1String("rowspan"), Qt::CaseInsensitive)) {
        const auto a = Attributes(tag.attributes);
        if (a.value(QStringLiteral("rowspan")).trimmed() != QLatin1String("1")) table.splittable = false;
      }
      table.row += QStringView(html).mid(tag.start, tag.end - tag.start);
      table.row += tag.Is("td") ? QLatin1String("</TD>") : QLatin1String("</TH>");
    } else if (tag.Is("caption") || tag.Is("thead") || tag.Is("tbody") || tag.Is("tfoot") || tag.Is("col") ||
               tag.Is("colgroup")) {
      table.splittable = false;
    }
  }
  if (depth != 0) return result;  // a table left open: the page is taken as it is

  QString out;
  qsizetype copied = 0;
  bool any = false;
  for (size_t t = 0; t < tables.size(); ++t) {
    TTopTable& table = tables[t];
    const int rows = static_cast<int>(table.rows.size());
    QList<QTextLength> columns;
    if (table.splittable && rows > rowsPerPart) columns = WholeTableColumns(table);
    if (columns.isEmpty()) {
      result.parts.push_back(1);
      continue;
    }
    if (!any) out.reserve(html.size() + html.size() / 16);
    const QString joint = QStringLiteral("</TABLE><TABLE") + table.attributes +
                          QStringLiteral(" style=\"margin-top:-%1px\">").arg(table.spacing);
    if (result.columns.empty()) result.open = out.size() + (table.start - copied);
    int parts = 1;
    for (int row = rowsPerPart; row < rows; row += rowsPerPart, ++parts) {
      const qsizetype at = table.rows[static_cast<size_t>(row)];
      out += QStringView(html).mid(copied, at - copied);
      copied = at;
      if (result.columns.empty()) result.cuts.push_back(out.size() + 8);  // past "</TABLE>"
      out += joint;
    }
    result.parts.push_back(parts);
    result.columns.push_back(columns);
    any = true;
  }
  if (!any) return result;
  out += QStringView(html).mid(copied);
  result.html = std::move(out);
  return result;
}

std::vector<QTextTable*> TopLevelTables(const QTextDocument& document, int from) {
  // Found through their cells' formats, as the frame tree is not complete while an edit block
  // is open: the first block of a cell carries the cell's format, which names its table. A table
  // comes before the tables inside it, and those end before it does.
  std::vector<QTextTable*> result;
  int end = -1;
  QTextTable* last = nullptr;
  for (QTextBlock block = document.findBlock(from); block.isValid(); block = block.next()) {
    const QTextCharFormat cell = block.charFormat();
    if (cell.objectType() != QTextFormat::TableCellObject) continue;
    auto* table = qobject_cast<QTextTable*>(document.objectForFormat(cell));
    if (!table || table == last || table->firstPosition() <= end) continue;
    last = table;
    end = table->lastPosition();
    if (table->firstPosition() >= from) result.push_back(table);
  }
  return result;
}

bool ApplyWholeTableColumns(QTextDocument& document, const TSplitTables& split, const QList<QTextLength>& later,
                            size_t from, int at) {
  // The tables from the From-th on.
  const std::vector<QTextTable*> tables = TopLevelTables(document, at);
  size_t expected = 0;
  for (int parts : split.parts) expected += static_cast<size_t>(parts);
  if (expected != from + tables.size()) return false;
  // Checked whole before anything is changed.
  size_t index = 0, splitIndex = 0;
  std::vector<std::pair<QTextTable*, const QList<QTextLength>*>> changes;
  for (int parts : split.parts) {
    if (parts > 1) {
      if (splitIndex >= split.columns.size()) return false;
      const QList<QTextLength>& columns = split.columns[splitIndex++];
      for (int p = 0; p < parts; ++p) {
        if (index + static_cast<size_t>(p) < from) continue;
        QTextTable* part = tables[index + static_cast<size_t>(p) - from];
        if (part->columns() != columns.size()) return false;
        if ((p == 0) != (part->format().topMargin() >= 0)) return false;
        const bool widened = splitIndex == 1 && p > 0 && later.size() == columns.size();
        changes.emplace_back(part, widened ? &later : &columns);
      }
    }
    index += static_cast<size_t>(parts);
  }
  for (auto& [table, columns] : changes) {
    QTextTableFormat format = table->format();
    format.setColumnWidthConstraints(*columns);
    table->setFormat(format);
  }
  return true;
}

}  // namespace browser
