/*
 * Words the complaint about an oversized file and keeps damaged names in first-reported order.
 */
#include "platform/core/DamagedFiles.h"

#include <algorithm>
#include <string>

namespace sv {

std::string shippedSizeProblem(std::uint64_t bytes) {
  if (bytes <= kShippedFileLimit) return {};
  // The shift drops any fraction of a MiB.
  return std::string(kBeyondShippedSize) + " (" + std::to_string(bytes >> 20) + " MiB)";
}

void DamagedFiles::report(std::string_view file) {
  if (std::find(files_.begin(), files_.end(), file) == files_.end()) files_.emplace_back(file);
}

}  // namespace sv
