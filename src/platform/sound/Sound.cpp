#include "platform/sound/Sound.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/core/Log.h"

namespace sv {

struct HeadlessSound::Recorder {
  std::vector<SoundEvent> events;
  std::uint64_t frame = 0;
  std::uint64_t lastId = 0;
};

namespace {

class HeadlessChannel : public ChannelState {
 public:
  HeadlessChannel(std::uint64_t id, std::weak_ptr<HeadlessSound::Recorder> recorder, std::string className,
                  bool looping, std::uint64_t startFrame)
      : ChannelState(id),
        recorder_(std::move(recorder)),
        className_(std::move(className)),
        looping_(looping),
        startFrame_(startFrame) {}

  bool playing() const override {
    const auto recorder = recorder_.lock();
    if (!recorder || stopped_) return false;  // no system, no sound
    return looping_ || recorder->frame == startFrame_;
  }

  void stop() override {
    stopped_ = true;
    if (const auto recorder = recorder_.lock())
      recorder->events.push_back({SoundEvent::Stop, className_, 0, id()});
  }

 private:
  std::weak_ptr<HeadlessSound::Recorder> recorder_;
  std::string className_;
  bool looping_;
  std::uint64_t startFrame_;
  bool stopped_ = false;
};

}  // namespace

HeadlessSound::HeadlessSound(std::string soundsDir)
    : soundsDir_(std::move(soundsDir)), recorder_(std::make_shared<Recorder>()) {}

HeadlessSound::~HeadlessSound() = default;

SoundChannel HeadlessSound::play(const std::string& className, int repeats) {
  if (repeats < 0) {
    log::line("sound: play " + className + " with " + std::to_string(repeats) + " repeats, playing once");
    repeats = 0;
  }
  return start(SoundEvent::Play, className, repeats);
}

SoundChannel HeadlessSound::loop(const std::string& className) { return start(SoundEvent::Loop, className, 0); }

SoundChannel HeadlessSound::start(SoundEvent::Kind kind, const std::string& className, int repeats) {
  checkFile(className);
  const std::uint64_t id = ++recorder_->lastId;
  recorder_->events.push_back({kind, className, repeats, id});
  return SoundChannel(std::make_shared<HeadlessChannel>(id, recorder_, className, kind == SoundEvent::Loop,
                                                        recorder_->frame));
}

void HeadlessSound::checkFile(const std::string& className) {
  // Once per class: a missing click would otherwise flood the log every frame.
  if (soundsDir_.empty() || !checked_.insert(className).second) return;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(soundsDir_ + "/" + className + ".wav", ec))
    log::line("sound: missing sound " + className + " in " + soundsDir_);
}

void HeadlessSound::update() { ++recorder_->frame; }

const std::vector<SoundEvent>& HeadlessSound::events() const { return recorder_->events; }

void HeadlessSound::clearEvents() { recorder_->events.clear(); }

int HeadlessSound::count(const std::string& className) const {
  return static_cast<int>(std::count_if(recorder_->events.begin(), recorder_->events.end(), [&](const SoundEvent& e) {
    return e.kind != SoundEvent::Stop && e.className == className;
  }));
}

SilentSound::SilentSound() { log::line("audio: no device, running silent"); }

}  // namespace sv
