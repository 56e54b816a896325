#pragma once
#include <sys/types.h>

#include <memory>
#include <string>
#include <utility>

namespace sv {

// A folder made for one run only, removed when the handle goes: its own
// entries only, links removed and never followed, and nothing when the folder
// at that name is no longer the one made. The run's log, when it lies inside,
// is closed first.
class TemporaryFolder {
 public:
  TemporaryFolder(std::string path, dev_t device, ino_t inode)
      : path_(std::move(path)), device_(device), inode_(inode) {}
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
  dev_t device_;
  ino_t inode_;
};

// The user's data folder: $XDG_DATA_HOME/solvane (when absolute), else
// $HOME/.local/share/solvane (when absolute). Created when missing. An
// explicit folder (from the command line) wins. With neither variable set to
// a full path, a new private folder in the temporary directory for this run,
// which goes with the last copy of `temporary`; empty when even that cannot
// be made.
struct DataFolder {
  std::string dir;
  std::shared_ptr<const TemporaryFolder> temporary;  // set when made for this run only
  std::string error;                                 // why the folder could not be made, when it could not
};
DataFolder findDataFolder(const std::string& overrideDir = {});

}  // namespace sv
