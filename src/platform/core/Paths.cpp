#include "platform/core/Paths.h"

#include <cstdlib>
#include <filesystem>

namespace sv {

std::string dataDirectory(const std::string& overrideDir) {
  namespace fs = std::filesystem;
  fs::path dir;
  if (!overrideDir.empty()) {
    dir = overrideDir;
  } else if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
    dir = fs::path(xdg) / "solvane";
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    dir = fs::path(home) / ".local" / "share" / "solvane";
  } else {
    dir = fs::temp_directory_path() / "solvane";
  }
  std::error_code ec;
  fs::create_directories(dir, ec);
  return dir.string();
}

}  // namespace sv
