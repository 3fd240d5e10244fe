#pragma once
// Loading files by address: the bulk loader, pictures, and the resource-name rule.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display.h"
#include "runtime/events.h"

namespace rt {

/// A fetch without a size limit.
inline constexpr std::size_t kUnlimitedBytes = std::numeric_limits<std::size_t>::max();
/// The largest picture file that is loaded. The largest the client ships is about 80 kB.
inline constexpr std::size_t kMaxPictureBytes = std::size_t{8} << 20;

// Fetches the bytes of an address: a local path, file://, or http(s)://.
class Fetcher {
 public:
  virtual ~Fetcher() = default;
  /// Calls done(ok, bytes) later on the event loop. A file of more than maxBytes is read no further than
  /// that: it fails as a missing one does, and a line on standard error names it.
  virtual void fetch(const std::string& url, std::size_t maxBytes,
                     std::function<void(bool ok, std::string bytes)> done) = 0;
};
Fetcher& fetcher();
void installFetcher(Fetcher* f);

/// The folder that relative local paths are read from (empty: the working directory).
void setResourceRoot(std::string dir);
const std::string& resourceRoot();
/// The local file a plain path or file:// address names (relative paths under resourceRoot());
/// empty for web and other addresses.
std::string localPathOf(const std::string& url);

/// True for a plain file name: no path separator, no "..", no drive or scheme of its own.
bool isSafeResourceName(const std::string& name);

enum class LoadKind { Text, Binary, Picture, Sound };

struct LoadOptions {
  std::string id{};   ///< also found by this id (default: the address)
  int priority = 0;   ///< higher loads first
  double weight = 1;  ///< share of the weighted progress
  LoadKind kind = LoadKind::Binary;
  std::size_t maxBytes = 0;  ///< the largest file taken; 0: kMaxPictureBytes for a picture, else no limit
};

// Loads many items, highest priority first, a few at a time. A failed item counts as done with
// empty content, so the loader always completes. Events: ev::Progress, ev::Complete.
class BulkLoader : public EventDispatcher {
 public:
  explicit BulkLoader(int parallel = 4);
  ~BulkLoader() override;

  void add(const std::string& url, LoadOptions opt = {});
  /// Starts (or continues after new items were added).
  void start();
  bool isRunning() const;
  bool isFinished() const;
  /// Weighted progress of every item added, 0..1.
  double weightedPercent() const;
  int itemsTotal() const;
  int itemsLoaded() const;

  /// Calls fn when the item (by id or address) is done; fn(ok).
  Connection onItemComplete(const std::string& key, std::function<void(bool ok)> fn);

  /// True when an item of this id or address was added.
  bool has(const std::string& key) const;
  /// True when the item is done and did not load.
  bool failed(const std::string& key) const;
  /// The raw content of a loaded item (empty when it failed or is not done).
  std::string getText(const std::string& key) const;
  /// The raw content of a loaded item, handed over: the loader keeps none of it afterwards (a data table
  /// whose records are made needs its text no more).
  std::string takeText(const std::string& key);
  /// The decoded picture of a loaded item (empty when it is none).
  Picture getPicture(const std::string& key) const;
  /// Local path of a loaded sound (or the address).
  std::string getSoundPath(const std::string& key) const;
  /// Every address in the order they were added.
  std::vector<std::string> urls() const;

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

/// Loads a picture by address; done(picture, url) gets the address it was for (empty on failure). The token
/// cancels the callback: a picture that arrives after disconnect() is dropped. It stays connected until then.
[[nodiscard]] Connection loadPicture(const std::string& url,
                                     std::function<void(const Picture&, const std::string& url)> done);

}  // namespace rt
