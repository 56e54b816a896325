#include "platform/loader/AssetLoader.h"

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "platform/core/Log.h"

namespace sv {

namespace detail {

// Shared by a request and the handles given out for it; outlives the loader.
struct LoadState {
  std::atomic<bool> cancelled{false};
  std::atomic<bool> settled{false};  // delivered or dropped
};

struct LoadRequest {
  std::uint64_t id = 0;
  std::uint64_t stamp = 0;  // pumps started when it was asked for
  bool picture = false;
  std::string path;      // as the caller gave it, for messages
  std::string fullPath;  // below the root
  std::function<void(std::string)> onText;
  std::function<void(std::shared_ptr<Picture>)> onPicture;
  AssetLoader::ErrorFn onError;
  AssetLoader::ProgressFn onProgress;
  std::weak_ptr<void> owner;
  bool owned = false;
  std::shared_ptr<LoadState> state = std::make_shared<LoadState>();

  // Written by the worker; `finished` publishes the result fields.
  std::atomic<bool> sized{false};
  std::atomic<std::size_t> total{0};
  std::atomic<std::size_t> loaded{0};
  std::atomic<bool> finished{false};
  std::string text;
  std::shared_ptr<Picture> image;
  std::string error;
  bool rejected = false;  // a path no shipped file can have, not a damaged file

  // Game thread only.
  bool reported = false;
  std::size_t reportedLoaded = 0;

  bool dropped() const { return state->cancelled.load() || (owned && owner.expired()); }
};

}  // namespace detail

namespace {

using detail::LoadRequest;

constexpr std::size_t kChunk = 64 * 1024;

// For messages: a NUL byte would cut the line short.
std::string printable(std::string_view path) {
  std::string out;
  for (char c : path) {
    if (c == '\0') {
      out += "\\0";
    } else {
      out += c;
    }
  }
  return out;
}

// Empty when the path may be loaded, otherwise why not.
std::string checkPath(std::string_view path) {
  if (path.empty()) return "the path is empty";
  if (path.find('\0') != std::string_view::npos) return "the path contains a NUL byte";
  if (path.front() == '/') return "the path is absolute";
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    if (path.substr(start, end - start) == "..") return "the path leaves the assets folder";
    start = end + 1;
  }
  return {};
}

std::string readFailure(const LoadRequest& r, const std::string& why) {
  return "loader: cannot read '" + r.path + "': " + why;
}

// Reads the whole file in chunks so that progress can be followed.
bool readFile(LoadRequest& r, std::vector<std::uint8_t>& bytes) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path file(r.fullPath);
  if (!fs::is_regular_file(file, ec)) {
    r.error = readFailure(r, fs::exists(file, ec) ? "not a regular file" : "no such file");
    return false;
  }
  const auto size = fs::file_size(file, ec);
  if (const std::string tooLarge = ec ? std::string() : shippedSizeProblem(size); !tooLarge.empty()) {
    r.error = readFailure(r, tooLarge);
    return false;
  }
  FILE* f = std::fopen(r.fullPath.c_str(), "rb");
  if (!f) {
    r.error = readFailure(r, std::strerror(errno));
    return false;
  }
  r.total = ec ? 0 : static_cast<std::size_t>(size);
  r.sized = true;
  // Room for the whole file and the last, short read: a buffer grown by
  // doubling would hold up to twice the file while the sheet decodes.
  if (!ec) bytes.reserve(static_cast<std::size_t>(size) + kChunk);
  bool ok = true;
  for (;;) {
    const std::size_t at = bytes.size();
    bytes.resize(at + kChunk);
    const std::size_t got = std::fread(bytes.data() + at, 1, kChunk, f);
    bytes.resize(at + got);
    // A file that grew while we read it: keep loaded <= total.
    if (bytes.size() > r.total) r.total = bytes.size();
    r.loaded = bytes.size();
    if (got < kChunk) {
      if (std::ferror(f)) {
        r.error = readFailure(r, "read error");
        ok = false;
      }
      break;
    }
    if (r.state->cancelled) break;  // nobody will see the rest
  }
  std::fclose(f);
  r.total = r.loaded.load();
  return ok;
}

