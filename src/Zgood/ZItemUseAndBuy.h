#pragma once
// The use-or-buy popup of a consumable good: the energy potion when energy is short, the strength potion when
// strength is short, and the peace shield. It shows the good with its price and the number owned, and one action
// button: use when one is owned (for the shield: and no shield runs), else buy. It lies over the screen that
// opened it and lives for the run; it follows every change of the owned counts, shown or not.

#include <map>
#include <memory>
#include <string>

#include "common/ZmoveOut.h"
#include "runtime/display.h"
#include "runtime/events.h"

class ZgoodPrototype;

class ZItemUseAndBuy {
 public:
  static ZItemUseAndBuy& getInstance();
  ZItemUseAndBuy(const ZItemUseAndBuy&) = delete;
  ZItemUseAndBuy& operator=(const ZItemUseAndBuy&) = delete;

  /// The artwork symbol the popup stands on.
  static constexpr const char* SYMBOL = "ZItemUseAndBuyUi";

  /// The good the popup works on (0 until the first render). A caller may set it directly; the next count
  /// change then refreshes the count and the buttons for that good.
  int goodId = 0;

  /// The peace shield's remaining time, written by the account's shield countdown.
  std::shared_ptr<rt::TextField> txtNoWarTime;

  /// Fills the popup for a good of the goods table. A good the table lacks shows the title and count only and
  /// offers neither action.
  void render(const std::string& title, int goodId, const std::string& goodDesc = "", const std::string& tips = "");
  /// Chooses the action button for the current good and writes its owned count.
  void setGoodNum(int count);
  /// Puts the popup on top of the root container and makes it visible.
  void show();

  /// Hides the view.
  void hide();

  /// Shifts the view off the stage while a fight plays.
  void moveOut();

  /// Puts a moved-out view back.
  void moveIn();

  [[nodiscard]] const std::shared_ptr<rt::Container>& view() const { return _view; }
  [[nodiscard]] rt::Container& goodBox() const { return *_goodBox; }
  /// A child of the artwork by name.
  [[nodiscard]] rt::DisplayObject& part(const std::string& name) const;

 private:
  ZItemUseAndBuy();
  void _onPicture(int id, const rt::Picture& picture);
  void _addPicture(const std::shared_ptr<rt::Bitmap>& picture);
  void _send(unsigned srvCode);

  std::shared_ptr<rt::Container> _view;
  std::shared_ptr<rt::Container> _goodBox;
  rt::TextField* _txtTitle = nullptr;
  rt::TextField* _txtDesc = nullptr;
  rt::TextField* _txtGoodName = nullptr;
  rt::TextField* _txtGoodDesc = nullptr;
  rt::TextField* _txtPrice = nullptr;
  rt::TextField* _txtTips = nullptr;
  rt::TextField* _txtNoWar = nullptr;
  rt::TextField* _itemNum = nullptr;
  rt::DisplayObject* _cashIcon = nullptr;
  rt::DisplayObject* _moneyIcon = nullptr;
  rt::DisplayObject* _btnBuy = nullptr;
  rt::DisplayObject* _btnUse = nullptr;
  /// The picture the popup waits for; every render cancels it, so only the current good's picture arrives.
  rt::Connections _pictureLoad;
  /// One picture per good id, kept for the run.
  std::map<int, std::shared_ptr<rt::Bitmap>> _pictures;
  ZmoveOut _place;
  rt::Connections _connections;
};
