// Start-up of the main game object: performance level, preloader, the
// settings records and the maker's logo, up to runMovie.
#include <memory>
#include <string>

#include "engine/PackageProgress.h"
#include "engine/SVGainwright.h"
#include "platform/core/Log.h"
#include "platform/text/TextField.h"

namespace sv {

namespace {

constexpr char kProgressListener[] = "handleProgress";

void showNumber(DisplayObject* clip, const char* childName, std::uint64_t value) {
  if (!clip) return;
  if (auto* field = dynamic_cast<TextField*>(clip->findChild(childName))) field->setText(std::to_string(value));
}

}  // namespace

SVGainwright::SVGainwright(Runtime& rt) : runtime(rt) {
  name = "svGainwright";
  // The root timeline's frame scripts only stopped playback; we have no timeline.
  loadProfileData();
  // Stage quality has no counterpart in our renderer: every frame is drawn alike.
  runtime.setFullScreen(myProfile.screen);
  applyPerformanceLevel();

  preloader = runtime.screens.createClip("Preloader");
  if (preloader) {
    preloader->name = "preloader";
    runtime.stage->addChild(preloader);
  } else {
    log::line("start-up: no Preloader screen, loading without one");
  }
  packageProgress = std::make_shared<PackageProgress>(runtime.loader, runtime.options.assetsDir);
  packageProgress->start();
  runtime.stage->addFrameListener(kProgressListener, [this] { handleProgress(); });
  // Closing the window takes the menu's Exit path: play not saved is asked about.
  runtime.closeRequested = [this] { closeWindowNow(); };
}

SVGainwright::~SVGainwright() {
  // Nothing may call back into a game object that is gone.
  runtime.stage->removeFrameListener(kProgressListener);
  runtime.closeRequested = nullptr;
  runtime.timers.stop(movieTimer);
}

void SVGainwright::applyPerformanceLevel() {
  struct Row {
    int frameRate, walkFrames, moveFrames;
  };
  static constexpr Row kLevels[] = {{60, 16, 8}, {30, 8, 4}, {20, 4, 2}};
  int level = myProfile.highPerformance;
  if (level < 1 || level > 3) {
    level = mobileVersion ? 2 : 1;
    log::line("start-up: performance level " + std::to_string(myProfile.highPerformance) + " unknown, applying " +
              std::to_string(level));
  }
  const Row& row = kLevels[level - 1];
  runtime.stage->setFrameRate(row.frameRate);
  gameFPS = row.frameRate;
  totalWalkFrame = row.walkFrames;
  totalMoveFrame = row.moveFrames;
}

void SVGainwright::handleProgress() {
  const std::uint64_t loaded = packageProgress ? packageProgress->loaded() : 0;
  const std::uint64_t total = packageProgress ? packageProgress->total() : 0;
  showNumber(preloader.get(), "statusText", static_cast<std::uint64_t>(progressPercent(loaded, total)));
  showNumber(preloader.get(), "bytesText", loaded);
  if (loaded < total) return;

  runtime.stage->removeFrameListener(kProgressListener);
  if (preloader) {
    preloader->removeFromParent();
    preloader.reset();
  }
  packageProgress.reset();
  // The root timeline's "run" frame has no counterpart here either.

  // Made once: a record someone already holds is never replaced.
  if (!myPlayer) myPlayer = std::make_shared<Player>();
  if (!myUnlock) myUnlock = std::make_shared<Unlock>();
  if (!myAchievement) myAchievement = std::make_shared<Achievement>();
  if (!myItem) myItem = std::make_shared<Item>();
  if (!myTaxiPath) myTaxiPath = std::make_shared<TaxiPath>();
  loadUnlock();
  loadAchievement();

  movieTimer = runtime.timers.every(2000, [this] { runMovie(); });
  tallowmere = runtime.screens.createClip("Tallowmere");
  if (!tallowmere) {
    log::line("start-up: no Tallowmere screen, skipping the logo");
    return;
  }
  tallowmere->name = "tallowmere";
  runtime.stage->addChild(tallowmere);
  if (DisplayObject* logo = tallowmere->findChild("logo")) {
    logo->alpha = 0.1;
    runtime.tweens.to(logo->shared_from_this(), TweenProperty::Alpha, 1.0, 2000);
  } else {
    log::line("start-up: the Tallowmere screen has no logo");
  }
}

// runMovie, the step after the logo, is in engine/LoadChain.cpp.

SoundChannel SVGainwright::playSound(const std::string& className, int repeats) {
  if (!myProfile.soundOn) return {};
  return runtime.sound().play(className, repeats);
}

}  // namespace sv