void load(LoadRequest& r) {
  try {
    std::vector<std::uint8_t> bytes;
    if (!readFile(r, bytes) || r.state->cancelled) return;
    if (r.picture) {
      auto pic = std::make_shared<Picture>();
      std::string why;
      if (!Picture::decodePng(bytes.data(), bytes.size(), *pic, &why)) {
        r.error = "loader: cannot decode '" + r.path + "' as PNG" + (why.empty() ? "" : ": " + why);
        return;
      }
      r.image = std::move(pic);
    } else {
      r.text.assign(bytes.begin(), bytes.end());
    }
  } catch (const std::exception& e) {
    // Mostly a file too big for memory.
    r.error = readFailure(r, e.what());
  }
}

}  // namespace

void LoadHandle::cancel() {
  if (state_) state_->cancelled = true;
}

bool LoadHandle::pending() const { return state_ && !state_->cancelled && !state_->settled; }

int AssetLoader::defaultWorkerThreads() {
  // An area asks for at most seven sheets at once; more workers than that only wait.
  constexpr int kMost = 6;
  const int cores = static_cast<int>(std::thread::hardware_concurrency());  // 0 when unknown
  return std::clamp(cores - 1, 2, kMost);
}

namespace {

// Sheets and frames (a few megabytes each) get pages of their own, given back
// the moment they are freed. Left to itself, the allocator raises its limits
// each time such a block is freed, and from then on keeps them, and the file
// buffers the workers free, in each worker's heap, whose freed top it never
// hands back: megabytes per worker held for the rest of the run.
constexpr int kOwnPagesFrom = 2 << 20;

// Under the address sanitizer malloc is its own, and the system allocator's
// tuning calls reach heaps that were never set up (a crash in malloc_trim).
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSystemAllocator = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSystemAllocator = false;
#else
constexpr bool kSystemAllocator = true;
#endif
#else
constexpr bool kSystemAllocator = true;
#endif

void fixAllocatorLimits() {
  if constexpr (kSystemAllocator) {
    static const bool fixed = ::mallopt(M_MMAP_THRESHOLD, kOwnPagesFrom) == 1;
    (void)fixed;
  }
}

}  // namespace

AssetLoader::AssetLoader(std::string assetsRoot, int workerThreads) : root_(std::move(assetsRoot)) {
  fixAllocatorLimits();
  if (workerThreads < 1) {
    log::line("loader: " + std::to_string(workerThreads) + " worker threads asked for, using 1");
    workerThreads = 1;
  }
  try {
    for (int i = 0; i < workerThreads; ++i) workers_.emplace_back([this] { workerLoop(); });
  } catch (const std::system_error& e) {
    // Without any worker, loads are read at request time (still delivered by pump).
    log::line(std::string("loader: could not start a worker thread: ") + e.what());
  }
}

AssetLoader::~AssetLoader() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    queue_.clear();
  }
  workAvailable_.notify_all();
  idle_.notify_all();
  for (auto& w : workers_) w.join();
  for (auto& [id, r] : live_) r->state->settled = true;
}

LoadHandle AssetLoader::loadText(const std::string& relativePath, std::function<void(std::string)> onDone,
                                 ErrorFn onError, ProgressFn onProgress, std::weak_ptr<void> owner) {
  auto r = std::make_shared<Request>();
  r->onText = std::move(onDone);
  r->onError = std::move(onError);
  r->onProgress = std::move(onProgress);
  r->owner = std::move(owner);
  return enqueue(std::move(r), relativePath);
}

LoadHandle AssetLoader::loadPicture(const std::string& relativePath,
                                    std::function<void(std::shared_ptr<Picture>)> onDone, ErrorFn onError,
                                    ProgressFn onProgress, std::weak_ptr<void> owner) {
  auto r = std::make_shared<Request>();
  r->picture = true;
  r->onPicture = std::move(onDone);
  r->onError = std::move(onError);
  r->onProgress = std::move(onProgress);
  r->owner = std::move(owner);
  return enqueue(std::move(r), relativePath);
}

