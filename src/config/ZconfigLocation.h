#pragma once
// Positions and sizes, in pixels of the 640 x 960 design stage, of what screens build in code over their
// artwork. Each game type has its own artwork, so most values differ by game type (Zconfig::gameType).
//
// Every getter builds a new table on each read: a reader may change what it got without effect on the next
// read. A game type outside gameList gets only the keys that are the same for every game type.

#include <map>
#include <string>
#include <string_view>

// One entry of a layout table: the top-left corner (x, y) and the size (width, height) of an element, plus the
// fields of its own that some entries have (xnum, box_width, ...). Fields an entry lacks read as 0.
struct ZlocEntry {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
  std::map<std::string, double, std::less<>> more;

  /// Any field by name, x, y, width and height included; 0 when the entry lacks it.
  [[nodiscard]] double get(std::string_view field) const;
};

// A layout table: keys that map to an entry, and keys that map to a plain number.
struct ZlocTable {
  std::map<std::string, ZlocEntry, std::less<>> entries;
  std::map<std::string, double, std::less<>> numbers;

  /// The entry of a key; an empty entry (all fields 0) when the table has none.
  [[nodiscard]] const ZlocEntry& entry(std::string_view key) const&;
  /// The same, read from a table that a getter has just built: a copy, so that a reference bound to it
  /// (`const auto& r = ZconfigLocation::ME().entry(...)`) outlives the table.
  [[nodiscard]] ZlocEntry entry(std::string_view key) &&;
  /// The number of a key; 0 when the table has none.
  [[nodiscard]] double number(std::string_view key) const;
  [[nodiscard]] bool has(std::string_view key) const;
  /// The number of keys, entries and numbers together.
  [[nodiscard]] size_t size() const { return entries.size() + numbers.size(); }
};

class ZconfigLocation {
 public:
  ZconfigLocation() = delete;

  [[nodiscard]] static ZlocTable ZcardSelectNew2View();
  [[nodiscard]] static ZlocTable ZChat2View();
  [[nodiscard]] static ZlocTable ZloginHeroSelView();
  [[nodiscard]] static ZlocTable ZMsg2View();
  [[nodiscard]] static ZlocTable ZactivitySelView();
  [[nodiscard]] static ZlocTable ZUserInfo2View();
  /// One entry "activity" whose fields are the numbers of the catalogue grid and of the activities screen.
  [[nodiscard]] static ZlocTable ZCardList2View();
  [[nodiscard]] static ZlocTable ZrankView();
  [[nodiscard]] static ZlocTable ZgateView();
  [[nodiscard]] static ZlocTable ZMALL();
  [[nodiscard]] static ZlocTable ZreaveMaterial();
  [[nodiscard]] static ZlocTable Zalthetic();
  [[nodiscard]] static ZlocTable ZFriend2View();
  [[nodiscard]] static ZlocTable ZREAVE_ITEM();
  [[nodiscard]] static ZlocTable TROOP();
  [[nodiscard]] static ZlocTable QUEST();
  [[nodiscard]] static ZlocTable BATTLE();
  [[nodiscard]] static ZlocTable ME();
  [[nodiscard]] static ZlocTable HOME();
  [[nodiscard]] static ZlocTable TRAIN();
  /// The beginner guide's anchors under keys "<step>.guildDesc", "<step>.guildArrow" and "<step>.guildMask".
  [[nodiscard]] static ZlocTable ZGUIDE();
  [[nodiscard]] static ZlocTable ZHAPPYDRAW();
};
