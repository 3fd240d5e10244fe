// The bulk loader and the resource-name rule.

#include "runtime/loader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <optional>
#include <set>

#include "runtime/app.h"
#include "runtime/net.h"
#include "runtime/services_qt.h"

namespace rt {

// Checks resource names and loads many items through a priority queue with a bounded number of
// fetches in flight. add() queues an item and start() begins pumping; each answer goes to
// finish(), which stores the result, tells the item's waiters, then the progress listeners, and
// pumps again. Any listener may destroy the loader, so code that calls out holds a shared flag and
// returns without touching members once it turns false. The content getters give empty values
// until an item is done and has loaded.
bool isSafeResourceName(const std::string& name) {
  if (name.empty()) return false;
  if (name.find("..") != std::string::npos) return false;
  if (name == ".") return false;
  for (unsigned char c : name) {
    // Separators, drive letters and schemes would let a table name a file outside its folder.
    if (c == '/' || c == '\\' || c == ':') return false;
    // c is unsigned, so UTF-8 bytes from 0x80 up pass; as negative signed values they would fail
    // the first test.
    if (c < 0x20 || c == 0x7F) return false;
  }
  return true;
}

namespace {

struct ItemEvent final : Event {
  ItemEvent(const std::string& type, bool ok) : Event(type), ok(ok) {}
  bool ok;
};

}  // namespace

struct BulkLoader::Impl {
  struct Item {
    std::string url, id;
    int priority = 0;
    double weight = 1;
    LoadKind kind = LoadKind::Binary;
    std::size_t maxBytes = kUnlimitedBytes;
    uint64_t order = 0;
    enum class State { Queued, Loading, Done } state = State::Queued;
    bool ok = false;
    std::string bytes;
    mutable std::optional<Picture> picture;
    mutable std::optional<std::string> soundPath;
  };
  struct Waiter {
    std::string key;
    std::string type;
  };
  // Queued items, highest priority first, then in the order they were added.
  struct QueueOrder {
    // order is unique per item, so the set never takes two items for equal and drops one. An
    // item's priority must not change while it is queued. Priorities 1, 5, 5 added in that order
    // load as second, third, first.
    bool operator()(const Item* a, const Item* b) const {
      if (a->priority != b->priority) return a->priority > b->priority;
      return a->order < b->order;
    }
  };

  // At least one fetch must be allowed, or pump() would never take an item from the queue.
  explicit Impl(BulkLoader& self, int parallel) : self(self), parallel(std::max(1, parallel)) {}
  ~Impl() { *alive = false; }

  BulkLoader& self;
  int parallel;
  std::vector<std::unique_ptr<Item>> items;
  // Plain pointers into items, which owns them. They stay valid as the vector grows because each
  // item has its own allocation and none is removed.
  std::map<std::string, Item*> byId, byUrl;
  std::set<Item*, QueueOrder> queue;
  int active = 0;
  int done = 0;
  bool started = false;
  bool pumping = false;
  bool completeOwed = false;
  uint64_t nextOrder = 0;
  uint64_t nextWaiter = 0;
  std::vector<Waiter> waiters;
  std::shared_ptr<bool> alive = std::make_shared<bool>(true);
  mutable std::unique_ptr<QTemporaryDir> tempDir;

  // An id wins over an address when the same key matches both.
  Item* find(const std::string& key) const {
    if (auto it = byId.find(key); it != byId.end()) return it->second;
    if (auto it = byUrl.find(key); it != byUrl.end()) return it->second;
    return nullptr;
  }

  bool finished() const { return started && queue.empty() && active == 0; }

  void pump() {
    // A fetch that answers at once comes back here through finish(). The outer loop is still
    // running and takes the next item, so nesting does not deepen with the queue.
    if (pumping) return;
    pumping = true;
    auto keep = alive;
    while (active < parallel && !queue.empty()) {
      Item* it = *queue.begin();
      queue.erase(queue.begin());
      it->state = Item::State::Loading;
      ++active;
      // The callback may outlive the loader: the captured flag is read before this or it is
      // touched.
      fetcher().fetch(it->url, it->maxBytes, [this, it, keep](bool ok, std::string bytes) {
        if (*keep) finish(it, ok, std::move(bytes));
      });
      // A fetcher that answers at once may have run listeners that destroyed this loader.
      if (!*keep) return;
    }
    pumping = false;
    // Tested again because a listener may have queued more items since the completion was noted.
    // Both flags are cleared before dispatching, so a listener can add items and call start()
    // again.
    if (completeOwed && finished()) {
      completeOwed = false;
      self.dispatch(ev::Complete);
    }
  }

