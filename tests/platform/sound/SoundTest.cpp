/*
 * Checks the sound layer without a sound device: HeadlessSound, which records what it is asked as
 * events, SilentSound, which plays nothing, and wavProblem, which judges a WAV file. A test asks
 * for sounds, steps time with update(), then reads the events, the channels and the captured log.
 * One-shot plays end at the next update() while loops run until stopped, so the place of update()
 * among the calls decides what is expected. The folder tests write WAV files made by wav() into a
 * temporary directory and damage them at fixed offsets of its 44-byte header.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../../support/BytesRead.h"
#include "platform/core/DamagedFiles.h"
#include "platform/core/Log.h"
#include "platform/sound/Sound.h"

namespace sv {
namespace {

using Kind = SoundEvent::Kind;

// The search resumes one character after each hit, so overlapping matches count: "aa" is found
// twice in "aaa".
int countSubstr(const std::string& text, const std::string& needle) {
  int n = 0;
  for (auto at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) ++n;
  return n;
}

// A whole 16-bit mono PCM WAV of `samples` silent samples, as the sound tool writes them.
std::string wav(std::uint32_t samples) {
  // The layout the tests below cut and patch by offset: RIFF size at 4, "WAVE" at 8, format code
  // at 20, the end of the fmt chunk at 36, the first sample at 44.
  std::string out;
  // Writes the low bytes of v, least significant first, whatever the machine's own order:
  // put(22050, 4) gives 22 56 00 00 in hex.
  const auto put = [&](std::uint32_t v, int bytes) {
    for (int b = 0; b < bytes; ++b) out.push_back(static_cast<char>((v >> (8 * b)) & 0xff));
  };
  out += "RIFF";
  // The RIFF size leaves out its own 8 bytes of header: 44 + 200 - 8 = 236 for wav(100).
  put(36 + samples * 2, 4);
  out += "WAVEfmt ";
  put(16, 4);
  put(1, 2);  // PCM
  put(1, 2);  // mono
  put(22050, 4);
  // Bytes per second: 22050 samples of 2 bytes each.
  put(44100, 4);
  put(2, 2);
  put(16, 2);
  out += "data";
  put(samples * 2, 4);
  out.append(samples * 2, '\0');
  return out;
}

int stops(const HeadlessSound& sound) {
  const auto& ev = sound.events();
  return static_cast<int>(std::count_if(ev.begin(), ev.end(), [](const SoundEvent& e) { return e.kind == Kind::Stop; }));
}

TEST(SoundChannel, StopIsSafeInEveryState) {
  struct Case {
    const char* what;
    std::function<SoundChannel(HeadlessSound&)> make;
    int expectedStops;  // only a stop that ended a playing sound is recorded
  };
  const Case cases[] = {
      {"never played", [](HeadlessSound&) { return SoundChannel(); }, 0},
      {"playing sound", [](HeadlessSound& s) { return s.play("Click"); }, 1},
      {"play that ended", [](HeadlessSound& s) { auto c = s.play("Click"); s.update(); return c; }, 0},
      {"loop", [](HeadlessSound& s) { return s.loop("Music"); }, 1},
      {"loop after many frames", [](HeadlessSound& s) { auto c = s.loop("Music"); for (int i = 0; i < 5; ++i) s.update(); return c; }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HeadlessSound sound;
    SoundChannel channel = c.make(sound);
    // Copied before the stop, so it can only learn of the stop by sharing the sound with the
    // original.
    const SoundChannel copy = channel;
    channel.stop();
    // A second stop must add no event: the loop cases still expect one Stop, not two.
    channel.stop();
    EXPECT_FALSE(channel.playing());
    EXPECT_FALSE(copy.playing());  // copies are the same sound
    EXPECT_EQ(stops(sound), c.expectedStops);
  }
}

TEST(SoundChannel, OutlivingTheSystemIsHarmless) {
  // Declared outside the block so that it outlives the system that made it; from then on it must
  // answer playing() and take stop() without that system.
  SoundChannel channel;
  {
    HeadlessSound sound;
    channel = sound.loop("Music");
    EXPECT_TRUE(channel.playing());
  }
  EXPECT_FALSE(channel.playing());
  channel.stop();
}

TEST(HeadlessSound, RecordsPlaysLoopsAndStopsInOrder) {
  HeadlessSound sound;
  SoundChannel music = sound.loop("Music");
  SoundChannel coins = sound.play("Coins", 2);
  // Ends the coins in spite of their 2 repeats, while the music loops on.
  sound.update();
  SoundChannel click = sound.play("Click");
  music.stop();
  click.stop();
  coins.stop();  // already over: nothing to record

  struct Expected {
    Kind kind;
    std::string className;
    int repeats;
    // A Stop carries the id and class name of the sound it ended, which ties it to its Play or
    // Loop.
    std::uint64_t channelId;
  };
  const std::vector<Expected> expected = {
      {Kind::Loop, "Music", 0, music.id()},  {Kind::Play, "Coins", 2, coins.id()},
      {Kind::Play, "Click", 0, click.id()},  {Kind::Stop, "Music", 0, music.id()},
      {Kind::Stop, "Click", 0, click.id()},
  };
  // ASSERT, because the loop below indexes events() up to the expected size.
  ASSERT_EQ(sound.events().size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    const SoundEvent& e = sound.events()[i];
    EXPECT_EQ(e.kind, expected[i].kind);
    EXPECT_EQ(e.className, expected[i].className);
    EXPECT_EQ(e.repeats, expected[i].repeats);
    EXPECT_EQ(e.channelId, expected[i].channelId);
  }
  // Plays and loops are counted and stops are not: Music has a Loop and a Stop but counts 1.
  EXPECT_EQ(sound.count("Music"), 1);
  EXPECT_EQ(sound.count("Click"), 1);
  EXPECT_EQ(sound.count("Nothing"), 0);

  sound.clearEvents();
  EXPECT_TRUE(sound.events().empty());
  sound.play("Click");
  EXPECT_EQ(sound.count("Click"), 1);
}

TEST(HeadlessSound, PlaysEndAtTheNextUpdateLoopsKeepGoing) {
  HeadlessSound sound;
  // Repeats do not lengthen a headless play: with 3 of them it still ends at the first update().
  SoundChannel once = sound.play("Click", 3);
  SoundChannel music = sound.loop("Music");
  EXPECT_TRUE(once.playing());
  EXPECT_TRUE(music.playing());
  sound.update();
  EXPECT_FALSE(once.playing());
  EXPECT_TRUE(music.playing());
  SoundChannel later = sound.play("Click");
  EXPECT_TRUE(later.playing());  // started after the update: its own frame
}

TEST(HeadlessSound, OverlappingPlaysAreSeparateChannels) {
  HeadlessSound sound;
  SoundChannel a = sound.play("Click");
  SoundChannel b = sound.play("Click");
  SoundChannel c = sound.loop("Click");
  // Id 0 is what a silent system's channel has, so a sound that plays must have another.
  EXPECT_NE(a.id(), 0u);
  EXPECT_NE(a.id(), b.id());
  EXPECT_NE(b.id(), c.id());
  EXPECT_NE(a.id(), c.id());
  // Stopping goes by channel and not by class name: the other two Clicks play on.
  a.stop();
  EXPECT_FALSE(a.playing());
  EXPECT_TRUE(b.playing());
  EXPECT_TRUE(c.playing());
  EXPECT_EQ(sound.count("Click"), 3);
}

TEST(HeadlessSound, NegativeRepeatsPlayOnceAndAreLogged) {
  log::Capture capture;
  // Quiet does not keep messages from the capture. It is switched back before the ASSERT, which
  // could leave the test early with the setting still on.
  log::setQuiet(true);
  HeadlessSound sound;
  sound.play("Click", -4);
  log::setQuiet(false);
  ASSERT_EQ(sound.events().size(), 1u);
  EXPECT_EQ(sound.events()[0].repeats, 0);
  EXPECT_TRUE(capture.contains("Click"));
}

TEST(HeadlessSound, MutingKeepsRecording) {
  HeadlessSound sound;
  sound.setMuted(true);
  EXPECT_TRUE(sound.muted());
  SoundChannel music = sound.loop("Music");
  // Being muted does not end or refuse a sound; its channel and its event are as they would be
  // aloud.
  EXPECT_TRUE(music.playing());
  EXPECT_EQ(sound.count("Music"), 1);
  sound.setMuted(false);
  EXPECT_FALSE(sound.muted());
}

// Gives each test a folder of its own with one good sound and a directory named like a sound, and
// removes it with all that the test added.
class SoundsFolder : public testing::Test {
 protected:
  SoundsFolder() {
    // mkdtemp writes the final name over the X's, so this must be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/sv-sound-XXXXXX";
    dir = mkdtemp(pattern);
    std::ofstream(dir + "/Click.wav", std::ios::binary) << wav(100);
    std::filesystem::create_directory(dir + "/Folder.wav");  // not a file
  }
  ~SoundsFolder() override { std::filesystem::remove_all(dir); }
  std::string dir;
};

TEST_F(SoundsFolder, MissingFileIsLoggedOncePerClassAndStillRecorded) {
  log::Capture capture;
  log::setQuiet(true);
  // Given a folder, the headless system also looks there for the file of each class it is asked to
  // play.
  HeadlessSound sound(dir);
  sound.play("Click");
  sound.play("Boom");
  sound.play("Boom", 1);
  sound.loop("Boom");
  sound.loop("Hum");
  sound.play("Folder");
  // A frame passes between the two requests for Hum, so what was already reported must be
  // remembered across updates.
  sound.update();
  sound.play("Hum");
  log::setQuiet(false);

  EXPECT_EQ(countSubstr(capture.text(), "missing sound Boom"), 1);
  EXPECT_EQ(countSubstr(capture.text(), "missing sound Hum"), 1);
  EXPECT_EQ(countSubstr(capture.text(), "missing sound Folder"), 1);
  EXPECT_EQ(countSubstr(capture.text(), "Click"), 0);
  EXPECT_EQ(sound.count("Boom"), 3);
  EXPECT_EQ(sound.count("Hum"), 2);
  // One Click, three Booms, two Hums and one Folder. The plays that ended at update() add no Stop.
  EXPECT_EQ(sound.events().size(), 7u);
}

// A file that is there but will not play is as damaged as one that is gone:
// each is logged and reported once, the first time its class is played.
TEST_F(SoundsFolder, ASoundThatWillNotPlayIsReportedOnce) {
  // 844 bytes: the header and 400 samples of 2 bytes.
  const std::string whole = wav(400);
  struct Case {
    const char* name;
    std::string bytes;  // written as <name>.wav; "-" for no file
    const char* problem;
  };
  // Half keeps 422 bytes, so its data chunk promises 800 and holds 378. Listed puts a 3-byte chunk
  // before the data, with the pad byte that keeps RIFF chunks on even offsets. NoSamples ends
  // after the fmt chunk, its RIFF size set to 36 - 8 = 28. Float turns the format code from 1 to
  // 3. The strings with zero bytes are given their lengths, or they would end at the first zero.
  const Case cases[] = {
      {"Whole", whole, nullptr},
      {"Listed", whole.substr(0, 36) + std::string("LIST\x03\0\0\0abc\0", 12) + whole.substr(36), nullptr},
      {"Missing", "-", "missing"},
      {"Empty", "", "empty"},
      {"Half", whole.substr(0, whole.size() / 2), "cut short"},
      {"HeaderOnly", whole.substr(0, 44), "cut short"},
      {"Garbage", std::string(300, 'x'), "not a RIFF WAVE"},
      {"NoSamples", whole.substr(0, 36).replace(4, 4, std::string("\x1c\0\0\0", 4)), "no samples"},
      {"Float", std::string(whole).replace(20, 2, std::string("\x03\0", 2)), "not 8- or 16-bit PCM"},
      {"FarTooLarge", whole, "far larger than any file the game ships"},
  };
  // Declared before the sound system that is given its address, so it is destroyed after it.
  DamagedFiles damaged;
  HeadlessSound sound(dir);
  sound.damagedFiles = &damaged;
  std::vector<std::string> expected;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = dir + "/" + c.name + ".wav";
    // The stream is a temporary, closed at the end of this statement, so the bytes are in the file
    // before it is resized or checked.
    if (c.bytes != "-") std::ofstream(path, std::ios::binary) << c.bytes;
    // Run on to 256 MiB, sparse: far past any sound the build makes.
    if (std::string(c.name) == "FarTooLarge") std::filesystem::resize_file(path, std::uintmax_t{256} << 20);
    const std::string problem = wavProblem(path);
    if (!c.problem) {
      EXPECT_EQ(problem, "");
    } else {
      EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
      // Collected in the order of play, which files() must keep, and named under sounds/ rather
      // than by the temporary folder.
      expected.push_back(std::string("sounds/") + c.name + ".wav");
    }
    log::Capture capture;
    log::setQuiet(true);
    sound.play(c.name);
    // The second request for the class must add neither a log line nor another entry in damaged.
    sound.loop(c.name);
    log::setQuiet(false);
    EXPECT_EQ(countSubstr(capture.text(), c.name), c.problem ? 1 : 0) << capture.text();
    EXPECT_EQ(sound.count(c.name), 2) << "played or not, the game's asking is recorded";
  }
  EXPECT_EQ(damaged.files(), expected);
}

// The check of a sound reads its chunks' headers and skips their bodies: a
// long sound costs no more to check than a short one.
TEST_F(SoundsFolder, TheCheckReadsTheHeadersNotTheSamples) {
  const std::string path = dir + "/Long.wav";
  const auto u32 = [](std::uint64_t v) {
    std::string out;
    for (int b = 0; b < 4; ++b) out.push_back(static_cast<char>((v >> (8 * b)) & 0xff));
    return out;
  };
  // Ten MiB of samples after a list chunk of 4 MiB; the bodies are left as
  // holes in the file.
  const std::uint64_t list = 4u << 20, samples = 44100ull * 4 * 60;
  // 36 bytes to the end of the fmt chunk, then two chunks with 8-byte headers: 52 + 4194304 +
  // 10584000 = 14778356.
  const std::uint64_t size = 36 + 8 + list + 8 + samples;
  {
    std::ofstream out(path, std::ios::binary);
    // Bytes 8 to 35 of wav(0) are "WAVE" and the whole fmt chunk; the RIFF size is written anew
    // for this longer file.
    out << "RIFF" << u32(size - 8) << wav(0).substr(8, 28) << "LIST" << u32(list);
    out.seekp(static_cast<std::streamoff>(36 + 8 + list));
    out << "data" << u32(samples);
  }
  // Lengthens the closed file to hold the samples its data header promises; without this it would
  // be cut short.
  std::filesystem::resize_file(path, size);
  const long long before = testing_support::bytesRead();
  if (before < 0) GTEST_SKIP() << "no count of bytes read here";
  EXPECT_EQ(wavProblem(path), "");
  // The limit is 262144 bytes, so reading even the list chunk's 4 MiB body would exceed it.
  EXPECT_LT(testing_support::bytesRead() - before, 256 << 10) << "the samples were read";
}

TEST(SilentSound, SaysSoOnceAndNeverPlays) {
  log::Capture capture;
  log::setQuiet(true);
  SilentSound sound;
  // Taken before the first request, so the comparison below shows that playing, updating, stopping
  // and muting log nothing more.
  const std::string afterCreate = capture.text();
  SoundChannel a = sound.play("Click", 2);
  SoundChannel b = sound.loop("Music");
  sound.update();
  a.stop();
  b.stop();
  sound.setMuted(true);
  log::setQuiet(false);

  EXPECT_EQ(countSubstr(afterCreate, "\n"), 1);
  EXPECT_TRUE(capture.contains("no device"));
  EXPECT_EQ(capture.text(), afterCreate);  // nothing more after creation
  EXPECT_FALSE(a.playing());
  EXPECT_FALSE(b.playing());
  EXPECT_EQ(a.id(), 0u);
  // The setting is kept and reported even though there is nothing to hear.
  EXPECT_TRUE(sound.muted());
}

}  // namespace
}  // namespace sv
