/*
 * Drives a Stage directly with key, text, focus and pointer calls and compares the callbacks it
 * makes with an expected list. In the fixture tests the listeners and the Field objects append to
 * one shared log, so a single comparison settles both what ran and in which order. The closing
 * tests build their own Stage for frame listeners and the frame rate.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display/DisplayTestUtil.h"
#include "platform/display/Stage.h"

namespace sv {
namespace {

// Stands in for an editable field: records what the stage routes to it.
class Field : public Shape {
 public:
  // The log is held by reference and must outlive the field. Passing the fixture's log is what
  // lets field and listener entries interleave.
  explicit Field(std::string n, std::vector<std::string>& log) : log_(log) {
    name = std::move(n);
    width = height = 20;
  }
  bool focusable() const override { return true; }
  void focusKeyDown(int code) override { log_.push_back(name + ".key" + std::to_string(code)); }
  void focusTextInput(std::string_view utf8) override { log_.push_back(name + ".text:" + std::string(utf8)); }
  void focusChanged(bool has) override { log_.push_back(name + (has ? ".focus" : ".blur")); }

 private:
  std::vector<std::string>& log_;
};

struct Keys : ::testing::Test {
  Stage stage;
  std::vector<std::string> log;
  // Opt-in for each test: without this call the log holds only what the test's own handlers and
  // fields write. Entries carry the numeric key code, so 'A' shows as down65.
  void listen() {
    stage.addKeyListener(KeyEventType::Down, "down",
                         [this](const KeyEvent& e) { log.push_back("down" + std::to_string(e.keyCode)); });
    stage.addKeyListener(KeyEventType::Up, "up",
                         [this](const KeyEvent& e) { log.push_back("up" + std::to_string(e.keyCode)); });
  }
};

TEST_F(Keys, AutoRepeatNeverReachesTheGame) {
  listen();
  // Three downs with no up between them are one held key. The first is logged; the other two find
  // the key already held and are dropped.
  for (int i = 0; i < 3; ++i) stage.keyDown('A');
  EXPECT_TRUE(stage.isKeyHeld('A'));
  stage.keyUp('A');
  EXPECT_FALSE(stage.isKeyHeld('A'));
  stage.keyDown('A');  // a new physical press
  EXPECT_EQ(log, (std::vector<std::string>{"down65", "up65", "down65"}));
}

TEST_F(Keys, KeyUpRunsEvenForAKeyNotHeld) {
  listen();
  stage.keyUp(key::Escape);
  EXPECT_EQ(log, (std::vector<std::string>{"up27"}));
}

TEST_F(Keys, ListenersRunInOrderAndAreKeyedByTypeAndId) {
  stage.addKeyListener(KeyEventType::Down, "a", [&](const KeyEvent&) { log.push_back("a"); });
  stage.addKeyListener(KeyEventType::Down, "b", [&](const KeyEvent&) { log.push_back("b"); });
  // The id "a" is taken for Down, so the first handler stays and "a2" never appears. The Up
  // listener below shares the id but not the type, so it registers and later survives the removal
  // of the Down one.
  stage.addKeyListener(KeyEventType::Down, "a", [&](const KeyEvent&) { log.push_back("a2"); });  // ignored
  stage.addKeyListener(KeyEventType::Up, "a", [&](const KeyEvent&) { log.push_back("upA"); });
  stage.keyDown(key::Space);
  stage.removeKeyListener(KeyEventType::Down, "a");
  EXPECT_FALSE(stage.hasKeyListener(KeyEventType::Down, "a"));
  EXPECT_TRUE(stage.hasKeyListener(KeyEventType::Up, "a"));
  stage.keyUp(key::Space);
  stage.keyDown(key::Space);
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "upA", "b"}));
}

TEST_F(Keys, FocusLostReleasesHeldKeysAndThePointer) {
  listen();
  auto button = test::makeShape("button", 0, 0, 100, 100);
  stage.addChild(button);
  std::vector<std::string> presses;
  button->addPointerListener(PointerEventType::Up, "up", [&](const PointerEvent& e) {
    presses.push_back("up@" + std::to_string(int(e.stageX)) + "," + std::to_string(int(e.stageY)));
  });
  stage.keyDown('W');
  stage.keyDown(key::Left);
  stage.pointerDown(10, 10);
  // The move matters: the release made by focusLost carries the last pointer position, 40,30, and
  // not the press position, 10,10.
  stage.pointerMove(40, 30);
  stage.focusLost();
  EXPECT_FALSE(stage.isKeyHeld('W'));
  EXPECT_FALSE(stage.isKeyHeld(key::Left));
  // Left (37) is released before W (87) although W went down first. Code that depends on the
  // release order has to match this list.
  EXPECT_EQ(log, (std::vector<std::string>{"down87", "down37", "up37", "up87"}));
  EXPECT_EQ(presses, (std::vector<std::string>{"up@40,30"}));

  stage.focusLost();  // nothing held any more
  EXPECT_EQ(log.size(), 4u);
  EXPECT_EQ(presses.size(), 1u);
  stage.keyDown('W');  // counts as a fresh press
  EXPECT_EQ(log.back(), "down87");
}

TEST_F(Keys, ReleasedPointerIsNotReleasedAgainOnFocusLoss) {
  int ups = 0;
  stage.addPointerListener(PointerEventType::Up, "u", [&](const PointerEvent&) { ++ups; });
  stage.pointerDown(1, 1);
  // This ends the press, so focusLost finds no button down and must not send a second Up.
  stage.pointerUp(1, 1);
  stage.focusLost();
  EXPECT_EQ(ups, 1);
}

TEST_F(Keys, FocusedObjectGetsKeysBeforeListenersAndAllTextInput) {
  listen();
  auto a = std::make_shared<Field>("a", log);
  auto b = std::make_shared<Field>("b", log);
  stage.addChild(a);
  stage.addChild(b);
  stage.textInput("lost");  // no focus yet: dropped
  stage.setFocus(a.get());
  // The field logs Backspace (8) ahead of the listener, and the listener still gets it: having
  // focus does not consume the key.
  stage.keyDown(key::Backspace);
  // The two bytes after h are one UTF-8 character, which must arrive whole and unchanged.
  stage.textInput("h\xc3\xa9");
  // The old holder is told of its loss before the new one is told of its gain, hence a.blur and
  // then b.focus.
  stage.setFocus(b.get());
  stage.textInput("x");
  stage.setFocus(nullptr);
  stage.textInput("y");
  const std::vector<std::string> expected = {"a.focus", "a.key8",  "down8",    "a.text:h\xc3\xa9",
                                             "a.blur",  "b.focus", "b.text:x", "b.blur"};
  EXPECT_EQ(log, expected);
  EXPECT_EQ(stage.focus(), nullptr);
}

TEST_F(Keys, FocusIsHeldWeakly) {
  auto a = std::make_shared<Field>("a", log);
  stage.setFocus(a.get());
  EXPECT_EQ(stage.focus(), a.get());
  // The field was never added to the stage, so this drops its last reference. The stage must then
  // report no focus and send the key and text below to nobody; no blur is logged either.
  a.reset();
  EXPECT_EQ(stage.focus(), nullptr);
  stage.keyDown('Q');
  stage.textInput("q");
  EXPECT_EQ(log, (std::vector<std::string>{"a.focus"}));
}

// --- frame listeners ---

TEST(FrameListeners, RunInOrderOnceByIdAndSafelyChangeDuringARun) {
  Stage stage;
  std::vector<std::string> log;
  stage.addFrameListener("game", [&] {
    log.push_back("game");
    // A listener added during a run waits for the next one. On the second run this line executes
    // again, but the id is taken by then, so "late" is logged once.
    stage.addFrameListener("late", [&] { log.push_back("late"); });
    // Removal works at once: "doomed" comes later in the same run and must be skipped.
    stage.removeFrameListener("doomed");
  });
  stage.addFrameListener("game", [&] { log.push_back("game2"); });  // ignored
  stage.addFrameListener("doomed", [&] { log.push_back("doomed"); });
  stage.addFrameListener("self", [&] {
    log.push_back("self");
    stage.removeFrameListener("self");
  });
  stage.runFrameListeners();
  EXPECT_EQ(log, (std::vector<std::string>{"game", "self"}));
  log.clear();
  stage.runFrameListeners();
  EXPECT_EQ(log, (std::vector<std::string>{"game", "late"}));
}

TEST(FrameRate, AcceptsGameRatesAndRejectsNonsense) {
  Stage stage;
  EXPECT_EQ(stage.frameRate(), 60);
  stage.setFrameRate(30);
  EXPECT_EQ(stage.frameRate(), 30);
  // Zero and negative rates are ignored, leaving the earlier 30 in force, not the default of 60.
  stage.setFrameRate(0);
  stage.setFrameRate(-20);
  EXPECT_EQ(stage.frameRate(), 30);
}

}  // namespace
}  // namespace sv
