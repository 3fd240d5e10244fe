// The reachability monitor.

#include "runtime/net.h"

#include "runtime/clock.h"

namespace rt {

Reachability::Reachability(std::string url, int64_t pollMs)
    : url_(std::move(url)), pollMs_(std::max<int64_t>(1, pollMs)) {}

Reachability::~Reachability() {
  *alive_ = false;
  next_.disconnect();
}

void Reachability::start() {
  if (running_) return;
  running_ = true;
  ++generation_;
  poll();
}

void Reachability::stop() {
  running_ = false;
  ++generation_;
  next_.disconnect();
}

void Reachability::poll() {
  const uint64_t gen = generation_;
  auto alive = alive_;
  http().get(url_, [this, gen, alive](const HttpResult& r) {
    // An answer for a monitor that was stopped (or restarted) since is not reported.
    if (!*alive || gen != generation_ || !running_) return;
    available_ = r.ok;
    dispatch(ev::Status);
    if (!*alive || gen != generation_ || !running_) return;
    next_ = scheduler().delay(pollMs_, [this, gen, alive] {
      if (*alive && gen == generation_ && running_) poll();
    });
  });
}

}  // namespace rt
