// Fetching the bytes of an address: local files directly, web addresses over QNetworkAccessManager.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>
#include <cctype>
#include <cstdio>
#include <memory>

#include "runtime/app.h"
#include "runtime/loader.h"
#include "runtime/net.h"
#include "runtime/services_qt.h"

namespace rt {
namespace {

// Turns an address into bytes: web addresses go out over Qt's network stack, and anything else is
// resolved to a local path and read from disk. Both routes hand their result to done from a task
// posted on the I/O context, so the callback stays out of the fetch() call itself. Relative paths
// are joined to a root folder kept in one function-local string, which the setter and the resolver
// share. The size limit is checked before a local file is read, and again and again while a web
// body grows.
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
    // A slash ahead of the colon ends up here, so "img/a:b.png" is still taken as a path.
    if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return false;
  }
  return true;
}

void reportTooLarge(const std::string& url, std::size_t maxBytes) {
  std::fprintf(stderr, "zclient: %s is larger than %zu bytes: not loaded\n", url.c_str(), maxBytes);
}

class QtFetcher final : public Fetcher {
 public:
  void fetch(const std::string& url, std::size_t maxBytes, std::function<void(bool, std::string)> done) override {
    if (isWebAddress(url)) return fetchWeb(url, maxBytes, std::move(done));
    std::string path = localPathOf(url);
    // The path was resolved before posting, so a later setResourceRoot() does not redirect a fetch
    // already asked for.
    detail::post(detail::ioContext(), [url, maxBytes, path = std::move(path), done = std::move(done)] {
      if (!done) return;
      if (path.empty()) return done(false, {});
      QFile f(QString::fromStdString(path));
      if (!QFileInfo(f).isFile() || !f.open(QIODevice::ReadOnly)) return done(false, {});
      const qint64 size = f.size();
      // Checked before the buffer is allocated. A file of exactly maxBytes still loads, and an
      // empty one succeeds with an empty string.
      if (size < 0 || std::uint64_t(size) > maxBytes) {
        reportTooLarge(url, maxBytes);
        return done(false, {});
      }
      std::string bytes(std::size_t(size), '\0');
      if (f.read(bytes.data(), size) != size) return done(false, {});
      done(true, std::move(bytes));
    });
  }

 private:
  // The body is taken as it arrives, so Qt buffers little of it, and a body that grows past maxBytes (or
  // announces that it will) ends the transfer there.
  static void fetchWeb(const std::string& url, std::size_t maxBytes, std::function<void(bool, std::string)> done) {
    QNetworkRequest req(QUrl(QString::fromStdString(url), QUrl::StrictMode));
    req.setTransferTimeout(detail::kHttpTransferTimeoutMs);
    QNetworkReply* reply = detail::networkManager().get(req);
    struct Transfer {
      std::string body;
      bool tooLarge = false;
    };
    auto t = std::make_shared<Transfer>();
    // Must run before each append: that keeps the body within maxBytes, so the unsigned
    // subtraction below cannot wrap. With a limit of 100 and 80 bytes taken, 20 waiting bytes pass
    // and 21 end the transfer.
    auto overLimit = [reply, t, maxBytes, url] {
      if (t->tooLarge) return true;
      const QVariant announced = reply->header(QNetworkRequest::ContentLengthHeader);
      const bool over = (announced.isValid() && announced.toULongLong() > maxBytes) ||
                        std::uint64_t(reply->bytesAvailable()) > maxBytes - t->body.size();
      if (!over) return false;
      // Set before abort(), which brings on the finished signal: its handler calls overLimit()
      // again and must get true without a second report or abort.
      t->tooLarge = true;
      t->body = std::string();
      reportTooLarge(url, maxBytes);
      reply->abort();
      return true;
    };
    QObject::connect(reply, &QNetworkReply::metaDataChanged, detail::ioContext(), [overLimit] { overLimit(); });
    QObject::connect(reply, &QNetworkReply::readyRead, detail::ioContext(), [reply, t, overLimit] {
      if (overLimit()) return;
      const QByteArray part = reply->readAll();
      t->body.append(part.constData(), std::size_t(part.size()));
    });
    QObject::connect(
        reply, &QNetworkReply::finished, detail::ioContext(), [reply, t, overLimit, done = std::move(done)]() mutable {
          const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
          // The last bytes may still be unread, so the limit is tested once more. An answer such
          // as 404 fails even though it carried a body.
          bool ok = !overLimit() && reply->error() == QNetworkReply::NoError && status >= 200 && status < 300;
          if (ok) {
            const QByteArray rest = reply->readAll();
            t->body.append(rest.constData(), std::size_t(rest.size()));
          }
          // Deletion waits for the event loop because the reply is still emitting the signal
          // handled here.
          reply->deleteLater();
          std::string bytes = ok ? std::move(t->body) : std::string();
          t->body = std::string();
          detail::post(detail::ioContext(), [done = std::move(done), ok, bytes = std::move(bytes)]() mutable {
            if (done) done(ok, std::move(bytes));
          });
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
  // With the root "/data", "img/a.png" becomes "/data/img/a.png"; an absolute path ignores the
  // root.
  if (QDir::isRelativePath(p) && !rootSetting().empty()) p = QDir(QString::fromStdString(rootSetting())).filePath(p);
  return p.toStdString();
}

Fetcher& detail::qtFetcher() {
  // Never deleted, so the reference stays valid while other statics are destroyed at exit.
  static QtFetcher* f = new QtFetcher;
  return *f;
}

}  // namespace rt
