#pragma once
// One card of a lucky-draw board, read from one entry text (values joined by "~", missing ones read as 0).

#include <string>

struct ZHappyDrawOneModel {
  int id = 0;           ///< the card's id on the board; a draw answer names the won card by it
  int type = 0;         ///< gold and silver show a coin; anything else a picture by table type
  int tableType = 0;    ///< 1 hero, 2 item, 4 good
  int rewardNum = 0;    ///< the count won; kept, not shown
  int curRewardId = 0;  ///< the prize's id in its table
  int activityType = 0;

  [[nodiscard]] static ZHappyDrawOneModel fromText(const std::string& text);
};
