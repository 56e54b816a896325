#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/sound/Sound.h"

namespace sv {
namespace {

using Kind = SoundEvent::Kind;

int countSubstr(const std::string& text, const std::string& needle) {
  int n = 0;
  for (auto at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) ++n;
  return n;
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
    const SoundChannel copy = channel;
    channel.stop();
    channel.stop();
    EXPECT_FALSE(channel.playing());
    EXPECT_FALSE(copy.playing());  // copies are the same sound
    EXPECT_EQ(stops(sound), c.expectedStops);
  }
}

TEST(SoundChannel, OutlivingTheSystemIsHarmless) {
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
  sound.update();
  SoundChannel click = sound.play("Click");
  music.stop();
  click.stop();
  coins.stop();  // already over: nothing to record

  struct Expected {
    Kind kind;
    std::string className;
    int repeats;
    std::uint64_t channelId;
  };
  const std::vector<Expected> expected = {
      {Kind::Loop, "Music", 0, music.id()},  {Kind::Play, "Coins", 2, coins.id()},
      {Kind::Play, "Click", 0, click.id()},  {Kind::Stop, "Music", 0, music.id()},
      {Kind::Stop, "Click", 0, click.id()},
  };
  ASSERT_EQ(sound.events().size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    const SoundEvent& e = sound.events()[i];
    EXPECT_EQ(e.kind, expected[i].kind);
    EXPECT_EQ(e.className, expected[i].className);
    EXPECT_EQ(e.repeats, expected[i].repeats);
    EXPECT_EQ(e.channelId, expected[i].channelId);
  }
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
  EXPECT_NE(a.id(), 0u);
  EXPECT_NE(a.id(), b.id());
  EXPECT_NE(b.id(), c.id());
  EXPECT_NE(a.id(), c.id());
  a.stop();
  EXPECT_FALSE(a.playing());
  EXPECT_TRUE(b.playing());
  EXPECT_TRUE(c.playing());
  EXPECT_EQ(sound.count("Click"), 3);
}

TEST(HeadlessSound, NegativeRepeatsPlayOnceAndAreLogged) {
  log::Capture capture;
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
  EXPECT_TRUE(music.playing());
  EXPECT_EQ(sound.count("Music"), 1);
  sound.setMuted(false);
  EXPECT_FALSE(sound.muted());
}

class SoundsFolder : public testing::Test {
 protected:
  SoundsFolder() {
    char pattern[] = "/tmp/sv-sound-XXXXXX";
    dir = mkdtemp(pattern);
    std::ofstream(dir + "/Click.wav") << "RIFF";
    std::filesystem::create_directory(dir + "/Folder.wav");  // not a file
  }
  ~SoundsFolder() override { std::filesystem::remove_all(dir); }
  std::string dir;
};

TEST_F(SoundsFolder, MissingFileIsLoggedOncePerClassAndStillRecorded) {
  log::Capture capture;
  log::setQuiet(true);
  HeadlessSound sound(dir);
  sound.play("Click");
  sound.play("Boom");
  sound.play("Boom", 1);
  sound.loop("Boom");
  sound.loop("Hum");
  sound.play("Folder");
  sound.update();
  sound.play("Hum");
  log::setQuiet(false);

  EXPECT_EQ(countSubstr(capture.text(), "missing sound Boom"), 1);
  EXPECT_EQ(countSubstr(capture.text(), "missing sound Hum"), 1);
  EXPECT_EQ(countSubstr(capture.text(), "missing sound Folder"), 1);
  EXPECT_EQ(countSubstr(capture.text(), "Click"), 0);
  EXPECT_EQ(sound.count("Boom"), 3);
  EXPECT_EQ(sound.count("Hum"), 2);
  EXPECT_EQ(sound.events().size(), 7u);
}

TEST(SilentSound, SaysSoOnceAndNeverPlays) {
  log::Capture capture;
  log::setQuiet(true);
  SilentSound sound;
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
  EXPECT_TRUE(sound.muted());
}

}  // namespace
}  // namespace sv
