#pragma once
#include <string>

namespace sv {

// The user's data folder: $XDG_DATA_HOME/solvane (when absolute), else
// $HOME/.local/share/solvane (when absolute). Created when missing. An
// explicit folder (from the command line) wins. With neither variable set to
// a full path, a new private folder in the temporary directory for this run;
// empty when even that cannot be made.
struct DataFolder {
  std::string dir;
  bool temporary = false;  // made for this run only: nothing in it outlives the run
  std::string error;       // why the folder could not be made, when it could not
};
DataFolder findDataFolder(const std::string& overrideDir = {});
std::string dataDirectory(const std::string& overrideDir = {});

// Removes the temporary folder this process made for its data, if it made
// one: its own entries only, links removed and never followed, and nothing
// when the folder at that name is no longer the one made. For the normal end
// of a run, once nothing has the folder open.
void removeTemporaryDataFolder();

}  // namespace sv
