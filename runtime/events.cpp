// Listener lists and registration tokens.

#include "runtime/events.h"

#include <algorithm>

#include "runtime/clock.h"
#include "runtime/display.h"

namespace rt {

void Connection::disconnect() {
  auto slot = slot_.lock();
  if (slot && !owner_.expired()) {
    slot->alive = false;
    if (slot->onRemove) {
      auto f = std::move(slot->onRemove);
      slot->onRemove = nullptr;
      f();
    }
  }
  slot_.reset();
  owner_.reset();
}

bool Connection::connected() const {
  auto slot = slot_.lock();
  return slot && slot->alive && !owner_.expired();
}

EventDispatcher::EventDispatcher() : alive_(std::make_shared<int>(0)) {}

EventDispatcher::~EventDispatcher() {
  // Listeners still running in a dispatch that outlives this object must see themselves removed.
  for (auto& s : slots_) {
    s->alive = false;
    if (s->onRemove) {
      auto f = std::move(s->onRemove);
      s->onRemove = nullptr;
      f();
    }
  }
}

void EventDispatcher::purge() {
  slots_.erase(std::remove_if(slots_.begin(), slots_.end(), [](const auto& s) { return !s->alive; }), slots_.end());
}

Connection EventDispatcher::on(const std::string& type, std::function<void(Event&)> fn, Phase phase) {
  purge();
  auto slot = std::make_shared<detail::ListenerSlot>();
  slot->type = type;
  slot->fn = std::move(fn);
  slot->capture = phase == Phase::Capture;
  slots_.push_back(slot);
  if (type == ev::EnterFrame) {
    // Every dispatcher may listen to the per-frame event; it comes from the scheduler's frames.
    std::weak_ptr<detail::ListenerSlot> weak = slot;
    auto frame = std::make_shared<Connection>(scheduler().onEnterFrame([this, weak] {
      auto s = weak.lock();
      if (!s || !s->alive) return;
      Event e(ev::EnterFrame);
      e.target = e.currentTarget = this;
      s->fn(e);
    }));
    slot->onRemove = [frame] { frame->disconnect(); };
  }
  return Connection(slot, alive_);
}

bool EventDispatcher::hasListener(const std::string& type) const {
  return std::any_of(slots_.begin(), slots_.end(), [&](const auto& s) { return s->alive && s->type == type; });
}

void EventDispatcher::dispatchEvent(Event& e) {
  e.propagationStopped = e.immediateStopped = false;
  e.target = this;
  e.currentTarget = this;
  e.phase = EventPhase::Target;
  invokeListeners(e);
}

void EventDispatcher::dispatch(const std::string& type) {
  Event e(type);
  dispatchEvent(e);
}

void EventDispatcher::invokeListeners(Event& e) {
  if (e.immediateStopped) return;
  const bool capture = e.phase == EventPhase::Capture;
  // Copy first: listeners may add or remove listeners (or destroy this object) while they run.
  std::vector<std::shared_ptr<detail::ListenerSlot>> run;
  for (const auto& s : slots_)
    if (s->alive && s->capture == capture && s->type == e.type) run.push_back(s);
  for (const auto& s : run) {
    // A listener removed by an earlier one in this same dispatch is not called any more.
    if (!s->alive) continue;
    e.currentTarget = this;
    s->fn(e);
    if (e.immediateStopped) break;
  }
}

}  // namespace rt
