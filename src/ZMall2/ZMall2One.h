#pragma once
// One good of the mall screen: its picture, name, description and price with a gold or silver icon, and a buy
// button that asks for confirmation; a usable item also shows how many the player owns and a use button, greyed
// while the player owns none. A tap on the picture opens the good popup. The row follows the owned counts of
// the goods model from its creation on.

#include <memory>
#include <string>

#include "runtime/display.h"
#include "runtime/events.h"

class ZgoodPrototype;

class ZMall2One {
 public:
  static constexpr const char* SYMBOL = "ZMallOne";

  /// confirm holds the listeners of the one pending purchase on the confirm dialog's buttons. Every row of a
  /// screen shares it, so a purchase asked for replaces an earlier one that was never answered, and only the
  /// latest row hears the dialog. It must outlive the row.
  explicit ZMall2One(rt::Connections& confirm);
  ~ZMall2One();
  ZMall2One(const ZMall2One&) = delete;
  ZMall2One& operator=(const ZMall2One&) = delete;

  /// Keeps the good and draws the row.
  void setGood(std::shared_ptr<const ZgoodPrototype> good);
  /// The row's good, or null before one is set.
  [[nodiscard]] const ZgoodPrototype* good() const { return _good.get(); }
  /// Repaints the row from its good: count, texts, picture, price icon and the buttons of its good type.
  void draw();
  /// Shows the owned count; the use button takes taps only while the count is above 0.
  void setGoodNum(int num);

  /// The buy button: the confirm dialog, whose OK sends the purchase.
  void clkBuyBtn();
  /// The use button: uses one of the good.
  void clkUseBtn();
  /// The picture: the good popup, with its own buy button in the mall module.
  void clkImg();

  [[nodiscard]] const std::shared_ptr<rt::Container>& view() const { return _view; }
  /// A child of the row's artwork by name.
  [[nodiscard]] rt::DisplayObject& part(const std::string& name) const;
  /// The picture that arrived for the row's good, or null.
  [[nodiscard]] const std::shared_ptr<rt::Bitmap>& picture() const { return _picture; }

 private:
  void _loadPicture();

  std::shared_ptr<rt::Container> _view;
  std::shared_ptr<const ZgoodPrototype> _good;
  rt::Connections& _confirm;
  rt::Container* _goodImg = nullptr;
  rt::TextField* _goodName = nullptr;
  rt::TextField* _goodDesc = nullptr;
  rt::TextField* _goodPrice = nullptr;
  rt::TextField* _goodNum = nullptr;
  rt::DisplayObject* _cashIcon = nullptr;
  rt::DisplayObject* _moneyIcon = nullptr;
  rt::DisplayObject* _groupUse = nullptr;
  rt::DisplayObject* _txtUse = nullptr;
  rt::DisplayObject* _itemNumBox = nullptr;
  std::shared_ptr<rt::Bitmap> _picture;
  rt::Connections _connections;
  /// The picture on its way; the next good or the end of the row cancels it.
  rt::Connections _pictureLoad;
};
