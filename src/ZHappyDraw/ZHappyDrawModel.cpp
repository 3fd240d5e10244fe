/*
 * Holds a board's cards, sends its two requests and tells listeners when the cards change. init
 * replaces the cards from a message, and shuffle reorders them once a draw's winner is known. The
 * view must set clkBoxPos before it calls draw, because shuffle reads it when the answer comes.
 */
#include "ZHappyDraw/ZHappyDrawModel.h"

#include <algorithm>

#include "ZEvent/ZEvent.h"
#include "common/ZserverFields.h"
#include "common/Zsock.h"
#include "config/Zconfig.h"

ZHappyDrawOneModel ZHappyDrawOneModel::fromText(const std::string& text) {
  // "12~3~2~1~45~0" gives card 12 of type 3, with table type 2, count 1 and prize id 45.
  const auto v = zfield::split(text, Zconfig::SAPERATOR.level_4);
  return {.id = zfield::numberAt<int>(v, 0),
          .type = zfield::numberAt<int>(v, 1),
          .tableType = zfield::numberAt<int>(v, 2),
          .rewardNum = zfield::numberAt<int>(v, 3),
          .curRewardId = zfield::numberAt<int>(v, 4),
          .activityType = zfield::numberAt<int>(v, 5)};
}

ZHappyDrawModel::ZHappyDrawModel(ZHappyDrawCodes codes)
    : drawCode(codes.draw),
      boardCode(codes.board),
      strCostLang(std::move(codes.strCostLang)),
      random(std::random_device{}()) {}

void ZHappyDrawModel::init(int freeDrawNum, int cost, const std::string& cards) {
  todayFreeDrawNum = std::max(freeDrawNum, 0);
  drawCost = cost;
  vecReward.clear();
  for (const auto& entry : zfield::split(cards, Zconfig::SAPERATOR.level_3)) {
    vecReward.push_back(ZHappyDrawOneModel::fromText(entry));
  }
  // Set before the event, so a listener already sees that the board has arrived.
  _hasBoard = true;
  dispatchEvent(ZEvent::getInstance().getEventChange());
}

// The tapped place is not sent; it only decides where the won card is put afterwards.
void ZHappyDrawModel::draw() { Zsock::getSock().send(drawCode); }

void ZHappyDrawModel::updateCards() { Zsock::getSock().send(boardCode); }

void ZHappyDrawModel::shuffle(int wonId) {
  std::shuffle(vecReward.begin(), vecReward.end(), random);
  // Searched after the shuffle, which moves the cards. If place 2 was tapped and the won card fell
  // at index 5, those two trade places; an id not on the board leaves the random order as it is.
  const auto won = std::find_if(vecReward.begin(), vecReward.end(), [wonId](const auto& c) { return c.id == wonId; });
  // A tapped place past the board's last card has no card to trade with: the won card stays where it fell.
  if (won != vecReward.end() && clkBoxPos >= 0 && std::size_t(clkBoxPos) < vecReward.size()) {
    std::iter_swap(won, vecReward.begin() + clkBoxPos);
  }
  dispatchEvent(ZEvent::getInstance().getEventChange());
}

void ZHappyDrawModel::clearModelData() {
  todayFreeDrawNum = 0;
  drawCost = 0;
  clkBoxPos = 0;
  vecReward.clear();
  _hasBoard = false;
}
