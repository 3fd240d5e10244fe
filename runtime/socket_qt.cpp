// rt::Socket on QTcpSocket. Every event reaches the listeners later on the Qt event loop, never
// inside connect(), write() or close(), so a listener that reconnects is never re-entered.

#include <QTcpSocket>
#include <memory>

#include "runtime/net.h"
#include "runtime/services_qt.h"

namespace rt {
namespace {

class QtSocket final : public Socket {
 public:
  QtSocket() : ctx_(std::make_unique<QObject>()) {}
  ~QtSocket() override { drop(); }

  void connect(const std::string& host, uint16_t port) override {
    drop();
    inbox_.clear();
    const uint64_t gen = ++generation_;
    sock_ = new QTcpSocket(ctx_.get());
    QObject::connect(sock_, &QTcpSocket::connected, ctx_.get(), [this, gen] { later(gen, ev::Connect); });
    QObject::connect(sock_, &QTcpSocket::readyRead, ctx_.get(), [this, gen] { onReadyRead(gen); });
    QObject::connect(sock_, &QTcpSocket::errorOccurred, ctx_.get(), [this, gen](QAbstractSocket::SocketError e) {
      // A close by the peer is reported as a close, everything else (refused, reset, unreachable,
      // unknown host) as an I/O error.
      later(gen, e == QAbstractSocket::RemoteHostClosedError ? ev::Close : ev::IoError);
    });
    QObject::connect(sock_, &QTcpSocket::disconnected, ctx_.get(), [this, gen] { later(gen, ev::Close); });
    sock_->connectToHost(QString::fromStdString(host), port);
  }

  void close() override {
    // A close asked for by the client reports nothing afterwards.
    drop();
    ++generation_;
  }

  bool connected() const override { return sock_ && !ended_ && sock_->state() == QAbstractSocket::ConnectedState; }

  bool write(const std::string& bytes) override {
    if (!connected()) {
      failLater();
      return false;
    }
    qint64 n = sock_->write(bytes.data(), qint64(bytes.size()));
    if (n != qint64(bytes.size())) {
      failLater();
      return false;
    }
    sock_->flush();
    return true;
  }

  std::string readAvailable() override {
    pullBytes();
    return std::exchange(inbox_, {});
  }

  size_t bytesAvailable() const override { return inbox_.size() + (sock_ ? size_t(sock_->bytesAvailable()) : 0); }

 private:
  // Disconnects the current Qt socket from us and lets it go; nothing it does later reaches us.
  void drop() {
    if (!sock_) return;
    QObject::disconnect(sock_, nullptr, ctx_.get(), nullptr);
    sock_->abort();
    sock_->deleteLater();
    sock_ = nullptr;
    ended_ = false;
    dataPosted_ = false;
  }

  void pullBytes() {
    if (!sock_) return;
    QByteArray b = sock_->readAll();
    inbox_.append(b.constData(), size_t(b.size()));
  }

  void onReadyRead(uint64_t gen) {
    if (gen != generation_) return;
    // Taken at once so that bytes stay readable after the peer closed and the Qt socket went away.
    pullBytes();
    if (dataPosted_) return;
    dataPosted_ = true;
    postSelf([this, gen] {
      dataPosted_ = false;
      if (gen != generation_ || inbox_.empty()) return;
      dispatch(ev::SocketData);
    });
  }

  // Posts a connection event of this connection; the first of close or error ends it.
  void later(uint64_t gen, const char* type) {
    if (gen != generation_) return;
    if (std::string_view(type) != ev::Connect) {
      if (ended_) return;
      ended_ = true;
      pullBytes();
    }
    postSelf([this, gen, type] {
      if (gen != generation_) return;
      dispatch(type);
    });
  }

  void failLater() {
    const uint64_t gen = generation_;
    postSelf([this, gen] {
      if (gen != generation_) return;
      dispatch(ev::IoError);
    });
  }

  // Runs fn later on the loop while this socket exists. The call runs on the runtime's long-lived
  // context, so a listener may destroy this socket from inside it.
  void postSelf(std::function<void()> fn) {
    detail::post(detail::ioContext(), [w = std::weak_ptr<int>(token_), fn = std::move(fn)] {
      if (!w.expired()) fn();
    });
  }

  std::shared_ptr<int> token_ = std::make_shared<int>(0);
  std::unique_ptr<QObject> ctx_;  // receives the Qt socket's signals
  QTcpSocket* sock_ = nullptr;    // owned by ctx_
  uint64_t generation_ = 0;
  bool ended_ = false;
  bool dataPosted_ = false;
  std::string inbox_;
};

}  // namespace

std::unique_ptr<Socket> detail::makeQtSocket() { return std::make_unique<QtSocket>(); }

}  // namespace rt
