#pragma once
// One lucky-draw board on screen: six boxes with a cover each, the shuffle and new-board buttons with their
// labels, the rule text and the cost line. The activities screen adds it to itself on the board's tab.

#include <array>
#include <cstdint>
#include <memory>

#include "runtime/display.h"
#include "runtime/events.h"

class ZHappyDrawModel;

class ZHappyDrawView {
 public:
  static constexpr int BOX_NUM = 6;
  /// How long a draw waits for its answer before the covers take a tap again.
  static constexpr int64_t DRAW_ANSWER_WAIT_MS = 3000;

  /// Builds the board on its artwork, in shuffle mode.
  ZHappyDrawView();
  ~ZHappyDrawView();
  ZHappyDrawView(const ZHappyDrawView&) = delete;
  ZHappyDrawView& operator=(const ZHappyDrawView&) = delete;

  /// The board's display subtree.
  [[nodiscard]] const std::shared_ptr<rt::Container>& view() const { return _view; }

  /// Shows the model's cards face up, enables the shuffle button and shows the rule and the cost.
  void refreshView(ZHappyDrawModel& model);
  /// The new-board button and its label in place of the shuffle button.
  void toUpdateCardsMode();
  /// The shuffle button and its label in place of the new-board button.
  void toShuffleMode();
  void show();
  void hide();
  /// The server refused the draw: the covers take a tap again.
  void drawRefused();
  /// Whether a tap on a cover would draw now.
  [[nodiscard]] bool coversArmed() const { return _state == State::Covered; }

  /// The gold coin, at the box-picture size, centred in the box.
  void loaderGold(rt::Container& box);
  /// The silver coin, likewise.
  void loaderSilver(rt::Container& box);
  /// The small picture of a prize by its table (hero, item, good), added to the box when it arrives.
  void loadSmallCard(int tableType, int id, const std::shared_ptr<rt::Container>& box);

  /// Where every box moves to and back while shuffling, in the view's coordinates.
  [[nodiscard]] rt::Point shufflePoint() const { return _shufflePoint; }

 private:
  // Face up, then moving under the covers, then covered and waiting for one tap, then one draw on its way. A
  // cover draws only while covered, so one shuffle sends one draw; a refusal or a lost answer covers it again.
  enum class State { FaceUp, Shuffling, Covered, Drawing };

  struct Box {
    std::shared_ptr<rt::Container> box;
    std::shared_ptr<rt::Container> bg;
    std::shared_ptr<rt::DisplayObject> cover;
    rt::Point home;
    /// The card picture on its way; a redraw cancels it, so a picture for an earlier card is never shown.
    std::shared_ptr<rt::Connections> pictureLoad = std::make_shared<rt::Connections>();
  };

  void _clkShuffle();
  void _clkCover(int place);
  void _clkUpdateCards();
  void _addCoin(rt::Container& box, const char* symbol);

  std::shared_ptr<rt::Container> _view;
  std::array<Box, BOX_NUM> _boxes;
  std::shared_ptr<rt::DisplayObject> _shuffleBtn;
  std::shared_ptr<rt::DisplayObject> _updateCardsBtn;
  std::shared_ptr<rt::TextField> _shuffleTxt;
  std::shared_ptr<rt::TextField> _updateCardsTxt;
  std::shared_ptr<rt::TextField> _descTxt;
  std::shared_ptr<rt::TextField> _drawCostDesc;
  ZHappyDrawModel* _model = nullptr;
  State _state = State::FaceUp;
  rt::Connection _answerWait;
  rt::Point _shufflePoint;
  rt::Connections _connections;
};
