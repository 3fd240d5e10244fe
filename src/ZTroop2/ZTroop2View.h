#pragma once
// The troop screen: the seat strip with one box per seat, the card face of the selected seat's hero with its four
// equipment boxes, up to six skill lines of that hero, the troop's hero count and its attack and defence ranges.
// From here the player opens the card chooser to seat a hero or equip an item, and the card popup to change a
// hero or take an item off. The seat strip is lent to the home screen, which shows the same strip.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/ZmoveOut.h"
#include "runtime/display.h"
#include "runtime/events.h"

class ZTroop2Hero;
class ZoneHeroModel;
class ZcardInfoWrap;
class ZItemSelect;

class ZTroop2View {
 public:
  static ZTroop2View& getInstance();
  ZTroop2View(const ZTroop2View&) = delete;
  ZTroop2View& operator=(const ZTroop2View&) = delete;
  ~ZTroop2View();

  /// The artwork symbol the screen stands on.
  static constexpr const char* SYMBOL = "ZTroopUi";
  /// The card face is drawn smaller here than in the card popup, to leave room for the skill lines.
  static constexpr double FACE_SCALE = 0.6;

  /// Opens the screen as a full screen inside the frame and takes the seat strip back; the selection stays.
  void show();
  /// Makes the screen and its front layer invisible.
  void hide();
  /// Shifts the screen and its front layer off the stage while a fight plays.
  void moveOut();
  /// Puts a moved-out screen back.
  void moveIn();
  /// Places the seat strip on this screen, taking it from the screen that held it.
  void setHeroSelectToTroop();

  /// Rebuilds the seat strip from the troop's seats: one box per seat and one lock box.
  void initHeroView();

  /// Shows the card face of a seat's hero with its equipment.
  void chgCard(uint32_t seatId);
  /// Shows the skill lines of a seat's hero: its skills first, then its restraint skills, six at most.
  void chgSkill(uint32_t seatId);

  /// Writes the troop's attack range (minimum "~" maximum) on the home screen, the book mixing screen, this
  /// screen and the card chooser, in that order.
  void refreshTeamAp();
  /// Writes the troop's defence range the same way.
  void refreshTeamDp();

  /// The seat whose hero the screen shows; null before the first selection.
  std::shared_ptr<ZTroop2Hero> heroInTroop;
  /// The place of the selected seat, seat 1 before any: where the item strips tap by themselves.
  [[nodiscard]] static int selectedSeatPlace();
  /// The hero card of the selected seat, when it holds one.
  std::shared_ptr<ZoneHeroModel> hero;
  /// The card face of the selected hero.
  std::unique_ptr<ZcardInfoWrap> cardInfoWrap;
  /// The troop's seat strip, shown in whichever screen last added it.
  std::shared_ptr<ZItemSelect> itemSelect;

  /// The seats in use and the number of seats.
  std::shared_ptr<rt::TextField> troopHeroNum;
  /// The troop's attack and defence ranges.
  std::shared_ptr<rt::TextField> troopHeroAp;
  std::shared_ptr<rt::TextField> troopHeroDp;

  [[nodiscard]] const std::shared_ptr<rt::Container>& view() const { return _view; }
  [[nodiscard]] const std::shared_ptr<rt::Container>& frontUi() const { return _frontUi; }
  /// Skill box n (1 to 6) and its text.
  [[nodiscard]] rt::Container& skillBox(int n) const { return *_skills.at(std::size_t(n - 1)); }
  [[nodiscard]] rt::TextField& skillName(int n) const { return *_skillNames.at(std::size_t(n - 1)); }

 private:
  ZTroop2View();
  void _clkCard();
  void _showEquip(rt::Container& box, uint32_t userItemId, int& keptId);

  std::shared_ptr<rt::Container> _view;
  std::shared_ptr<rt::Container> _frontUi;
  std::vector<rt::Container*> _skills;
  std::vector<rt::TextField*> _skillNames;
  ZmoveOut _place;
  rt::Connections _connections;
  // The equipment pictures on their way; the next seat or the end of the view cancels them.
  rt::Connections _equipPictureLoads;
};
