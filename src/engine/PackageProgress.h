#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/loader/AssetLoader.h"

namespace sv {

// round(loaded / total x 100) with halves rounded up; an empty package is
// complete, and the result never leaves 0..100.
int progressPercent(std::uint64_t loaded, std::uint64_t total);

// What the preloader measures: the files the game ships below the assets
// folder (screens/, xml/, png/, sounds/), read once through the loader a few
// at a time. Each file counts with its size when its load completes or fails,
// so loaded() reaches total() exactly once every file is done.
class PackageProgress : public std::enable_shared_from_this<PackageProgress> {
 public:
  PackageProgress(AssetLoader& loader, const std::string& assetsDir);
  PackageProgress(const PackageProgress&) = delete;
  PackageProgress& operator=(const PackageProgress&) = delete;
  ~PackageProgress();

  // Asks for the first files; completions arrive on later frames.
  void start();

  std::uint64_t loaded() const { return loaded_; }
  std::uint64_t total() const { return total_; }
  bool complete() const { return loaded_ >= total_; }
  std::size_t fileCount() const { return files_.size(); }

  // Files the loader may read at the same time: enough to finish in a few
  // frames, few enough that the package is never all in memory at once.
  static constexpr std::size_t kInFlight = 16;

 private:
  struct File {
    std::string relativePath;
    std::uint64_t size = 0;
  };
  void requestNext();
  void finished(std::size_t index);

  AssetLoader& loader_;
  std::vector<File> files_;
  std::vector<LoadHandle> handles_;
  std::size_t next_ = 0;
  std::uint64_t loaded_ = 0;
  std::uint64_t total_ = 0;
};

}  // namespace sv
