#pragma once
// The one card popup: any card of the game in full, with its face, its skill text or the gains it brought, the
// title of its information pane, and the buttons of the place it was opened from (the show type alone decides
// them). The popup never changes a card; its buttons lead to the training screen, ask for a rebirth, take an item
// off a troop seat, change a seat's hero, compare troops, go plundering or open the card's share page.

#include <memory>
#include <string>

#include "runtime/display.h"
#include "runtime/events.h"

class ZcardModelInterface;
class ZcardInfoWrap;

class ZcardView2 {
 public:
  static ZcardView2& getInstance();
  ZcardView2(const ZcardView2&) = delete;
  ZcardView2& operator=(const ZcardView2&) = delete;
  ~ZcardView2();

  /// The artwork symbol the popup stands on.
  static constexpr const char* SYMBOL = "ZCardUi";
  /// Where the card face sits on the popup.
  static constexpr double FACE_X = 28.4;
  static constexpr double FACE_Y = 99.4;

  /// Shows a card with the children of a show type (CARD_LIST_SHOW ... CARD_TROOP_ITEM_SHOW of Zconfig) on top
  /// of the root container; whatever it covers stays as it was.
  void showCard(const std::shared_ptr<ZcardModelInterface>& card, int showType);

  /// Hides the view.
  void hide();

  /// Shifts the view off the stage while a fight plays; only once until the next moveIn.
  void moveOut();

  /// Puts a moved-out view back, on top of the root container.
  void moveIn();

  /// The show type of the last showCard (1 before the first).
  [[nodiscard]] int getShowType() const { return _showType; }
  /// The card shown.
  [[nodiscard]] const std::shared_ptr<ZcardModelInterface>& card() const { return _card; }

  [[nodiscard]] const std::shared_ptr<rt::Container>& view() const { return _view; }
  [[nodiscard]] ZcardInfoWrap& face() const { return *_face; }

  /// The address of the card's share page: the network's share page with the query keys url, title (the
  /// client setting SNS_GET_CARD with the card's name, URI-encoded), pic, appkey and ralateUid.
  [[nodiscard]] static std::string shareUrl(const ZcardModelInterface& card);
  /// Percent-encodes the UTF-8 bytes of a text as a whole address is encoded: ASCII letters and digits, the
  /// marks - _ . ! ~ * ' ( ) and the characters ; , / ? : @ & = + $ # stay as they are.
  [[nodiscard]] static std::string encodeURI(const std::string& text);

 private:
  ZcardView2();

  /// Shows the close button and the look step of a display hero by its stars.
  void _showListChildren();
  /// Shows the training or the rebirth button, by whether the card is a hero of 3 stars or more at its cap.
  void _showTrainOrTurn();
  void _show(const char* name, bool visible = true);
  void _onDown(const char* name, void (ZcardView2::*handler)(), bool clickSound);

  void _clkClose();
  void _clkZhenLook();
  void _clkMoLook();
  void _clkShenLook();
  void _clkYuanLook();
  void _clkTrain();
  void _clkTurn();
  void _clkTroopHeroChange();
  void _clkTroopItemOff();
  void _clkTroopVs();
  void _clkReaveMaterial();
  void _clkWeibo();

  std::shared_ptr<rt::Container> _view;
  std::unique_ptr<ZcardInfoWrap> _face;
  std::shared_ptr<ZcardModelInterface> _card;
  int _showType = 1;
  double _returnX = 0;
  rt::Connections _connections;
};
