#pragma once
// The network check of the start and its no-network dialog. The check polls a public web page; a reachable
// page lets the start-up go on, an unreachable one shows the dialog, whose button checks again.

#include <memory>
#include <string>

#include "runtime/display.h"
#include "runtime/events.h"
#include "runtime/net.h"

class ZAlertNPC {
 public:
  /// The one dialog, centred on the design stage; made on first use.
  static ZAlertNPC& getInstance();

  /// Starts the reachability check; its first report decides.
  void onNetworkChange();
  /// Adds the dialog on top of the root container and makes it visible.
  void show();
  /// Puts a text (rich text) into the message field.
  void setContent(const std::string& html);
  /// Puts the message of a result code, or the text for an unknown code, into the message field.
  void setContentByCode(const std::string& code);
  void moveOut();
  void moveIn();

  /// The dialog's display subtree.
  [[nodiscard]] rt::Container& view() { return *_view; }

 private:
  ZAlertNPC();
  void onStatus();
  void onOk();

  std::shared_ptr<rt::Container> _view;
  rt::TextField* _msgTF = nullptr;
  std::unique_ptr<rt::Reachability> _monitor;
  /// True from a start of the monitor until its first report.
  bool _waiting = false;
  rt::Connections _connections;
};
