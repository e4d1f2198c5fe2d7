// For tests: catches the URLs the program hands to the desktop for one
// scheme while it exists, instead of letting a browser or mail program
// open them.
#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

#include <vector>

namespace TestSupport {

class UrlCatcher : public QObject {
  Q_OBJECT
 public:
  explicit UrlCatcher(const QString& scheme);
  ~UrlCatcher() override;

  // Every URL opened, fully percent-encoded, in order.
  std::vector<QString> opened;

 public slots:
  void open(const QUrl& url);

 private:
  QString scheme_;
};

}  // namespace TestSupport
