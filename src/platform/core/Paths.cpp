#include "platform/core/Paths.h"

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/core/Log.h"

namespace sv {

std::string dataDirectory(const std::string& overrideDir) {
  namespace fs = std::filesystem;
  fs::path dir;
  // The base directory rules: a relative XDG_DATA_HOME is invalid and ignored.
  // So is a relative HOME: it would put the games wherever the game was started.
  const char* xdg = std::getenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  if (!overrideDir.empty()) {
    dir = overrideDir;
  } else if (xdg && *xdg == '/') {
    dir = fs::path(xdg) / "solvane";
  } else if (home && *home == '/') {
    dir = fs::path(home) / ".local" / "share" / "solvane";
  } else {
    // No home to keep games in. A fixed name in the shared temporary folder
    // could be made by anyone beforehand; a fresh private one cannot.
    std::error_code ec;
    std::string pattern = (fs::temp_directory_path(ec) / "solvane-XXXXXX").string();
    if (ec || !::mkdtemp(pattern.data())) {
      log::line(
          "data folder: neither HOME nor XDG_DATA_HOME is set to a full path and no private folder could be made; "
          "nothing will be saved");
      return {};
    }
    log::line("data folder: neither HOME nor XDG_DATA_HOME is set to a full path; saving into " + pattern +
              " for this run only");
    return pattern;
  }
  std::error_code ec;
  fs::create_directories(dir, ec);
  return dir.string();
}

}  // namespace sv
