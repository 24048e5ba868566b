// A label's caption breaks its lines where Windows texts do: at CR LF, CR or LF, once each.
#include <gtest/gtest.h>

#include <QTextDocument>

#include "platform/gui/label.h"

TEST(LabelLineBreaks, CrLfCrAndLfAreOneBreakEach) {
  struct {
    const char* caption;
    const char* shown;
  } const cases[] = {
      {"a\r\nb", "a\nb"},          {"a\r\n\r\nb", "a\n\nb"}, {"a\nb", "a\nb"},
      {"a\rb", "a\nb"},            {"a\n\rb", "a\n\nb"},     {"a\r\rb", "a\n\nb"},
      {"&x\r\n&&", "x\n&"},
  };
  for (const auto& c : cases) {
    QTextDocument doc;
    doc.setHtml(gui::AccelCaptionToHtml(c.caption));
    EXPECT_EQ(doc.toPlainText().toStdString(), c.shown) << testing::PrintToString(c.caption);
  }
}
