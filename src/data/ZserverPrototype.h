#pragma once
// The game servers of the platform: where the session connects.

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "data/Zpool.h"

class ZserverPrototype {
 public:
  int32_t id = 0;                ///< server number, from 1
  std::string name;              ///< name shown on the login screen
  std::string ip;                ///< host name or address of the game server
  int32_t port = 0;              ///< TCP port of the game session
  int32_t policy_file_port = 0;  ///< port of the socket's permission step

  /// Makes a record from one table row.
  explicit ZserverPrototype(Zrow& row);
  /// Files a record in the pools; a record filed under a key already there replaces the earlier one.
  static void file(std::shared_ptr<const ZserverPrototype> r);

  /// The server with that id, or null.
  [[nodiscard]] static const ZserverPrototype* getObj(int32_t id);

  /// Records by `id`.
  static inline Zpool<int32_t, ZserverPrototype> pool;
};
