#pragma once
// The answers of the training screen's requests: the offer (what the ticked sacrifices give and cost), the
// rebirth question (what a rebirth gives and needs) and the rebirth itself. The dispatcher hands over only
// successes; each takes the fields after the code, the result first.

#include <string>
#include <vector>

class ZtrainController {
 public:
  static ZtrainController& getInstance();
  ZtrainController(const ZtrainController&) = delete;
  ZtrainController& operator=(const ZtrainController&) = delete;

  /// The answer to a hero or an item offer: writes the offer description and brings the training screen back.
  void handSelHeroOfter(const std::vector<std::string>& fields);
  /// The answer to the rebirth question: unless its result is "0" a toast of the result; else writes the
  /// rebirth description and shows the card it was asked for in the rebirth look.
  void handEnterTurnData(const std::vector<std::string>& fields);
  /// The answer to a rebirth: the face drawn again, the training look, the sacrifices out of the hero pool and
  /// the result popup.
  void handTurnSuccess(const std::vector<std::string>& fields);

 private:
  ZtrainController() = default;
};
