/*
 * Walks the arguments from left to right into the caller's Options and stops at the first mistake;
 * what came before it has already been stored.
 */
#include "options.h"

#include <string_view>

namespace zapp {

std::string parseOptions(int argc, char** argv, Options& opt) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    // Takes the next argument whatever it looks like and moves i past it, so the loop does not
    // read it again as a flag.
    auto value = [&](std::string_view flag, std::string& out) -> std::string {
      if (i + 1 >= argc) return std::string(flag) + " needs a value";
      out = argv[++i];
      return {};
    };
    if (a == "--help" || a == "-h") {
      opt.help = true;
    } else if (a == "--headless") {
      opt.headless = true;
    } else if (a == "--drive") {
      opt.drive = true;
      opt.headless = true;
    } else if (a == "--settings") {
      if (auto e = value(a, opt.settingsPath); !e.empty()) return e;
    } else if (a.starts_with("--settings=")) {
      opt.settingsPath = std::string(a.substr(11));
    } else if (a == "--param" || a.starts_with("--param=")) {
      std::string kv;
      if (a == "--param") {
        if (auto e = value(a, kv); !e.empty()) return e;
      } else {
        kv = std::string(a.substr(8));
      }
      // Splits at the first '=': "a=b=c" gives key "a" and value "b=c", and "a=" an empty value. A
      // repeated key keeps its last value.
      const auto eq = kv.find('=');
      if (eq == std::string::npos || eq == 0) return "--param wants KEY=VALUE, got \"" + kv + "\"";
      opt.params[kv.substr(0, eq)] = kv.substr(eq + 1);
    } else {
      return "unknown argument \"" + std::string(a) + "\"";
    }
  }
  if (opt.settingsPath.empty()) return "--settings needs a file";
  return {};
}

}  // namespace zapp
