#pragma once
// The player's arena record as the server last sent it, unasked (ALTHETIC_COUNT_RECORD): attacks made and won,
// times attacked and defended, the best place and the longest streaks, with the texts the statistics popup
// shows. Every value is 0 until the first record; each record announces the shared change event.

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/events.h"

class ZaltheticCountModel : public rt::EventDispatcher {
 public:
  static ZaltheticCountModel& getInstance();
  ZaltheticCountModel(const ZaltheticCountModel&) = delete;
  ZaltheticCountModel& operator=(const ZaltheticCountModel&) = delete;

  /// Reads the seven values of the record (the fields after its code; [0] is the result) and announces them.
  void initZaltheticModel(const std::vector<std::string>& fields);

  [[nodiscard]] int32_t getAttackNum() const { return attackNum; }
  [[nodiscard]] int32_t getAttackWinNum() const { return attackWinNum; }
  [[nodiscard]] int32_t getDefendWinNum() const { return defendWinNum; }

  /// The popup's texts, rich text.
  [[nodiscard]] std::string getOrderRecordStr() const;
  [[nodiscard]] std::string getAttackRecordStr() const;
  [[nodiscard]] std::string getDefendRecordStr() const;
  [[nodiscard]] std::string getAttackWinRateStr() const;
  [[nodiscard]] std::string getAttackNumStr() const;
  [[nodiscard]] std::string getAttackWinNumStr() const;
  [[nodiscard]] std::string getDefendWinRateStr() const;
  [[nodiscard]] std::string getDefendNumStr() const;
  [[nodiscard]] std::string getDefendWinNumStr() const;

  /// Wins of tries in whole percent: the quotient times 100, truncated; 0 without tries. The division comes
  /// first, in doubles, so 29 of 100 gives 28.
  [[nodiscard]] static int rate(int32_t wins, int32_t tries);

  /// Back to the values before any record (a return to the login screen), announced like a record.
  void clearModelData();

 private:
  ZaltheticCountModel() = default;

  int32_t attackNum = 0;
  int32_t attackWinNum = 0;
  int32_t defendNum = 0;
  int32_t defendWinNum = 0;
  int32_t orderRecord = 0;
  int32_t attackWinRecord = 0;
  int32_t defendWinRecord = 0;
};
