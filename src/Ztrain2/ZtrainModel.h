#pragma once
// What the training screen shows besides the card: the description of the last answered offer, the description
// of the last answered rebirth question, and the card that question was asked for. The two descriptions belong to
// no card: each stays until the next answer of its kind, and shows for whatever card the screen holds.

#include <memory>
#include <string>

class ZcardModelInterface;

class ZtrainModel {
 public:
  static ZtrainModel& getInstance();
  ZtrainModel(const ZtrainModel&) = delete;
  ZtrainModel& operator=(const ZtrainModel&) = delete;

  /// The offer description: what the next level needs, what the ticked sacrifices give and cost.
  std::string trainSelDesc;
  /// The rebirth description: the titles before and after, the restraint skill tier and what it needs.
  std::string turnDesc;
  /// The card for which the last rebirth question was sent; the answer opens the screen for it.
  std::shared_ptr<ZcardModelInterface> turnCardModelInterface;

  /// The three lines of a successful training: "强化成功", the exp gained and the levels before and after.
  [[nodiscard]] static std::string getTrainSuccessDesc(int exp, int levelBefore, int levelAfter);

 private:
  ZtrainModel() = default;
};
