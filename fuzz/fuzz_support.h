#pragma once
// What every fuzz target sets up once: a headless Qt application and scratch folders for files it writes.

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace fuzz {

/// Starts the offscreen Qt application, kept for the whole run: tearing Qt down at exit only makes its font
/// caches look like leaks.
inline void startQt(int* argc, char*** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  static QApplication* app = new QApplication(*argc, *argv);
  (void)app;
}

/// A fresh folder for the files of this process, on the memory file system when the machine has one: a store
/// writes its file with a sync to the disk, which would otherwise cost more than the input itself. Removed
/// when the process ends.
inline std::string scratchFolder() {
  static const std::string folder = [] {
    std::string base = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : (getenv("TMPDIR") ? getenv("TMPDIR") : "/tmp");
    std::string pattern = base + "/zclient-fuzz-XXXXXX";
    if (!mkdtemp(pattern.data())) std::abort();
    static std::string removeAtExit;
    removeAtExit = pattern;
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(removeAtExit, ignored);
    });
    return pattern;
  }();
  return folder;
}

}  // namespace fuzz
