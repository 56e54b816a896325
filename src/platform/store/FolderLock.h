#pragma once
#include <memory>
#include <string>

namespace sv {

// An exclusive claim on a data folder for as long as the object lives, so two
// copies of the game never recover or save the same stores at once. The lock
// is the kernel's (a lock on <folder>/solvane.lock): it goes with the process,
// however it ends, and a stale file left behind claims nothing.
class FolderLock {
 public:
  enum class Result { Held, Busy, Unavailable };

  // Busy: another copy holds the folder. Unavailable: no lock could be taken
  // (no folder, a read-only disk); `error` says why.
  static Result acquire(const std::string& dir, std::unique_ptr<FolderLock>& out, std::string& error);

  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  explicit FolderLock(int fd) : fd_(fd) {}
  int fd_;
};

}  // namespace sv
