#pragma once
// The gates of the gate table with the server's word on each: whether it is open to the player and when its
// cool time ends. Every gate of the table starts closed; a gate once opened stays open for the run.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class ZgateModel {
 public:
  static ZgateModel& getInstance();
  ZgateModel(const ZgateModel&) = delete;
  ZgateModel& operator=(const ZgateModel&) = delete;

  struct Gate {
    int gateId = 0;
    int isOpen = 0;
    uint32_t coolTime = 0;  ///< the end of the gate's cool time, in server seconds
  };

  /// The open gates of a message's fields after the result, each "gate id`expiry"; a gate the table lacks is
  /// skipped.
  void initGateModel(const std::vector<std::string>& fields);
  /// The open gates.
  [[nodiscard]] std::vector<Gate> getOpenGatePool() const;
  /// The end of a gate's cool time; 0 for a gate the table lacks.
  [[nodiscard]] uint32_t getCoolTime(int gateId) const;
  /// Every gate closed again, for another account's login.
  void clearModelData();

  /// Gate id to its entry, one per row of the gate table.
  std::map<int, Gate> gatePool;

 private:
  ZgateModel();
};
