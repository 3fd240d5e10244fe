#pragma once
// Colours of coloured spans in rich texts. Each carries its hexadecimal colour between single quotes, so that
// it can stand unchanged as the colour attribute of a font element (see getColorHtmlText of ZstringSplit).

class ZconfigColor {
 public:
  ZconfigColor() = delete;

  /// Card names of the plain tier, and of any tier name that is none of the three below.
  static constexpr const char* CARD_DEFAULT_COLOR = "'#FFFFFF'";
  /// Card names of the tier "真".
  static constexpr const char* CARD_ZHEN_COLOR = "'#00ff00'";
  /// Card names of the tier "魔".
  static constexpr const char* CARD_MO_COLOR = "'#00eaff'";
  /// Card names of the tier "神".
  static constexpr const char* CARD_SHEND_COLOR = "'#e4ff00'";
  /// New values after a training, a rebirth or an item bonus change, and the arena records.
  static constexpr const char* TRAIN_SUCCESS_COLOR = "'#ff0000'";
  /// Active skills, restraint skills of a hero, and a few counts.
  static constexpr const char* CARD_SKILL_OK = "'#ff9900'";
};
