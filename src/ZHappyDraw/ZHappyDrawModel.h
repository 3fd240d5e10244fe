#pragma once
// One lucky-draw board (gold or silver): the cards in board order, the free draws left today, the price, and the
// place last tapped. It dispatches the shared change event whenever its cards change.

#include <random>
#include <string>
#include <vector>

#include "ZHappyDraw/ZHappyDrawOneModel.h"
#include "runtime/events.h"

struct ZHappyDrawCodes {
  unsigned draw = 0;        ///< the code of one draw
  unsigned board = 0;       ///< the code that asks for a new board
  std::string strCostLang;  ///< the cost text, "{0}" standing for the price
};

class ZHappyDrawModel : public rt::EventDispatcher {
 public:
  explicit ZHappyDrawModel(ZHappyDrawCodes codes);

  const unsigned drawCode;
  const unsigned boardCode;
  const std::string strCostLang;

  int todayFreeDrawNum = 0;  ///< never below 0
  int drawCost = 0;
  int clkBoxPos = 0;  ///< the place (0 to 5) of the card last tapped
  /// The cards in board order: the n-th is shown in box n + 1.
  std::vector<ZHappyDrawOneModel> vecReward;
  /// The random source of the new order after a draw; tests seed it.
  std::mt19937 random;

  /// Whether a board has arrived since start-up.
  [[nodiscard]] bool hasBoard() const { return _hasBoard; }

  /// Fills the board from its message: free draws, price and the cards (entries joined by "^"), then announces
  /// the change.
  void init(int freeDrawNum, int cost, const std::string& cards);
  /// Sends one draw.
  void draw();
  /// Asks for a new board.
  void updateCards();
  /// Orders the cards anew at random and puts the won card in the place last tapped, then announces the change.
  void shuffle(int wonId);

  /// Forgets everything of the account it was filled for (a return to the login screen).
  void clearModelData();

 private:
  bool _hasBoard = false;
};
