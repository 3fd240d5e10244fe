#pragma once
// A whole runtime for one test: manual clock, scheduler, stage, app, and in-memory I/O.
// Construct one at the start of a test (or as a fixture member); it installs itself and
// removes itself when destroyed.

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/app.h"
#include "runtime/clock.h"
#include "runtime/display.h"
#include "runtime/loader.h"
#include "runtime/net.h"
#include "runtime/sound.h"

namespace rt::test {

// A socket whose peer is the test: records what the client writes, injects server bytes.
class MemorySocket : public rt::Socket {
 public:
  void connect(const std::string& host, uint16_t port) override;
  void close() override;
  bool connected() const override { return connected_; }
  bool write(const std::string& bytes) override;
  std::string readAvailable() override;
  size_t bytesAvailable() const override { return inbox_.size(); }

  // The test's side.
  /// Completes a pending connect (ev::Connect).
  void acceptConnect();
  /// Refuses a pending connect (ev::IoError).
  void refuseConnect();
  /// The server closes the connection (ev::Close).
  void serverClose();
  /// The standing connection fails, as on a reset (ev::IoError).
  void resetConnection();
  /// Bytes from the server (ev::SocketData).
  void inject(const std::string& bytes);

  std::string host;
  uint16_t port = 0;
  int connectCalls = 0;
  bool connectPending = false;
  std::string written;  ///< every byte the client wrote, in order

 private:
  bool connected_ = false;
  std::string inbox_;
};

// Fetches from a map of address to content; missing addresses fail, and so do contents larger than the
// fetch's limit. Answers on the next call of deliver() (or at once when autoDeliver is set).
class MemoryFetcher : public rt::Fetcher {
 public:
  void fetch(const std::string& url, std::size_t maxBytes, std::function<void(bool, std::string)> done) override;
  /// The same without a size limit.
  void fetch(const std::string& url, std::function<void(bool, std::string)> done) {
    fetch(url, rt::kUnlimitedBytes, std::move(done));
  }
  /// Runs every pending answer; returns how many ran.
  int deliver();
  std::map<std::string, std::string> files;
  std::vector<std::string> requested;
  /// The size limit of each fetch, by address (the last one asked for).
  std::map<std::string, std::size_t> limits;
  bool autoDeliver = false;

 private:
  struct Pending {
    std::string url;
    std::size_t maxBytes;
    std::function<void(bool, std::string)> done;
  };
  std::deque<Pending> pending_;
};

class MemoryHttp : public rt::Http {
 public:
  void get(const std::string& url, std::function<void(const rt::HttpResult&)> done) override;
  int deliver();
  std::map<std::string, rt::HttpResult> answers;  ///< by exact address; missing: a failed request
  std::vector<std::string> requested;

 private:
  std::deque<std::pair<std::string, std::function<void(const rt::HttpResult&)>>> pending_;
};

class RecordingSound : public rt::Sound {
 public:
  void preload(const std::string& id, const std::string&) override { preloaded.push_back(id); }
  void playEffect(const std::string& id) override { hist_.push_back("effect:" + id); }
  void playMusic(const std::string& path, int64_t offsetMs) override {
    playing_ = true;
    hist_.push_back("music:" + path + "@" + std::to_string(offsetMs));
  }
  void stopMusic() override {
    playing_ = false;
    hist_.push_back("stop");
  }
  bool musicPlaying() const override { return playing_; }
  const std::vector<std::string>& history() const override { return hist_; }
  std::vector<std::string> preloaded;

 private:
  bool playing_ = false;
  std::vector<std::string> hist_;
};

struct TestRuntime {
  TestRuntime();
  ~TestRuntime();
  TestRuntime(const TestRuntime&) = delete;
  TestRuntime& operator=(const TestRuntime&) = delete;

  /// Advances the manual clock, running timers, frames and tweens on the way.
  void advance(int64_t ms) { scheduler.advance(ms); }
  /// The last socket the code under test made (null if none).
  MemorySocket* socket() const { return sockets.empty() ? nullptr : sockets.back(); }

  rt::ManualClock clock;
  rt::Scheduler scheduler{clock};
  rt::Stage stage;
  rt::App app;
  RecordingSound sound;
  MemoryFetcher fetcher;
  MemoryHttp http;
  std::vector<MemorySocket*> sockets;  ///< owned by the code that made them
  std::string storeDir;                ///< a fresh temporary folder for stores
};

}  // namespace rt::test
