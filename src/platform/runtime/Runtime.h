#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/DamagedFiles.h"
#include "platform/core/Random.h"
#include "platform/display/Stage.h"
#include "platform/loader/AssetLoader.h"
#include "platform/screens/ScreenLibrary.h"
#include "platform/sound/Sound.h"
#include "platform/store/LocalStore.h"
#include "platform/time/Timer.h"
#include "platform/time/Tween.h"

namespace sv {

class TemporaryFolder;

struct RuntimeOptions {
  std::string assetsDir;  // the built assets: xml/, tmx/, png/, sounds/, screens/
  std::string dataDir;    // the user's data folder (stores and the log live here)
  std::uint64_t seed = 0;
  bool seeded = false;    // false: seed from the clock
  // Another copy of the game holds the data folder, or the folder's lock
  // cannot be taken at all (lockFault says why): this one opens no store and
  // says so instead of starting the game.
  bool otherCopyRunning = false;
  std::string lockFault;
  // Set when the data folder was made for this run only: no game saved in it
  // is there next time, and the player is told so. The folder goes with the
  // last copy of the options, after the lock.
  std::shared_ptr<const TemporaryFolder> temporaryDataDir;
  int loaderThreads = 0;  // the loader's workers; 0: as many as suit the machine
  std::shared_ptr<const void> folderLock;  // held for as long as the run lasts
};

// Everything the game gets from its platform, owned in one place. A backend
// (window or headless) creates it, feeds the stage with input and calls
// frame() once per displayed frame.
class Runtime {
 public:
  Runtime(const Clock& clock, std::unique_ptr<SoundSystem> sound, const RuntimeOptions& options);
  ~Runtime();

  const Clock& clock;
  const RuntimeOptions options;
  std::shared_ptr<Stage> stage;
  Random random;
  Tweener tweens;
  TimerQueue timers;
  // Shipped files the loader, the screens or the game could not use.
  DamagedFiles damagedFiles;
  AssetLoader loader;
  StoreFolder stores;
  ScreenLibrary screens;
  SoundSystem& sound() { return *sound_; }

  // One displayed frame: finished loads, timers, the stage's frame
  // listeners, then tweens and sound.
  void frame();
  std::uint64_t frameCount() const { return frames_; }

  // Composites the stage into the frame picture and returns it. A stage that
  // draws as it did for the last composite is not drawn again: the picture
  // is the same, and frameChanged() says false, so a window need not
  // present it either.
  const Picture& composite();
  bool frameChanged() const { return frameChanged_; }

  // Asked by the game (the exit button) or the backend (the window closed,
  // a headless run's end); the backend ends its loop. beforeQuit runs once,
  // on the first request, while everything still stands.
  void requestQuit() {
    if (quit_) return;
    quit_ = true;
    if (beforeQuit) beforeQuit();
  }
  bool quitRequested() const { return quit_; }
  std::function<void()> beforeQuit;

  // The window is asked to close (its close button, the desktop). The game
  // answers through closeRequested and may ask first; with nothing to ask,
  // the program quits.
  void requestClose() {
    if (closeRequested)
      closeRequested();
    else
      requestQuit();
  }
  std::function<void()> closeRequested;

  // What only a window can do; headless leaves them as recorders.
  std::function<void(bool)> setFullScreen = [](bool) {};
  std::function<void(const std::string&)> openLink = [](const std::string&) {};

 private:
  std::unique_ptr<SoundSystem> sound_;
  Picture frame_;
  std::vector<std::uint64_t> stamp_, drawnStamp_;
  bool frameChanged_ = false;
  std::uint64_t frames_ = 0;
  bool quit_ = false;
};

}  // namespace sv
