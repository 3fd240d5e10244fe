#pragma once
// The sacrifice list: the cards that may be fed to the training screen's target, ten rows at a time, each with a
// tick. The ticked rows are the offer; they stay ticked after the list is left, since the training screen's
// action button and the training answers read them, until the list is emptied or built again.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Zfilter2/ZfilterModelOne.h"
#include "common/ZmoveOut.h"
#include "common/Zrefresh.h"
#include "runtime/display.h"
#include "runtime/events.h"

class Scroll;
class ZcardModelInterface;
class ZtrainSelOneWrap;

class ZtrainSelView {
 public:
  static ZtrainSelView& getInstance();
  ZtrainSelView(const ZtrainSelView&) = delete;
  ZtrainSelView& operator=(const ZtrainSelView&) = delete;
  ~ZtrainSelView();

  static constexpr const char* SYMBOL = "ZtrainSelectUi";

  /// Builds the list for the target with nothing ticked: its first ten candidates, the texts for no sacrifice;
  /// shows it as a full screen.
  void show(const std::shared_ptr<ZcardModelInterface>& card);
  /// Adds a sacrifice row for the card below the others.
  void addViewOnePool(const std::shared_ptr<ZcardModelInterface>& card);
  /// Drops every row.
  void removeAllChild();
  /// The number of ticked rows.
  [[nodiscard]] int getSelOffterNum() const;
  /// The instance ids of the ticked rows.
  [[nodiscard]] std::vector<int> getSelOffterArr() const;
  /// Sets the four texts: exp needed, sacrifices ticked, silver owned, silver needed.
  void setTextChange(const std::string& exp, const std::string& count, const std::string& silver,
                     const std::string& cost);

  /// Hides the view; the rows and ticks stay.
  void hide();
  /// Shifts the view off the stage while a fight plays.
  void moveOut();
  /// Puts a moved-out view back.
  void moveIn();

  [[nodiscard]] const std::shared_ptr<rt::Container>& view() const { return _view; }
  [[nodiscard]] const std::shared_ptr<ZcardModelInterface>& target() const { return _cardModelInterface; }
  /// The rows by card instance id.
  [[nodiscard]] const std::map<int, std::unique_ptr<ZtrainSelOneWrap>>& rows() const { return _viewOnePool; }
  [[nodiscard]] Scroll& scroll() const { return *_scroll; }

 private:
  ZtrainSelView();

  void _addBatch();
  void _onDown(const char* name, void (ZtrainSelView::*handler)());
  void _clkBack();
  void _clkFilter();
  void _clkMore();
  void _clkSelAll();
  void _clkConfirm();

  std::shared_ptr<rt::Container> _view;
  std::shared_ptr<ZcardModelInterface> _cardModelInterface;
  std::map<int, std::unique_ptr<ZtrainSelOneWrap>> _viewOnePool;
  /// The candidates of the target, which the pager walks.
  ZfilterModelOne::CardPool _candidates;
  Zrefresh<ZfilterModelOne::CardPool> _pager;
  std::shared_ptr<Scroll> _scroll;
  std::shared_ptr<rt::Container> _sprite;
  ZmoveOut _place;
  rt::Connections _connections;
};
