// Fuzz target: arbitrary bytes from the game server, read by the session and dispatched to every handler.
//
// The first byte of an input chooses how the rest is cut into data events of the socket (1 to 256 bytes
// each), so frames split over reads are explored as well as whole streams. Nothing the server sends may crash
// the client, hang it or touch memory it does not own.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "common/Zsock.h"
#include "data/Zprototype.h"
#include "fuzz_support.h"
#include "runtime/app.h"
#include "runtime/clock.h"
#include "runtime/display.h"
#include "runtime/net.h"
#include "runtime/store.h"
#include "sockBusiness/ZsockBusiness.h"
#include "user/ZLogin.h"

namespace {

// A connected socket whose peer is the fuzzer.
class FuzzSocket final : public rt::Socket {
 public:
  void connect(const std::string&, uint16_t) override { connected_ = true; }
  void close() override { connected_ = false; }
  bool connected() const override { return connected_; }
  bool write(const std::string&) override { return connected_; }
  std::string readAvailable() override { return std::exchange(inbox_, {}); }
  size_t bytesAvailable() const override { return inbox_.size(); }

  void inject(std::string_view bytes) {
    inbox_.append(bytes);
    dispatch(rt::ev::SocketData);
  }

 private:
  bool connected_ = false;
  std::string inbox_;
};

// The timers the handlers start (the tips' 3 s, the busy overlay's dots, the count-downs' ticks) run out within this
// much game time after the last byte of an input.
constexpr int64_t kSettleMs = 4000;
// Frames of the per-frame event in that time. Tweens and the other per-frame work go by the clock, not by the
// number of frames, so a few frames take them to their ends as thirty a second would, at a fraction of the cost.
constexpr int kFramesPerSecond = 2;

FuzzSocket* g_socket = nullptr;
rt::ManualClock* g_clock = nullptr;
rt::Scheduler* g_scheduler = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz::startQt(argc, argv);
  // The login saves the nickname: into a scratch folder, never the user's data folder.
  rt::setStoreFolder(fuzz::scratchFolder());
  g_clock = new rt::ManualClock();
  g_scheduler = new rt::Scheduler(*g_clock, kFramesPerSecond);
  rt::installScheduler(g_scheduler);
  rt::installStage(new rt::Stage());
  rt::installApp(new rt::App());
  rt::installSocketFactory([] {
    auto s = std::make_unique<FuzzSocket>();
    g_socket = s.get();
    return std::unique_ptr<rt::Socket>(std::move(s));
  });

  // The session of a player who pressed the first-play button: connected to server 1.
  (void)Zprototype::makeRecords("ZserverPrototype",
                                R"([{"id":1,"name":"s1","ip":"127.0.0.1","port":9100,"policy_file_port":843}])");
  ZLogin::getInstance().curServerId = 1;
  ZsockBusiness::connectToServer();
  g_socket->dispatch(rt::ev::Connect);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  // Every input starts a fresh stream.
  Zsock::getSock().bytes.clear();
  const std::size_t maxRead = std::size_t(data[0]) + 1;
  std::string_view stream(reinterpret_cast<const char*>(data + 1), size - 1);
  while (!stream.empty()) {
    const std::size_t n = std::min(maxRead, stream.size());
    g_socket->inject(stream.substr(0, n));
    stream.remove_prefix(n);
  }
  // Let the timers that the handlers started run out.
  g_scheduler->advance(kSettleMs);
  return 0;
}
