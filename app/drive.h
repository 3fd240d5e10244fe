#pragma once
// Drive mode: the client on a manual clock, steered by commands on standard input, one answer line each on
// standard output ("ok ..." or "error ..."). The protocol is described in the README.

#include <deque>
#include <memory>
#include <string>

#include "pending_io.h"
#include "runtime/app.h"
#include "runtime/clock.h"
#include "runtime/display.h"
#include "runtime/render.h"

class QSocketNotifier;

namespace zapp {

struct DriveContext {
  rt::Scheduler& scheduler;
  rt::Stage& stage;
  rt::App& app;
  rt::Renderer& renderer;
  PendingCounts& pending;
  /// The folder relative file names of commands are taken from (where the client was started).
  std::string workDir;
};

class Drive {
 public:
  explicit Drive(DriveContext ctx);
  ~Drive();
  /// Starts reading commands; the event loop runs them.
  void start();
  /// Runs one command line and gives its answer line (without the line end).
  [[nodiscard]] std::string run(const std::string& line);

 private:
  void onReadable();
  void pump();
  /// Handles what the event loop holds, waiting a little for answers that loopback peers owe.
  void settle();
  [[nodiscard]] std::string wait(const std::string& arg);
  [[nodiscard]] std::string press(const std::string& cmd, const std::string& path);
  [[nodiscard]] std::string drag(const std::string& arg);
  [[nodiscard]] std::string shot(const std::string& file);
  [[nodiscard]] std::string resolve(const std::string& file) const;

  DriveContext ctx_;
  std::unique_ptr<QSocketNotifier> notifier_;
  std::string buffer_;
  std::deque<std::string> lines_;
  bool busy_ = false;
  bool ended_ = false;
  bool quit_ = false;
  /// Wall time that settling may still spend within the current command.
  int64_t settleBudgetMs_ = 0;
  uint64_t settledWrites_ = 0;
};

}  // namespace zapp
