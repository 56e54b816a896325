#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sv {

// No file the build makes comes near this size (the largest are a few MiB): a
// shipped file beyond it is damaged, and is reported without being read.
inline constexpr std::uint64_t kShippedFileLimit = std::uint64_t{64} << 20;
inline constexpr const char* kBeyondShippedSize = "far larger than any file the game ships";
// kBeyondShippedSize with the file's size, for a file of `bytes` beyond the
// limit; empty for one within it.
std::string shippedSizeProblem(std::uint64_t bytes);

// The shipped files that would not load or parse in this run, each named
// once, below the assets folder ("xml/UIText.xml"). Whoever meets such a file
// logs why and reports it here; the menu reads it to tell the player the
// game's files need reinstalling. Game thread only.
class DamagedFiles {
 public:
  void report(std::string_view file);
  bool any() const { return !files_.empty(); }
  std::size_t count() const { return files_.size(); }
  const std::vector<std::string>& files() const { return files_; }

 private:
  std::vector<std::string> files_;
};

}  // namespace sv