  void finish(Item* it, bool ok, std::string bytes) {
    // Ignores a second answer for the same item, which would otherwise upset the active and done
    // counts.
    if (it->state != Item::State::Loading) return;
    --active;
    ++done;
    it->state = Item::State::Done;
    it->ok = ok;
    if (ok) it->bytes = std::move(bytes);
    // Pictures are decoded on arrival, so a file that was fetched but cannot be decoded is already
    // reported as failed to the waiters below.
    if (ok && it->kind == LoadKind::Picture) {
      it->picture = Picture::decode(it->bytes);
      if (it->picture->empty()) {
        it->ok = false;
        it->bytes.clear();
      }
    }
    auto keep = alive;
    notifyWaiters(*it);
    if (!*keep) return;
    self.dispatch(ev::Progress);
    if (!*keep) return;
    pump();
    if (!*keep) return;
    if (!finished()) return;
    // Inside a pump (a fetcher that answered at once) the pump completes when it is done.
    if (pumping) completeOwed = true;
    else self.dispatch(ev::Complete);
  }

  void notifyWaiters(const Item& it) {
    // Due waiters are taken out of the list before any is called, since a callback may register
    // new ones and invalidate the iterators.
    std::vector<Waiter> due;
    for (auto w = waiters.begin(); w != waiters.end();) {
      if (w->key == it.id || w->key == it.url) {
        due.push_back(*w);
        w = waiters.erase(w);
      } else {
        ++w;
      }
    }
    auto keep = alive;
    for (auto& w : due) {
      ItemEvent e(w.type, it.ok);
      self.dispatchEvent(e);
      if (!*keep) return;
    }
  }

  std::string tempCopy(const Item& it) const {
    // Made on first use and removed together with the loader, so the paths returned are valid only
    // during its lifetime.
    if (!tempDir) tempDir = std::make_unique<QTemporaryDir>();
    if (!tempDir->isValid()) return {};
    // The order number keeps equal file names from different folders apart: item 3 ending in
    // "ding.mp3" becomes "3_ding.mp3".
    QString name = QString::number(it.order) + QLatin1Char('_') +
                   QString::fromStdString(it.url.substr(it.url.find_last_of('/') + 1)).remove(QLatin1Char('?'));
    QString path = tempDir->filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(it.bytes.data(), qint64(it.bytes.size())) != qint64(it.bytes.size()))
      return {};
    return path.toStdString();
  }
};

BulkLoader::BulkLoader(int parallel) : impl_(std::make_unique<Impl>(*this, parallel)) {}
BulkLoader::~BulkLoader() = default;

void BulkLoader::add(const std::string& url, LoadOptions opt) {
  auto& d = *impl_;
  std::string id = opt.id.empty() ? url : opt.id;
  // The first item with an id wins; a repeated add is dropped along with its options.
  if (d.byId.count(id)) return;
  auto item = std::make_unique<Impl::Item>();
  item->url = url;
  item->id = id;
  item->priority = opt.priority;
  // Negative, infinite or NaN weights become 0, so they cannot spoil the sums in
  // weightedPercent().
  item->weight = std::isfinite(opt.weight) && opt.weight > 0 ? opt.weight : 0;
  item->kind = opt.kind;
  if (opt.maxBytes > 0) item->maxBytes = opt.maxBytes;
  else item->maxBytes = opt.kind == LoadKind::Picture ? kMaxPictureBytes : kUnlimitedBytes;
  item->order = d.nextOrder++;
  Impl::Item* p = item.get();
  d.items.push_back(std::move(item));
  d.byId[id] = p;
  // emplace keeps the earlier entry, so an address added under two ids finds the first item.
  d.byUrl.emplace(url, p);
  d.queue.insert(p);
  // With nothing in flight the item waits for start(), or for the pump in finish() when a listener
  // adds it during the last item's notification.
  if (d.started && d.active > 0) d.pump();
}

