#pragma once
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/DamagedFiles.h"
#include "platform/picture/Picture.h"

namespace sv {

namespace detail {
struct LoadRequest;
struct LoadState;
}

// What a caller keeps of a load it asked for. Copies share the same load.
class LoadHandle {
 public:
  LoadHandle() = default;

  // The load's callbacks will not run any more. Safe at any time, any number
  // of times, after delivery, and on a handle that never had a load.
  void cancel();
  // Asked, not yet delivered, not cancelled.
  bool pending() const;

 private:
  friend class AssetLoader;
  explicit LoadHandle(std::shared_ptr<detail::LoadState> state) : state_(std::move(state)) {}
  std::shared_ptr<detail::LoadState> state_;
};

// Reads text files and PNG pictures below one assets folder on worker threads
// and hands the results back on the game thread through pump().
//
// A load is never delivered by the first pump() that starts after it was
// asked for, so a screen that asks for something always gets at least one
// frame drawn before its callbacks run, however fast the disk is.
class AssetLoader {
 public:
  using ErrorFn = std::function<void(const std::string& error)>;
  using ProgressFn = std::function<void(std::size_t loaded, std::size_t total)>;

  explicit AssetLoader(std::string assetsRoot, int workerThreads = defaultWorkerThreads());
  // Enough workers to decode an area's sheets side by side, leaving a core
  // to the game thread: between 2 and 6, by the processors there are.
  static int defaultWorkerThreads();
  // Stops the workers; whatever was not delivered yet is dropped.
  ~AssetLoader();
  AssetLoader(const AssetLoader&) = delete;
  AssetLoader& operator=(const AssetLoader&) = delete;

  // `relativePath` is below the assets root. A non-empty `owner` ties the load
  // to an object: once that object is gone the load is dropped silently.
  LoadHandle loadText(const std::string& relativePath, std::function<void(std::string text)> onDone,
                      ErrorFn onError, ProgressFn onProgress = {}, std::weak_ptr<void> owner = {});
  LoadHandle loadPicture(const std::string& relativePath, std::function<void(std::shared_ptr<Picture>)> onDone,
                         ErrorFn onError, ProgressFn onProgress = {}, std::weak_ptr<void> owner = {});

  // Once per frame on the game thread: runs the progress, completion and error
  // callbacks of what is ready, in the order the loads were asked for.
  void pump();
  // Blocks until the workers have finished everything queued. Delivers nothing.
  void waitIdle();
  // Loads asked for and neither delivered, cancelled nor orphaned yet.
  std::size_t pending() const;

  // Told of every file that could not be read or decoded, when set.
  DamagedFiles* damagedFiles = nullptr;

 private:
  using Request = detail::LoadRequest;

  LoadHandle enqueue(std::shared_ptr<Request> request, const std::string& relativePath);
  void workerLoop();

  std::string root_;
  std::uint64_t pumps_ = 0;   // pumps started so far
  std::uint64_t nextId_ = 0;  // request order
  // Game thread only: every load not delivered or dropped yet, by request order.
  std::map<std::uint64_t, std::shared_ptr<Request>> live_;

  std::mutex mutex_;
  std::condition_variable workAvailable_;
  std::condition_variable idle_;
  std::deque<std::shared_ptr<Request>> queue_;
  int busy_ = 0;
  bool stopping_ = false;
  std::vector<std::thread> workers_;
};

}  // namespace sv
