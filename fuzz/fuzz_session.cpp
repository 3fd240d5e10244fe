// Fuzz target: arbitrary bytes from the game server, read by the session and dispatched to every handler.
//
// The first byte of an input chooses how the rest is cut into data events of the socket (1 to 256 bytes
// each), so frames split over reads are explored as well as whole streams. Nothing the server sends may crash
// the client, hang it or touch memory it does not own.
//
// The game's world carries over from input to input (a message may land on screens that earlier ones built), but
// only for a while: every kInputsPerWorld inputs it is torn down and built afresh, connection included, so the
// screens, the count-downs still ticking and the memory they hold cannot pile up over a long run.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "Zworld.h"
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

// The timers the handlers start (the tips' 3 s, the busy overlay's dots, the count-downs' ticks) are let run to
// the last one waiting after an input, but never more than this much game time: a message that started none
// costs no game time at all.
constexpr int64_t kSettleMs = 4000;
// Frames of the per-frame event in that time. Tweens and the other per-frame work go by the clock, not by the
// number of frames, so a few frames take them to their ends as thirty a second would, at a fraction of the cost.
constexpr int kFramesPerSecond = 2;

// Inputs run in one world before it is built afresh: a fresh world costs about as much as a few dozen inputs.
constexpr int kInputsPerWorld = 2000;

// The runtime of one world; the game's objects hold on to it, so it goes after them.
struct Runtime {
  rt::ManualClock clock;
  rt::Scheduler scheduler{clock, kFramesPerSecond};
  rt::Stage stage;
  rt::App app;
};

FuzzSocket* g_socket = nullptr;
Runtime* g_runtime = nullptr;
int g_inputsInWorld = 0;

// The session of a player who pressed the first-play button: connected to server 1.
void buildWorld() {
  g_runtime = new Runtime();
  rt::installScheduler(&g_runtime->scheduler);
  rt::installStage(&g_runtime->stage);
  rt::installApp(&g_runtime->app);
  (void)Zprototype::makeRecords("ZserverPrototype",
                                R"([{"id":1,"name":"s1","ip":"127.0.0.1","port":9100,"policy_file_port":843}])");
  ZLogin::getInstance().curServerId = 1;
  ZsockBusiness::connectToServer();
  g_socket->dispatch(rt::ev::Connect);
  g_inputsInWorld = 0;
}

void tearWorldDown() {
  // The game goes first, while the runtime it holds on to still stands.
  Zworld::teardown();
  g_socket = nullptr;
  rt::installApp(nullptr);
  rt::installStage(nullptr);
  rt::installScheduler(nullptr);
  delete g_runtime;
  g_runtime = nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz::startQt(argc, argv);
  // The login saves the nickname: into a scratch folder, never the user's data folder.
  rt::setStoreFolder(fuzz::scratchFolder());
  rt::installSocketFactory([] {
    auto s = std::make_unique<FuzzSocket>();
    g_socket = s.get();
    return std::unique_ptr<rt::Socket>(std::move(s));
  });
  buildWorld();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  if (g_inputsInWorld++ == kInputsPerWorld) {
    tearWorldDown();
    buildWorld();
  }
  // Every input starts a fresh stream.
  Zsock::getSock().bytes.clear();
  const std::size_t maxRead = std::size_t(data[0]) + 1;
  std::string_view stream(reinterpret_cast<const char*>(data + 1), size - 1);
  while (!stream.empty()) {
    const std::size_t n = std::min(maxRead, stream.size());
    g_socket->inject(stream.substr(0, n));
    stream.remove_prefix(n);
  }
  // Let the timers that the handlers started run out. A tween still under way goes on in the game time of
  // the inputs after it.
  rt::Scheduler& scheduler = g_runtime->scheduler;
  scheduler.advance(std::min(kSettleMs, scheduler.msUntilLastTimer()));
  return 0;
}
