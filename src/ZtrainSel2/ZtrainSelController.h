#pragma once
// The sacrifice list's controller: its four texts, and the answers of the two trainings, which remove the ticked
// sacrifices from their pool.

#include <string>
#include <vector>

class ZtrainSelController {
 public:
  static ZtrainSelController& getInstance();
  ZtrainSelController(const ZtrainSelController&) = delete;
  ZtrainSelController& operator=(const ZtrainSelController&) = delete;

  /// Starts the figures over for the target and writes the four texts.
  void enterTrainSel();
  /// Writes the four texts for that many ticked sacrifices.
  void changeTrainSelText(int count);

  /// The answer to a hero training: the face drawn again, the success text, the sacrifices out of the hero pool.
  void handTrainHeroSuccess(const std::vector<std::string>& fields);
  /// The answer to an item training: the same, with the item pool.
  void handTrainItemSuccess(const std::vector<std::string>& fields);

 private:
  ZtrainSelController() = default;
  static void _trainSuccess(const std::vector<std::string>& fields);
  static void _writeTexts();
};
