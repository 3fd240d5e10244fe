#pragma once
// The lucky draw: owns the gold and the silver board (model and view each) and handles their messages. Each
// view redraws when its model changes.

#include <string>
#include <vector>

#include "ZHappyDraw/ZHappyDrawModel.h"
#include "ZHappyDraw/ZHappyDrawView.h"
#include "runtime/events.h"

class ZHappyDrawController {
 public:
  static ZHappyDrawController& getInstance();
  ZHappyDrawController(const ZHappyDrawController&) = delete;
  ZHappyDrawController& operator=(const ZHappyDrawController&) = delete;

  ZHappyDrawModel goldModel;
  ZHappyDrawModel silverModel;
  ZHappyDrawView goldDrawView;
  ZHappyDrawView silverDrawView;

  /// A board message (result, free draws, price, cards) of the gold or the silver board.
  void handleLoginDrawData(unsigned code, const std::vector<std::string>& fields);
  /// A draw answer (result, won card id): the cards are placed anew and the board offers a new board.
  void handleDrawResult(unsigned code, const std::vector<std::string>& fields);
  /// A refused draw (its error was already shown): the board's covers take a tap again.
  void handleDrawRefused(unsigned code);
  /// Hides both boards.
  void hideAll();

 private:
  ZHappyDrawController();
  /// The board of a code (board or draw), or null.
  ZHappyDrawModel* _modelOf(unsigned code);
  ZHappyDrawView* _viewOf(const ZHappyDrawModel& model);

  rt::Connections _connections;
};
