#include "platform/store/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace sv {

FolderLock::Result FolderLock::acquire(const std::string& dir, std::unique_ptr<FolderLock>& out, std::string& error) {
  out.reset();
  if (dir.empty()) {
    error = "no data folder";
    return Result::Unavailable;
  }
  const std::string path = dir + "/solvane.lock";
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
  if (fd < 0) {
    error = "open " + path + ": " + std::strerror(errno);
    return Result::Unavailable;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    error = path + " is not a regular file";
    ::close(fd);
    return Result::Unavailable;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int why = errno;
    ::close(fd);
    error = "lock " + path + ": " + std::strerror(why);
    return why == EWOULDBLOCK ? Result::Busy : Result::Unavailable;
  }
  out.reset(new FolderLock(fd));
  return Result::Held;
}

FolderLock::~FolderLock() { ::close(fd_); }

}  // namespace sv
