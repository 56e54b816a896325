#pragma once
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace sv {

class DamagedFiles;

// Why the WAV file at `path` would not play, or empty when it is a whole RIFF
// WAVE of PCM samples: missing, empty, cut short, not a WAV at all, or
// kBeyondShippedSize; or kWavUnreadable when the disk would not read it, which
// is no sign of damage. Only the headers of its chunks are read.
inline constexpr const char* kWavUnreadable = "could not be read";
std::string wavProblem(const std::string& path);

// What a backend keeps for one sound it started. SoundChannel only calls stop()
// while playing() is true, so a backend never sees a stop for a finished sound.
class ChannelState {
 public:
  explicit ChannelState(std::uint64_t id) : id_(id) {}
  virtual ~ChannelState() = default;
  ChannelState(const ChannelState&) = delete;
  ChannelState& operator=(const ChannelState&) = delete;

  std::uint64_t id() const { return id_; }
  virtual bool playing() const = 0;
  virtual void stop() = 0;

 private:
  std::uint64_t id_;
};

// A handle to one playing sound; copies refer to the same sound. The default
// one was never played: it is not playing, and stopping it does nothing.
class SoundChannel {
 public:
  SoundChannel() = default;
  explicit SoundChannel(std::shared_ptr<ChannelState> state) : state_(std::move(state)) {}

  void stop() {
    if (state_ && state_->playing()) state_->stop();
  }
  bool playing() const { return state_ && state_->playing(); }
  std::uint64_t id() const { return state_ ? state_->id() : 0; }  // 0: never played

 private:
  std::shared_ptr<ChannelState> state_;
};

// Sounds are named by class (the file name without ".wav" in the sounds folder).
class SoundSystem {
 public:
  virtual ~SoundSystem() = default;
  // Plays 1 + repeats times. Several plays of one class may overlap.
  virtual SoundChannel play(const std::string& className, int repeats = 0) = 0;
  // Plays until stopped.
  virtual SoundChannel loop(const std::string& className) = 0;
  // Muted sounds keep "playing" silently, so unmuting brings the music back.
  virtual void setMuted(bool muted) = 0;
  virtual bool muted() const = 0;
  // Called once a frame.
  virtual void update() {}

  // Where a shipped sound that will not play is reported ("sounds/X.wav"); may be null.
  DamagedFiles* damagedFiles = nullptr;

 protected:
  // Logs and reports the class's file when it is damaged. One too large is
  // never to be read whole; one the disk would not read is not reported.
  enum class Shipped { Whole, NotRead, Damaged, TooLarge };
  Shipped checkShipped(const std::string& soundsDir, const std::string& className);
};

struct SoundEvent {
  enum Kind { Play, Loop, Stop };
  Kind kind;
  std::string className;
  int repeats;  // 0 for loops and stops
  std::uint64_t channelId;
};

// No device: records what the game asked for, in order, for tests and the
// headless runner. Loops play until stopped; a play is over at the next update().
// A Stop is recorded only when it ended a sound that was still playing.
class HeadlessSound : public SoundSystem {
 public:
  // soundsDir empty: no file check.
  explicit HeadlessSound(std::string soundsDir = {});
  ~HeadlessSound() override;

  SoundChannel play(const std::string& className, int repeats = 0) override;
  SoundChannel loop(const std::string& className) override;
  void setMuted(bool muted) override { muted_ = muted; }
  bool muted() const override { return muted_; }
  void update() override;

  const std::vector<SoundEvent>& events() const;
  void clearEvents();
  // How many times the class was started (plays and loops).
  int count(const std::string& className) const;

  struct Recorder;  // shared with the channels, which outlive us safely

 private:
  SoundChannel start(SoundEvent::Kind kind, const std::string& className, int repeats);

  std::string soundsDir_;
  std::set<std::string> checked_;  // classes whose file was looked for
  std::shared_ptr<Recorder> recorder_;
  bool muted_ = false;
};

// Used when the audio device cannot be opened: says so once, then does nothing.
class SilentSound : public SoundSystem {
 public:
  SilentSound();
  SoundChannel play(const std::string&, int = 0) override { return {}; }
  SoundChannel loop(const std::string&) override { return {}; }
  void setMuted(bool muted) override { muted_ = muted; }
  bool muted() const override { return muted_; }

 private:
  bool muted_ = false;
};

}  // namespace sv
