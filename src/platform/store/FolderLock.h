#pragma once
#include <memory>
#include <string>

namespace sv {

// An exclusive claim on a data folder for as long as the object lives, so two
// copies of the game never recover or save the same stores at once. The lock
// is the kernel's (a lock on <folder>/solvane.lock): it goes with the process,
// however it ends, and a stale file left behind claims nothing. A link, pipe
// or empty folder standing at the lock's name is removed (never followed)
// and the lock taken on a new file.
class FolderLock {
 public:
  enum class Result { Held, Busy, Unavailable };

  // Busy: another copy holds the folder. Unavailable: no lock could be taken
  // (no folder, a folder with something in it at the lock's name, a file
  // system that refuses locks); `error` says why. Only Held makes it safe to
  // touch the folder's stores.
  static Result acquire(const std::string& dir, std::unique_ptr<FolderLock>& out, std::string& error);

  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  explicit FolderLock(int fd) : fd_(fd) {}
  int fd_;
};

}  // namespace sv