void BulkLoader::start() {
  auto& d = *impl_;
  d.started = true;
  if (d.queue.empty() && d.active == 0) {
    // Nothing to load: the completion still comes, later on the loop.
    auto keep = d.alive;
    // The state is checked again when the task runs: items added meanwhile leave the queue filled,
    // and no completion is sent for it.
    detail::post(detail::ioContext(), [this, keep] {
      if (*keep && impl_->finished()) dispatch(ev::Complete);
    });
    return;
  }
  d.pump();
}

bool BulkLoader::isRunning() const { return impl_->started && !impl_->finished(); }
bool BulkLoader::isFinished() const { return impl_->finished(); }

double BulkLoader::weightedPercent() const {
  auto& d = *impl_;
  // An empty loader reads 0 until it is started and 1 afterwards.
  if (d.items.empty()) return d.finished() ? 1.0 : 0.0;
  double total = 0, loaded = 0;
  for (auto& it : d.items) {
    total += it->weight;
    // Failed items count too, so failures do not hold the progress back. With weights 3 and 1,
    // finishing the first gives 0.75.
    if (it->state == Impl::Item::State::Done) loaded += it->weight;
  }
  // Items that all weigh nothing share the progress equally.
  if (total <= 0) return double(d.done) / double(d.items.size());
  return std::clamp(loaded / total, 0.0, 1.0);
}

int BulkLoader::itemsTotal() const { return int(impl_->items.size()); }
int BulkLoader::itemsLoaded() const { return impl_->done; }

Connection BulkLoader::onItemComplete(const std::string& key, std::function<void(bool ok)> fn) {
  auto& d = *impl_;
  // A type of its own for each call means the event reaches just this callback, even when several
  // wait for the same key.
  std::string type = "rt.itemComplete#" + std::to_string(++d.nextWaiter);
  Connection c = on(type, [fn = std::move(fn)](Event& e) {
    auto* ie = dynamic_cast<ItemEvent*>(&e);
    if (ie && fn) fn(ie->ok);
  });
  Impl::Item* it = d.find(key);
  if (it && it->state == Impl::Item::State::Done) {
    // Already done: answer later on the loop, never inside this call.
    auto keep = d.alive;
    detail::post(detail::ioContext(), [this, keep, type, ok = it->ok] {
      if (!*keep) return;
      ItemEvent e(type, ok);
      dispatchEvent(e);
    });
  } else {
    // The key may be unknown so far: the waiter stays until an item with that id or address is
    // added and done.
    d.waiters.push_back({key, type});
  }
  return c;
}

bool BulkLoader::has(const std::string& key) const { return impl_->find(key) != nullptr; }

bool BulkLoader::failed(const std::string& key) const {
  auto* it = impl_->find(key);
  // An unknown or unfinished item also gives false, so false alone does not mean that it loaded.
  return it && it->state == Impl::Item::State::Done && !it->ok;
}

std::string BulkLoader::getText(const std::string& key) const {
  auto* it = impl_->find(key);
  if (!it || it->state != Impl::Item::State::Done || !it->ok) return {};
  return it->bytes;
}

std::string BulkLoader::takeText(const std::string& key) {
  auto* it = impl_->find(key);
  if (!it || it->state != Impl::Item::State::Done || !it->ok) return {};
  // The item stays done and ok, so failed() is still false afterwards while getText() returns an
  // empty string.
  std::string out = std::move(it->bytes);
  it->bytes = std::string();  // a moved-from string may keep its buffer
  return out;
}

Picture BulkLoader::getPicture(const std::string& key) const {
  auto* it = impl_->find(key);
  if (!it || it->state != Impl::Item::State::Done || !it->ok) return {};
  // Items added as another kind are decoded on the first request, and the result is kept for later
  // calls.
  if (!it->picture) it->picture = Picture::decode(it->bytes);
  return *it->picture;
}

std::string BulkLoader::getSoundPath(const std::string& key) const {
  auto* it = impl_->find(key);
  if (!it || it->state != Impl::Item::State::Done || !it->ok) return {};
  // The first result is kept even if it is empty, so a failed temporary copy is not tried again.
  if (!it->soundPath) {
    // A local sound is played from its own file; one fetched from the web from a private copy.
    it->soundPath = isWebAddress(it->url) ? impl_->tempCopy(*it) : localPathOf(it->url);
  }
  return *it->soundPath;
}

std::vector<std::string> BulkLoader::urls() const {
  std::vector<std::string> out;
  out.reserve(impl_->items.size());
  for (auto& it : impl_->items) out.push_back(it->url);
  return out;
}

}  // namespace rt
