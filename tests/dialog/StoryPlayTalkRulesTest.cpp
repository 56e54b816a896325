// The rules every talk keeps, played as a player meets them: the partner's
// first call rings once whatever the talks in between write into the hook; a
// talk whose quarter hour knocks the player out does not open over the
// faint; morale moves by the player's mind to the half point; the lines of
// the voices without a person say who speaks them, with a face of their own;
// and what the lines say agrees with the moment (the lottery's money, Madam
// Luz's door at night, scenes that come back day after day).
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "StoryFixture.h"

namespace sv::dialog_test {
namespace {

class TalkRulesStory : public StoryTest {
 protected:
  int minutesNow() { return player().hour * 60 + player().minute; }
  // Frames until the running activity is no longer `act`; false if it never ends.
  bool tickWhile(int act, int seconds) {
    for (int n = 0; n < seconds * 60 && game_->activity == act; ++n) runner_->step(1);
    return game_->activity != act;
  }
  // A talk started as the finder starts it, left at its first line; returns
  // the record it opened at (0: no talk).
  int begin(int npc, int place, int hour) {
    player().building = place;
    player().hour = hour;
    player().minute = 0;
    game_->currentTarget = 10000 + npc;
    game_->runConversationOutcome();
    settleTalk();
    return open() ? d().sequenceNum : 0;
  }
  // The open talk read on to its menu or close, every line the player reads kept.
  std::vector<std::string> readAll() {
    std::vector<std::string> lines;
    for (int n = 0; n < 80 && open() && !menu(); ++n) {
      lines.push_back(line());
      press(key::Space);
    }
    if (!open()) runner_->step(70);
    return lines;
  }
  static bool samePixels(const Picture& a, const Picture& b) {
    return a.width() == b.width() && a.height() == b.height() &&
           std::equal(a.data(), a.data() + static_cast<std::size_t>(a.width()) * a.height(), b.data());
  }
};

// A new game: the deed not yet taken, so the call from the port is owed
// (997). Each talk below writes a code of its own; none of them may cost the
// call, or the next return to the dashboard rings it again.
TEST_F(TalkRulesStory, ThePartnersFirstCallRingsOnceWhateverTheTalksInBetween) {
  struct Case {
    const char* what;
    int npc, place, hour;
    const char* subject;  // chosen from the menu; nullptr: the talk's own cue scene
    void (*given)(Player&, Item&);
  };
  const Case cases[] = {
      {"Prenny's medical supplies", NPCPRENNY, BFLATCOVE, 19, "Buy Medical Supplies", nullptr},
      {"Cecilia busking on the square", NPCCECILIA, SVSTAR, 20, nullptr, nullptr},
      {"baking with Sarah", NPCSARAH, BAPARTMENT, 19, nullptr,
       [](Player&, Item& it) {
         it.foodType[0] = ITEMFLOUR, it.foodWeight[0] = 1000;
         it.foodType[1] = ITEMCHICKENEGG, it.foodWeight[1] = 400;
       }},
      {"Zach's stall", NPCZACH, SVPARK, 18, "Stall Helper", [](Player& p, Item&) { p.noticeBoard = NOTICESTALL; }},
      {"Rudolfo's knives", NPCRUDOLFO, SVFOREST, 10, "Buy Knives", nullptr},
      {"Damien's houses", NPCDAMIEN, BCONDOMINIUM, 14, "Buy House", nullptr},
  };
  Player& p = player();
  p.moneyType[1] = 0;  // no deed yet
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    newDay();
    p.dialogHook = 997;
    p.energy = 1000;
    setPerception(c.npc, 30);
    *game_->myItem = Item{};
    if (c.given) c.given(p, *game_->myItem);
    ASSERT_NE(talkTo(c.npc, c.place, c.hour), 0);
    if (c.subject) {
      ASSERT_TRUE(offers(c.subject));
      choose(c.subject);
    } else if (open()) {
      leave();
    }
    ASSERT_FALSE(open());
    EXPECT_EQ(p.dialogHook, 997) << "the call is still owed";
    // A shop the talk opened is closed with Space, which brings the dashboard back.
    for (int n = 0; n < 120 && game_->panel != STOREPANEL && game_->panel != DASHBOARDPANEL; ++n) runner_->step(1);
    if (game_->panel == STOREPANEL) {
      runner_->step(60);
      press(key::Space);
      settle();
    }
    if (game_->activity != 0) game_->stopActivityNow();
    // And any later return to the dashboard, an area entered, rings nothing.
    const int before = minutesNow();
    enter(SVPARK);
    EXPECT_FALSE(open()) << "the call rang again";
    EXPECT_EQ(minutesNow(), before) << "no call's quarter hour";
    EXPECT_EQ(p.dialogHook, 997);
  }
}

// Reading a board or starting a talk with the last of the player's energy:
// the quarter hour knocks the player out, and the faint comes first.
TEST_F(TalkRulesStory, AFaintFromTheTalksQuarterHourOpensNoTalkAndTheRecoveryRuns) {
  writeArea(SVOLD, areas_test::plainMap(3));
  enter(SVOLD);
  Player& p = player();
  setPerception(NPCNED, 5);
  struct Case {
    const char* what;
    bool board;  // the Old District's notice board, else a talk with Ned
  };
  for (const Case c : {Case{"the Old District board", true}, Case{"a talk with Ned", false}}) {
    SCOPED_TRACE(c.what);
    p.energy = 5;
    p.hour = 10;
    p.minute = 0;
    p.building = SVOLD;
    placePlayer(10, 10, EAST);
    if (c.board) {
      target(ACTNOTICEBOARD, 10, 11);
      game_->interactNowYes();
      ASSERT_TRUE(tickWhile(ACTNOTICEBOARD, 3));
    } else {
      EXPECT_EQ(talkTo(NPCNED, SVOLD, 10), 0) << "no talk opens";
    }
    EXPECT_FALSE(open()) << "nothing is read over the faint";
    EXPECT_EQ(game_->activity, ACTFAINTED);
    EXPECT_EQ(game_->panel, EXPRESSIONPANEL);
    ASSERT_TRUE(game_->expressionPanel);
    // A click on the card while out cold leaves it up.
    game_->expressionPanel->dispatchPointer(
        PointerEvent{PointerEventType::Down, game_->expressionPanel.get(), game_->expressionPanel.get(), 0, 0});
    runner_->step(1);
    EXPECT_TRUE(game_->expressionPanel) << "the card waits for the player to come round";
    // The recovery runs slice by slice until the player comes round.
    ASSERT_TRUE(tickWhile(ACTFAINTED, 60));
    EXPECT_GE(p.energy, 200);
    EXPECT_GT(minutesNow(), 10 * 60 + 15) << "the time out cold passed";
    game_->expressionPanel->dispatchPointer(
        PointerEvent{PointerEventType::Down, game_->expressionPanel.get(), game_->expressionPanel.get(), 0, 0});
    runner_->step(1);
    EXPECT_FALSE(game_->expressionPanel);
    EXPECT_EQ(game_->panel, DASHBOARDPANEL);
  }
}

// A ghost story by Britney's fire at an odd mind: half a point of the fall
// is not lost to rounding twice.
TEST_F(TalkRulesStory, AGhostStoryAtAnOddMindLowersMoraleToTheHalfPoint) {
  Player& p = player();
  setPerception(NPCBRITNEY, 5);
  p.mind = 55;
  p.morale = 500;
  talkToClose(NPCBRITNEY, SVFOREST, 21);
  EXPECT_EQ(p.morale, 472) << "500 less 27.5";
}

// The voices without a person: the plate names whoever speaks the line and
// nobody for the narrator; their men have a face of their own, and the slap
// is not a gunshot.
TEST_F(TalkRulesStory, TheVoicesWithoutAPersonNameTheirSpeakerAndShowTheirFace) {
  talk(NPCINVESTIGATE, "callMad");
  ASSERT_TRUE(open());
  EXPECT_EQ(d().NPCText->text(), "") << "the narrator: your phone rings";
  press(key::Space);
  EXPECT_EQ(d().NPCText->text(), "Madam J");
  press(key::Space);
  EXPECT_EQ(d().recordWithSeq(d().sequenceNum)->character, "Avatar");
  EXPECT_EQ(d().NPCText->text(), "Madam J") << "the player's own line leaves the plate";
  readAll();
  ASSERT_FALSE(open());

  player().building = SVOLD;
  game_->runNoticeBoardTalk();
  settleTalk();
  ASSERT_TRUE(open());
  EXPECT_EQ(d().NPCText->text(), "") << "a notice board has no speaker";
  readAll();

  talk(NPCRANDOM, "coachEvent");
  EXPECT_EQ(d().NPCText->text(), "Coach");
  readAll();
  game_->exitDialog();

  talk(NPCRANDOM, "jamieEvent");
  EXPECT_EQ(d().NPCText->text(), "Jamie");
  press(key::Space);  // the player: tired, it's been a long day
  runner_->step(10);
  const Picture tired = *d().frame1BD;
  press(key::Space);  // Jamie again
  runner_->step(30);
  EXPECT_EQ(d().NPCText->text(), "Jamie");
  EXPECT_FALSE(samePixels(*d().frame1BD, tired)) << "Jamie's line shows his face, not the player's";
  readAll();
  ASSERT_TRUE(menu());
  const int shots = sound().count("ShotgunSound");
  choose("Slap Him");
  EXPECT_EQ(sound().count("ShotgunSound"), shots) << "a slap, not a gunshot";
}

// A lottery ticket costs $5, paid before the result: the player's words
// agree with what the ticket left in the pocket. Tickets are bought until the
// three common results have all come up.
TEST_F(TalkRulesStory, TheLotteryLinesAgreeWithTheMoney) {
  struct Result {
    std::int64_t change;
    const char* says;
  };
  const Result results[] = {{-500, "Maybe next time"},
                            {-400, "Still four dollars down"},
                            {0, "paid for itself"},
                            {4500, "Fifty!"},
                            {19500, "Two hundred dollars!"}};
  Player& p = player();
  std::set<std::int64_t> seen;
  for (int tickets = 0; tickets < 100 && seen.size() < 3; ++tickets) {
    p.moneyValue[0] = 1000;
    placePlayer(10, 10, EAST);
    target(ACTLOTTERY, 10, 11);
    game_->interactNowYes();
    ASSERT_TRUE(tickWhile(ACTLOTTERY, 3));
    settleTalk();
    ASSERT_TRUE(open());
    const std::int64_t change = p.moneyValue[0] - 1000;
    const Result* r = nullptr;
    for (const Result& x : results)
      if (x.change == change) r = &x;
    ASSERT_NE(r, nullptr) << "a ticket moved " << change;
    std::string read;
    for (const std::string& l : readAll()) read += l + "|";
    EXPECT_NE(read.find(r->says), std::string::npos) << read;
    EXPECT_EQ(read.find("didn't lose"), std::string::npos) << read;
    if (change <= 0) seen.insert(change);
  }
  EXPECT_EQ(seen.size(), 3u) << "nothing back, a dollar back and five back all came up";
}

// At her town house door at night Madam Luz opens the same scenes as at the
// bistro by day; none of them may take place in the bistro, or send the
// player to the door they stand at.
TEST_F(TalkRulesStory, MadamLuzAtHerDoorAtNightSpeaksOfNoBistro) {
  Player& p = player();
  setPerception(NPCMADAMLUZ, 1);
  setPerception(NPCSARAH, 5);
  const char* bistroWords[] = {"coffee", " cup", "chair", "counter", "window", "my door", "Sit"};
  std::set<int> opened;
  for (int nights = 0; nights < 80 && opened.size() < 8; ++nights) {
    newDay();
    p.noticeBoard = NOTICEEEL;  // the door is answered for her eel
    const int at = begin(NPCMADAMLUZ, BTOWNHOUSEA, 21);
    ASSERT_TRUE(open());
    opened.insert(at);
    SCOPED_TRACE("scene " + std::to_string(at));
    for (const std::string& l : readAll())
      for (const char* w : bistroWords) EXPECT_EQ(l.find(w), std::string::npos) << l;
    if (open()) leave();
  }
  EXPECT_TRUE(opened.count(10)) << "the second meeting";
  EXPECT_EQ(opened.size(), 8u) << "the second meeting and the seven casual scenes";
}

// Scenes that come back: what a player reads on a later day, or after the
// story has moved on, says nothing that day contradicts.
TEST_F(TalkRulesStory, ScenesThatComeBackReadRightEveryTime) {
  struct Case {
    const char* what;
    int npc, place, hour;
    void (*given)(Player&);
    const char* never;
  };
  const Case cases[] = {
      {"Madam Zue's not-yet, again", NPCMADAMZUE, BSPA, 11,
       [](Player& p) { p.NPCQuest[NPCMADAMLUZ - 1] = 2; }, "Extraordinary"},
      {"Maria's not-yet, again", NPCMARIA, SVPARK, 21, [](Player& p) { p.NPCQuest[NPCMADAMLUZ - 1] = 1; },
       "sent you, didn't she"},
      {"Alli and July's report, again", NPCALLI, BGYMCLUB, 17,
       [](Player& p) {
         p.month = 7;
         p.documentID[DOCTREND - 1] = 1;
       },
       "You read that too"},
      {"Alonso's day, again", NPCALONSO, BLAWFIRM, 10, nullptr, "why lawyers wear ties"},
      {"Asha's look at the player, again", NPCASHA, BFASHIONFIRM, 10, nullptr, "hanging by one thread"},
  };
  Player& p = player();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    setPerception(c.npc, 10);
    int first = 0;
    for (int day = 0; day < 2; ++day) {
      newDay();
      if (c.given) c.given(p);
      const int at = begin(c.npc, c.place, c.hour);
      ASSERT_TRUE(open());
      if (day == 0) first = at;
      EXPECT_EQ(at, first) << "the same scene both days";
      for (const std::string& l : readAll()) EXPECT_EQ(l.find(c.never), std::string::npos) << l;
      if (open()) leave();
    }
  }

