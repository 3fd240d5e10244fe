#pragma once
// Private to the runtime: the Qt side of the I/O services and the one way they call back.

#include <QObject>
#include <functional>
#include <memory>
#include <string>

#include "runtime/events.h"
#include "runtime/loader.h"
#include "runtime/net.h"
#include "runtime/sound.h"

class QNetworkAccessManager;

namespace rt::detail {

/// A long-lived object on the main thread that posted calls without an owner of their own run on.
QObject* ioContext();

/// Runs fn later on the Qt event loop, never inside the caller. It is dropped when ctx is destroyed
/// first. Safe to call from any thread (the sound's audio thread posts through it).
void post(QObject* ctx, std::function<void()> fn);

/// A token that tells whether an event dispatcher still exists, taken from a listener of its own.
class AliveProbe {
 public:
  explicit AliveProbe(EventDispatcher& d);
  bool alive() const { return conn_.connected(); }
  void release() { conn_.disconnect(); }

 private:
  Connection conn_;
};

/// The network manager shared by HTTP and the fetcher (made on first use, kept for the run).
QNetworkAccessManager& networkManager();

/// How long a single HTTP request may stall before it fails, so loads always end.
inline constexpr int kHttpTransferTimeoutMs = 30000;

std::unique_ptr<Socket> makeQtSocket();
Http& qtHttp();
Fetcher& qtFetcher();
Sound& silentSound();

}  // namespace rt::detail
