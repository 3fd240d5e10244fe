#pragma once
// The start-up after a successful network check: the platform adapter, the list of data tables, the loading
// view, the page bridge when the hosting page asks for it, and the application's activation and deactivation
// for the whole run.

#include "runtime/events.h"

class Zgame {
 public:
  /// Made once, by the network check; later calls give the same object and start nothing again.
  static Zgame& getInstance();

  /// Fills the data-table list (record class name to table address).
  static void initPrototype();

 private:
  Zgame();
  void initPlatform();
  void openPageBridge();
  void onActivate();
  void onDeactivate();

  rt::Connections _connections;
};
