#pragma once
// One recharge of the recharge list: the gold it gives, its price with the currency of the platform, and a buy
// button. What the button does depends on the payment path of the build (see clkBuyBtn).

#include <memory>

#include "runtime/display.h"
#include "runtime/events.h"

class ZorderPrototype;

class ZMall2PayOne {
 public:
  static constexpr const char* SYMBOL = "ZMallPayOneUi";
  /// Shown by a row of a build that has no way to pay for an order.
  static constexpr const char* RECHARGE_NOT_AVAILABLE = "当前版本暂不支持充值";

  ZMall2PayOne();
  ZMall2PayOne(const ZMall2PayOne&) = delete;
  ZMall2PayOne& operator=(const ZMall2PayOne&) = delete;

  /// How a tap on a row recharges in this build.
  enum class PayPath {
    Order,         ///< an order from the game server, paid through the platform; back to the mall at once
    OrderAndWait,  ///< the same, the list staying under the busy overlay until the order's answer (app store)
    WebShop,       ///< the web shop page of the deployment in the browser; no order
    None,          ///< no way to pay: a notice, no order
  };
  /// The path of the build as configured now (platform, system, platform SDK and web shop address).
  [[nodiscard]] static PayPath payPath();

  /// Keeps the recharge option.
  void setOrder(std::shared_ptr<const ZorderPrototype> order);
  [[nodiscard]] const ZorderPrototype* order() const { return _order.get(); }
  /// Writes the gold and the price of the option.
  void draw();
  /// The buy button.
  void clkBuyBtn();

  [[nodiscard]] const std::shared_ptr<rt::Container>& view() const { return _view; }
  /// A child of the row's artwork by name.
  [[nodiscard]] rt::DisplayObject& part(const std::string& name) const;

 private:
  std::shared_ptr<rt::Container> _view;
  std::shared_ptr<const ZorderPrototype> _order;
  rt::TextField* _cashTxt = nullptr;
  rt::TextField* _rmbTxt = nullptr;
  rt::Connections _connections;
};
