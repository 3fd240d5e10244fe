#pragma once
// The command line of the client.

#include <map>
#include <string>

namespace zapp {

struct Options {
  std::string settingsPath = "settings/local.json";
  bool headless = false;
  bool drive = false;
  std::map<std::string, std::string> params;
  bool help = false;
};

/// Reads the arguments into opt; returns an empty text on success, else what is wrong.
[[nodiscard]] std::string parseOptions(int argc, char** argv, Options& opt);

inline constexpr const char* kUsage =
    "usage: zclient [--settings FILE] [--headless] [--drive] [--param KEY=VALUE]...\n"
    "  --settings FILE     the deployment settings (default settings/local.json)\n"
    "  --headless          no window (offscreen)\n"
    "  --drive             drive mode: commands on standard input, one answer line each (implies --headless)\n"
    "  --param KEY=VALUE   a start parameter of the application (repeatable)\n";

}  // namespace zapp
