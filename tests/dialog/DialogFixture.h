#pragma once
// A game in play (the area fixture's: real dashboard, tile world, game loop)
// with the conversation's files in its assets folder: the shipped topic list,
// dialog files, faces and sounds, and any small dialog file a test writes.
#include <fstream>
#include <string>

#include "../interaction/AreaFixture.h"
#include "dialog/Dialog.h"
#include "platform/display/Keys.h"
#include "platform/text/TextField.h"

namespace sv::dialog_test {

namespace fs = std::filesystem;

class DialogTest : public areas_test::AreaTest {
 protected:
  void SetUp() override {
    AreaTest::SetUp();
    const fs::path shipped(SOLVANE_ASSETS);
    for (const auto& entry : fs::directory_iterator(shipped / "xml")) {
      const fs::path to = dir_ / "assets" / "xml" / entry.path().filename();
      if (!fs::exists(to)) fs::copy_file(entry.path(), to);
    }
    fs::create_directories(dir_ / "assets" / "png");
    for (const auto& entry : fs::directory_iterator(shipped / "png")) {
      const std::string name = entry.path().filename().string();
      if (name.rfind("Expression", 0) == 0 || name.rfind("NPC", 0) == 0 || name == "ProgressBD.png")
        fs::copy_file(entry.path(), dir_ / "assets" / "png" / name);
    }
    Player& p = player();
    for (int n = 0; n < 24; ++n) p.NPCID[static_cast<std::size_t>(n)] = n + 1;
    p.playerName = "Robin";
    p.strength = 50;
    writeArea(SVPARK, areas_test::plainMap(3));
    enter(SVPARK);
  }

  // A dialog file of the test's own, in place of the shipped one.
  void writeDialog(const std::string& fileWord, const std::string& text) {
    std::ofstream(dir_ / "assets" / "xml" / (fileWord + ".xml"), std::ios::binary) << text;
  }

 public:
  bool isOpen() const { return game_->dialogPanel != nullptr; }
  bool menuOpen() const { return game_->dialogPanel && game_->dialogPanel->dialogSubjectPanel->visible; }
  void pressKey(int keyCode) {
    runtime_->stage->keyDown(keyCode);
    runtime_->stage->keyUp(keyCode);
    runner_->step(1);
  }
  // One record of a small dialog file.
  static std::string rec(int seq, const std::string& character, const std::string& topic, const std::string& text,
                         const std::string& expression, int nextSeq, const std::string& trigger = "0",
                         const std::string& reaction = "0", const std::string& sfx = "next") {
    return "<dialog><seq>" + std::to_string(seq) + "</seq><character>" + character + "</character><topic>" + topic +
           "</topic><text>" + text + "</text><expression>" + expression + "</expression><sfx>" + sfx +
           "</sfx><nextSeq>" + std::to_string(nextSeq) + "</nextSeq><trigger>" + trigger + "</trigger><reaction>" +
           reaction + "</reaction></dialog>";
  }
  static std::string file(const std::string& records) { return "<dialogList>" + records + "</dialogList>"; }

 protected:
  // The talk as the interaction rows start it, then frames until its first record shows.
  void talk(int speaker, const std::string& cue = "greet", int hook = 0) {
    game_->startConversation(speaker, cue, hook, false);
    settleTalk();
  }
  void settleTalk() {
    for (int n = 0; n < 300; ++n) {
      runner_->step(1);
      if (!game_->dialogPanel || game_->dialogPanel->running()) break;
    }
    runner_->step(70);  // the fades run out
  }
  std::string clockText() { return std::to_string(player().hour) + ":" + std::to_string(player().minute); }
  Dialog& d() { return *game_->dialogPanel; }
  bool open() const { return game_->dialogPanel != nullptr; }
  std::string line() { return d().dialogText->text(); }
  bool menu() { return d().dialogSubjectPanel->visible; }
  // A record of the open talk's file as the screen shows it, the player's name put in.
  std::string shown(int seq) {
    const dialog::Record* r = d().recordWithSeq(seq);
    if (!r) return "(no record " + std::to_string(seq) + ")";
    std::string s = r->text;
    if (const std::size_t at = s.find("Avatar"); at != std::string::npos) s.replace(at, 6, player().playerName);
    return s;
  }
  std::string title(int n) {
    return d().dialogSubjectPanel->child("title" + std::to_string(n)).child<TextField>("titleText").text();
  }
  std::uint32_t titleColour(int n) {
    return d().dialogSubjectPanel->child("title" + std::to_string(n)).child<TextField>("titleText").style().color;
  }
  void press(int keyCode) {
    runtime_->stage->keyDown(keyCode);
    runtime_->stage->keyUp(keyCode);
    runner_->step(1);
  }
  // A press in the middle of the text box, through the stage as a player makes it.
  void clickBox() {
    runtime_->stage->pointerDown(640, 518);
    runtime_->stage->pointerUp(640, 518);
    runner_->step(1);
  }
  void pointTitle(int n, PointerEventType type) {
    DisplayObject& t = d().dialogSubjectPanel->child("title" + std::to_string(n));
    t.dispatchPointer(PointerEvent{type, &t, &t, 0, 0});
    runner_->step(1);
  }
};

}  // namespace sv::dialog_test
