#pragma once
#include <string>

namespace sv {

// The user's data folder: $XDG_DATA_HOME/solvane (when absolute), else
// $HOME/.local/share/solvane (when absolute). Created when missing. An
// explicit folder (from the command line) wins. With neither variable set to
// a full path, a new private folder in the temporary directory for this run;
// empty when even that cannot be made.
std::string dataDirectory(const std::string& overrideDir = {});

}  // namespace sv
