#pragma once
// A story played as a player plays it: every talk started the way the finder
// starts it, the shipped file read line by line to its menu (or to its close),
// subjects chosen from the menu by title, and the clock's new days and months
// run by the game's own rules in between.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

#include "DialogFixture.h"
#include "engine/SharedConstants.h"

namespace sv::dialog_test {

class StoryTest : public DialogTest {
 protected:
  // The game's item list too, as a game in play has it: what a story hands
  // over is weighed and priced from it.
  void SetUp() override {
    DialogTest::SetUp();
    std::ifstream in(dir_ / "assets" / "xml" / "Item.xml");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    game_->parseDataList(text, game_->itemXML, game_->totalItem, "xml/Item.xml");
    ASSERT_GT(game_->totalItem, 0);
  }

  // The shipped day and night maps of the area, in place of the fixture's plain one.
  void useShippedMaps(int area) {
    const fs::path shipped(SOLVANE_ASSETS);
    for (int hour : {12, 0}) {
      const std::string file = SVGainwright::mapFile(area, hour);
      ASSERT_TRUE(fs::is_regular_file(shipped / file)) << file;
      fs::copy_file(shipped / file, dir_ / "assets" / file, fs::copy_options::overwrite_existing);
    }
  }

  int stageOf(int npc) { return player().NPCQuest[static_cast<std::size_t>(npc - 1)]; }
  int perceptionOf(int npc) { return player().NPCPerception[static_cast<std::size_t>(npc - 1)]; }
  void setStage(int npc, int stage) { player().NPCQuest[static_cast<std::size_t>(npc - 1)] = stage; }
  void setPerception(int npc, int value) { player().NPCPerception[static_cast<std::size_t>(npc - 1)] = value; }
  std::int64_t cash() { return player().moneyValue[0]; }
  // The player carries `grams` of one scrap and nothing else of the kind,
  // worth `value` (a tenth of the grams when not given).
  void holdScrap(int itemCode, int grams, std::int64_t value = -1) {
    Player& p = player();
    p.scrapType.fill(0);
    p.scrapWeight.fill(0);
    p.scrapValue.fill(0);
    p.scrapType[0] = itemCode;
    p.scrapWeight[0] = grams;
    p.scrapValue[0] = value < 0 ? grams / 10 : value;
  }

  void newDay() {
    player().day += 1;
    game_->runNewDayRules();  // the eighth day is the first of the next month
  }
  void nextMonth() {
    const int month = player().month;
    while (player().month == month) newDay();
  }
  // New days until the given month (and day) of this year or the next.
  void untilDate(int month, int day = 1) {
    for (int n = 0; n < 200 && !(player().month == month && player().day == day); ++n) newDay();
    ASSERT_EQ(player().month, month);
    ASSERT_EQ(player().day, day);
  }

  // A talk with `npc` as the finder starts it at `place`, read until its menu
  // shows or it closes. Returns the record the talk opened at (0: no talk).
  int talkTo(int npc, int place, int hour, int minute = 0) {
    player().building = place;
    player().hour = hour;
    player().minute = minute;
    game_->currentTarget = 10000 + npc;
    game_->runConversationOutcome();
    settleTalk();
    if (!open()) return 0;
    const int opened = d().sequenceNum;
    readOn();
    return opened;
  }
  // Reads the open talk on to its menu or its close.
  void readOn() {
    for (int n = 0; n < 80 && open() && !menu(); ++n) {
      EXPECT_FALSE(line().empty()) << "record " << d().sequenceNum;
      press(key::Space);
    }
    if (!open()) runner_->step(70);
  }
  // A talk that must reach its menu.
  int talkToMenu(int npc, int place, int hour) {
    const int opened = talkTo(npc, place, hour);
    EXPECT_TRUE(open() && menu()) << "the scene at " << opened << " reached no menu";
    return opened;
  }
  // A talk whose scene must close by itself (a cue scene, a walk-off).
  int talkToClose(int npc, int place, int hour) {
    const int opened = talkTo(npc, place, hour);
    EXPECT_NE(opened, 0) << "no talk started";
    EXPECT_FALSE(open()) << "the scene at " << opened << " waits at a menu";
    return opened;
  }
  bool offers(const std::string& subject) {
    if (!open() || !menu()) return false;
    for (int n = 1; n < 8; ++n)
      if (title(n) == subject) return true;
    return false;
  }
  // Chooses a title of the menu, and reads its scene to the menu again (or its
  // close). Returns the record the subject's scene began at.
  int choose(const std::string& subject) {
    int n = 1;
    while (n < 8 && title(n) != subject) ++n;
    EXPECT_EQ(title(n), subject);
    if (title(n) != subject) return 0;
    pointTitle(n, PointerEventType::Over);
    pointTitle(n, PointerEventType::Down);
    const int began = open() ? d().sequenceNum : 0;
    readOn();
    return began;
  }
  void leave() {
    ASSERT_TRUE(open());
    ASSERT_TRUE(offers("Goodbye"));
    choose("Goodbye");
    ASSERT_FALSE(open()) << "Goodbye closes the talk";
  }
  // A talk read to its menu and left at once; returns the record it opened at.
  int visit(int npc, int place, int hour) {
    const int opened = talkToMenu(npc, place, hour);
    if (open()) leave();
    return opened;
  }

  // Grams of one item over all the slots of a list.
  template <class Types, class Weights>
  static int gramsOf(const Types& types, const Weights& weights, int itemCode) {
    int grams = 0;
    for (std::size_t n = 0; n < types.size(); ++n)
      if (types[n] == itemCode) grams += weights[n];
    return grams;
  }
};

}  // namespace sv::dialog_test
