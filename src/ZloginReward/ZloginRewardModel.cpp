/*
 * Turns two server messages into board state and events: a board push replaces all seats, an
 * opening answer rewrites single seats in place. The state is written before each event goes out,
 * because listeners read it back through the getters. The opening answer finds seat n at index n -
 * 1, so the board must have arrived first, with its records in seat order.
 */
#include "ZloginReward/ZloginRewardModel.h"

#include "ZEvent/ZEvent.h"
#include "ZcustomEvent2/ZcustomEvent.h"
#include "ZcustomEvent2/ZcustomEventManager.h"
#include "common/ZserverFields.h"
#include "config/Zconfig.h"
#include "runtime/world.h"

ZloginRewardModel& ZloginRewardModel::getInstance() {
  return rt::World::single<ZloginRewardModel>([] { return new ZloginRewardModel(); });
}

ZloginRewardModel::ZloginRewardModel() {
  _connections += _timer.on(rt::ev::TimerComplete, [this](rt::Event&) {
    dispatchEvent(ZcustomEventManager::getInstance().getCostomEvent(ZcustomEvent::LOGIN_REWARD_FINISH));
  });
}

// Both messages carry the counts in field 1: the values 2 and 3 there mean 2 draws left of 3.
void ZloginRewardModel::_readCounts(const std::vector<std::string>& fields) {
  const auto counts = zfield::split(zfield::textAt(fields, 1), Zconfig::SAPERATOR.level_2);
  canRewardNum = zfield::numberAt<int>(counts, 0);
  _totalRewardNum = zfield::numberAt<int>(counts, 1);
}

void ZloginRewardModel::initZloginRewardModel(const std::vector<std::string>& fields) {
  // The first field is the result; the dispatcher lets only a success through.
  _readCounts(fields);
  std::vector<std::shared_ptr<ZloginRewardModelOne>> seats;
  for (std::size_t i = 2; i < fields.size(); ++i) {
    auto one = std::make_shared<ZloginRewardModelOne>();
    one->initZloginRewardModelOne(zfield::split(fields[i], Zconfig::SAPERATOR.level_2));
    seats.push_back(std::move(one));
  }
  modelArr = std::move(seats);
  // A board without draws is stored all the same, but no listener hears of it.
  if (canRewardNum > 0) dispatchEvent(ZEvent::getInstance().getEventChange());
}

void ZloginRewardModel::openLoginReward(const std::vector<std::string>& fields) {
  _readCounts(fields);
  for (std::size_t i = 2; i < fields.size(); ++i) {
    const auto values = zfield::split(fields[i], Zconfig::SAPERATOR.level_2);
    const int seat = zfield::numberAt<int>(values, 0);
    // With nine seats, 1 to 9 pass; 10, or the 0 read from a missing number, is skipped.
    if (seat < 1 || std::size_t(seat) > modelArr.size()) continue;
    // The record is refilled, not replaced: the card shares this object and so sees the new open
    // flag, which keeps an opened seat out of the final reveal.
    modelArr[std::size_t(seat) - 1]->initZloginRewardModelOne(values);
    openCardSeatId = seat;
  }
  dispatchEvent(ZcustomEventManager::getInstance().getCostomEvent(ZcustomEvent::LOGIN_REWARD_OPEN));
  if (canRewardNum <= 0) {
    _timer.reset();
    _timer.start();
  }
}

void ZloginRewardModel::clearModelData() {
  // Stopped first, so that a pending reveal does not fire for a board that is gone.
  _timer.stop();
  canRewardNum = 0;
  _totalRewardNum = 0;
  modelArr.clear();
  openCardSeatId = 0;
}
