#include "platform/runtime/Runtime.h"

#include <filesystem>

#include "platform/core/Log.h"

namespace sv {

Runtime::Runtime(const Clock& clk, std::unique_ptr<SoundSystem> sound, const RuntimeOptions& opts)
    : clock(clk),
      options(opts),
      stage(std::make_shared<Stage>()),
      random(opts.seeded ? opts.seed
                         : static_cast<std::uint64_t>(
                               std::filesystem::file_time_type::clock::now().time_since_epoch().count())),
      tweens(clk),
      timers(clk),
      loader(opts.assetsDir, opts.loaderThreads > 0 ? opts.loaderThreads : AssetLoader::defaultWorkerThreads()),
      // No folder, or one another copy holds or that cannot be locked: the
      // stores live in memory.
      stores(opts.dataDir.empty() || opts.otherCopyRunning || !opts.lockFault.empty() ? std::string()
                                                                                      : opts.dataDir + "/stores"),
      screens(opts.assetsDir, &damagedFiles),
      sound_(std::move(sound)),
      frame_(Stage::kWidth, Stage::kHeight, false, 0xff000000) {
  loader.damagedFiles = &damagedFiles;
  sound_->damagedFiles = &damagedFiles;
}

Runtime::~Runtime() {
  // Tweens and listeners hold callbacks into the tree; drop the tree first.
  stage->removeAllChildren();
}

void Runtime::frame() {
  ++frames_;
  loader.pump();
  timers.update();
  stage->runFrameListeners();
  tweens.update();
  sound_->update();
}

const Picture& Runtime::composite() {
  stamp_.clear();
  stage->stamp(stamp_);
  frameChanged_ = stamp_ != drawnStamp_;
  if (!frameChanged_) return frame_;
  stage->renderFrame(frame_);
  drawnStamp_.swap(stamp_);
  return frame_;
}

}  // namespace sv
