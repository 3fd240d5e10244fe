#pragma once
// The session with the game server and the dispatcher of its messages.
//
// The session connects to the server chosen on the login screen, listens to the socket's events, reconnects
// after I/O errors and logs the player in again on every connection after the first. The dispatcher takes each
// message text, applies the central rules on its result field and hands the fields to the handler of its code.
//
// Every call the dispatcher makes into a feature goes through one table (table()): by server code the
// handlers in the order in which they run, and the handlers of the result rules. The table names each handler,
// so it can be read beside the protocol's documentation, and dispatch() takes it as an argument, so the rules
// can be run against a table of other handlers (the tests record the calls this way).

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/events.h"

class ZsockBusiness {
 public:
  ZsockBusiness() = delete;

  /// The fields of a server message after its code: the result field first, then the data fields.
  using Fields = std::vector<std::string>;

  // One call of the dispatcher: the handler's name ("ZmeController::handleUserUp", with what it is given
  // where that is not the fields) and the call, which gets the message's code and its fields.
  struct Handler {
    std::string name;
    std::function<void(unsigned code, const Fields& fields)> call;
  };

  // Everything the dispatcher hands messages to.
  struct Table {
    /// By server code, the handlers in the order in which they run; a code without an entry changes nothing.
    std::map<unsigned, std::vector<Handler>> routes;
    /// The quest handler, which also takes a failed task draw and every energy-out result.
    Handler questError;
    /// The use-or-buy popup for the energy potion.
    Handler energyOut;
    /// The use-or-buy popup for the strength potion.
    Handler strengthOut;
    /// The dialog that offers to buy arena challenges.
    Handler challengesOut;
    /// The error toast of a failed result; its fields hold the result field alone ("" when there was none).
    Handler errorTip;
    /// By server code, the handlers that also learn of a failed result of that code, after its toast; they get
    /// the message's fields as they came.
    std::map<unsigned, std::vector<Handler>> errorRoutes;
  };

  /// Seconds after an accepted login answer during which another one is dropped.
  static constexpr int64_t LOGIN_GUARD_SECONDS = 5;

  // ---- Session ------------------------------------------------------------------------------------------

  /// True from connectToServer until the connect event that follows it has been handled.
  static inline bool isFirstLogin = true;

  /// Connects to the server chosen on the login screen (the first-play button).
  static void connectToServer();

  /// Forgets the session state of this run: the first-login flag, the login guard and the socket's listeners.
  static void resetSession();

  /// The socket's listeners, registered by connectToServer.
  static void onConnect(rt::Event& e);
  static void onIOError(rt::Event& e);
  static void onClose(rt::Event& e);
  static void onSecurityError(rt::Event& e);
  static void onProgressEvent(rt::Event& e);

  // ---- Dispatcher ---------------------------------------------------------------------------------------

  /// Dispatches one server message text through table().
  static void handleMsg(std::string_view text);
  /// Dispatches one server message text through the given table.
  static void dispatch(std::string_view text, const Table& table);

  /// The table of the client's handlers, built on first use.
  [[nodiscard]] static const Table& table();

  /// The result test: the result field reads as the number 0 (so "0", "00" and "" succeed); a message without
  /// a result field fails.
  [[nodiscard]] static bool isSuccess(const Fields& fields);

 private:
  static void autoReLogin();
  /// Builds the client's table; defined with the frame's screen list in src/Zcomposition.cpp.
  static Table makeTable();

  /// Whole seconds of the monotonic clock when the last login answer was accepted; none before the first.
  static inline std::optional<int64_t> _lastLogints;
  static inline bool _listening = false;
  static inline rt::Connections _listeners;
};
