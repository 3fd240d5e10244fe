// Fetching the bytes of an address: local files directly, web addresses over QNetworkAccessManager.

#include <QDir>
#include <cctype>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

#include "runtime/loader.h"
#include "runtime/app.h"
#include "runtime/net.h"
#include "runtime/services_qt.h"

namespace rt {
namespace {

std::string& rootSetting() {
  static std::string root;
  return root;
}

bool hasScheme(const std::string& url) {
  // A scheme is letters, digits, '+', '-', '.' before the first ':' and it starts with a letter.
  // A single letter before ':' is a drive, not a scheme.
  auto colon = url.find(':');
  if (colon == std::string::npos || colon < 2) return false;
  if (!std::isalpha(static_cast<unsigned char>(url[0]))) return false;
  for (size_t i = 1; i < colon; ++i) {
    unsigned char c = static_cast<unsigned char>(url[i]);
    if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return false;
  }
  return true;
}

class QtFetcher final : public Fetcher {
 public:
  void fetch(const std::string& url, std::function<void(bool, std::string)> done) override {
    if (isWebAddress(url)) {
      QNetworkRequest req(QUrl(QString::fromStdString(url), QUrl::StrictMode));
      req.setTransferTimeout(detail::kHttpTransferTimeoutMs);
      QNetworkReply* reply = detail::networkManager().get(req);
      QObject::connect(reply, &QNetworkReply::finished, detail::ioContext(), [reply, done = std::move(done)] {
        int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        bool ok = reply->error() == QNetworkReply::NoError && status >= 200 && status < 300;
        QByteArray body = ok ? reply->readAll() : QByteArray();
        reply->deleteLater();
        detail::post(detail::ioContext(), [done, ok, bytes = std::string(body.constData(), size_t(body.size()))] {
          if (done) done(ok, bytes);
        });
      });
      return;
    }
    std::string path = localPathOf(url);
    detail::post(detail::ioContext(), [path = std::move(path), done = std::move(done)] {
      if (!done) return;
      if (path.empty()) return done(false, {});
      QFile f(QString::fromStdString(path));
      if (!QFileInfo(f).isFile() || !f.open(QIODevice::ReadOnly)) return done(false, {});
      QByteArray b = f.readAll();
      done(true, std::string(b.constData(), size_t(b.size())));
    });
  }
};

}  // namespace

void setResourceRoot(std::string dir) { rootSetting() = std::move(dir); }
const std::string& resourceRoot() { return rootSetting(); }

std::string localPathOf(const std::string& url) {
  if (url.empty()) return {};
  if (url.rfind("file:", 0) == 0) {
    QUrl u(QString::fromStdString(url));
    if (!u.isValid() || !u.isLocalFile()) return {};
    return u.toLocalFile().toStdString();
  }
  if (hasScheme(url)) return {};
  QString p = QString::fromStdString(url);
  if (QDir::isRelativePath(p) && !rootSetting().empty()) p = QDir(QString::fromStdString(rootSetting())).filePath(p);
  return p.toStdString();
}

Fetcher& detail::qtFetcher() {
  static QtFetcher* f = new QtFetcher;
  return *f;
}

}  // namespace rt
