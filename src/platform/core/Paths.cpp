#include "platform/core/Paths.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "platform/core/Log.h"

namespace sv {
namespace {

// Empties the folder open as `fd` (closed here): files and links are
// unlinked, folders opened without following links and emptied in turn.
bool emptyFolder(int fd) {
  DIR* d = ::fdopendir(fd);
  if (!d) {
    ::close(fd);
    return false;
  }
  bool ok = true;
  while (const dirent* e = ::readdir(d)) {
    const std::string name = e->d_name;
    if (name == "." || name == "..") continue;
    struct stat st {};
    if (::fstatat(::dirfd(d), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
      ok = false;
      continue;
    }
    if (S_ISDIR(st.st_mode)) {
      const int sub = ::openat(::dirfd(d), name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
      if (sub < 0 || !emptyFolder(sub)) {
        ok = false;
        continue;
      }
    }
    if (::unlinkat(::dirfd(d), name.c_str(), S_ISDIR(st.st_mode) ? AT_REMOVEDIR : 0) != 0) ok = false;
  }
  ::closedir(d);
  return ok;
}

}  // namespace

DataFolder findDataFolder(const std::string& overrideDir) {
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
              " for this run only, removed when it ends");
    // Which folder it is, so that one swapped in under its name is never removed.
    struct stat st {};
    ::lstat(pattern.c_str(), &st);
    return {pattern, std::make_shared<const TemporaryFolder>(pattern, st.st_dev, st.st_ino), {}};
  }
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec) return {dir.string(), nullptr, "cannot create " + dir.string() + ": " + ec.message()};
  return {dir.string(), nullptr, {}};
}

TemporaryFolder::~TemporaryFolder() {
  // Nothing more is written into a folder on its way out.
  log::closeFileWithin(path_);
  const std::string& path = path_;
  struct stat st {};
  const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0 || ::fstat(fd, &st) != 0 || st.st_dev != device_ || st.st_ino != inode_) {
    if (fd >= 0) ::close(fd);
    log::line("data folder: " + path + " is no longer the folder made for this run, left as it is");
    return;
  }
  if (!emptyFolder(fd) || ::rmdir(path.c_str()) != 0)
    log::line("data folder: the folder of this run, " + path + ", could not be removed whole: " + std::strerror(errno));
}

}  // namespace sv
