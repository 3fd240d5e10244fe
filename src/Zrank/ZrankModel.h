#pragma once
// The server's leaderboards (RANK_ENTER), one per rank type, in the order of the answer. Each answer replaces
// them all and announces the shared change event, on which the ranking screen opens.

#include <string>
#include <vector>

#include "Zrank/ZrankOneModel.h"
#include "runtime/events.h"

class ZrankModel : public rt::EventDispatcher {
 public:
  static ZrankModel& getInstance();
  ZrankModel(const ZrankModel&) = delete;
  ZrankModel& operator=(const ZrankModel&) = delete;

  /// Reads the boards (the fields after the code; [0] is the result) and announces them.
  void initRankModel(const std::vector<std::string>& fields);

  /// The first board of that rank type, or null.
  [[nodiscard]] const ZrankOneModel* getBoard(int rankId) const;

  /// Forgets the boards (a return to the login screen).
  void clearModelData() { rankOneModelArr.clear(); }

  std::vector<ZrankOneModel> rankOneModelArr;

 private:
  ZrankModel() = default;
};
