#pragma once
// The figures of the sacrifice list: the exp the target still needs, the number of ticked sacrifices, the
// player's silver when the list opened and what the ticked sacrifices cost.

#include <memory>
#include <string>

class ZcardModelInterface;

class ZtrainSelModel {
 public:
  static ZtrainSelModel& getInstance();
  ZtrainSelModel(const ZtrainSelModel&) = delete;
  ZtrainSelModel& operator=(const ZtrainSelModel&) = delete;

  /// The training screen's card, which the screen sets whenever it changes; none until the screen holds one.
  std::shared_ptr<const ZcardModelInterface> target;
  int upNeedExp = 0;
  /// The number of ticked sacrifices (a count of cards, whatever the name says).
  int offerExp = 0;
  int nowSilver = 0;
  int needSilver = 0;

  /// Starts over for the target with nothing ticked and the player's silver of now.
  void initZtrainSelModel();
  /// Sets the count of ticked sacrifices and their cost.
  void changeNum(int count);
  /// The silver one sacrifice costs, by the stars of the target; 0 outside 1 to 5 stars.
  [[nodiscard]] int getOfferOneNeedSilver() const;
  /// False when one more sacrifice would cost more than the silver the list opened with.
  [[nodiscard]] bool isSilverEnough() const;

  [[nodiscard]] std::string getUpNeedExp() const;
  [[nodiscard]] std::string getOfferExp() const;
  [[nodiscard]] std::string getNowSilver() const;
  [[nodiscard]] std::string getNeedSilver() const;

 private:
  ZtrainSelModel() = default;
};
