#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace sv {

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
