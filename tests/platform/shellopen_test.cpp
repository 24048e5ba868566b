/*
 * Checks which address ShellOpen passes to the desktop for web, file and network targets, with a
 * recorder catching the addresses.
 */
#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QUrl>

#include "platform/winapi/shellopen.h"
#include "tests/support/urlrecorder.h"

TEST(ShellOpen, HandsEachKindOfAddressToTheDesktop) {
  testsupport::UrlRecorder opened;
  struct Case {
    const char* target;
    const char* url;
  } cases[] = {
      {"http://www.brevanor.example/news?N=3", "http://www.brevanor.example/news?N=3"},
      {"ftp://files.example/a.zip", "ftp://files.example/a.zip"},
      {"file:///c:/docs/a.htm", "file:///c:/docs/a.htm"},
      {"\\\\server\\share", "smb://server/share"},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(winapi::ShellOpen(c.target)) << c.target;
    ASSERT_FALSE(opened.urls.empty());
    EXPECT_EQ(opened.urls.back().toString().toStdString(), c.url);
  }
  // One address per call: none dropped, none opened twice.
  EXPECT_EQ(opened.urls.size(), std::size(cases));
}
