#pragma once
// Records the addresses the program asks the desktop to open, instead of opening them, for
// the schemes the program uses, while it lives.
#include <QDesktopServices>
#include <QObject>
#include <QUrl>
#include <vector>

namespace testsupport {

class UrlRecorder : public QObject {
  Q_OBJECT

 public:
  UrlRecorder() {
    for (const char* scheme : kSchemes) QDesktopServices::setUrlHandler(scheme, this, "Open");
  }
  ~UrlRecorder() override {
    for (const char* scheme : kSchemes) QDesktopServices::unsetUrlHandler(scheme);
  }

  std::vector<QUrl> urls;

 public slots:
  void Open(const QUrl& url) { urls.push_back(url); }

 private:
  static constexpr const char* kSchemes[] = {"http", "https", "ftp", "file", "smb"};
};

}  // namespace testsupport
