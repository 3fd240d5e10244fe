#pragma once
// One card of the login reward board: its face `bg` carries the reward's picture and is visible when the card
// lies face up. A tap on a face-down card asks the server to open its seat; a tap on a face-up card shows the
// reward in its popup.

#include <memory>

#include "ZloginReward/ZloginRewardModelOne.h"
#include "runtime/display.h"
#include "runtime/events.h"

class Zfate;

class ZloginRewardBoxWrap {
 public:
  /// The artwork symbol of one card.
  static constexpr const char* SYMBOL = "ZloginRewardBox";

  ZloginRewardBoxWrap();
  ~ZloginRewardBoxWrap();
  ZloginRewardBoxWrap(const ZloginRewardBoxWrap&) = delete;
  ZloginRewardBoxWrap& operator=(const ZloginRewardBoxWrap&) = delete;

  /// Sets the seat number of the card (1 to 9).
  void initZloginRewardBoxWrap(int seatId) { _seatId = seatId; }
  /// Gives the card a seat record: the reward's picture is loaded into the face, which shows at once when the
  /// seat is open and is hidden otherwise.
  void setModel(const std::shared_ptr<ZloginRewardModelOne>& model);
  /// Turns the card face up with a fade of about one second.
  void openCard();

  [[nodiscard]] int seatId() const { return _seatId; }
  [[nodiscard]] const std::shared_ptr<ZloginRewardModelOne>& model() const { return _model; }
  [[nodiscard]] const std::shared_ptr<rt::Container>& view() const { return _view; }
  [[nodiscard]] const std::shared_ptr<rt::Container>& face() const { return _bg; }
  /// The reward's picture on the face, null until it arrived.
  [[nodiscard]] const std::shared_ptr<rt::Bitmap>& picture() const { return _picture; }

 private:
  void _onDown();
  void _loadPicture();

  std::shared_ptr<rt::Container> _view;
  std::shared_ptr<rt::Container> _bg;
  std::shared_ptr<rt::Bitmap> _picture;
  std::shared_ptr<ZloginRewardModelOne> _model;
  std::unique_ptr<Zfate> _fate;
  int _seatId = 0;
  // The picture of the current record on its way; a newer record cancels it.
  rt::Connections _pictureLoad;
  rt::Connections _connections;
};
