/*
 * Parses an answer into boards, swaps them in and then tells the listeners, who read the boards
 * back by rank type.
 */
#include "Zrank/ZrankModel.h"

#include "ZEvent/ZEvent.h"
#include "runtime/world.h"

ZrankModel& ZrankModel::getInstance() {
  return rt::World::single<ZrankModel>([] { return new ZrankModel(); });
}

void ZrankModel::initRankModel(const std::vector<std::string>& fields) {
  std::vector<ZrankOneModel> boards;
  for (std::size_t i = 1; i < fields.size(); ++i) {
    ZrankOneModel board;
    board.initZrankOneModel(fields[i]);
    boards.push_back(std::move(board));
  }
  // Replaced before the event goes out, so listeners find the new boards; pointers from an earlier
  // getBoard are invalid from here on.
  rankOneModelArr = std::move(boards);
  dispatchEvent(ZEvent::getInstance().getEventChange());
}

const ZrankOneModel* ZrankModel::getBoard(int rankId) const {
  for (const auto& board : rankOneModelArr)
    if (board.rankId == rankId) return &board;
  return nullptr;
}
