#include "engine/PackageProgress.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/core/Log.h"

namespace sv {

int progressPercent(std::uint64_t loaded, std::uint64_t total) {
  if (total == 0 || loaded >= total) return 100;
  // floor(loaded * 100 / total + 1/2) in whole numbers; a package past
  // 2^57 bytes is not something we ship, so the products cannot overflow.
  return static_cast<int>((loaded * 200 + total) / (total * 2));
}

PackageProgress::PackageProgress(AssetLoader& loader, const std::string& assetsDir) : loader_(loader) {
  namespace fs = std::filesystem;
  for (const char* folder : {"screens", "xml", "png", "sounds"}) {
    const fs::path root = fs::path(assetsDir) / folder;
    std::error_code ec;
    if (!fs::is_directory(root, ec)) continue;
    fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
      std::error_code fileError;
      if (!it->is_regular_file(fileError)) continue;
      // Build stamps (".art.stamp") are not part of the game.
      if (it->path().filename().string().starts_with(".")) continue;
      const std::uintmax_t size = it->file_size(fileError);
      if (fileError) {
        log::line("preloader: cannot size " + it->path().string() + ": " + fileError.message());
        continue;
      }
      files_.push_back({fs::relative(it->path(), assetsDir, fileError).generic_string(), size});
    }
    if (ec) log::line("preloader: cannot list " + root.string() + ": " + ec.message());
  }
  // The same order on every run, whatever the file system lists first.
  std::sort(files_.begin(), files_.end(), [](const File& a, const File& b) { return a.relativePath < b.relativePath; });
  for (const File& f : files_) total_ += f.size;
}

PackageProgress::~PackageProgress() {
  for (LoadHandle& h : handles_) h.cancel();
}

void PackageProgress::start() {
  while (next_ < files_.size() && next_ < kInFlight) requestNext();
}

void PackageProgress::requestNext() {
  const std::size_t index = next_++;
  std::weak_ptr<void> owner = weak_from_this();
  // Cancelled in our destructor; the owner drops anything still queued.
  handles_.push_back(loader_.loadText(
      files_[index].relativePath, [this, index](std::string) { finished(index); },
      [this, index](const std::string&) { finished(index); }, {}, owner));
}

void PackageProgress::finished(std::size_t index) {
  // A failed read was logged by the loader; it counts as done so the
  // preloader never waits for a file that will not come.
  loaded_ += files_[index].size;
  if (next_ < files_.size()) requestNext();
}

}  // namespace sv
