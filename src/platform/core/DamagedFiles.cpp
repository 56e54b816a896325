#include "platform/core/DamagedFiles.h"

#include <algorithm>

namespace sv {

void DamagedFiles::report(std::string_view file) {
  if (std::find(files_.begin(), files_.end(), file) == files_.end()) files_.emplace_back(file);
}

}  // namespace sv
