#pragma once
// The training result popup: the training screen's card with its values before and after a training, or its
// new values and restraint skill after a rebirth. It opens on the model's result events only, on top of every
// screen, and fills itself again in place when a new result comes while it is open.

#include <memory>
#include <string>

#include "common/ZmoveOut.h"
#include "runtime/display.h"
#include "runtime/events.h"

class ZtrainSuccessView {
 public:
  static ZtrainSuccessView& getInstance();
  ZtrainSuccessView(const ZtrainSuccessView&) = delete;
  ZtrainSuccessView& operator=(const ZtrainSuccessView&) = delete;
  ~ZtrainSuccessView();

  static constexpr const char* SYMBOL = "ZtrainSuccessUi";

  /// Hides the view.
  void hide();
  /// Shifts the view off the stage while a fight plays.
  void moveOut();
  /// Puts a moved-out view back.
  void moveIn();

  [[nodiscard]] const std::shared_ptr<rt::Container>& view() const { return _view; }

 private:
  ZtrainSuccessView();

  enum class Result { HeroTrained, HeroReborn, ItemTrained };
  void _onResult(Result result);
  void _showCommon();
  void _setHtml(const char* name, const std::string& html);
  void _showValueLines(bool visible);
  void _showRestraint(bool visible);

  std::shared_ptr<rt::Container> _view;
  rt::Container* _cardImg = nullptr;
  ZmoveOut _place;
  rt::Connections _connections;
  /// The picture on its way; the next result or the end of the popup cancels it.
  rt::Connections _pictureLoad;
};
