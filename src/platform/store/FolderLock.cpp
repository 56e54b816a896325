#include "platform/store/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/core/Log.h"

namespace sv {
namespace {

constexpr const char* kLockName = "solvane.lock";

const char* kindOf(mode_t mode) {
  if (S_ISLNK(mode)) return "a link";
  if (S_ISFIFO(mode)) return "a pipe";
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISSOCK(mode)) return "a socket";
  return "a device";
}

// A link, pipe or folder standing at the lock's name was not made by the game
// and would stop the lock from being taken: it goes, the entry itself and
// never what a link points at. A folder goes only when empty: what someone
// put inside is not ours to delete.
bool clearNonFile(int dirFd, const std::string& path, std::string& error) {
  struct stat st {};
  if (::fstatat(dirFd, kLockName, &st, AT_SYMLINK_NOFOLLOW) != 0) {
    if (errno == ENOENT) return true;
    error = "stat " + path + ": " + std::strerror(errno);
    return false;
  }
  if (S_ISREG(st.st_mode)) return true;
  const bool folder = S_ISDIR(st.st_mode);
  if (::unlinkat(dirFd, kLockName, folder ? AT_REMOVEDIR : 0) != 0 && errno != ENOENT) {
    error = path + " is " + kindOf(st.st_mode) + ", not the lock file, and cannot be removed: " + std::strerror(errno);
    return false;
  }
  log::line(std::string("data folder: removed ") + path + ", which was " + kindOf(st.st_mode) + ", not the lock file");
  return true;
}

}  // namespace

FolderLock::Result FolderLock::acquire(const std::string& dir, std::unique_ptr<FolderLock>& out, std::string& error) {
  out.reset();
  if (dir.empty()) {
    error = "no data folder";
    return Result::Unavailable;
  }
  const std::string path = dir + "/" + kLockName;
  const int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd < 0) {
    error = "open " + dir + ": " + std::strerror(errno);
    return Result::Unavailable;
  }
  Result result = Result::Unavailable;
  // A second try after clearing a planted entry, and one more in case another
  // copy starting at the same moment cleared it too.
  for (int attempt = 0; attempt < 3 && !out; ++attempt) {
    if (!clearNonFile(dirFd, path, error)) break;
    // Non-blocking: a pipe that appears at the name after the check must not
    // hang the start.
    int fd = ::openat(dirFd, kLockName, O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0 && (errno == EACCES || errno == EROFS)) {
      const int refused = errno;
      fd = ::openat(dirFd, kLockName, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);  // a lock needs no writing
      // No file to open read-only: what stopped it being made is the cause.
      if (fd < 0 && errno == ENOENT) errno = refused;
    }
    if (fd < 0) {
      error = "open " + path + ": " + std::strerror(errno);
      if (errno == ELOOP || errno == EISDIR || errno == ENXIO) continue;  // planted since the check
      break;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
      error = path + " is not a regular file";
      ::close(fd);
      continue;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      const int why = errno;
      ::close(fd);
      error = "lock " + path + ": " + std::strerror(why);
      result = why == EWOULDBLOCK ? Result::Busy : Result::Unavailable;
      break;
    }
    // Locked, but only the file still at the name counts: one removed or
    // replaced meanwhile claims nothing.
    struct stat now {};
    if (::fstatat(dirFd, kLockName, &now, AT_SYMLINK_NOFOLLOW) != 0 || now.st_dev != st.st_dev ||
        now.st_ino != st.st_ino) {
      error = path + " changed while it was being locked";
      ::close(fd);
      continue;
    }
    out.reset(new FolderLock(fd));
    result = Result::Held;
  }
  ::close(dirFd);
  return result;
}

FolderLock::~FolderLock() { ::close(fd_); }

}  // namespace sv
