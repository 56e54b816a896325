// A screen as the game writes one. queryUIText("commented") is not asked for.
#include "engine/SVGainwright.h"

namespace sv {

// Asks for texts, frames, pictures, sounds and panels in the different ways a name can be given:
// as a literal, through a variable or by assignment.
void fixtureScreen(SVGainwright& game, Runtime& rt, const std::string& key) {
  game.queryUIText("hello");
  // The name stands on the line after the call, so the two are joined only across the line break.
  game.queryUIText(
      "nowhere");
  game.fastIndex = 0;
  game.queryJournal("statID", game.fastIndex);
  // The name comes from the caller, so it cannot be read off this line.
  game.queryJob(key);
  game.showFrame(1, "logo");
  game.showFrame(game.i + 1, "pNoSuchIcon");
  game.showUnlockFrame(game.i, "uTVSet1");
  game.pngString = "Sheet";
  rt.loader.loadPng("png/Broken.png");
  rt.loader.loadText("tmx/GoodDay.tmx");
  rt.loader.loadText("tmx/AbsentDay.tmx");
  auto panel = rt.screens.createClip("FixturePanel");
  panel->findChild("closeButton");
  panel->child<TextField>("icon");
  panel->findChild("noSuchChild");
  rt.screens.createClip("NoSuchPanel");
  rt.screens.bitmap("Sheet");
  game.playSound("Click");
  rt.sound().loop("Rain");
  /* game.playSound("Hidden"); */
  const char* s = "// still code"; game.queryLongText("afterString");
}

}  // namespace sv
