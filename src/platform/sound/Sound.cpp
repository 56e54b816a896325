/*
 * Judges from its headers whether a shipped WAV file can play, and stands in for an audio device
 * by recording what was asked of it. checkShipped() turns the verdict of wavProblem() into a log
 * line, a report and an enum value. HeadlessSound and its channels share one Recorder: play() and
 * loop() add events and take ids there, update() moves its frame on, and a channel compares that
 * frame with its own start to tell whether it still plays.
 */
#include "platform/sound/Sound.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "platform/core/DamagedFiles.h"
#include "platform/core/Log.h"

namespace sv {

// Walks the chunks from offset 12 and returns at the first data chunk, with an empty verdict if a
// usable format chunk came before it. Chunks after the samples are not looked at.
std::string wavProblem(const std::string& path) {
  std::error_code ec;
  const std::filesystem::file_status status = std::filesystem::status(path, ec);
  if (ec && ec != std::errc::no_such_file_or_directory) return kWavUnreadable;
  // A folder or other non-file at the path also counts as missing.
  if (!std::filesystem::is_regular_file(status)) return "missing";
  std::ifstream in(path, std::ios::binary);
  if (!in) return kWavUnreadable;
  in.seekg(0, std::ios::end);
  const std::streamoff end = in.tellg();
  if (end < 0) return kWavUnreadable;
  const auto size = static_cast<std::uint64_t>(end);
  if (size == 0) return "empty";
  if (size > kShippedFileLimit) return kBeyondShippedSize;
  // Only the headers are read: each chunk's body is skipped over, so a check
  // costs the same whatever the length of the sound.
  unsigned char bytes[16];
  // False on a short read. Each call overwrites the same bytes, so a value needed later, such as
  // the chunk size, is copied out first.
  const auto readAt = [&](std::uint64_t at, std::size_t n) {
    in.seekg(static_cast<std::streamoff>(at));
    in.read(reinterpret_cast<char*>(bytes), static_cast<std::streamsize>(n));
    return in.gcount() == static_cast<std::streamsize>(n);
  };
  // Little-endian, as RIFF stores numbers: the bytes 24 08 00 00 in hex give 0x24 + 0x800 = 2084.
  const auto u32 = [&](std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
           static_cast<std::uint32_t>(bytes[at + 2]) << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
  };
  const auto u16 = [&](std::size_t at) {
    return static_cast<unsigned>(bytes[at]) | static_cast<unsigned>(bytes[at + 1]) << 8;
  };
  const auto is = [&](const char* tag) { return std::memcmp(bytes, tag, 4) == 0; };
  // A read that falls short of a size already known is the disk's doing.
  if (size < 12) return "not a RIFF WAVE file";
  if (!readAt(0, 12)) return kWavUnreadable;
  if (!is("RIFF") || std::memcmp(bytes + 8, "WAVE", 4) != 0) return "not a RIFF WAVE file";
  // The RIFF size leaves out the first 8 bytes: a 44-byte file may state up to 36, and 37 means
  // its end is gone. Extra bytes after the stated end are accepted.
  if (u32(4) > size - 8) return "cut short";
  bool format = false;
  for (std::uint64_t at = 12; at + 8 <= size;) {
    if (!readAt(at, 8)) return kWavUnreadable;
    const std::uint32_t chunk = u32(4);
    const std::uint64_t body = at + 8;
    // The loop condition keeps body <= size, so this subtraction cannot wrap below zero.
    if (chunk > size - body) return "cut short";
    if (is("fmt ")) {
      if (chunk < 16) return "a format chunk too small";
      if (!readAt(body, 16)) return kWavUnreadable;
      const unsigned tag = u16(0), channels = u16(2), bits = u16(14);
      if (tag != 1 || channels == 0 || u32(4) == 0 || (bits != 8 && bits != 16)) return "not 8- or 16-bit PCM";
      format = true;
    } else if (is("data")) {
      return format ? std::string() : "samples before their format";
    }
    // An odd body is followed by a pad byte: 5 bytes at offset 20 put the next header at 26, not
    // 25.
    at = body + chunk + (chunk & 1);
  }
  return "no samples";
}

SoundSystem::Shipped SoundSystem::checkShipped(const std::string& soundsDir, const std::string& className) {
  const std::string problem = wavProblem(soundsDir + "/" + className + ".wav");
  if (problem.empty()) return Shipped::Whole;
  // The disk failing a read says nothing about the file: the next start reads it again.
  if (problem == kWavUnreadable) {
    log::line("sound: " + className + ".wav in " + soundsDir + " could not be read just now");
    return Shipped::NotRead;
  }
  if (problem == "missing")
    log::line("sound: missing sound " + className + " in " + soundsDir);
  else
    log::line("sound: " + className + ".wav in " + soundsDir + " will not play: " + problem);
  if (damagedFiles) damagedFiles->report("sounds/" + className + ".wav");
  return problem == kBeyondShippedSize ? Shipped::TooLarge : Shipped::Damaged;
}

// lastId is raised before use, so the first sound gets 1 and 0 stays free for a SoundChannel that
// was never played.
struct HeadlessSound::Recorder {
  std::vector<SoundEvent> events;
  std::uint64_t frame = 0;
  std::uint64_t lastId = 0;
};

namespace {

// Holds the Recorder weakly: once the HeadlessSound is gone, lock() fails and the channel reports
// silence and records nothing.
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
    // A play started in frame 4 is over once update() makes it 5, whatever its repeats; a loop
    // ignores the frame.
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
  // Once per class: a missing click would otherwise flood the log every frame.
  if (!soundsDir_.empty() && checked_.insert(className).second) checkShipped(soundsDir_, className);
  const std::uint64_t id = ++recorder_->lastId;
  recorder_->events.push_back({kind, className, repeats, id});
  return SoundChannel(std::make_shared<HeadlessChannel>(id, recorder_, className, kind == SoundEvent::Loop,
                                                        recorder_->frame));
}

void HeadlessSound::update() { ++recorder_->frame; }

const std::vector<SoundEvent>& HeadlessSound::events() const { return recorder_->events; }

// The frame and the last id carry on, so running loops still play and new ids do not repeat old
// ones.
void HeadlessSound::clearEvents() { recorder_->events.clear(); }

// A play counts once, however many repeats it asked for.
int HeadlessSound::count(const std::string& className) const {
  return static_cast<int>(std::count_if(recorder_->events.begin(), recorder_->events.end(), [&](const SoundEvent& e) {
    return e.kind != SoundEvent::Stop && e.className == className;
  }));
}

SilentSound::SilentSound() { log::line("audio: no device, running silent"); }

}  // namespace sv