  // After Sarah's bakery has opened, Madam Luz no longer wishes her a shop window.
  setStage(NPCSARAH, 12);
  setPerception(NPCSARAH, 30);
  setPerception(NPCMADAMLUZ, 10);
  bool told = false;
  for (int days = 0; days < 80 && !told; ++days) {
    newDay();
    told = begin(NPCMADAMLUZ, BBISTRO, 10) == 52;
    ASSERT_TRUE(open());
    for (const std::string& l : readAll()) EXPECT_EQ(l.find("shop window"), std::string::npos) << l;
    if (open()) leave();
  }
  EXPECT_TRUE(told);

  // Madam J's million: Applez is the music player's maker, as Mark and Jeremy tell it, not a phone maker.
  talk(NPCINVESTIGATE, "getApplez");
  for (const std::string& l : readAll()) EXPECT_EQ(l.find("phones are everywhere"), std::string::npos) << l;

  // Alonso's after-work word in passing makes nobody met: his own first meeting follows.
  setPerception(NPCALONSO, 0);
  talk(NPCRANDOM, "alonsoEvent");
  for (const std::string& l : readAll()) EXPECT_EQ(l.find("corridor"), std::string::npos) << l;
  EXPECT_EQ(perceptionOf(NPCALONSO), 0);
  newDay();
  EXPECT_EQ(talkTo(NPCALONSO, BLAWFIRM, 10), 2);
}

}  // namespace
}  // namespace sv::dialog_test
