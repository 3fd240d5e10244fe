// The install points of the runtime's services and the helpers every I/O service shares.

#include <QMetaObject>
#include <QNetworkAccessManager>
#include <QStandardPaths>
#include <QString>
#include <QUrl>
#include <mutex>

#include "runtime/app.h"
#include "runtime/loader.h"
#include "runtime/net.h"
#include "runtime/services_qt.h"
#include "runtime/sound.h"
#include "runtime/store.h"

namespace rt {
namespace detail {

QObject* ioContext() {
  // Never destroyed: posted calls may still be queued when statics go away at exit.
  static QObject* ctx = new QObject;
  return ctx;
}

void post(QObject* ctx, std::function<void()> fn) {
  if (!ctx || !fn) return;
  QMetaObject::invokeMethod(ctx, std::move(fn), Qt::QueuedConnection);
}

AliveProbe::AliveProbe(EventDispatcher& d) : conn_(d.on("rt.aliveProbe", [](Event&) {})) {}

QNetworkAccessManager& networkManager() {
  // Kept for the run and never destroyed: destroying it after the application object is gone
  // would touch a dead event loop.
  static QNetworkAccessManager* nam = [] {
    auto* m = new QNetworkAccessManager;
    m->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    return m;
  }();
  return *nam;
}

}  // namespace detail

namespace {

std::mutex g_factoryMutex;
std::function<std::unique_ptr<Socket>()> g_socketFactory;
Http* g_http = nullptr;
Fetcher* g_fetcher = nullptr;
Sound* g_sound = nullptr;
App* g_app = nullptr;

std::string& folderSetting() {
  static std::string folder;
  return folder;
}
bool& folderChosen() {
  static bool chosen = false;
  return chosen;
}

}  // namespace

std::unique_ptr<Socket> makeSocket() {
  std::function<std::unique_ptr<Socket>()> f;
  {
    std::lock_guard lock(g_factoryMutex);
    f = g_socketFactory;
  }
  if (f) return f();
  return detail::makeQtSocket();
}

void installSocketFactory(std::function<std::unique_ptr<Socket>()> f) {
  std::lock_guard lock(g_factoryMutex);
  g_socketFactory = std::move(f);
}

Http& http() { return g_http ? *g_http : detail::qtHttp(); }
void installHttp(Http* h) { g_http = h; }

Fetcher& fetcher() { return g_fetcher ? *g_fetcher : detail::qtFetcher(); }
void installFetcher(Fetcher* f) { g_fetcher = f; }

Sound& sound() { return g_sound ? *g_sound : detail::silentSound(); }
void installSound(Sound* s) { g_sound = s; }

App& app() {
  static App fallback;
  return g_app ? *g_app : fallback;
}
void installApp(App* a) { g_app = a; }

const std::string& storeFolder() {
  if (!folderChosen()) {
    QString dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    folderSetting() = dir.isEmpty() ? std::string(".") : dir.toStdString();
    folderChosen() = true;
  }
  return folderSetting();
}

void setStoreFolder(std::string folder) {
  folderSetting() = std::move(folder);
  folderChosen() = true;
}

bool isWebAddress(const std::string& url) {
  // Whitespace and control characters would be silently re-encoded by a tolerant parser; an
  // address carrying them is not one we hand to a browser.
  for (unsigned char c : url)
    if (c <= 0x20 || c == 0x7F || c == '\\') return false;
  QString s = QString::fromStdString(url);
  if (!s.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) &&
      !s.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
    return false;
  QUrl u(s, QUrl::StrictMode);
  if (!u.isValid()) return false;
  QString scheme = u.scheme().toLower();
  if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) return false;
  return !u.host().isEmpty();
}

std::string urlEncode(const std::string& s) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  out.reserve(s.size() * 3);
  for (unsigned char c : s) {
    bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                      c == '_' || c == '.' || c == '~';
    if (unreserved) {
      out += char(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

}  // namespace rt
