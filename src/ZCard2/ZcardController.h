#pragma once
// Makes display cards from table rows and shows them in the card popup, which keeps them while it shows them.

class ZcardController {
 public:
  static ZcardController& getInstance();
  ZcardController(const ZcardController&) = delete;
  ZcardController& operator=(const ZcardController&) = delete;

  /// A display hero of that row, with the catalogue's buttons.
  void showHeroPrototypeCard(int hid);
  /// A display item of that row (a fragment of the book-mixing screen), with the plunder button.
  void showGoItemReaveMaterial(int itemId);
  /// A display item of that row, with the catalogue's buttons.
  void showItemPrototype(int itemId);

 private:
  ZcardController() = default;
};
