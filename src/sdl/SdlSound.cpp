#include "sdl/SdlSound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <vector>

#include "platform/core/DamagedFiles.h"
#include "platform/core/Log.h"

namespace sv {

namespace {

constexpr int kChannels = 32;

// Which start of a mixer channel a handle belongs to: a channel is reused for
// later sounds, and an old handle must not stop a newer sound.
struct MixerChannels {
  std::vector<std::uint64_t> startOf = std::vector<std::uint64_t>(kChannels, 0);
  std::uint64_t nextStart = 1;
};

class SdlChannelState : public ChannelState {
 public:
  SdlChannelState(std::uint64_t id, int channel, std::shared_ptr<MixerChannels> mixer)
      : ChannelState(id), channel_(channel), mixer_(std::move(mixer)) {}
  bool playing() const override {
    return mixer_->startOf[channel_] == id() && Mix_Playing(channel_) != 0;
  }
  void stop() override {
    if (playing()) Mix_HaltChannel(channel_);
  }

 private:
  int channel_;
  std::shared_ptr<MixerChannels> mixer_;
};

class SdlSound : public SoundSystem {
 public:
  explicit SdlSound(std::string soundsDir) : soundsDir_(std::move(soundsDir)) {
    Mix_AllocateChannels(kChannels);
  }
  ~SdlSound() override {
    Mix_HaltChannel(-1);
    for (auto& [name, chunk] : chunks_)
      if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  SoundChannel play(const std::string& className, int repeats) override {
    return start(className, repeats < 0 ? 0 : repeats);
  }
  SoundChannel loop(const std::string& className) override { return start(className, -1); }
  void setMuted(bool muted) override {
    muted_ = muted;
    Mix_Volume(-1, muted ? 0 : MIX_MAX_VOLUME);
  }
  bool muted() const override { return muted_; }

 private:
  Mix_Chunk* chunk(const std::string& className) {
    auto it = chunks_.find(className);
    if (it != chunks_.end()) return it->second;
    const std::string path = soundsDir_ + "/" + className + ".wav";
    // A damaged file is reported even where the mixer would still play some
    // of it; one far too large is not handed to the mixer, which reads it whole.
    const Shipped check = checkShipped(soundsDir_, className);
    Mix_Chunk* c = check == Shipped::TooLarge ? nullptr : Mix_LoadWAV(path.c_str());
    if (!c && check != Shipped::TooLarge) {
      log::line("sound: cannot load " + path + ": " + Mix_GetError());
      // A file that looked whole but that the mixer cannot decode is damaged all the same.
      if (check == Shipped::Whole && damagedFiles) damagedFiles->report("sounds/" + className + ".wav");
    }
    chunks_[className] = c;
    return c;
  }

  SoundChannel start(const std::string& className, int loops) {
    Mix_Chunk* c = chunk(className);
    if (!c) return {};
    const int channel = Mix_PlayChannel(-1, c, loops);
    if (channel < 0 || channel >= kChannels) return {};  // every channel busy: drop it
    const std::uint64_t id = mixer_->nextStart++;
    mixer_->startOf[channel] = id;
    if (muted_) Mix_Volume(channel, 0);
    return SoundChannel(std::make_shared<SdlChannelState>(id, channel, mixer_));
  }

  std::string soundsDir_;
  std::map<std::string, Mix_Chunk*> chunks_;
  std::shared_ptr<MixerChannels> mixer_ = std::make_shared<MixerChannels>();
  bool muted_ = false;
};

}  // namespace

std::unique_ptr<SoundSystem> makeSdlSound(const std::string& soundsDir) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return std::make_unique<SilentSound>();
  }
  return std::make_unique<SdlSound>(soundsDir);
}

}  // namespace sv
