#pragma once
// The training and rebirth screen: one of the player's cards, the target, on a large card face whose side text
// tells what the last offer gives, what a rebirth gives and needs, or what the last training did. A training
// feeds the sacrifices ticked on the sacrifice list to the target; a hero of three stars or more at its level
// cap is reborn instead. Every outcome is the server's: the screen shows its texts and keeps the card face in
// step with the pools.

#include <memory>
#include <string>

#include "common/ZmoveOut.h"
#include "runtime/display.h"
#include "runtime/events.h"

class ZcardModelInterface;
class ZcardInfoWrap;

class ZtrainView {
 public:
  static ZtrainView& getInstance();
  ZtrainView(const ZtrainView&) = delete;
  ZtrainView& operator=(const ZtrainView&) = delete;
  ~ZtrainView();

  static constexpr const char* SYMBOL = "ZtrainUi";
  /// The modes: what the sacrifice button does.
  static constexpr int TRAIN_TYPE_TRAIN = 1;
  static constexpr int TRAIN_TYPE_TURN = 2;
  /// Where the card face stands, and its scale: the face is drawn for the card popup, which has more room.
  static constexpr double FACE_X = 80;
  static constexpr double FACE_Y = 264;
  static constexpr double FACE_SCALE = 0.82;

  /// Makes the card the target, shows it with its description in the look that suits it (the rebirth look for
  /// a hero ready for rebirth, else the training look) as a full screen.
  void show(const std::shared_ptr<ZcardModelInterface>& card);
  /// Empties the sacrifice list, then show.
  void showRemvoeSelOffer(const std::shared_ptr<ZcardModelInterface>& card);
  /// Shows the card with the rebirth description in the rebirth look; the mode stays as it is.
  void showTurn(const std::shared_ptr<ZcardModelInterface>& card);
  /// Draws the face again from the pool's card of the target's id; a target the pools no longer hold stays drawn
  /// as it was.
  void changeTrainView();
  /// Sets the side text.
  void setTrainSuccess(const std::string& text);
  /// Where the back button leads (TRAIN_BACK_TYPE_MY_CARD or TRAIN_BACK_TYPE_TROOP of Zconfig).
  void setBackScene(int backType);
  /// The training look; also sets the mode to training.
  void showTrainBtn();

  [[nodiscard]] const std::shared_ptr<ZcardModelInterface>& getCardModelInterface() const {
    return _cardModelInterface;
  }
  [[nodiscard]] int trainType() const { return _trainType; }
  [[nodiscard]] int backScene() const { return _backScene; }
  [[nodiscard]] const std::shared_ptr<rt::Container>& view() const { return _view; }
  [[nodiscard]] ZcardInfoWrap& face() const { return *_cardInfoWrap; }

  /// Hides the view.
  void hide();
  /// Shifts the view off the stage while a fight plays.
  void moveOut();
  /// Puts a moved-out view back.
  void moveIn();

 private:
  ZtrainView();

  void _showTurnLook();
  void _selectTab(bool train);
  void _stage();
  void _onDown(const char* name, void (ZtrainView::*handler)());

  // The card the screen holds, which the sacrifice list prices too.
  void _setCard(const std::shared_ptr<ZcardModelInterface>& card);
  void _clkBack();
  void _clkSelOffer();
  void _clkTrain();
  void _clkTrainTab();
  void _clkTurnTab();

  std::shared_ptr<rt::Container> _view;
  std::unique_ptr<ZcardInfoWrap> _cardInfoWrap;
  std::shared_ptr<ZcardModelInterface> _cardModelInterface;
  int _trainType = TRAIN_TYPE_TRAIN;
  int _backScene = 0;
  rt::TextField* _trainBtnName = nullptr;
  rt::TextField* _trainViewName = nullptr;
  ZmoveOut _place;
  rt::Connections _connections;
};
