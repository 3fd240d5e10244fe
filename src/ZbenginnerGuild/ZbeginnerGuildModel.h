#pragma once
// The beginner guides' steps, counters and switches. There are three guides, each named by a kind text: the main
// guide ("normal"), the item plunder guide ("reave_item") and the fragment plunder guide ("reave_material"); any
// other kind text means the main guide. Each guide's counter is the number of the step that is shown next.

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "ZbenginnerGuild/ZguildOne.h"

class ZbeginnerGuildModel {
 public:
  static ZbeginnerGuildModel& getInstance();

  static constexpr std::string_view KIND_NORMAL = "normal";
  static constexpr std::string_view KIND_REAVE_ITEM = "reave_item";
  static constexpr std::string_view KIND_REAVE_MATERIAL = "reave_material";

  /// Adds the nine steps of the main beginner guide. While the main list still holds steps it is left as it
  /// is, so a repeated start never numbers a second set of steps after the first.
  void initZbeginnerGuildModel();
  /// Adds the item plunder guide's step while its list is empty.
  void initReaveItemGuildModel();
  /// Adds the fragment plunder guide's three steps while that guide is enabled and its list is empty.
  void initReaveMaterialGuildModel();
  /// Empties the main guide's step pool; its counters and switches stay.
  void clearModelData();

  /// The main guide's counter; 0 once the main guide was deleted.
  [[nodiscard]] int getNowGuild() const { return _nowGuild; }
  /// True once the main guide has gone past its last step.
  [[nodiscard]] bool getIsFinishGuild() const { return _isFinishGuild; }

  /// The step of the guide's counter, or none when its list has no such step.
  [[nodiscard]] std::optional<ZguildOne> getNowGuildOne(std::string_view kind = KIND_NORMAL) const;
  /// Moves the guide's counter on after its step was drawn, when the list holds the next step. When the main
  /// guide has no next step it is finished instead: the flag is set and the server is told.
  void addGuildId(std::string_view kind = KIND_NORMAL);
  /// Empties the main list and sets the main counter to 0.
  void deleteGuildModel();

  /// Turns the item-plunder guide on.
  void enableReaveItemGuide() { _haveToDoReaveItemGuide = true; }
  /// Turns the fragment-plunder guide on.
  void enableReaveMaterialGuide() { _haveToDoReaveMaterialGuide = true; }
  [[nodiscard]] bool haveToDoReaveItemGuide() const { return _haveToDoReaveItemGuide; }
  [[nodiscard]] bool haveToDoReaveMaterialGuide() const { return _haveToDoReaveMaterialGuide; }
  /// Turns the item-plunder guide off and tells the server it is done.
  void finishReaveItemGuide();
  /// Turns the fragment-plunder guide off and tells the server it is done.
  void finishReaveMaterialGuide();

  /// The hole radii and text switches of the steps.
  static constexpr double MAIN_RADIUS[9] = {40, 100, 100, 40, 60, 150, 60, 40, 40};
  static constexpr bool MAIN_SHOW_DESC[9] = {true, true, true, true, true, false, false, true, false};
  static constexpr double REAVE_ITEM_RADIUS = 80;
  static constexpr double REAVE_MATERIAL_RADIUS[3] = {80, 100, 80};
  static constexpr bool REAVE_MATERIAL_SHOW_DESC[3] = {true, false, true};

 private:
  ZbeginnerGuildModel() = default;

  using Pool = std::map<int, ZguildOne>;
  /// Appends a step numbered one above the count of the pool's steps, at the anchors of its step key.
  static void addStep(Pool& pool, const std::string& stepKey, std::string desc, double radius, bool showDesc);
  [[nodiscard]] Pool& poolOf(std::string_view kind);
  [[nodiscard]] const Pool& poolOf(std::string_view kind) const;
  [[nodiscard]] int& counterOf(std::string_view kind);
  [[nodiscard]] int counterOf(std::string_view kind) const;

  Pool _guildOnePool;
  Pool _guildReaveItemOnePool;
  Pool _guildReaveMaterialOnePool;
  int _nowGuild = 1;
  int _nowReaveItemGuild = 1;
  int _nowReaveMaterialGuild = 1;
  bool _isFinishGuild = false;
  bool _haveToDoReaveItemGuide = false;
  bool _haveToDoReaveMaterialGuide = false;
};
