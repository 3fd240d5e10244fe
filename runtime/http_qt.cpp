// HTTP GET of a text answer on QNetworkAccessManager.

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

#include "runtime/app.h"
#include "runtime/net.h"
#include "runtime/services_qt.h"

namespace rt {
namespace {

class QtHttp final : public Http {
 public:
  void get(const std::string& url, std::function<void(const HttpResult&)> done) override {
    if (!isWebAddress(url)) {
      // Only web addresses go out; anything else (file:, a bare path) is refused here.
      detail::post(detail::ioContext(), [done = std::move(done), url] {
        if (done) done(HttpResult{.ok = false, .status = 0, .body = {}, .error = "not a web address: " + url});
      });
      return;
    }
    QNetworkRequest req(QUrl(QString::fromStdString(url), QUrl::StrictMode));
    req.setTransferTimeout(detail::kHttpTransferTimeoutMs);
    QNetworkReply* reply = detail::networkManager().get(req);
    QObject::connect(reply, &QNetworkReply::finished, detail::ioContext(), [reply, done = std::move(done)] {
      HttpResult r;
      r.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
      QByteArray body = reply->readAll();
      r.body.assign(body.constData(), size_t(body.size()));
      r.ok = reply->error() == QNetworkReply::NoError && r.status >= 200 && r.status < 300;
      if (!r.ok) r.error = reply->errorString().toStdString();
      reply->deleteLater();
      // The finished signal may come straight from get() for some failures: post to stay out of the caller.
      detail::post(detail::ioContext(), [r = std::move(r), done] {
        if (done) done(r);
      });
    });
  }
};

}  // namespace

Http& detail::qtHttp() {
  static QtHttp* h = new QtHttp;
  return *h;
}

}  // namespace rt
