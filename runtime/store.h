#pragma once
// A named persistent key-value store in the user's data folder, written atomically.

#include <map>
#include <optional>
#include <string>

namespace rt {

class Store {
 public:
  /// Opens (reads) the store of this name in folder; a missing or corrupt file gives an empty store.
  Store(std::string folder, std::string name);
  std::optional<std::string> get(const std::string& key) const;
  void set(const std::string& key, std::string value);
  void remove(const std::string& key);
  /// Writes the file atomically (temporary file, then rename); false on failure.
  bool flush();
  const std::map<std::string, std::string>& all() const { return values_; }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
  std::map<std::string, std::string> values_;
};

/// The folder of the stores (a setting; the user's data folder by default).
const std::string& storeFolder();
void setStoreFolder(std::string folder);

}  // namespace rt