LoadHandle AssetLoader::enqueue(std::shared_ptr<Request> r, const std::string& relativePath) {
  r->id = nextId_++;
  r->stamp = pumps_;
  r->path = printable(relativePath);
  // An empty weak_ptr is "no owner"; one made from a pointer that already
  // expired is an owner that is gone, and owner_before tells the two apart.
  const std::weak_ptr<void> none;
  r->owned = r->owner.owner_before(none) || none.owner_before(r->owner);
  LoadHandle handle(r->state);
  live_.emplace(r->id, r);

  if (const std::string why = checkPath(relativePath); !why.empty()) {
    r->rejected = true;
    r->error = "loader: rejected '" + r->path + "': " + why;
    r->finished = true;
    return handle;
  }
  r->fullPath = (std::filesystem::path(root_) / relativePath).string();
  if (workers_.empty()) {
    load(*r);
    r->finished = true;
    return handle;
  }
  {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(r));
  }
  workAvailable_.notify_one();
  return handle;
}

void AssetLoader::workerLoop() {
  bool decodedHere = false;  // a picture decoded since this thread last gave pages back
  for (;;) {
    std::shared_ptr<Request> r;
    {
      std::unique_lock lock(mutex_);
      workAvailable_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      if (stopping_) return;
      r = std::move(queue_.front());
      queue_.pop_front();
      ++busy_;
    }
    if (!r->state->cancelled) load(*r);
    decodedHere = decodedHere || r->picture;
    r->finished = true;
    bool drained = false;
    {
      std::lock_guard lock(mutex_);
      --busy_;
      drained = queue_.empty() && busy_ == 0;
      if (drained) idle_.notify_all();
    }
    // Pictures decoded here are freed by the game thread into this thread's
    // heap, where they would stay; once a batch with pictures is done, give
    // the free pages back, off the game thread.
    if (drained && decodedHere) {
      decodedHere = false;
      if constexpr (kSystemAllocator) ::malloc_trim(0);
    }
  }
}

void AssetLoader::waitIdle() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return stopping_ || (queue_.empty() && busy_ == 0); });
}

std::size_t AssetLoader::pending() const {
  std::size_t n = 0;
  for (const auto& [id, r] : live_) n += r->dropped() ? 0 : 1;
  return n;
}

void AssetLoader::pump() {
  ++pumps_;
  // Loads asked for before the previous pump started. Ids grow with stamps, so
  // the first one too young ends the list. Callbacks may ask for new loads;
  // those land in live_ but not in this list.
  std::vector<std::shared_ptr<Request>> due;
  for (const auto& [id, r] : live_) {
    if (r->stamp + 2 > pumps_) break;
    due.push_back(r);
  }

  for (const auto& r : due) {
    const auto settle = [&] {
      r->state->settled = true;
      live_.erase(r->id);
    };
    if (r->dropped()) {
      // Let a worker that has not reached it yet skip it.
      r->state->cancelled = true;
      settle();
      continue;
    }
    const bool finished = r->finished.load();
    if (r->onProgress && r->sized) {
      const std::size_t total = r->total;
      const std::size_t loaded = finished ? total : std::min(r->loaded.load(), total);
      if (!r->reported || loaded != r->reportedLoaded) {
        r->reported = true;
        r->reportedLoaded = loaded;
        r->onProgress(loaded, total);
        if (r->dropped()) {
          settle();
          continue;
        }
      }
    }
    if (!finished) continue;

    settle();
    if (!r->error.empty()) {
      log::line(r->error);
      if (damagedFiles && !r->rejected) damagedFiles->report(r->path);
      if (r->onError) r->onError(r->error);
    } else if (r->picture) {
      if (r->onPicture) r->onPicture(std::move(r->image));
    } else {
      if (r->onText) r->onText(std::move(r->text));
    }
  }
}

}  // namespace sv
